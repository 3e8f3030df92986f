#pragma once

#include "common/Subscription.h"
#include "views/framework/BaseScreen.h"
#include "views/screens/LoadingScreenController.h"

#include <memory>

namespace Platform::UI
{
class Picture;
}

namespace Views::Screens
{

// The first thing the user sees: the felt, the game's logo and a loading bar. It is part of the
// scene from the start, fully shown, while its controller decides where to go; on the way out the
// bar fills over the loading time, stays full as long again, and the screen fades away.
class LoadingScreen : public BaseScreen
{
public:
    static constexpr const char* ViewName = "LoadingScreen";

    LoadingScreen(ViewContext& context, std::unique_ptr<LoadingScreenController> controller);

    // The loading bar's fill, 0..1.
    float Progress() const;

protected:
    ViewTask show(Callback beforeShow, Callback afterShow) override;
    ViewTask hide(Callback beforeHide, Callback afterHide) override;
    void OnInitialize(const IViewDataContainer* dataContainer) override;
    void OnDeInitialize() override;
    void OnDestroy() override;

private:
    void BuildTemplate();

    std::unique_ptr<LoadingScreenController> _controller;
    Platform::UI::Picture* _loadingImage = nullptr;
    Common::Subscription _onShow;
    Common::Subscription _onHide;
    Common::Subscription _onLeaving;
    double _showHideDuration = 0.4;
};

} // namespace Views::Screens
