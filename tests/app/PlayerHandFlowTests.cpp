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
    for (const WidgetRecord& record : WidgetDump::Collect(harness.App().Stage(), harness.App().Loop().Transform()))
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
    const Platform::Vec2 centre =
        harness.App().Loop().Transform().PointsToCanvas({record.X + record.W * 0.5f, record.Y + record.H * 0.5f});
    harness.App().Stage().PointerDown(centre);
    harness.App().Stage().PointerUp(centre);
    harness.Step(AppTest::AppHarness::FrameSeconds);
}

bool AllFaceUp(const std::vector<WidgetRecord>& cards)
{
    return std::all_of(cards.begin(), cards.end(), [](const WidgetRecord& record) { return !record.Text.empty(); });
}
} // namespace

TEST(PlayerHandFlow, TheUserSeesFiveThenEightCardsAndPlaysTheLegalOnesByTapping)
{
    // Given a game dealt at the first table
    AppTest::AppHarness harness(SmallWindow());
    StartGameAtTable(harness, 0);
    App::SceneContextInstaller& scene = harness.Scene();

    // Then the five dealt cards show face up, none tappable while the user bids
    ASSERT_TRUE(StepUntil(harness, [&] { return HandCards(harness).size() == 5; }));
    EXPECT_TRUE(AllFaceUp(HandCards(harness)));
    EXPECT_TRUE(Tappable(HandCards(harness)).empty());

    // When the user takes the turned-up card (or names a suit on the second turn)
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
                    auto* button = shown ? dynamic_cast<Platform::UI::Button*>(shown->FindDescendant(name)) : nullptr;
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

    // Then eight cards show face up
    ASSERT_TRUE(StepUntil(harness, [&] { return HandCards(harness).size() == 8; }, 20.0))
        << "the deal was completed (someone took)";
    EXPECT_TRUE(AllFaceUp(HandCards(harness)));

    // And on each of the user's turns the legal cards are tappable, and a tap at the centre of what
    // the dump lists plays that card (the computer seats play at once here, so the next turn may
    // come while the card still flies)
    for (std::size_t left = 8; left > 1; --left)
    {
        // (Declared cards rising in the second trick hold the turn back for a moment.)
        std::vector<WidgetRecord> legal;
        ASSERT_TRUE(StepUntil(harness,
                              [&]
                              {
                                  harness.Step(0.3);
                                  legal = Tappable(HandCards(harness));
                                  return !legal.empty();
                              },
                              30.0))
            << "the user's turn with " << left << " cards";
        ASSERT_EQ(HandCards(harness).size(), left);
        const WidgetRecord chosen = legal.back();
        TapAt(harness, chosen);
        // Once it has flown off the hand, the rest of the hand lists again.
        harness.Step(0.8);
        const std::vector<WidgetRecord> after = HandCards(harness);
        EXPECT_EQ(after.size(), left - 1) << chosen.Text;
        EXPECT_TRUE(std::none_of(after.begin(), after.end(),
                                 [&](const WidgetRecord& record) { return record.Text == chosen.Text; }));
    }
    // The last card plays itself.
    ASSERT_TRUE(StepUntil(harness, [&] { return HandCards(harness).empty(); }, 30.0));
}
