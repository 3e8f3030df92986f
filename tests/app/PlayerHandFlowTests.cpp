#include "GameplayAppSupport.h"

#include "platform/ui/WidgetDump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace GameplayApp;
using Platform::UI::WidgetDump;
using Platform::UI::WidgetRecord;

namespace
{
// The user's cards as the widget dump lists them, left to right.
std::vector<WidgetRecord> HandCards(const AppTest::AppHarness& harness)
{
    std::vector<WidgetRecord> cards;
    for (const WidgetRecord& record :
         WidgetDump::Collect(harness.App().Stage(), harness.App().Loop().Transform()))
    {
        if (record.Path.find("PlayerHandView/_handPanel/_hand[") != std::string::npos)
        {
            cards.push_back(record);
        }
    }
    return cards;
}

std::vector<WidgetRecord> Tappable(const std::vector<WidgetRecord>& cards)
{
    std::vector<WidgetRecord> tappable;
    std::copy_if(cards.begin(), cards.end(), std::back_inserter(tappable),
                 [](const WidgetRecord& record) { return record.Interactable; });
    return tappable;
}

void TapAt(AppTest::AppHarness& harness, const WidgetRecord& record)
{
    const Platform::Vec2 centre = harness.App().Loop().Transform().PointsToCanvas(
        {record.X + record.W * 0.5f, record.Y + record.H * 0.5f});
    harness.App().Stage().PointerDown(centre);
    harness.App().Stage().PointerUp(centre);
    harness.Step(AppTest::AppHarness::FrameSeconds);
}

bool AllFaceUp(const std::vector<WidgetRecord>& cards)
{
    return std::all_of(cards.begin(), cards.end(),
                       [](const WidgetRecord& record) { return !record.Text.empty(); });
}
// Takes the turned-up card on the first bidding turn, or names the first suit on the second, and
// waits until the deal is complete.
void TakeWhenAsked(AppTest::AppHarness& harness)
{
    App::SceneContextInstaller& scene = harness.Scene();
    ASSERT_TRUE(StepUntil(
        harness,
        [&]
        {
            Views::Gameplay::GameplayScreen* screen = GameplayScreenOf(scene);
            for (const char* popup : {"TakeTrumpSinglePopup", "TakeTrumpPopup"})
            {
                Platform::UI::Node* shown = screen ? screen->FindDescendant(popup) : nullptr;
                for (const char* name : {"_trumpButton", "_trumpButton1"})
                {
                    auto* button =
                        shown ? dynamic_cast<Platform::UI::Button*>(shown->FindDescendant(name)) : nullptr;
                    if (button && button->IsInteractable() && IsTappable(harness, *button))
                    {
                        Tap(harness, *button);
                        return true;
                    }
                }
            }
            return HandCards(harness).size() == 8;
        },
        30.0));
}

// Waits for the user's turn and plays the rightmost legal card by a tap where the dump lists it.
WidgetRecord PlayALegalCard(AppTest::AppHarness& harness)
{
    std::vector<WidgetRecord> legal;
    // (Declared cards rising in the second trick hold the turn back for a moment.)
    const bool turn = StepUntil(
        harness,
        [&]
        {
            harness.Step(0.3);
            legal = Tappable(HandCards(harness));
            return !legal.empty();
        },
        30.0);
    EXPECT_TRUE(turn) << "the user's turn came";
    if (!turn)
    {
        return {};
    }
    TapAt(harness, legal.back());
    return legal.back();
}
} // namespace

TEST(PlayerHandFlow, TheUserSeesFiveThenEightCardsAndPlaysTheLegalOnesByTapping)
{
    // Given a game dealt at the first table
    AppTest::AppHarness harness(SmallWindow());
    StartGameAtTable(harness, 0);

    // Then the five dealt cards show face up, none tappable while the user bids
    ASSERT_TRUE(StepUntil(harness, [&] { return HandCards(harness).size() == 5; }));
    EXPECT_TRUE(AllFaceUp(HandCards(harness)));
    EXPECT_TRUE(Tappable(HandCards(harness)).empty());

    // When the user takes the turned-up card (or names a suit on the second turn)
    TakeWhenAsked(harness);

    // Then eight cards show face up
    ASSERT_TRUE(StepUntil(
        harness, [&] { return HandCards(harness).size() == 8; }, 20.0))
        << "the deal was completed (someone took)";
    EXPECT_TRUE(AllFaceUp(HandCards(harness)));

    // And on each of the user's turns the legal cards are tappable, and a tap at the centre of what
    // the dump lists plays that card (the computer seats play at once here, so the next turn may
    // come while the card still flies)
    for (std::size_t left = 8; left > 1; --left)
    {
        ASSERT_EQ(HandCards(harness).size(), left);
        const WidgetRecord chosen = PlayALegalCard(harness);
        // Once it has flown off the hand, the rest of the hand lists again.
        harness.Step(0.8);
        const std::vector<WidgetRecord> after = HandCards(harness);
        EXPECT_EQ(after.size(), left - 1) << chosen.Text;
        EXPECT_TRUE(std::none_of(after.begin(), after.end(),
                                 [&](const WidgetRecord& record) { return record.Text == chosen.Text; }));
    }
    // The last card plays itself.
    ASSERT_TRUE(StepUntil(
        harness, [&] { return HandCards(harness).empty(); }, 30.0));
}

TEST(PlayerHandFlow, AResumedGameShowsTheCardsStillHeldAndTheUsersTurnGoesOn)
{
    // Given a game in its third trick, with two of the user's cards played
    AppTest::AppHarness harness(SmallWindow());
    StartGameAtTable(harness, 0);
    TakeWhenAsked(harness);
    ASSERT_TRUE(StepUntil(
        harness, [&] { return HandCards(harness).size() == 8; }, 20.0));
    std::vector<std::string> played;
    for (int trick = 0; trick < 2; ++trick)
    {
        played.push_back(PlayALegalCard(harness).Text);
        harness.Step(0.8);
    }
    ASSERT_TRUE(StepUntil(
        harness, [&] { return !Tappable(HandCards(harness)).empty(); }, 30.0));
    const std::vector<WidgetRecord> before = HandCards(harness);
    ASSERT_EQ(before.size(), 6u);

    // When the application quits, starts again and the user continues the game
    harness.App().AppLifecycle().NotifyQuit();
    Restart(harness);
    App::SceneContextInstaller& scene = harness.Scene();
    ASSERT_TRUE(StepUntil(
        harness, [&] { return CurrentPopupName(scene) == "ContinueGamePopup"; }, 20.0));
    harness.Step(0.5);
    Tap(harness, At(*scene.Popups().Current(), "_continueButton"));
    harness.Step(4.5);

    // Then the hand shows the six cards still held, and the user's turn goes on with them
    std::vector<std::string> shown;
    for (const WidgetRecord& record : HandCards(harness))
    {
        shown.push_back(record.Text);
    }
    std::vector<std::string> held;
    for (const WidgetRecord& record : before)
    {
        held.push_back(record.Text);
    }
    std::sort(shown.begin(), shown.end());
    std::sort(held.begin(), held.end());
    EXPECT_EQ(shown, held) << "the resumed hand holds exactly the cards it held before the quit";
    ASSERT_TRUE(StepUntil(
        harness, [&] { return !Tappable(HandCards(harness)).empty(); }, 10.0));
    for (const WidgetRecord& record : Tappable(HandCards(harness)))
    {
        EXPECT_TRUE(std::find(held.begin(), held.end(), record.Text) != held.end())
            << record.Text << " was played before the pause";
    }
}
