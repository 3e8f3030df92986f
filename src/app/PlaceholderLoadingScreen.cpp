/*
 * Builds the loading screen from a felt, a logo, a caption and a progress bar, and runs the bar
 * when the screen is initialised. The constructor looks the sprites up once, so the loading group
 * has to be registered before the screen is made. The bar follows a fixed time and is not
 * connected to how far the art has got.
 */
#include "app/PlaceholderLoadingScreen.h"

#include "localization/LocalizationKeys.h"
#include "localization/widgets/LocalizedText.h"
#include "platform/art/ArtNames.h"
#include "platform/graphics/SpriteRegistry.h"
#include "platform/ui/Picture.h"

namespace App
{

namespace Art = Platform::Art::ArtNames;

PlaceholderLoadingScreen::PlaceholderLoadingScreen(Views::ViewContext& context)
    : BaseScreen(context, ViewName)
{
    SetAlpha(1.0f);
    SetBlocksTouches(true);
    const Platform::SpriteRegistry& sprites = context.Sprites;

    auto* felt = Content().Add<Platform::UI::Picture>("_background");
    felt->Stretch();
    felt->SetSprite(sprites.Find(std::string(Art::TableFelt)));
    // Without the felt's sprite the background falls back to a flat colour.
    if (!felt->GetSprite())
    {
        felt->SetColor(Platform::Color::Hex(0x1C6B47));
    }

    auto* logo = Content().Add<Platform::UI::Picture>("_logo");
    logo->SetSprite(sprites.Find(std::string(Art::Logo)));
    // The native size comes from the sprite, so it is only asked for when there is one.
    if (logo->GetSprite())
    {
        logo->SetNativeSize();
    }
    logo->SetAnchor({0.5f, 0.5f});
    logo->SetAnchoredPosition({0.0f, -110.0f});

    auto* caption = Content().Add<Localization::LocalizedText>(
        "_loadingText", context.Localization, context.Timers(), Localization::Keys::LoadingText);
    caption->Place({0.5f, 0.5f}, {0.0f, 200.0f}, {800.0f, 50.0f});
    caption->SetAlignment(Platform::HorizontalAlign::Center);
    caption->SetFontSize(32.0f);

    auto* track = Content().Add<Platform::UI::Picture>("_loadingTrack");
    track->Place({0.5f, 0.5f}, {0.0f, 270.0f}, {720.0f, 32.0f});
    track->SetSprite(sprites.Find(std::string(Art::ProgressTrack)));
    _loadingImage = Content().Add<Platform::UI::Picture>("_loadingImage");
    // Same anchor, offset and size as the track, so the fill lines up with it; change both
    // together.
    _loadingImage->Place({0.5f, 0.5f}, {0.0f, 270.0f}, {720.0f, 32.0f});
    _loadingImage->SetSprite(sprites.Find(std::string(Art::ProgressFill)));
    _loadingImage->SetFill(Platform::UI::FillMethod::Horizontal);
    _loadingImage->SetFillAmount(0.0f);
}

Views::ViewTask PlaceholderLoadingScreen::show(Callback beforeShow, Callback afterShow)
{
    return FadeIn(ShowHideDuration, std::move(beforeShow), std::move(afterShow), TouchesFrom::End);
}

Views::ViewTask PlaceholderLoadingScreen::hide(Callback beforeHide, Callback afterHide)
{
    return FadeOut(ShowHideDuration, std::move(beforeHide), std::move(afterHide));
}

void PlaceholderLoadingScreen::OnInitialize(const Views::IViewDataContainer*)
{
    // Starting from zero makes the bar run again if the screen is initialised a second time. With
    // linear easing it is half full at half of LoadingTime.
    _loadingImage->SetFillAmount(0.0f);
    Context().Tweens().Fill(*_loadingImage, 1.0f, LoadingTime).SetEase(Platform::Ease::Linear);
}

} // namespace App
