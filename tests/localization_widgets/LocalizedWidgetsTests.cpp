/*
 * Checks that localized text, rich text and image widgets show the value of their key and follow a
 * change of language, all without a window. The fixture feeds in-memory tables and a two-sprite
 * atlas to one controller, and the widgets are added to a stage that owns them. Text widgets also
 * take the fixture's timers, so a test has to run a frame before a new label shows its key. The
 * provider tests at the end skip the fixture and call the sprite provider directly, catching its
 * answers in callbacks.
 */
#include "localization/LocalizationTestSupport.h"

#include "localization/LocalizationController.h"
#include "localization/widgets/LocalizedImage.h"
#include "localization/widgets/LocalizedRichText.h"
#include "localization/widgets/LocalizedText.h"
#include "localization/widgets/SpriteAtlasResourceProvider.h"
#include "platform/graphics/SpriteAtlas.h"
#include "platform/graphics/SurfacePtr.h"
#include "platform/graphics/Texture.h"
#include "platform/loop/Timers.h"
#include "platform/ui/Stage.h"

#include <SDL.h>

#include <gtest/gtest.h>

using namespace Localization;

namespace
{

// The value of "flag" is a sprite name, not a text to show, and has to match a name in FlagAtlas.
// Both tables carry the same keys, so a change of language swaps values only.
const char* const EnglishTable =
    R"({"at-table-pass": "Pass", "nickname-length-hint": "Up to {0} characters", "flag": "flag_en",
        "final-score": "<b>{0}</b> to {1}"})";
const char* const GermanTable =
    R"({"at-table-pass": "Passe", "nickname-length-hint": "Bis zu {0} Zeichen", "flag": "flag_de",
        "final-score": "<b>{0}</b> zu {1}"})";

// An atlas of two tiny flags on a texture of a software renderer (no window needed).
class FlagAtlas
{
public:
    // The renderer draws into the surface, so the surface has to exist first. Member order ensures
    // that: _surface is declared before _renderer.
    FlagAtlas()
        : _surface(SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_ARGB8888)),
          _renderer(SDL_CreateSoftwareRenderer(_surface.get()))
    {
        // 8 by 4 pixels make the 32 entries of the vector. The two sprites split that area into a
        // left and a right square of 4 by 4.
        Platform::Image pixels{8, 4, std::vector<std::uint32_t>(32, 0xFF336699)};
        auto texture = Platform::Texture::FromImage(_renderer, pixels);
        Atlas = std::make_shared<Platform::SpriteAtlas>(
            texture, std::vector<std::pair<Platform::SpriteOptions, SDL_Rect>>{
                         {Platform::SpriteOptions{.Name = "flag_en", .Border = {}}, SDL_Rect{0, 0, 4, 4}},
                         {Platform::SpriteOptions{.Name = "flag_de", .Border = {}}, SDL_Rect{4, 0, 4, 4}}});
    }
    // The atlas lets go of its texture before the renderer is destroyed, because SDL frees a
    // renderer's textures along with it. The surface goes last, as a member, after this body has
    // run.
    ~FlagAtlas()
    {
        Atlas.reset();
        SDL_DestroyRenderer(_renderer);
    }

    std::shared_ptr<Platform::SpriteAtlas> Atlas;

private:
    Platform::SurfacePtr _surface;
    SDL_Renderer* _renderer;
};

class LocalizedWidgets : public ::testing::Test
{
protected:
    // The tables and the sprite loader are in place before Initialize runs. The configured path
    // takes the language name at {0}, so English leads to "Localization(English)" and Deutsch to
    // "Localization(Deutsch)", the two names filled in here.
    LocalizedWidgets()
    {
        builtIn->Texts["LocalizationConfig"] = R"json({"localizationPath": "Localization({0})"})json";
        texts->Texts["Localization(English)"] = EnglishTable;
        texts->Texts["Localization(Deutsch)"] = GermanTable;
        auto sprites = std::make_shared<SpriteAtlasResourceProvider>("LocalizationAtlas",
                                                                     [this](const std::string& name)
                                                                     {
                                                                         // Each request for an atlas is noted, which lets a
                                                                         // test count the loads.
                                                                         atlasLoads.push_back(name);
                                                                         return flags.Atlas;
                                                                     });
        controller = std::make_unique<LocalizationController>(LocalizationProviders{builtIn, texts, sprites});
        controller->Initialize();
    }

    // One frame of the interface's timers.
    void Frame()
    {
        // Time is simulated and only moves forward here, by a sixtieth of a second, so results do
        // not depend on the speed of the machine.
        now += 1.0 / 60.0;
        timers.BeginFrame(now);
        timers.Update();
    }

    // The returned pointer does not own the label; the stage does. It stays valid while the label
    // is in the tree or in the pointer that Detach returns.
    template <typename TLabel> TLabel* AddLabel(const std::string& key)
    {
        return stage.Root().Add<TLabel>("_label", *controller, timers, key);
    }

    // Members are destroyed in reverse order, and that order matters here. The stage goes first,
    // while the controller and timers its widgets refer to still exist, and the atlas with its
    // renderer goes last, after everything that may still hold it.
    FlagAtlas flags;
    std::vector<std::string> atlasLoads;
    std::shared_ptr<LocalizationTests::MemoryTextProvider> builtIn =
        std::make_shared<LocalizationTests::MemoryTextProvider>();
    std::shared_ptr<LocalizationTests::MemoryTextProvider> texts =
        std::make_shared<LocalizationTests::MemoryTextProvider>();
    std::unique_ptr<LocalizationController> controller;
    Platform::Timers timers;
    double now = 0.0;
    Platform::UI::Stage stage;
};

} // namespace

TEST_F(LocalizedWidgets, ATextShowsItsKeyOneFrameAfterJoiningTheStageAndFollowsTheLanguage)
{
    auto* label = AddLabel<LocalizedText>("at-table-pass");
    EXPECT_EQ(label->Text(), "");

    Frame();
    EXPECT_EQ(label->Text(), "Pass");

    // A change of language reaches a label that already follows it at once, with no further frame.
    controller->SetLocalizationLanguage(LocalizationLanguage::Deutsch);
    EXPECT_EQ(label->Text(), "Passe");
}

TEST_F(LocalizedWidgets, ATextWithAPlaceholderWaitsForItsParameters)
{
    auto* label = AddLabel<LocalizedText>("nickname-length-hint");
    // The template contains {0}, so without parameters the label keeps this text even after the
    // frame in which it would otherwise show its key.
    label->SetText("as authored");
    Frame();
    EXPECT_EQ(label->Text(), "as authored");

    label->SetParameters({5});
    EXPECT_EQ(label->Text(), "Up to 5 characters");

    // The parameters are remembered: 5 goes into the German template without being set again.
    controller->SetLocalizationLanguage(LocalizationLanguage::Deutsch);
    EXPECT_EQ(label->Text(), "Bis zu 5 Zeichen");
}

TEST_F(LocalizedWidgets, ARichTextKeepsItsTagsAndShowsThemAsMarkup)
{
    auto* label = AddLabel<LocalizedRichText>("final-score");
    Frame();
    // 501 fills {0} and 312 fills {1}. Text keeps the bold tags of the template, while PlainText
    // has them removed.
    label->SetParameters({501, 312});

    EXPECT_EQ(label->Text(), "<b>501</b> to 312");
    EXPECT_EQ(label->PlainText(), "501 to 312");
}

TEST_F(LocalizedWidgets, ATextOffTheStageStopsFollowingAndAMissingKeyLeavesItAsItIs)
{
    auto* label = AddLabel<LocalizedText>("at-table-pass");
    Frame();
    // The detached node has to be kept. Dropping the returned pointer would destroy the label that
    // the checks below still read.
    std::unique_ptr<Platform::UI::Node> detached = label->Detach();
    controller->SetLocalizationLanguage(LocalizationLanguage::Deutsch);
    EXPECT_EQ(label->Text(), "Pass");
    EXPECT_FALSE(label->IsFollowingLanguage());

    auto* missing = AddLabel<LocalizedText>("no-such-key");
    missing->SetText("kept");
    Frame();
    EXPECT_EQ(missing->Text(), "kept");
}

TEST_F(LocalizedWidgets, AnImageShowsTheAtlasSpriteOfItsKeyInEachLanguage)
{
    // An image takes no timers and has its sprite as soon as it is added.
    auto* image = stage.Root().Add<LocalizedImage>("_flag", *controller, "flag");
    ASSERT_NE(image->GetSprite(), nullptr);
    EXPECT_EQ(image->GetSprite()->Name(), "flag_en");

    controller->SetLocalizationLanguage(LocalizationLanguage::Deutsch);
    EXPECT_EQ(image->GetSprite()->Name(), "flag_de");
    // Two sprites were shown in two languages, yet the loader was asked for the atlas a single
    // time.
    EXPECT_EQ(atlasLoads, (std::vector<std::string>{"LocalizationAtlas"})) << "the atlas is loaded once";
}

TEST(SpriteAtlasResourceProvider, AnswersAnAddressWithTheSpriteNamedInItsBrackets)
{
    FlagAtlas flags;
    SpriteAtlasResourceProvider provider("LocalizationAtlas",
                                         [&](const std::string&) { return flags.Atlas; });
    std::string found, failure;
    const auto onLoaded = [&](const LocalizedSprite& sprite)
    {
        found = sprite->Name();
    };
    const auto onFailed = [&](const std::string& message)
    {
        failure = message;
    };

    // The callbacks run before GetResourceByKey returns, so the result can be read on the next
    // line.
    provider.GetResourceByKey("LocalizationAtlas[flag_de]", onLoaded, onFailed);
    EXPECT_EQ(found, "flag_de");

    provider.GetResourceByKey("LocalizationAtlas[flag_xx]", onLoaded, onFailed);
    EXPECT_NE(failure.find("flag_xx"), std::string::npos) << failure;
    // Emptied so that the next check can only be met by the message of the next call.
    failure.clear();
    // A bare sprite name is refused although the atlas has a sprite called that; the address needs
    // the atlas name and brackets.
    provider.GetResourceByKey("flag_en", onLoaded, onFailed);
    EXPECT_NE(failure.find("flag_en"), std::string::npos) << failure;
}

TEST(SpriteAtlasResourceProvider, AnAtlasThatCannotBeLoadedIsAClearFailure)
{
    // The loader reports failure by returning null, which the provider turns into a call of the
    // failure callback with a message.
    SpriteAtlasResourceProvider provider("LocalizationAtlas", [](const std::string&) { return nullptr; });
    std::string failure;
    provider.GetResourceByKey(
        "LocalizationAtlas[flag_en]", [](const LocalizedSprite&) {},
        [&](const std::string& message) { failure = message; });
    EXPECT_NE(failure.find("LocalizationAtlas"), std::string::npos) << failure;
}
