/*
 * Checks what the seats around the table show as game events arrive: dealer chip, turn ring,
 * speech bubble, contract suit and player names. A test typically makes the table, sends it
 * events, steps the scene's clock so that a bubble or ring can settle, then reads the seat back.
 * Seats are indexed 0 to 3 as South, East, North and West. Whatever a new table must pick up at
 * its start, such as the username or a resumed round, is put in place before MakeTable is called.
 */
#include "views/gameplay/TableTestBed.h"

#include "localization/LocalizationKeys.h"
#include "network/data/ReconnectBody.h"
#include "views/gameplay/Seat.h"
#include "views/gameplay/SeatController.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace TableTest
{
namespace
{

using Belot::Engine::Game::AnnounceType;
using Belot::Engine::Game::BidType;
using Views::Gameplay::Seat;
using Views::Gameplay::TableView;

class SeatTest : public ::testing::Test, protected TableTestBed
{
protected:
    // Expected words come from the scene's own localization, so the expectations hold whichever
    // language it has loaded.
    std::string Text(const char* key) const { return scene.localization->GetLocalizedTextByKey(key); }
};

// Who deals a round: the seat before the round's first player.
struct DealerCase
{
    const char* Name;
    PlayerPosition First;
    // Seat index of the dealer, (first + 3) % 4: East first is seat 1, so the dealer is 4 % 4 = 0,
    // South.
    int Dealer;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in DealerCase's namespace;
// without it a failing case would be printed as raw bytes.
void PrintTo(const DealerCase& c, std::ostream* out)
{
    *out << c.Name;
}

// SeatTest already derives from ::testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class SeatDealerTest : public SeatTest, public ::testing::WithParamInterface<DealerCase>
{
};

TEST_P(SeatDealerTest, TheDealerChipGoesToTheSeatBeforeTheFirstPlayer)
{
    TableView& table = MakeTable();
    Send(WebsocketEvents::GetCards, Deal(5, GetParam().First));
    for (int seat = 0; seat < TableView::SeatCount; ++seat)
    {
        // Comparing with the seat number also proves that the three other seats have no chip.
        EXPECT_EQ(table.SeatAt(seat).IsDealerShown(), seat == GetParam().Dealer) << "seat " << seat;
    }
    // The completing deal leaves the chip where it is
    Send(WebsocketEvents::GetCards, Deal(8, GetParam().First));
    EXPECT_TRUE(table.SeatAt(GetParam().Dealer).IsDealerShown());
}

// The case names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Seats, SeatDealerTest,
                         ::testing::Values(DealerCase{"SouthFirst", PlayerPosition::South, 3},
                                           DealerCase{"EastFirst", PlayerPosition::East, 0},
                                           DealerCase{"NorthFirst", PlayerPosition::North, 1},
                                           DealerCase{"WestFirst", PlayerPosition::West, 2}),
                         TestSupport::NamedBy([](const DealerCase& c) { return c.Name; }));

TEST_F(SeatTest, ABidShowsItsBubbleUntilTheNextSeatPlays)
{
    TableView& table = MakeTable();
    Seat& east = table.SeatAt(1);

    // A suit bid: the suit in the bubble with its name, and the contract's suit on the taker
    Send(WebsocketEvents::Talked, Talk(PlayerPosition::East, BidType::Hearts));
    // The bubble's alpha is read after 0.6 s, once its fade has had time to finish.
    scene.Step(0.6);
    EXPECT_FLOAT_EQ(east.BubbleAlpha(), 1.0f);
    EXPECT_EQ(east.BubbleText(), Text(Localization::Keys::CardTypesHearts));
    EXPECT_TRUE(east.IsBubbleSuitShown());
    EXPECT_TRUE(east.IsSuitShown());
    EXPECT_FLOAT_EQ(table.SeatAt(0).BubbleAlpha(), 0.0f);

    // East's own card and the one before leave it; North's, the next, takes it away
    Send(WebsocketEvents::Played, Play(PlayerPosition::South));
    Send(WebsocketEvents::Played, Play(PlayerPosition::East));
    EXPECT_FLOAT_EQ(east.BubbleAlpha(), 1.0f);
    Send(WebsocketEvents::Played, Play(PlayerPosition::North));
    scene.Step(0.6);
    EXPECT_FLOAT_EQ(east.BubbleAlpha(), 0.0f);

    // The suit stays on the taker until the round ends
    EXPECT_TRUE(east.IsSuitShown());
    Send(WebsocketEvents::RoundEnd, std::make_shared<Network::Data::RoundResultBody>());
    // Read without a step: the suit has to go with the event itself, not after a fade.
    EXPECT_FALSE(east.IsSuitShown());
}

TEST_F(SeatTest, APassShowsTheWordAloneAndTheNextDealClearsIt)
{
    TableView& table = MakeTable();
    Send(WebsocketEvents::Talked, Talk(PlayerPosition::North, BidType::Pass));
    scene.Step(0.6);
    Seat& north = table.SeatAt(2);
    EXPECT_EQ(north.BubbleText(), Text(Localization::Keys::AtTablePass));
    EXPECT_FALSE(north.IsBubbleSuitShown());
    EXPECT_FALSE(north.IsSuitShown());
    // North's bubble hangs upside down at rest, with its words upright
    EXPECT_FLOAT_EQ(north.FindDescendant("_speechBubble")->Rotation(), 180.0f);

    Send(WebsocketEvents::GetCards, Deal(5, PlayerPosition::South));
    scene.Step(0.6);
    EXPECT_FLOAT_EQ(north.BubbleAlpha(), 0.0f);
}

TEST_F(SeatTest, FirstTrickDeclarationsAreListedOnePerLine)
{
    TableView& table = MakeTable();
    auto body = std::make_shared<Network::Data::GetAnnouncesBody>();
    body->trick = 1;
    body->announces.push_back({AnnounceType::FourJacks, nullptr});
    // The braces give just the type and a null card, so the player is set on the element just
    // added, before the next push_back moves back() on.
    body->announces.back().Player = PlayerPosition::West;
    body->announces.push_back({AnnounceType::SequenceOf3, nullptr});
    body->announces.back().Player = PlayerPosition::West;
    body->announces.push_back({AnnounceType::SequenceOf5, nullptr});
    body->announces.back().Player = PlayerPosition::East;
    Send(WebsocketEvents::GetAnnounces, body);
    scene.Step(0.6);

    // Lines are joined by a newline and a space, in the order of the body's list; West's two
    // declarations share one bubble although East's is in the same message.
    EXPECT_EQ(table.SeatAt(3).BubbleText(), Text("FourJacks") + "\n " + Text("SequenceOf3"));
    EXPECT_EQ(table.SeatAt(1).BubbleText(), Text("SequenceOf5"));
    EXPECT_FLOAT_EQ(table.SeatAt(2).BubbleAlpha(), 0.0f);

    // The second trick's declarations are the hands' to show, not the seats'
    Send(WebsocketEvents::GetCards, Deal(8, PlayerPosition::South));
    scene.Step(0.6);
    // A copy, because the first body is held by shared pointer and changing its trick would alter
    // the message already sent. The declarations stay equal, so the trick number alone makes the
    // difference.
    auto second = std::make_shared<Network::Data::GetAnnouncesBody>(*body);
    second->trick = 2;
    Send(WebsocketEvents::GetAnnounces, second);
    scene.Step(0.6);
    EXPECT_FLOAT_EQ(table.SeatAt(3).BubbleAlpha(), 0.0f);
}

TEST_F(SeatTest, BeloteThenRebeloteOncePerRound)
{
    TableView& table = MakeTable();
    Seat& west = table.SeatAt(3);
    Send(WebsocketEvents::Played, Play(PlayerPosition::West, true));
    EXPECT_EQ(west.BubbleText(), "Belote");
    Send(WebsocketEvents::Played, Play(PlayerPosition::West, true));
    EXPECT_EQ(west.BubbleText(), "Rebelote");

    Send(WebsocketEvents::RoundEnd, std::make_shared<Network::Data::RoundResultBody>());
    // The third belote card reads "Belote" again, which shows that the round's end reset the
    // count; otherwise it would still be "Rebelote".
    Send(WebsocketEvents::Played, Play(PlayerPosition::West, true));
    EXPECT_EQ(west.BubbleText(), "Belote");
    // A belote card of another seat says nothing here
    EXPECT_FALSE(table.SeatAt(1).Controller()->IsBeloteTold());
}

TEST_F(SeatTest, TheUserAndTheComputerPlayersHaveTheirNames)
{
    player.SetUsername("Margaux");
    TableView& table = MakeTable();
    EXPECT_EQ(table.SeatAt(0).Nickname(), "Margaux");
    for (int seat = 1; seat < TableView::SeatCount; ++seat)
    {
        const std::string name = table.SeatAt(seat).Nickname();
        EXPECT_FALSE(name.empty());
        // seat % 3 + 1 walks 1 to 2, 2 to 3 and 3 to 1, so the three computer players are compared
        // pairwise.
        EXPECT_NE(name, table.SeatAt(seat % 3 + 1).Nickname()) << "seat " << seat;
    }
    EXPECT_TRUE(preferences.HasKey(Services::RoomService::BotNumbersKey));
}

TEST_F(SeatTest, LeavingTheGameForgetsTheComputerPlayers)
{
    MakeTable();
    // Making the table stores the numbers. The assertion stops the test if they are absent, since
    // the check after leaving would then pass without proving anything.
    ASSERT_TRUE(preferences.HasKey(Services::RoomService::BotNumbersKey));
    Send(WebsocketEvents::LeaveAck, std::make_shared<Network::Data::LeaveAckBody>());
    EXPECT_FALSE(preferences.HasKey(Services::RoomService::BotNumbersKey));
}

TEST_F(SeatTest, TheRingFollowsTheTurn)
{
    TableView& table = MakeTable();
    // East is first to speak, so the ring starts on seat 1, and the pass moves it on to North,
    // seat 2.
    Send(WebsocketEvents::GetCards, Deal(5, PlayerPosition::East));
    scene.Step(0.3);
    EXPECT_TRUE(table.SeatAt(1).IsRingShown());
    Send(WebsocketEvents::Talked, Talk(PlayerPosition::East, BidType::Pass));
    scene.Step(0.3);
    EXPECT_FALSE(table.SeatAt(1).IsRingShown());
    EXPECT_TRUE(table.SeatAt(2).IsRingShown());
}

TEST_F(SeatTest, AResumedRoundShowsItsDealerAndItsContract)
{
    // Given a game resumed in a round that North leads and East took in hearts, announced before
    // the table was made
    auto body = std::make_shared<Network::Data::ReconnectBody>();
    body->active = true;
    // North leading makes East the dealer, who is also the taker here, so both checks below expect
    // seat 1.
    body->FirstInRound = static_cast<int>(PlayerPosition::North);
    body->contract = Belot::Engine::Game::Bid(PlayerPosition::East, BidType::Hearts, nullptr, false);
    network.OnMessage(WebsocketEvents::Reconnect, body);

    TableView& table = MakeTable();
    for (int seat = 0; seat < TableView::SeatCount; ++seat)
    {
        EXPECT_EQ(table.SeatAt(seat).IsDealerShown(), seat == 1) << "seat " << seat;
        EXPECT_EQ(table.SeatAt(seat).IsSuitShown(), seat == 1) << "seat " << seat;
    }
}

TEST_F(SeatTest, AnUnknownBidIsAnArgumentError)
{
    TableView& table = MakeTable();
    try
    {
        table.SeatAt(1).ShowChat(3);
        // Reached only if nothing was thrown. The try block is used instead of EXPECT_THROW
        // because the message, with the rejected number in it, is checked too; an exception of
        // another type escapes and fails the test.
        FAIL() << "no error";
    }
    catch (const std::out_of_range& error)
    {
        EXPECT_STREQ(error.what(), "BidType is unknown 3");
    }
}

} // namespace
} // namespace TableTest
