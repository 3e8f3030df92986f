/*
 * Builds a small lobby, optionally with a popup or loading screen over it, and checks which
 * widgets the dump reports, with what text, window rectangle and interactable flag. SetUp builds
 * the lobby before each test; a test then changes the tree and calls Dump, which walks the stage
 * afresh and indexes the records by path. Siblings added later lie on top of earlier ones, so the
 * order of the Add calls decides what covers what. The last test checks the JSON form of the same
 * records.
 */
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/OpacityGroup.h"
#include "platform/ui/Picture.h"
#include "platform/ui/ScrollStrip.h"
#include "platform/ui/Stage.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UiTestSupport.h"
#include "platform/ui/WidgetDump.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <map>

using namespace Platform;
using namespace Platform::UI;

namespace
{
// A lobby with a popup over it, as the dump would see it in a 1280 x 720 window.
struct DumpedScene : ::testing::Test
{
    Stage stage;
    // The canvas is 1920 x 1080, so this window scales it by 1280 / 1920, or two thirds, without
    // bars.
    CanvasTransform window = CanvasTransform::Fit({1280.0f, 720.0f}, {1280.0f, 720.0f});
    // Initialised from the stage, so it has to stay declared after it.
    OpacityGroup* lobby = stage.Root().Add<OpacityGroup>("LobbyScreen");
    Button* table = nullptr;
    Button* disabled = nullptr;
    Label* title = nullptr;
    OpacityGroup* popupLayer = nullptr;
    Picture* dimmer = nullptr;
    Button* yes = nullptr;

    void SetUp() override
    {
        lobby->Stretch();
        Node* unnamed = lobby->Add<Node>(); // layout helpers without a name do not show in paths
        unnamed->Stretch();
        Node* item = UiTest::AddAt<Node>(*unnamed, "_lobbyItems[0]", {150.0f, 300.0f, 300.0f, 150.0f});
        table = item->Add<Button>("_button");
        table->Stretch();
        auto* caption = table->Add<Label>("_maxScoreText", "<b>201</b>");
        // With rich markup the dump reports the caption as 201, without its bold tags.
        caption->SetMarkup(TextMarkup::Rich);
        caption->Stretch();
        disabled = UiTest::AddAt<Button>(*lobby, "_settingsButton", {1500.0f, 40.0f, 120.0f, 120.0f});
        disabled->SetInteractable(false);
        title = UiTest::AddAt<Label>(*lobby, "_title", {600.0f, 40.0f, 720.0f, 90.0f});
        title->SetText("Choose a table");
        UiTest::AddAt<Label>(*lobby, "_hidden", {0.0f, 0.0f, 10.0f, 10.0f})->SetVisible(false);
        auto* input = UiTest::AddAt<TextInput>(*lobby, "_nicknameInput", {600.0f, 800.0f, 600.0f, 90.0f});
        input->SetText("Marie");
        input->SetPlaceholder("Nickname");
    }

    // Lays a popup over the lobby. The layer joins the root after the lobby and the dimmer joins
    // the layer before the popup, so touches meet the popup first, then the dimmer, then the
    // lobby.
    void OpenPopup()
    {
        popupLayer = stage.Root().Add<OpacityGroup>("PopupsView");
        popupLayer->Stretch();
        dimmer = popupLayer->Add<Picture>("_dimmer");
        dimmer->Stretch();
        // At 0.7 alpha the dimmer is not opaque, so the widgets beneath are still listed; they
        // only stop being interactable.
        dimmer->SetColor(Color::Black().WithAlpha(0.7f));
        dimmer->SetCatchesTouches(true);
        Node* popup =
            UiTest::AddAt<OpacityGroup>(*popupLayer, "LeaveGamePopup", {560.0f, 290.0f, 800.0f, 500.0f});
        yes = UiTest::AddAt<Button>(*popup, "_yesButton", {100.0f, 350.0f, 250.0f, 100.0f});
        yes->Add<Label>("Text", "Yes")->Stretch();
    }

    // Takes a new snapshot on every call, so a test has to call it again after changing the tree.
    // If two widgets shared a path the later record would replace the earlier one, hence the
    // counts are 0 or 1.
    std::map<std::string, WidgetRecord> Dump() const
    {
        std::map<std::string, WidgetRecord> byPath;
        for (const WidgetRecord& record : WidgetDump::Collect(stage, window))
        {
            byPath[record.Path] = record;
        }
        return byPath;
    }
};
} // namespace

TEST_F(DumpedScene, ListsVisibleWidgetsByNamePathWithTheirTextAndWindowRect)
{
    const auto dump = Dump();

    ASSERT_EQ(dump.count("LobbyScreen/_lobbyItems[0]/_button"), 1u);
    const WidgetRecord& button = dump.at("LobbyScreen/_lobbyItems[0]/_button");
    // The button has no text of its own here; it reports that of the label inside it.
    EXPECT_EQ(button.Text, "201");
    // 150, 300, 300 x 150 canvas units at two thirds in a 1280 x 720 window
    EXPECT_EQ((std::vector<int>{button.X, button.Y, button.W, button.H}),
              (std::vector<int>{100, 200, 200, 100}));
    EXPECT_TRUE(button.Interactable);

    EXPECT_EQ(dump.at("LobbyScreen/_lobbyItems[0]/_button/_maxScoreText").Text, "201");
    // A label within a button counts as interactable, as a tap on it reaches the button, while the
    // free-standing title below does not.
    EXPECT_TRUE(dump.at("LobbyScreen/_lobbyItems[0]/_button/_maxScoreText").Interactable);
    EXPECT_EQ(dump.at("LobbyScreen/_title").Text, "Choose a table");
    EXPECT_FALSE(dump.at("LobbyScreen/_title").Interactable);
    EXPECT_FALSE(dump.at("LobbyScreen/_settingsButton").Interactable);
    // The input has both a text and a placeholder, and the text is the one reported.
    EXPECT_EQ(dump.at("LobbyScreen/_nicknameInput").Text, "Marie");
    EXPECT_TRUE(dump.at("LobbyScreen/_nicknameInput").Interactable);
    EXPECT_EQ(dump.count("LobbyScreen/_hidden"), 0u);
}

TEST_F(DumpedScene, APopupsDimmerMakesTheWidgetsBeneathItNotInteractable)
{
    OpenPopup();
    const auto dump = Dump();
    EXPECT_FALSE(dump.at("LobbyScreen/_lobbyItems[0]/_button").Interactable);
    EXPECT_FALSE(dump.at("LobbyScreen/_nicknameInput").Interactable);
    EXPECT_TRUE(dump.at("PopupsView/LeaveGamePopup/_yesButton").Interactable);
    EXPECT_EQ(dump.at("PopupsView/LeaveGamePopup/_yesButton").Text, "Yes");

    // The dimmer stops intercepting: the lobby is reachable again even though it still shows
    popupLayer->SetBlocksTouches(false);
    EXPECT_TRUE(Dump().at("LobbyScreen/_lobbyItems[0]/_button").Interactable);
}

TEST_F(DumpedScene, FadedOutOffScreenAndScrolledAwayWidgetsAreNotListed)
{
    lobby->SetAlpha(0.0f);
    // Everything in the scene hangs under the lobby while the popup is closed, so one transparent
    // group empties the whole dump.
    EXPECT_TRUE(Dump().empty());
    lobby->SetAlpha(1.0f);

    // Slid out beyond the left edge
    title->SetRect({-800.0f, 40.0f, 720.0f, 90.0f});
    // The title now spans x from -800 to -80, wholly left of the canvas.
    EXPECT_EQ(Dump().count("LobbyScreen/_title"), 0u);

    // Outside a strip's viewport
    auto* strip = UiTest::AddAt<ScrollStrip>(*lobby, "_avatarStrip", {100.0f, 600.0f, 400.0f, 120.0f});
    strip->SetContentWidth(2000.0f);
    UiTest::AddAt<Button>(strip->Content(), "_avatars[0]", {0.0f, 0.0f, 120.0f, 120.0f});
    UiTest::AddAt<Button>(strip->Content(), "_avatars[9]", {1200.0f, 0.0f, 120.0f, 120.0f});
    // The unscrolled strip shows content from 0 to 400: the first avatar ends at 120, the other
    // starts at 1200.
    auto dump = Dump();
    EXPECT_EQ(dump.count("LobbyScreen/_avatarStrip/Content/_avatars[0]"), 1u);
    EXPECT_EQ(dump.count("LobbyScreen/_avatarStrip/Content/_avatars[9]"), 0u);
}

TEST_F(DumpedScene, WidgetsHiddenBeneathAnOpaqueLayerAreNotListed)
{
    // Given a loading screen whose opaque felt lies over the whole lobby
    auto* loading = stage.Root().Add<OpacityGroup>("LoadingScreen");
    loading->Stretch();
    // The background keeps its default colour, which counts as opaque. It goes in before the text,
    // which would otherwise be covered too.
    loading->Add<Picture>("_background")->Stretch();
    UiTest::AddAt<Label>(*loading, "_loadingText", {600.0f, 700.0f, 720.0f, 50.0f})->SetText("Loading");

    // Then only what the loading screen shows is listed
    auto dump = Dump();
    EXPECT_EQ(dump.count("LoadingScreen/_loadingText"), 1u);
    EXPECT_EQ(dump.count("LobbyScreen/_lobbyItems[0]/_button"), 0u);
    EXPECT_EQ(dump.count("LobbyScreen/_title"), 0u);

    // When the loading screen fades, the lobby shows through it
    loading->SetAlpha(0.5f);
    // Half transparent, the group's background no longer hides what lies under it, though the
    // picture itself is unchanged.
    dump = Dump();
    EXPECT_EQ(dump.count("LobbyScreen/_lobbyItems[0]/_button"), 1u);
    EXPECT_EQ(dump.count("LobbyScreen/_title"), 1u);
}

TEST_F(DumpedScene, AWidgetsOwnOpaqueFaceDoesNotHideIt)
{
    // Given a button whose whole face is an opaque picture of its own
    table->Add<Picture>("_face")->Stretch();

    // Then the button and its caption are still listed and can be tapped
    const auto dump = Dump();
    // A widget's own descendants neither hide it nor take its taps, although the same picture does
    // hide a sibling added earlier.
    ASSERT_EQ(dump.count("LobbyScreen/_lobbyItems[0]/_button"), 1u);
    EXPECT_TRUE(dump.at("LobbyScreen/_lobbyItems[0]/_button").Interactable);
    // the caption was added before the face, which now covers it
    EXPECT_EQ(dump.count("LobbyScreen/_lobbyItems[0]/_button/_maxScoreText"), 0u);
}

TEST_F(DumpedScene, JsonHasTheFrameAndOneObjectPerWidget)
{
    const auto records = WidgetDump::Collect(stage, window);
    const nlohmann::json json = nlohmann::json::parse(WidgetDump::ToJson(42, records));
    EXPECT_EQ(json.at("frame"), 42);
    // Stops the test here on a mismatch, as the lines below compare the first node with the first
    // record and rely on both lists having the same order.
    ASSERT_EQ(json.at("nodes").size(), records.size());
    const nlohmann::json& first = json.at("nodes").at(0);
    EXPECT_EQ(first.at("path"), records[0].Path);
    EXPECT_EQ(first.at("rect").size(), 4u);
    EXPECT_TRUE(first.at("interactable").is_boolean());
    EXPECT_TRUE(first.at("text").is_string());
}
