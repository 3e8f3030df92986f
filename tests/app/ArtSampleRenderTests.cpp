/*
 * Draws the game's pictures through the real application on the headless harness and checks what
 * was registered, at which density, and what ended up in the saved PNGs. Tests that need the full
 * art call FinishNow on the art loader before they read the sprite registry, since the cards are
 * not there when the window opens. The atlas test then lays sprites out by hand on the screens
 * layer, takes a screenshot, shows a popup through the popups manager and takes another. The other
 * two tests build harnesses with smaller windows and compare scale, sprite size and opacity.
 */
#include "app/AppTestSupport.h"

#include "app/ArtLoader.h"
#include "localization/LocalizationKeys.h"
#include "localization/widgets/LocalizedRichText.h"
#include "localization/widgets/LocalizedText.h"
#include "platform/art/ArtCatalog.h"
#include "platform/art/ArtNames.h"
#include "platform/graphics/SpriteRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "localization/LocalizationController.h"
#include "views/framework/BasePopup.h"
#include "views/framework/BaseScreen.h"
#include "views/framework/PopupsManager.h"
#include "views/framework/PopupsView.h"

#include <SDL_image.h>

#include <gtest/gtest.h>

#include <cmath>

namespace Art = Platform::Art::ArtNames;
using Platform::Vec2;
using Platform::UI::Picture;

namespace
{
// Adds a picture centred in the box, at the largest size that fits. The name must already be
// registered, because the sprite is dereferenced at once to read its size. The result is owned by
// the parent; the returned pointer only lets the caller adjust it further.
Picture* AddSprite(Platform::UI::Node& parent, const Platform::SpriteRegistry& sprites,
                   const std::string& name, Platform::Rect box)
{
    auto* picture = parent.Add<Picture>(name);
    picture->SetSprite(sprites.Get(name));
    // Fitted into the box, keeping the picture's proportions.
    const Vec2 natural = picture->GetSprite()->NaturalSize();
    // The smaller ratio wins, so neither side leaves the box. A card 180 units wide in a box 106
    // wide is scaled by at most 106 / 180, about 0.59, and by less if its height is the tighter
    // fit.
    const float scale = std::min(box.W / natural.X, box.H / natural.Y);
    picture->SetAnchor({0.0f, 0.0f});
    // With the pivot in the middle, the position set below is the picture's centre, so whatever
    // room is left in the box is split evenly on both sides.
    picture->SetPivot({0.5f, 0.5f});
    picture->SetSize(natural * scale);
    picture->SetAnchoredPosition(box.Center());
    return picture;
}
// A popup as the game's popups are built: a card with a title, a message and two buttons.
class SamplePopup : public Views::BasePopup
{
public:
    // The node names matter: the test looks the title up by the path SamplePopup/_card/_title, so
    // renaming the popup, the card or the title breaks that lookup.
    explicit SamplePopup(Views::ViewContext& context) : BasePopup(context, "SamplePopup")
    {
        const Platform::SpriteRegistry& sprites = context.Sprites;
        auto* card = Add<Picture>("_card");
        card->Place({0.5f, 0.5f}, {0.0f, 0.0f}, {780.0f, 620.0f});
        card->SetSprite(sprites.Get(std::string(Art::PanelPopup)));
        auto* title = card->Add<Localization::LocalizedText>("_title", context.Localization, context.Timers(),
                                                             Localization::Keys::LeaveGameTitle);
        title->SetRect({40.0f, 40.0f, 700.0f, 80.0f});
        title->SetFontSize(60.0f);
        title->SetWeight(Platform::FontWeight::Bold);
        title->SetColor(Platform::Color::Hex(0xE7B549));
        title->SetAlignment(Platform::HorizontalAlign::Center);
        auto* body = card->Add<Localization::LocalizedText>(
            "_message", context.Localization, context.Timers(), Localization::Keys::LeaveGameMessage);
        body->SetRect({60.0f, 150.0f, 660.0f, 220.0f});
        body->SetWrap(Platform::TextWrap::Wrap);
        body->SetAlignment(Platform::HorizontalAlign::Center);
        const std::pair<const char*, Art::ButtonStyle> buttons[] = {
            {Localization::Keys::LeaveGameYes, Art::ButtonStyle::Danger},
            {Localization::Keys::LeaveGameNo, Art::ButtonStyle::Primary}};
        for (int index = 0; index < 2; ++index)
        {
            auto* button = card->Add<Platform::UI::Button>(index == 0 ? "_yesButton" : "_noButton");
            // Positions are relative to the card, which is 780 wide. The first button spans 60 to
            // 370 and the second 410 to 720, which leaves a gap of 40 between them and a margin of
            // 60 on each side.
            button->SetRect({60.0f + index * 350.0f, 440.0f, 310.0f, 96.0f});
            button->SetSprite(sprites.Get(Art::Button(buttons[index].second, Art::ButtonLook::Normal)));
            auto* caption = button->Add<Localization::LocalizedText>("_text", context.Localization,
                                                                     context.Timers(), buttons[index].first);
            caption->Stretch();
            caption->SetAlignment(Platform::HorizontalAlign::Center);
            caption->SetWeight(Platform::FontWeight::Bold);
        }
    }

protected:
    Views::ViewTask show(Callback before, Callback after) override
    {
        // The test must step longer than these 0.4 seconds before its screenshot, or the popup is
        // caught half faded.
        return FadeIn(0.4, std::move(before), std::move(after), TouchesFrom::Start);
    }
    Views::ViewTask hide(Callback before, Callback after) override
    {
        return FadeOut(0.4, std::move(before), std::move(after));
    }
    void OnInitialize(const Views::IViewDataContainer*) override {}
    void OnDeInitialize() override {}
};
} // namespace

// One harness serves the whole test: the registry is checked against the catalogue first, then the
// same sprites are laid out on a sheet, and the popup is shown over that sheet. Missing names are
// reported one by one by EXPECT, so a single run lists them all.
TEST(ArtSample, EveryPictureIsRegisteredAndTheAtlasWithASampleOfWidgetsRendersToAPng)
{
    AppTest::AppHarness harness;
    // Finishes the remaining art on the spot. Without it the card faces would still be absent and
    // the checks below would depend on how many frames had run.
    harness.App().Art().FinishNow();
    const Platform::SpriteRegistry& sprites = harness.App().Sprites();
    for (const std::string& name : Platform::Art::ArtCatalog::Names())
    {
        EXPECT_TRUE(sprites.Has(name)) << name;
    }

    App::SceneContextInstaller& scene = harness.Scene();
    // The loading screen is taken away so that the sheet is pictured without it.
    scene.LoadingScreen()->Destroy();
    Platform::UI::Node& sheet = scene.ScreensLayer();
    auto* felt = sheet.Add<Picture>("_felt");
    felt->Stretch();
    felt->SetSprite(sprites.Get(std::string(Art::TableFelt)));

    // The cards: the 32 faces in suit rows, the back, the cover and the deck.
    for (int suit = 0; suit < 4; ++suit)
    {
        for (int rank = 0; rank < 8; ++rank)
        {
            // Columns are 112 apart for boxes 106 wide, so the last face, rank 7, spans 814 to 920
            // and the card back can start at 926. Rows are 158 apart, so the fourth ends at 646,
            // above the avatars at 660.
            AddSprite(sheet, sprites, Art::CardFace(suit, rank),
                      {30.0f + rank * 112.0f, 20.0f + suit * 158.0f, 106.0f, 152.0f});
        }
    }
    AddSprite(sheet, sprites, std::string(Art::CardBack), {926.0f, 20.0f, 106.0f, 152.0f});
    AddSprite(sheet, sprites, std::string(Art::CardDeck), {926.0f, 178.0f, 106.0f, 152.0f});
    // The avatars, suit signs and icons.
    for (int index = 0; index < Art::AvatarCount; ++index)
    {
        AddSprite(sheet, sprites, Art::Avatar(index), {30.0f + index * 72.0f, 660.0f, 66.0f, 66.0f});
    }
    for (int suit = 0; suit < 4; ++suit)
    {
        AddSprite(sheet, sprites, Art::SuitChip(suit), {30.0f + suit * 72.0f, 740.0f, 66.0f, 66.0f});
    }
    for (int icon = 0; icon < Art::IconCount; ++icon)
    {
        // Ten icons to a row: icon 12 falls in column 2 of row 1, at x = 330 + 132 = 462 and y =
        // 740 + 66 = 806. The first column starts at 330 because the suit chips end at 312.
        auto* picture = AddSprite(sheet, sprites, Art::Icon(static_cast<Art::IconKind>(icon)),
                                  {330.0f + (icon % 10) * 66.0f, 740.0f + (icon / 10) * 66.0f, 56.0f, 56.0f});
        picture->SetColor(Platform::Color::Hex(0xF5F3EE));
    }
    // A progress bar and the table badges.
    auto* track = sheet.Add<Picture>("_track");
    track->SetRect({30.0f, 900.0f, 960.0f, 32.0f});
    track->SetSprite(sprites.Get(std::string(Art::ProgressTrack)));
    auto* fill = sheet.Add<Picture>("_fill");
    fill->SetRect({30.0f, 900.0f, 960.0f, 32.0f});
    fill->SetSprite(sprites.Get(std::string(Art::ProgressFill)));
    fill->SetFill(Platform::UI::FillMethod::Horizontal);
    // A partial amount lets the picture show both parts of the bar: about 595 of the 960 units are
    // filled and the bare track is left visible beyond them. Both pictures share one rectangle, so
    // the fill is added after the track.
    fill->SetFillAmount(0.62f);
    for (int index = 0; index < Art::TableBadgeCount; ++index)
    {
        AddSprite(sheet, sprites, Art::TableBadge(index), {30.0f + index * 130.0f, 950.0f, 120.0f, 120.0f});
    }

    harness.Step(0.1);
    harness.Screenshot("app-art-atlas.png");

    // A popup of the game's look over the dimmer, shown by the popups manager: a localized title,
    // a wrapped message and two buttons.
    auto& context = scene.ViewContext();
    // The template is registered under the Popups/ prefix, while ShowPopup takes the bare name.
    // Registration has to come first. The factory keeps a reference to the scene's context, so it
    // must not outlive this scene.
    scene.Templates().Register("Popups/SamplePopup",
                               [&context] { return std::make_unique<SamplePopup>(context); });
    scene.Popups().ShowPopup("SamplePopup");
    // Thirty frames, a little more than the popup's fade of 0.4 seconds.
    harness.Step(0.5);
    harness.Screenshot("app-popup-over-dimmer.png");

    // Then both pictures are there, the dimmer is up and the widgets read their texts from the tables
    for (const char* file : {"app-art-atlas.png", "app-popup-over-dimmer.png"})
    {
        const std::string path = std::string(BELOTE_TEST_OUTPUT_DIR) + "/" + file;
        SDL_Surface* saved = IMG_Load(path.c_str());
        // A missing or unreadable file gives null and ends the test here. The size checks use
        // EXPECT instead, so that the surface is still freed when one of them fails.
        ASSERT_NE(saved, nullptr) << IMG_GetError();
        EXPECT_EQ(saved->w, 1920);
        EXPECT_EQ(saved->h, 1080);
        SDL_FreeSurface(saved);
    }
    EXPECT_TRUE(scene.PopupsLayerView().DimmerInterceptsTouches());
    // The cast gives null both when the path leads nowhere and when the node is not a label, so
    // the single assertion below covers both cases.
    auto* title = dynamic_cast<Platform::UI::Label*>(
        scene.PopupsLayerView().Container().Find("SamplePopup/_card/_title"));
    ASSERT_NE(title, nullptr);
    // Compared with the table's own entry for the same key, not with a literal, so the check holds
    // whatever the wording or language.
    EXPECT_EQ(title->Text(), scene.Localization().GetLocalizedTextByKey(Localization::Keys::LeaveGameTitle));
}

// The expected scale is 1280 / 1920 = 720 / 1080, about 0.667. The sprites must be drawn at that
// density while keeping their size in canvas units.
TEST(ArtSample, ASmallerWindowGetsEveryPictureDrawnAtItsOwnDensity)
{
    App::AppOptions options = AppTest::HeadlessOptions();
    options.Windowed = App::AppOptions::WindowSize{1280, 720};
    AppTest::AppHarness harness(options);
    harness.App().Art().FinishNow();

    // Two thirds of the canvas density: a card is 120 pixels wide on this window.
    EXPECT_NEAR(harness.App().Art().Scale(), 2.0 / 3.0, 1e-3);
    const Platform::SpriteRegistry& sprites = harness.App().Sprites();
    for (const std::string& name : Platform::Art::ArtCatalog::Names())
    {
        ASSERT_TRUE(sprites.Has(name)) << name;
    }
    const auto card = sprites.Get(Art::CardFace(2, 7));
    // One pixel is 1.5 units at this density, so rounding to whole pixels can shift the natural
    // size by more than one unit; hence a tolerance of 2 here and of 1 for the pixel width below.
    EXPECT_NEAR(card->NaturalSize().X, 180.0f, 2.0f) << "whole pixels at two thirds";
    EXPECT_NEAR(static_cast<float>(card->Source().w), 120.0f, 1.0f);
    harness.Step(0.5);
    harness.Screenshot("app-loading-1280x720.png");
}

TEST(ArtSample, TheFeltIsAnOpaqueTextureOfItsOwnInEveryWindowSize)
{
    // Drawn without blending, and seen as hiding whatever lies beneath it, in small windows too
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{320, 180}})
    {
        App::AppOptions options = AppTest::HeadlessOptions();
        options.Windowed = App::AppOptions::WindowSize{width, height};
        // Each size gets a game of its own. Both use the same folder, named after the test, so the
        // first harness has to be gone before the second empties it; its scope in the loop body
        // sees to that.
        AppTest::AppHarness harness(options);

        // No FinishNow is needed: the felt is one of the loading screen's pictures, which are
        // registered as soon as the loader is attached to the window.
        const auto felt = harness.App().Sprites().Get(std::string(Art::TableFelt));
        ASSERT_NE(felt, nullptr);
        EXPECT_TRUE(felt->GetTexture().IsOpaque()) << width << " x " << height;
    }
}
