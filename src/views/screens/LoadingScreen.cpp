#include "views/screens/LoadingScreen.h"

#include "localization/LocalizationKeys.h"
#include "localization/widgets/LocalizedText.h"
#include "platform/art/ArtNames.h"
#include "platform/graphics/SpriteRegistry.h"
#include "platform/ui/Picture.h"
#include "views/screens/ScreenWidgets.h"

namespace Views::Screens
{

namespace Art = Platform::Art::ArtNames;

namespace
{
constexpr Platform::Rect LogoRect{600.0f, 250.0f, 720.0f, 320.0f};
constexpr Platform::Rect BarRect{600.0f, 760.0f, 720.0f, 32.0f};
} // namespace

LoadingScreen::LoadingScreen(ViewContext& context, std::unique_ptr<LoadingScreenController> controller)
    : BaseScreen(context, ViewName), _controller(std::move(controller))
{
    // Part of the scene from the start: already shown, and it keeps taps from what opens beneath.
    SetAlpha(1.0f);
    SetTouchInputEnabled(true);
    BuildTemplate();
}

float LoadingScreen::Progress() const
{
    return _loadingImage->FillAmount();
}

void LoadingScreen::BuildTemplate()
{
    // The felt takes every tap while the screen is there: what opens beneath it waits for it to go.
    ScreenWidgets::AddFelt(Content(), Context())->SetCatchesTouches(true);
    auto* logo = ScreenWidgets::AddPicture(Content(), Context(), "_logo", Art::Logo, LogoRect);
    logo->SetPreserveAspect(true);
    ScreenWidgets::AddText(Content(), Context(), "_loadingText", Localization::Keys::LoadingText,
                           {BarRect.X, BarRect.Y - 76.0f, BarRect.W, 52.0f},
                           {ScreenWidgets::BodySize, Platform::FontWeight::Regular, ScreenWidgets::Muted,
                            Platform::HorizontalAlign::Center});
    auto* track =
        ScreenWidgets::AddPicture(Content(), Context(), "_loadingTrack", Art::ProgressTrack, BarRect);
    if (!track->GetSprite())
    {
        track->SetColor(ScreenWidgets::InsetDark);
    }
    _loadingImage =
        ScreenWidgets::AddPicture(Content(), Context(), "_loadingImage", Art::ProgressFill, BarRect);
    if (!_loadingImage->GetSprite())
    {
        _loadingImage->SetColor(ScreenWidgets::Gold);
    }
    _loadingImage->SetFill(Platform::UI::FillMethod::Horizontal);
    _loadingImage->SetFillAmount(0.0f);
}

void LoadingScreen::OnDestroy()
{
    // The logo is drawn by this screen alone, which is made once at start-up and never comes back:
    // its picture (a texture of its own) goes with the screen.
    Context().Sprites.Remove(std::string(Art::Logo));
    BaseScreen::OnDestroy();
}

ViewTask LoadingScreen::show(Callback beforeShow, Callback afterShow)
{
    return FadeIn(_showHideDuration, std::move(beforeShow), std::move(afterShow), TouchesFrom::End);
}

ViewTask LoadingScreen::hide(Callback beforeHide, Callback afterHide)
{
    const double loadingTime = _controller->LoadingTime();
    return Sequence()
        .Do(
            [this, beforeHide = std::move(beforeHide), loadingTime]
            {
                if (beforeHide)
                {
                    beforeHide();
                }
                Context().Tweens().Kill(*_loadingImage);
                Context().Tweens().Fill(*_loadingImage, 1.0f, loadingTime).SetEase(Platform::Ease::Linear);
            })
        .Wait(loadingTime)
        .Wait(loadingTime)
        .Await([this, afterHide = std::move(afterHide)]() mutable
               { return FadeOut(_showHideDuration, {}, std::move(afterHide)); })
        .Start();
}

void LoadingScreen::OnInitialize(const IViewDataContainer*)
{
    _loadingImage->SetFillAmount(0.0f);
    _onShow = _controller->Show.Subscribe([this](Callback before, Callback after)
                                          { Show(std::move(before), std::move(after)); });
    _onHide = _controller->Hide.Subscribe([this](Callback before, Callback after)
                                          { Hide(std::move(before), std::move(after)); });
    _onLeaving = _controller->Leaving.Subscribe([this] { MoveToFront(); });
    _controller->Initialize();
}

void LoadingScreen::OnDeInitialize()
{
    _onShow.Dispose();
    _onHide.Dispose();
    _onLeaving.Dispose();
    // Going with the whole scene (its layer is being destroyed), the screen hands over to nobody.
    const bool withTheScene = Parent() && Parent()->IsDestroyed();
    _controller->DeInitialize(withTheScene ? LoadingScreenController::Ending::WithTheScene
                                           : LoadingScreenController::Ending::HandOver);
}

} // namespace Views::Screens
