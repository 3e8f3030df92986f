/*
 * Sends a gameplay table the messages a server would send and checks what the user then sees:
 * which popup opens or waits, which seat is marked as dealer, what the badge says. A test usually
 * makes the table, sends bodies, steps the scene's clock so that popups can open or close, and
 * then reads the table, its room and the player service. The table can also be made after the
 * messages, in which case it has to build itself from the latest ones kept for it. Static game
 * settings are shared by the whole process, so the fixture resets them around every test.
 */
#include "views/gameplay/TableTestBed.h"

#include "localization/LocalizationKeys.h"
#include "services/OBStatic.h"
#include "network/data/PlayerEvents.h"
#include "network/data/TalkSendBody.h"
#include "network/data/TalkStateBody.h"
#include "localization/LocalizationController.h"
#include "localization/LocalizationLanguage.h"
#include "network/data/ReconnectBody.h"
#include "views/gameplay/CardItem.h"
#include "views/gameplay/GameResultPopup.h"
#include "views/gameplay/RoundPointsView.h"
#include "views/gameplay/RoundResultPopup.h"
#include "views/gameplay/Seat.h"
#include "views/gameplay/TableMark.h"
#include "views/gameplay/TakeTrumpPopup.h"
#include "views/gameplay/TakeTrumpSinglePopup.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

namespace TableTest
{
namespace
{

using Belot::Engine::Game::BidType;
using Views::Gameplay::GameResultPopup;
using Views::Gameplay::RoundResultPopup;
using Views::Gameplay::TableView;
using Views::Gameplay::TakeTrumpPopup;
using Views::Gameplay::TakeTrumpSinglePopup;

// The bed is a base class, so its player service is already built when the subscription below is
// made, and the tests use its members without a prefix.
class TableViewTest : public ::testing::Test, protected TableTestBed
{
protected:
    // The maximum score and the badge text are static, so a value set by one test, such as
    // SetMaxScore(1), would otherwise reach the next test in the same process.
    void SetUp() override { Services::OBStatic::ResetToInitialState(); }
    void TearDown() override { Services::OBStatic::ResetToInitialState(); }

    // What the trump popup's stream was told, in order (the deck takes each body off it at once).
    std::vector<bool> TrumpPopupStates() const { return _trumpPopupStates; }

private:
    // Declared before the subscription because its callback writes here: the list is built first
    // and destroyed last.
    std::vector<bool> _trumpPopupStates;
    Common::Subscription _trumpPopupState =
        player.GetStreams(Network::Data::PlayerEvents::TrumpPopupState)
            .Subscribe(
                [this](const Services::PlayerService::StreamBody& body)
                {
                    // A body of another type casts to null and is skipped, so the list holds turn
                    // states and nothing else.
                    if (auto state = std::dynamic_pointer_cast<const Network::Data::TalkStateBody>(body))
                    {
                        _trumpPopupStates.push_back(state->isPlayerTurn);
                    }
                });
};

// Which bidding popup a ValidBids body opens on the user's first turn of a deal.
struct BidsCase
{
    // Becomes part of the generated test's name, so it must be unique in the suite and made of
    // letters and digits.
    const char* Name;
    std::vector<int> Bids;
    // The view name of the popup that should open, or an empty string when none should.
    const char* Popup;
};

// googletest finds this by argument-dependent lookup, so a failure shows the case's name and not
// the bytes of the struct.
void PrintTo(const BidsCase& c, std::ostream* out)
{
    *out << c.Name;
}

// TEST_P needs a fixture that also carries the parameter. Keeping it apart leaves TableViewTest
// usable with TEST_F.
class TableBidsTest : public TableViewTest, public ::testing::WithParamInterface<BidsCase>
{
};

// The two popup counts are checked in every case, so a case also fails when the wrong popup opens
// beside the right one.
TEST_P(TableBidsTest, TheNumberOfAllowedBidsChoosesThePopup)
{
    TableView& table = MakeTable();
    Send(WebsocketEvents::ValidBids, Bids(GetParam().Bids));
    scene.Step(0.5);

    // Copied into a std::string so that the comparisons below compare text and not pointers.
    const std::string expected = GetParam().Popup;
    EXPECT_EQ(PopupsNamed(table, TakeTrumpSinglePopup::ViewName),
              expected == TakeTrumpSinglePopup::ViewName ? 1 : 0);
    EXPECT_EQ(PopupsNamed(table, TakeTrumpPopup::ViewName), expected == TakeTrumpPopup::ViewName ? 1 : 0);
    // Opening a popup announces one true. The whole list is compared, so a second announcement
    // fails as well.
    EXPECT_EQ(TrumpPopupStates(), expected.empty() ? std::vector<bool>{} : std::vector<bool>{true});
    // The room keeps the bids even when no popup opens, as with {0} and {0, 1, 2}.
    EXPECT_EQ(table.Services().Room.GetAvailableBids(), GetParam().Bids);
}

// The length of the list decides: two bids open the single popup, four open the other one, and one
// or three open neither.
INSTANTIATE_TEST_SUITE_P(
    Bids, TableBidsTest,
    ::testing::Values(BidsCase{"FirstTurnTwoBids", {0, 4}, TakeTrumpSinglePopup::ViewName},
                      BidsCase{"OnlyPassOpensNothing", {0}, ""},
                      BidsCase{"SecondTurnFourBids", {0, 1, 2, 8}, TakeTrumpPopup::ViewName},
                      BidsCase{"ThreeBidsOpenNothing", {0, 1, 2}, ""}),
    TestSupport::NamedBy([](const BidsCase& c) { return c.Name; }));

// With pass as the sole bid there is nothing to choose, so the table must answer by itself, and
// exactly once.
TEST_F(TableViewTest, ATurnThatOnlyAllowsPassPassesForTheUser)
{
    MakeTable();
    Send(WebsocketEvents::ValidBids, Bids({0}));
    scene.Step(0.5);

    std::vector<int> talks;
    for (const auto& body : network.Sent)
    {
        // Messages of other kinds may be among those sent, so the talks are picked out by type.
        if (const auto* talk = dynamic_cast<const Network::Data::TalkSendBody*>(body.get()))
        {
            talks.push_back(static_cast<int>(talk->bidType));
        }
    }
    // The braces make a list holding one element, 0, not a list of length zero. Two passes would
    // give {0, 0} and fail.
    EXPECT_EQ(talks, std::vector<int>{0});
}

TEST_F(TableViewTest, TheBadgeFollowsTheLanguage)
{
    TableView& table = MakeTable();
    // Changed after the table was made, so the badge has to react to the switch and cannot pass by
    // reading the language once.
    scene.localization->SetLocalizationLanguage(Localization::LocalizationLanguage::French);
    scene.Step(0.2);

    ASSERT_NE(table.Mark(), nullptr);
    EXPECT_EQ(table.Mark()->Text(), "Table Micro");
}

TEST_F(TableViewTest, EachBiddingTurnOpensItsPopupOncePerDeal)
{
    TableView& table = MakeTable();
    // The table's own popup queue, used below to close a popup as if its turn were over.
    auto& tablePopups = table.Services().Popups;

    // Given the first turn's popup on screen, a repeated first-turn body opens nothing more
    Send(WebsocketEvents::ValidBids, Bids({0, 4}));
    scene.Step(0.5);
    Send(WebsocketEvents::ValidBids, Bids({0, 4}));
    EXPECT_EQ(PopupsNamed(table, TakeTrumpSinglePopup::ViewName), 1);
    // A repeated popup could also hide in the queue behind the one on screen, so the queue is
    // checked too.
    EXPECT_EQ(tablePopups.QueuedCount(), 0u);

    // The second turn opens the other popup although the first one was shown in this deal
    tablePopups.HidePopup();
    // Gives the hidden popup time to go before the next bids arrive.
    scene.Step(0.5);
    Send(WebsocketEvents::ValidBids, Bids({0, 1, 2, 8}));
    scene.Step(0.5);
    Send(WebsocketEvents::ValidBids, Bids({0, 1, 2, 8}));
    EXPECT_EQ(PopupsNamed(table, TakeTrumpPopup::ViewName), 1);
    EXPECT_EQ(PopupsNamed(table, TakeTrumpSinglePopup::ViewName), 0);
    tablePopups.HidePopup();
    scene.Step(0.5);

    // A new deal lets the first turn's popup open again
    Send(WebsocketEvents::GetCards, Deal(5, PlayerPosition::South));
    // The same bids {0, 4} were ignored as a repeat earlier in this test; the deal just before is
    // what makes them count again.
    Send(WebsocketEvents::ValidBids, Bids({0, 4}));
    scene.Step(0.5);
    EXPECT_EQ(PopupsNamed(table, TakeTrumpSinglePopup::ViewName), 1);
}

TEST_F(TableViewTest, TheRoundResultShowsOncePerDealButTheTrumpEndsEveryTime)
{
    TableView& table = MakeTable();
    auto result = std::make_shared<Network::Data::RoundResultBody>();
    for (int copy = 0; copy < 4; ++copy)
    {
        // Set again for every copy, so the -1 below proves that this copy ended the trump and not
        // an earlier one.
        player.SetTrump(2);
        // Each send carries a new object with equal contents, so a repeat cannot be recognised by
        // its pointer.
        Send(WebsocketEvents::RoundEnd, std::make_shared<Network::Data::RoundResultBody>(*result));
        EXPECT_EQ(player.Trump(), -1) << "copy " << copy;
    }
    EXPECT_EQ(PopupsNamed(table, RoundResultPopup::ViewName), 1);
    EXPECT_NE(table.Services().Room.GetRoundResults(), nullptr);
}

TEST_F(TableViewTest, TheGameResultShowsOnceAndWaitsBehindTheRoundResult)
{
    TableView& table = MakeTable();
    Send(WebsocketEvents::RoundEnd, std::make_shared<Network::Data::RoundResultBody>());
    // Lets the round result reach the screen first, so that the game result has something to wait
    // behind.
    scene.Step(0.5);
    Send(WebsocketEvents::GameEnd, std::make_shared<Network::Data::GameEndBody>());
    Send(WebsocketEvents::GameEnd, std::make_shared<Network::Data::GameEndBody>());

    EXPECT_EQ(PopupsNamed(table, GameResultPopup::ViewName), 1);
    // The count leaves out the popup on screen: the round result is current and one game result
    // waits, although two game ends were sent.
    EXPECT_EQ(table.Services().Popups.QueuedCount(), 1u);
    EXPECT_EQ(table.Services().Popups.Current()->Name(), RoundResultPopup::ViewName);
    // Already true while the game result is still waiting in the queue.
    EXPECT_TRUE(table.Controller()->IsGameEndShown());
}

TEST_F(TableViewTest, ComingBackShowsThePausedPopupOnceAndNeverAfterTheGameEnded)
{
    MakeTable();
    scene.lifecycle.NotifyFocus(false);
    scene.lifecycle.NotifyFocus(true);
    scene.Step(0.5);
    // A second trip away and back while the game is already paused must not open another popup.
    scene.lifecycle.NotifyFocus(false);
    scene.lifecycle.NotifyFocus(true);
    scene.Step(0.5);
    EXPECT_TRUE(player.GetIsPaused());
    // The log is a running record, so a popup that opened twice would be counted twice even if one
    // had closed since.
    EXPECT_EQ(std::count(log.begin(), log.end(), "GamePausedPopup init"), 1);
}

TEST_F(TableViewTest, ComingBackAfterTheGameEndedOffersNoPause)
{
    TableView& table = MakeTable();
    Send(WebsocketEvents::GameEnd, std::make_shared<Network::Data::GameEndBody>());
    // The same return to the application that pauses a running game has to do nothing after the
    // game end.
    scene.lifecycle.NotifyFocus(true);
    scene.Step(0.5);
    EXPECT_FALSE(player.GetIsPaused());
    EXPECT_EQ(std::count(log.begin(), log.end(), "GamePausedPopup init"), 0);
    EXPECT_TRUE(table.Controller()->IsGameEndShown());
}

TEST_F(TableViewTest, EveryTableCountsOneGameAndNamesItsBadge)
{
    Services::OBStatic::SetMaxScore(1);
    // Compared by difference, so the test does not depend on the count the service starts with.
    const int before = player.GetGameCount();
    TableView& table = MakeTable();

    EXPECT_EQ(player.GetGameCount(), before + 1);
    const std::string name =
        scene.localization->GetLocalizedTextByKey(Localization::Keys::GameStructureClassicTable);
    // The badge text is kept in the static settings as well as shown by the view, and the two must
    // agree.
    EXPECT_EQ(Services::OBStatic::GetTableMarkText(), name);
    ASSERT_NE(table.Mark(), nullptr);
    EXPECT_EQ(table.Mark()->Text(), name);
}

TEST_F(TableViewTest, ATableOnItsWayOutStaysOnScreenButHearsNothingOfTheNextGame)
{
    TableView& old = MakeTable();
    Send(WebsocketEvents::GetCards, Deal(5, PlayerPosition::East));
    // A deal with East marks seat 0 and a deal with South marks seat 3, so the two deals can be
    // told apart below.
    ASSERT_TRUE(old.SeatAt(0).IsDealerShown());

    // Given the old table hiding, the next game's deal and bidding reach it no more
    old.HideAsync();
    Send(WebsocketEvents::GetCards, Deal(5, PlayerPosition::South));
    Send(WebsocketEvents::ValidBids, Bids({0, 4}));
    // The old table is still visible after this time, so its silence comes from hiding and not
    // from being destroyed.
    scene.Step(0.9);
    EXPECT_TRUE(old.IsVisibleInTree());
    EXPECT_TRUE(old.SeatAt(0).IsDealerShown());
    EXPECT_FALSE(old.SeatAt(3).IsDealerShown());
    EXPECT_EQ(PopupsNamed(old, TakeTrumpSinglePopup::ViewName), 0);
    // The bids did not even reach the old table's room, so the missing popup is not just a matter
    // of display.
    EXPECT_TRUE(old.Services().Room.GetAvailableBids().empty());

    // And the table that replaces it starts from nothing but the latest messages
    old.Destroy();
    scene.Frame();
    TableView& fresh = MakeTable();
    // Nothing is sent after this table is made, so the dealer mark and the popup below come from
    // the messages it missed.
    EXPECT_TRUE(fresh.SeatAt(3).IsDealerShown());
    scene.Step(0.5);
    EXPECT_EQ(PopupsNamed(fresh, TakeTrumpSinglePopup::ViewName), 1);
}

TEST_F(TableViewTest, ThePopupsQueuedOnADiscardedTableAreNeverShown)
{
    TableView& table = MakeTable();
    Send(WebsocketEvents::RoundEnd, std::make_shared<Network::Data::RoundResultBody>());
    Send(WebsocketEvents::GameEnd, std::make_shared<Network::Data::GameEndBody>());
    // Without a popup really waiting, the checks after the destruction would prove nothing.
    ASSERT_EQ(table.Services().Popups.QueuedCount(), 1u);

    table.Destroy();
    // Far longer than the half second in which popups open elsewhere, so a late one would have
    // shown up by now.
    scene.Step(8.0);
    EXPECT_EQ(screensLayer->FindDescendant(GameResultPopup::ViewName), nullptr);
    EXPECT_EQ(scene.stage.Root().FindDescendant(GameResultPopup::ViewName), nullptr);
}

TEST_F(TableViewTest, AResumedRoundShowsItsTrickPointsLastTrickAndUnfinishedTrick)
{
    using Views::Gameplay::Data::Card;
    // Given a stored round of two complete tricks and two cards of the third, announced at
    // start-up with its replayed latest bodies before any table existed
    auto reconnect = std::make_shared<Network::Data::ReconnectBody>();
    reconnect->active = true;
    reconnect->contract = Belot::Engine::Game::Bid(PlayerPosition::North, BidType::Hearts, nullptr, true);
    // Each of the first two rows is a full trick of four cards. Ten cards less two tricks of four
    // leave the two cards of the last row.
    reconnect->playedCards = {{PlayerPosition::South, Card{0, 7}}, {PlayerPosition::East, Card{0, 1}},
                              {PlayerPosition::North, Card{0, 2}}, {PlayerPosition::West, Card{0, 3}},
                              {PlayerPosition::South, Card{1, 7}}, {PlayerPosition::East, Card{1, 1}},
                              {PlayerPosition::North, Card{1, 2}}, {PlayerPosition::West, Card{1, 3}},
                              {PlayerPosition::South, Card{3, 7}}, {PlayerPosition::East, Card{3, 1}}};
    reconnect->trickWinners = {PlayerPosition::South, PlayerPosition::South};
    // The total already contains the finished tricks. Adding the replayed trick end's 21 again
    // would give 63.
    reconnect->southNorthTrickPoints = 42;
    reconnect->eastWestTrickPoints = 0;
    network.OnMessage(WebsocketEvents::Reconnect, reconnect);
    network.OnMessage(WebsocketEvents::GetCards, Deal(8, PlayerPosition::South));
    auto trickEnd = std::make_shared<Network::Data::TrickEndBody>();
    trickEnd->trickNumber = 2;
    trickEnd->playerPosition = PlayerPosition::South;
    trickEnd->southNorthPoints = 21;
    network.OnMessage(WebsocketEvents::TrickEnd, trickEnd);
    // This repeats the last stored card, East's {3, 1}, which must not be laid on the table a
    // second time.
    auto played = Play(PlayerPosition::East);
    played->card = Card{3, 1};
    network.OnMessage(WebsocketEvents::Played, played);

    // When the table is made
    TableView& table = MakeTable();
    scene.Step(8.0);

    // Then the round points hold the round's tricks so far, the replayed trick end not added again
    EXPECT_EQ(table.RoundPoints().UsPoints(), 42);
    EXPECT_EQ(table.RoundPoints().ThemPoints(), 0);

    // And the unfinished trick's two cards lie on the table once each, swept by the next trick end
    const auto tableCards = table.Services().Room.GetTableCards();
    // Three cards here would mean that the replayed card was added again. The assertion also
    // guards the indexing below.
    ASSERT_EQ(tableCards.size(), 2u);
    // The extra brackets keep the macro from splitting its argument at the comma inside the
    // braces.
    EXPECT_EQ(tableCards[0]->GetCardData().code, (Card{3, 7}));
    EXPECT_EQ(tableCards[1]->GetCardData().code, (Card{3, 1}));
    // The replayed end of trick 2 must not sweep the cards of trick 3, even after eight seconds.
    EXPECT_FALSE(tableCards[0]->IsDestroyed());
    EXPECT_FALSE(tableCards[1]->IsDestroyed());
}

} // namespace
} // namespace TableTest
