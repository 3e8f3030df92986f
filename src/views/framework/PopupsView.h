#pragma once

#include "common/Subscription.h"
#include "platform/ui/Node.h"
#include "views/framework/PopupsViewController.h"
#include "views/framework/ViewContext.h"

#include <memory>

namespace Platform::UI
{
class Picture;
}

namespace Views
{

// The popup layer of the scene, over the screens and panels: a full-screen dimmer and, above it,
// the container that holds the popups. While a popup is up the dimmer darkens the screen to 0.7
// and catches touches; the back key closes one popup per press.
class PopupsView : public Platform::UI::Node
{
public:
    static constexpr const char* ViewName = "PopupsView";
    static constexpr float DimAlpha = 0.7f;
    static constexpr double DimDuration = 0.4;

    // Starts its controller at once.
    PopupsView(ViewContext& context, std::unique_ptr<PopupsViewController> controller);

    // The parts, for tests and for the scene.
    Platform::UI::Picture& Dimmer() const { return *_dimmer; }
    Platform::UI::Node& Container() const { return *_container; }
    bool DimmerInterceptsTouches() const;

protected:
    void OnDestroy() override;

private:
    void Dim(bool dim);
    void CheckBackKey();

    ViewContext& _context;
    std::unique_ptr<PopupsViewController> _controller;
    Platform::UI::Picture* _dimmer;
    Platform::UI::Node* _container;
    Common::Subscription _onDim;
};

} // namespace Views
