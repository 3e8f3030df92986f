#pragma once

#include "views/framework/BaseScreen.h"

namespace Platform::UI
{
class Picture;
}

namespace App
{

// The loading screen until the real one is built: the felt, the game's title and a progress
// bar that fills while the rest of the art is drawn. It is part of the scene from the start,
// fully shown, and fades away when a transition leaves it.
class PlaceholderLoadingScreen : public Views::BaseScreen
{
public:
    static constexpr const char* ViewName = "LoadingScreen";
    static constexpr double ShowHideDuration = 0.4;
    static constexpr double LoadingTime = 2.0;

    explicit PlaceholderLoadingScreen(Views::ViewContext& context);

protected:
    Views::ViewTask show(Callback beforeShow, Callback afterShow) override;
    Views::ViewTask hide(Callback beforeHide, Callback afterHide) override;
    void OnInitialize(const Views::IViewDataContainer*) override;
    void OnDeInitialize() override {}

private:
    Platform::UI::Picture* _loadingImage = nullptr;
};

} // namespace App
