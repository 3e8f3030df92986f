/*
 * Checks the bidding, round result and game result popups with their real controllers on a table
 * without a server. A case first fills the room service (bids, turned-up card, round or game
 * results), then opens a popup, because showing one passes only its dim and tap-out options and no
 * data. Taps and time steps drive it from there. The outcome is read from label texts, sprite
 * names, the messages recorded in the network, the sounds counted by the bed, the saved
 * preferences and the popup manager's current and queued popups.
 */
#include "views/gameplay/TablePopupsTestBed.h"

#include "engine/game/Announce.h"
#include "network/data/FindRoomBody.h"
#include "network/data/TalkSendBody.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "services/OBStatic.h"
#include "network/data/TalkStateBody.h"
#include "views/gameplay/GameResultPopup.h"
#include "views/gameplay/RoundResultPopup.h"
#include "views/gameplay/RoundResultPopupController.h"
#include "views/gameplay/TakeTrumpPopup.h"
#include "views/gameplay/TakeTrumpSinglePopup.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

using namespace Views::Gameplay;
using Belot::Engine::Game::Announce;
using Belot::Engine::Game::AnnounceType;
using Belot::Engine::Game::BidType;
using Belot::Engine::Players::PlayerPosition;
using ScreenState = Views::ScreenManager::ScreenState;
using TablePopupsTest::TablePopupsTestBed;
using TablePopupsTest::WebsocketEvents;

namespace
{
// Suit index, not a bid. Bids are one bit per suit, so index 2 goes out as bid 1 << 2 = 4, and 0
// is a pass.
constexpr int Hearts = 2;

// Googletest builds a new fixture, and with it a new bed, for each test, so sent messages and
// sound counts start afresh. The helpers find widgets by name through the bed, which throws when a
// name is absent, so a renamed widget fails the test instead of crashing it.
class TablePopups : public ::testing::Test
{
protected:
    void Tap(const Platform::UI::Node& popup, const std::string& name)
    {
        // Looked up as a plain Node, so any kind of widget can be tapped, including a button that
        // has been disabled.
        bed.scene.Tap(TablePopupsTestBed::Widget<Platform::UI::Node>(popup, name));
    }
    std::string Text(const Platform::UI::Node& popup, const std::string& name)
    {
        return TablePopupsTestBed::Widget<Platform::UI::Label>(popup, name).Text();
    }
    std::string SuitShown(const Platform::UI::Node& popup, const std::string& image)
    {
        const auto& sprite = TablePopupsTestBed::Widget<Platform::UI::Picture>(popup, image).GetSprite();
        // The bed registers every suit chip sprite under its art name, so this name can be
        // compared with SuitChip(suit). A picture without a sprite gives an empty string.
        return sprite ? sprite->Name() : "";
    }
    // The bids the server sent, as engine bid values.
    std::vector<int> TalksSent() const
    {
        std::vector<int> bids;
        for (const auto& body : bed.network.Sent)
        {
            // Sent mixes bodies of different kinds. The cast keeps the Talk requests, in sending
            // order, and skips the rest.
            if (const auto* talk = dynamic_cast<const Network::Data::TalkSendBody*>(body.get()))
            {
                bids.push_back(static_cast<int>(talk->bidType));
            }
        }
        return bids;
    }
    // Reads the latest value on the TrumpPopupState stream. An absent body, or one of another
    // type, counts as waiting, so EXPECT_FALSE on this holds only once a TalkStateBody with
    // isPlayerTurn false has been put on the stream.
    bool TrumpPopupWaits() const
    {
        const auto& body = bed.player.GetStreams(Network::Data::PlayerEvents::TrumpPopupState).Value();
        const auto* state = dynamic_cast<const Network::Data::TalkStateBody*>(body.get());
        return state == nullptr || state->isPlayerTurn;
    }
    // Prepares either bidding turn with the same open card; the bids tell them apart. {0, 4} is
    // pass or Hearts, and {0, 1, 2, 8} is pass or one of the other three suits.
    void TurnUpHearts(std::vector<int> bids)
    {
        bed.room.SetAvailableBids(std::move(bids));
        bed.room.SetOpenCard(Data::Card{Hearts, 5});
    }
    void DealHand(std::size_t cards)
    {
        auto body = std::make_shared<Network::Data::GetCardsBody>();
        // The cards are all alike because these tests depend only on how many there are: five
        // leaves the first-turn popup open, eight closes it. No frame runs here, so a caller steps
        // the scene before checking the effect.
        body->cards.assign(cards, Data::Card{0, 0});
        bed.network.OnMessage(WebsocketEvents::GetCards, body);
    }
    // A round result on the table, its round result popup opened from it.
    RoundResultPopup& ShowRound(std::shared_ptr<Network::Data::RoundResultBody> result)
    {
        // The result has to be in the room before the popup opens, since Open passes none.
        bed.room.SetRoundResults(std::move(result));
        return bed.Open<RoundResultPopup>();
    }

    TablePopupsTestBed bed;
};

// ---- Bidding ----

TEST_F(TablePopups, TheFirstTurnWithHeartsTurnedUpOffersHeartsAndSendsFour)
{
    // Given hearts turned up in the first turn
    TurnUpHearts({0, 4});

    // When the popup opens and the take button is tapped
    auto& popup = bed.Open<TakeTrumpSinglePopup>();
    EXPECT_EQ(SuitShown(popup, "_trumpImage"), Platform::Art::ArtNames::SuitChip(Hearts));
    Tap(popup, "_trumpButton");
    bed.scene.Step(0.5);

    // Then one Talk with Hearts went out, the popup is gone and the table's card comes back
    EXPECT_EQ(TalksSent(), std::vector<int>{4});
    EXPECT_EQ(bed.Find<TakeTrumpSinglePopup>(), nullptr);
    EXPECT_FALSE(TrumpPopupWaits());
    EXPECT_EQ(bed.Count("button2"), 1);
}

TEST_F(TablePopups, TheSecondTurnWithHeartsTurnedUpOffersTheOtherSuitsInOrder)
{
    // With Hearts (4) left out, the bids 1, 2 and 8 stand for suits 0, 1 and 3, so the third
    // button skips index 2 and sends 8.
    TurnUpHearts({0, 1, 2, 8});

    auto& popup = bed.Open<TakeTrumpPopup>();

    namespace Art = Platform::Art::ArtNames;
    EXPECT_EQ(SuitShown(popup, "_trumpImage1"), Art::SuitChip(0));
    EXPECT_EQ(SuitShown(popup, "_trumpImage2"), Art::SuitChip(1));
    EXPECT_EQ(SuitShown(popup, "_trumpImage3"), Art::SuitChip(3));
    Tap(popup, "_trumpButton3");
    bed.scene.Step(0.5);
    EXPECT_EQ(TalksSent(), std::vector<int>{8});
    EXPECT_EQ(bed.Find<TakeTrumpPopup>(), nullptr);
    EXPECT_FALSE(TrumpPopupWaits());
}

TEST_F(TablePopups, TwoQuickTapsOnPassSendOneTalkInEitherTurn)
{
    TurnUpHearts({0, 4});
    auto& first = bed.Open<TakeTrumpSinglePopup>();
    Tap(first, "_passButton");
    Tap(first, "_passButton");
    // A different button is tried too: after a pass, a take from the same popup must not send a
    // second bid.
    Tap(first, "_trumpButton");
    // The popup closes during this step, so the reference to it must not be used afterwards.
    bed.scene.Step(0.5);
    EXPECT_EQ(TalksSent(), std::vector<int>{0});

    TurnUpHearts({0, 1, 2, 8});
    auto& second = bed.Open<TakeTrumpPopup>();
    Tap(second, "_passButton");
    for (const char* name : {"_trumpButton1", "_trumpButton2", "_trumpButton3", "_passButton"})
    {
        // Checked before any Step call, because the buttons have to be locked by the tap itself
        // and not by the popup's closing.
        EXPECT_FALSE(TablePopupsTestBed::Widget(second, name).IsInteractable()) << name;
    }
    Tap(second, "_passButton");
    bed.scene.Step(0.5);
    // The sent list was not cleared between the two popups, so the two zeros are one pass from
    // each.
    EXPECT_EQ(TalksSent(), (std::vector<int>{0, 0}));
    EXPECT_EQ(bed.tablePopups.Current(), nullptr);
}

TEST_F(TablePopups, TheFirstTurnPopupClosesItselfWhenTheHandIsCompletedAndShowsTheNextPopup)
{
    // Given the five-card deal and the first-turn popup open, a round result waiting behind it
    DealHand(5);
    TurnUpHearts({0, 4});
    bed.Open<TakeTrumpSinglePopup>();
    // Stored before the round result popup is asked for, so that its data is there whenever its
    // turn comes.
    bed.room.SetRoundResults(TablePopupsTestBed::RoundResult(PlayerPosition::East, BidType::Hearts, 100, 62));
    bed.tablePopups.ShowPopup<RoundResultPopup>({.Dim = false, .CloseOnTapOut = false});

    // When another seat's take completes the hand to eight cards
    DealHand(8);
    bed.scene.Step(0.5);

    // Then the popup closed without a bid, and only once: the popup behind it is on
    EXPECT_EQ(bed.Find<TakeTrumpSinglePopup>(), nullptr);
    EXPECT_TRUE(bed.network.Sent.empty());
    EXPECT_NE(bed.Find<RoundResultPopup>(), nullptr);
    // Find also returns a popup that is still waiting, so only the comparison with Current proves
    // that this one is on screen. Had the first popup hidden itself twice, the second hide would
    // have taken this one away.
    EXPECT_EQ(bed.tablePopups.Current(), bed.Find<RoundResultPopup>());
}

TEST_F(TablePopups, TheFiveCardDealLeavesTheFirstTurnPopupOpen)
{
    DealHand(5);
    TurnUpHearts({0, 4});
    bed.Open<TakeTrumpSinglePopup>();
    // A deal that arrives while the popup is open but leaves the hand at five cards must not be
    // taken for the completed hand.
    DealHand(5);
    bed.scene.Step(0.5);
    EXPECT_NE(bed.Find<TakeTrumpSinglePopup>(), nullptr);
}

// ---- Round result ----

struct RoundCase
{
    // Becomes part of the test's name, so it must be unique in the list and hold only letters,
    // digits and underscores.
    const char* Name;
    PlayerPosition Taker;
    // Points as they stand in the result, before the contract is applied; the taken fields show
    // these unchanged.
    int Us;
    int Them;
    WinLoseState Winner;
    // Totals as displayed, after the contract is applied. A taker who fails gets 0 and the other
    // team gets both sums, so 80 against 82 with North taking reads "0" and "162".
    const char* UsTotal;
    const char* ThemTotal;
    const char* Sound;
};

// Googletest finds this by argument type and prints the case's name on a failure instead of the
// struct's raw bytes.
void PrintTo(const RoundCase& c, std::ostream* out)
{
    *out << c.Name;
}

class RoundTotals : public TablePopups, public ::testing::WithParamInterface<RoundCase>
{
};

TEST_P(RoundTotals, TheWinnerAndTheTotalsFollowTheContract)
{
    const RoundCase& round = GetParam();
    // Set before the popup opens, as it selects the full panel, whose fields have no Mini suffix.
    bed.player.SetIsGameWithDeclarations(true);
    auto& popup =
        ShowRound(TablePopupsTestBed::RoundResult(round.Taker, BidType::Spades, round.Us, round.Them));

    // A second controller over the same services, made only so that the winner can be asked for
    // directly.
    RoundResultPopupController controller(bed.services);
    controller.Initialize();
    EXPECT_EQ(controller.GetWinner(), round.Winner);
    EXPECT_EQ(Text(popup, "_totalUsText"), round.UsTotal);
    EXPECT_EQ(Text(popup, "_totalThemText"), round.ThemTotal);
    EXPECT_EQ(Text(popup, "_takenUsText"), std::to_string(round.Us));
    EXPECT_EQ(Text(popup, "_takenThemText"), std::to_string(round.Them));
    // Two, because the popup's own controller has played the sound once and the Initialize call
    // above plays it again.
    EXPECT_EQ(bed.Count(round.Sound), 2);
    EXPECT_EQ(
        TablePopupsTestBed::Widget<Platform::UI::Label>(
            TablePopupsTestBed::Widget<Platform::UI::Node>(popup, "_roundResultBaner"), "_mainText")
            .Text(),
        bed.scene.localization->GetLocalizedTextByKey(RoundResultPopupController::BannerKey(round.Winner)));
}

// South and North are our side, East and West theirs. 162 points are shared out in each row, so 81
// each is the tie, which the taker wins. The losing sound belongs only to the row where we take
// and fail; their successful contract still plays "roundWin".
INSTANTIATE_TEST_SUITE_P(TablePopups, RoundTotals,
                         ::testing::Values(RoundCase{"WeTakeAndMakeIt", PlayerPosition::South, 82, 80,
                                                     WinLoseState::YouWon, "82", "80", "roundWin"},
                                           RoundCase{"WeTakeAndFail", PlayerPosition::North, 80, 82,
                                                     WinLoseState::YouLost, "0", "162", "roundLose"},
                                           RoundCase{"ATieCountsForUsAsTakers", PlayerPosition::South, 81, 81,
                                                     WinLoseState::YouWon, "81", "81", "roundWin"},
                                           RoundCase{"ATieCountsForThemAsTakers", PlayerPosition::East, 81,
                                                     81, WinLoseState::TheyWon, "81", "81", "roundWin"},
                                           RoundCase{"TheyTakeAndFail", PlayerPosition::West, 82, 80,
                                                     WinLoseState::TheyLost, "162", "0", "roundWin"}),
                         TestSupport::NamedBy([](const RoundCase& c) { return c.Name; }));

TEST_F(TablePopups, DeclarationsAreCountedByKindAndATeamWithoutAnyShowsDashes)
{
    // Given a round with declarations, won by us with belote, a tierce and four Jacks, and a capot
    bed.player.SetIsGameWithDeclarations(true);
    // The total already includes the extras: 252 + 20 + 20 + 200 + 90 = 582. The popup has to take
    // them off again to show 252 as taken.
    auto result =
        TablePopupsTestBed::RoundResult(PlayerPosition::South, BidType::Hearts, 252 + 20 + 20 + 200 + 90, 0);
    result->southNorthAnnounce = {Announce(AnnounceType::Belot, nullptr),
                                  Announce(AnnounceType::SequenceOf3, nullptr),
                                  Announce(AnnounceType::FourJacks, nullptr)};
    // The capot comes in a field of its own, not in the announce list, yet its 90 points are part
    // of the total too.
    result->southNorthCapot = 90;
    auto& popup = ShowRound(result);

    // Then our column shows each kind, theirs only dashes and a taken equal to their total
    EXPECT_EQ(Text(popup, "_totalUsText"), "582");
    EXPECT_EQ(Text(popup, "_takenUsText"), "252");
    EXPECT_EQ(Text(popup, "_beloteUsText"), "20");
    EXPECT_EQ(Text(popup, "_sequenceUsText"), "20");
    EXPECT_EQ(Text(popup, "_carreUsText"), "200");
    EXPECT_EQ(Text(popup, "_capotUsText"), "90");
    for (const char* field : {"_beloteThemText", "_sequenceThemText", "_carreThemText", "_capotThemText"})
    {
        // A dash means that nothing was declared, while taken and total show a real "0" for the
        // same team.
        EXPECT_EQ(Text(popup, field), "-") << field;
    }
    EXPECT_EQ(Text(popup, "_takenThemText"), "0");
    EXPECT_EQ(Text(popup, "_totalThemText"), "0");
    EXPECT_TRUE(popup.FindDescendant("_fullPanel")->IsVisible());
    EXPECT_FALSE(popup.FindDescendant("_miniPanel")->IsVisible());
    EXPECT_TRUE(TablePopupsTestBed::Widget<Platform::UI::Picture>(popup, "_trumpUsImage").IsVisible());
    EXPECT_FALSE(TablePopupsTestBed::Widget<Platform::UI::Picture>(popup, "_trumpThemImage").IsVisible());
}

TEST_F(TablePopups, WithoutDeclarationsTheShortPanelShowsTakenBeloteCapotAndTotal)
{
    bed.player.SetIsGameWithDeclarations(false);
    // Their 122 includes the belote, so the popup shows 122 - 20 = 102 as taken, and 60 + 102
    // makes the usual 162.
    auto result = TablePopupsTestBed::RoundResult(PlayerPosition::East, BidType::Clubs, 60, 102 + 20);
    result->eastWestAnnounce = {Announce(AnnounceType::Belot, nullptr)};
    auto& popup = ShowRound(result);

    EXPECT_FALSE(popup.FindDescendant("_fullPanel")->IsVisible());
    EXPECT_TRUE(popup.FindDescendant("_miniPanel")->IsVisible());
    // The short panel has no such widgets at all, so the lookup gives null instead of a field with
    // a dash.
    EXPECT_EQ(popup.FindDescendant("_sequenceUsTextMini"), nullptr);
    EXPECT_EQ(popup.FindDescendant("_carreThemTextMini"), nullptr);
    EXPECT_EQ(Text(popup, "_totalThemTextMini"), "122");
    EXPECT_EQ(Text(popup, "_takenThemTextMini"), "102");
    EXPECT_EQ(Text(popup, "_beloteThemTextMini"), "20");
    EXPECT_EQ(Text(popup, "_beloteUsTextMini"), "-");
    EXPECT_TRUE(TablePopupsTestBed::Widget<Platform::UI::Picture>(popup, "_trumpThemImageMini").IsVisible());
    EXPECT_FALSE(TablePopupsTestBed::Widget<Platform::UI::Picture>(popup, "_trumpUsImageMini").IsVisible());
}

TEST_F(TablePopups, TheRoundResultClosesItselfAndTheQueuedGameResultFollowsThenDimGoesOff)
{
    // Given the last round's result on screen and the game result asked for behind it
    bed.room.SetRoundResults(
        TablePopupsTestBed::RoundResult(PlayerPosition::South, BidType::Hearts, 100, 62));
    bed.room.SetGameEndResults(TablePopupsTestBed::GameEnd(210, 150));
    // Shown directly and not through Open, which passes Dim = false; the dimming is part of what
    // is checked here.
    bed.tablePopups.ShowPopup<RoundResultPopup>({.Dim = true, .CloseOnTapOut = false});
    bed.scene.Step(0.5);
    bed.tablePopups.ShowPopup<GameResultPopup>({.Dim = true, .CloseOnTapOut = false});
    bed.scene.Step(0.5);
    EXPECT_NE(bed.Find<RoundResultPopup>(), nullptr);
    EXPECT_EQ(bed.tablePopups.Current(), bed.Find<RoundResultPopup>());
    // The popup on screen is not counted, so the one queued is the game result.
    EXPECT_EQ(bed.tablePopups.QueuedCount(), 1u);

    // When 5.4 seconds have passed since it showed
    bed.scene.Step(5.0);

    // Then the round result is gone and the game result is on
    EXPECT_EQ(bed.Find<RoundResultPopup>(), nullptr);
    ASSERT_NE(bed.Find<GameResultPopup>(), nullptr);
    EXPECT_EQ(bed.tablePopups.Current(), bed.Find<GameResultPopup>());
    // The game result asked for the dim as well, so it stays on across the change of popups.
    EXPECT_TRUE(bed.tablePopups.Dim().Value());

    // And once the game result has gone too, nothing dims the table
    bed.tablePopups.HidePopup();
    bed.scene.Step(0.5);
    EXPECT_EQ(bed.tablePopups.Current(), nullptr);
    EXPECT_FALSE(bed.tablePopups.Dim().Value());
}

// ---- Game result ----

struct GameCase
{
    const char* Name;
    int Us;
    int Them;
    // Covers the banner text and the strength of our points label. Kept apart from the sound
    // because a tie gives a winning look with a losing sound.
    bool WonLook;
    const char* Sound;
    int WonCount;
};

void PrintTo(const GameCase& c, std::ostream* out)
{
    *out << c.Name;
}

class GameTotals : public TablePopups, public ::testing::WithParamInterface<GameCase>
{
};

TEST_P(GameTotals, TheLookTheSoundAndTheWonCounterFollowTheTotals)
{
    const GameCase& game = GetParam();
    bed.room.SetGameEndResults(TablePopupsTestBed::GameEnd(game.Us, game.Them));

    auto& popup = bed.Open<GameResultPopup>();

    EXPECT_EQ(Text(popup, "_usPointsText"), std::to_string(game.Us));
    EXPECT_EQ(Text(popup, "_themPointsText"), std::to_string(game.Them));
    // The label is searched for inside the banner node, so a "_mainText" elsewhere in the popup
    // cannot be picked up by mistake.
    EXPECT_EQ(TablePopupsTestBed::Widget<Platform::UI::Label>(
                  TablePopupsTestBed::Widget<Platform::UI::Node>(popup, "_gameResultBaner"), "_mainText")
                  .Text(),
              bed.scene.localization->GetLocalizedTextByKey(game.WonLook ? "final-score-won-you"
                                                                         : "final-score-lose-you"));
    const float usAlpha =
        TablePopupsTestBed::Widget<Platform::UI::Label>(popup, "_usPointsText").GetColor().A;
    // Our points are drawn at full strength with the winning look and faded to 0.3 otherwise.
    EXPECT_FLOAT_EQ(usAlpha, game.WonLook ? 1.0f : 0.3f);
    EXPECT_EQ(bed.Count(game.Sound), 1);
    // The default of 0 makes a key that was never written read the same as no wins. A 205 to 205
    // tie does add one.
    EXPECT_EQ(bed.preferences.GetInt("won-count", 0), game.WonCount);
}

INSTANTIATE_TEST_SUITE_P(TablePopups, GameTotals,
                         ::testing::Values(GameCase{"Won", 215, 150, true, "win", 1},
                                           GameCase{"Lost", 150, 215, false, "lose", 0},
                                           GameCase{"ATieLooksWonButSoundsLost", 205, 205, true, "lose", 1}),
                         TestSupport::NamedBy([](const GameCase& c) { return c.Name; }));

TEST_F(TablePopups, ReplayAsksForAFreshTableWithTheSameTargetAndDeclarations)
{
    // Given a game to 501 with declarations, over
    Services::OBStatic::SetMaxScore(1);
    // Has to hold before replay is tapped, because the FindRoom request is expected to repeat this
    // setting.
    bed.player.SetIsGameWithDeclarations(true);
    bed.room.SetGameEndResults(TablePopupsTestBed::GameEnd(520, 300));
    auto& popup = bed.Open<GameResultPopup>();

    // When the replay question has slid in and replay is tapped twice
    bed.scene.Step(5.5);
    // The popup has been open for 6 seconds by now, 0.5 in Open and 5.5 above; the buttons come
    // within reach only after the slide.
    EXPECT_TRUE(bed.scene.IsTappable(TablePopupsTestBed::Widget(popup, "_replayButton")));
    Tap(popup, "_replayButton");
    Tap(popup, "_replayButton");
    bed.scene.Step(0.5);

    // Then one FindRoom asks for the same game, and the popup has gone
    ASSERT_EQ(bed.network.SentCount(WebsocketEvents::FindRoom), 1);
    // The count asserted above comes first because back() on an empty list is undefined.
    const auto* findRoom = dynamic_cast<const Network::Data::FindRoomBody*>(bed.network.Sent.back().get());
    ASSERT_NE(findRoom, nullptr);
    EXPECT_EQ(findRoom->maxScore, 501);
    EXPECT_TRUE(findRoom->isAnnounceEnabled);
    EXPECT_EQ(bed.Find<GameResultPopup>(), nullptr);
    EXPECT_EQ(bed.Count("swipeSounds"), 1);
    // The target score is static and outlives the bed, so it is put back for the tests that
    // follow.
    Services::OBStatic::ResetToInitialState();
}

TEST_F(TablePopups, LeaveGoesBackToTheLobbyWithoutAMessage)
{
    // Puts the gameplay screen on first, so that ending in the lobby shows a real change of
    // screen.
    bed.screens->LoadingToGameplayTransition();
    bed.scene.Step(1.0);
    bed.room.SetGameEndResults(TablePopupsTestBed::GameEnd(150, 215));
    auto& popup = bed.Open<GameResultPopup>();

    // Before the slide the replay question is out of reach
    EXPECT_FALSE(bed.scene.IsTappable(TablePopupsTestBed::Widget(popup, "_leaveButton")));
    bed.scene.Step(5.5);
    Tap(popup, "_leaveButton");
    Tap(popup, "_leaveButton");
    bed.scene.Step(1.0);

    EXPECT_TRUE(bed.network.Sent.empty());
    EXPECT_EQ(bed.screens->CurrentScreenState(), ScreenState::Lobby);
    // Both taps came before the next Step, and the second must be ignored, so the button sounds
    // once.
    EXPECT_EQ(bed.Count("button2"), 1);
}

} // namespace
