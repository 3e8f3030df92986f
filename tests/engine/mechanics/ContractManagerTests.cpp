/*
 * Checks how a contract comes out of the bidding: who is asked, what a seat is offered, what is
 * recorded and which answers are refused. The fixture holds four scripted seats, fixed hands and
 * the Ace of Hearts as the turned-up card. A test scripts the seats that matter, runs one bidding
 * through ContractManager, then reads the returned contract, the bids vector and what the seats
 * noted. Seats without a script pass.
 */
#include "engine/mechanics/ContractManager.h"

#include "engine/game/BelotGameException.h"
#include "engine/players/PlayerPositionExtensions.h"

#include "ScriptedPlayer.h"
#include "TestCards.h"
#include "ZeroThinkTime.h"

#include <gtest/gtest.h>

using namespace Belot::Engine;
using Belot::Engine::Tests::C;
using Belot::Engine::Tests::Hand;
using Belot::Engine::Tests::ScriptedPlayer;
using Game::Bid;
using Game::BidType;
using GameMechanics::ContractManager;
using GameMechanics::RoundOpening;
using Players::BidDecision;
using Players::PlayerPosition;

namespace
{

class Bidding : public Belot::Engine::Tests::ZeroThinkTime
{
protected:
    Bid Run(PlayerPosition first)
    {
        ContractManager manager(south, east, north, west);
        // Round 3, with 120 points for South–North and 80 for East–West; the first test looks for
        // these numbers in the seat's context.
        const RoundOpening round{3, first, 120, 80, 0};
        return manager.GetContract(round, hands, bidCard, bids);
    }

    // Gives "no error" when the bidding goes through, so a missing refusal shows up as a plain
    // text mismatch. Exceptions of other types are not caught.
    std::string ErrorOf(PlayerPosition first)
    {
        try
        {
            Run(first);
        }
        catch (const Game::BelotGameException& error)
        {
            return error.what();
        }
        return "no error";
    }

    ScriptedPlayer south, east, north, west;
    // Indexed by seat in the order South, East, North, West, which is also the order of the turns.
    std::array<Cards::CardCollection, 4> hands{
        Hand({"7C", "8C", "9C", "10C", "JC"}), Hand({"7D", "8D", "9D", "10D", "JD"}),
        Hand({"7H", "8H", "9H", "10H", "JH"}), Hand({"7S", "8S", "9S", "10S", "JS"})};
    const Cards::Card* bidCard = C("AH");
    // A leftover bid that GetContract must clear before the first question. If it stayed, the
    // counts of 1, 4, 5 and 8 bids expected below would each be one too high.
    std::vector<Bid> bids{Bid(PlayerPosition::North, BidType::Spades, nullptr, false)};
};

} // namespace

TEST_F(Bidding, TheFirstBidderTakesAtOnce)
{
    east.Bid = [](const auto& context)
    {
        // In the first turn only the suit of the turned-up card is on offer, here Hearts.
        EXPECT_EQ(context.AvailableBids, BidType::Hearts);
        EXPECT_TRUE(context.FirstTrick);
        EXPECT_EQ(context.MyPosition, PlayerPosition::East);
        EXPECT_EQ(context.CurrentContract->Type, BidType::Pass);
        EXPECT_TRUE(context.Bids->empty());
        return BidDecision{BidType::Hearts, false};
    };

    const auto contract = Run(PlayerPosition::East);

    // The seat answered false, yet the contract says true: a first-turn take sets the flag itself.
    // The contract also carries the turned-up card, which the recorded bid does not.
    EXPECT_EQ(contract, Bid(PlayerPosition::East, BidType::Hearts, C("AH"), true));
    EXPECT_EQ(bids, (std::vector<Bid>{Bid(PlayerPosition::East, BidType::Hearts, nullptr, false)}));
    EXPECT_EQ(east.BidQuestions, 1);
    EXPECT_EQ(south.BidQuestions + north.BidQuestions + west.BidQuestions, 0);
    ASSERT_EQ(east.BidNotices.size(), 1u);
    EXPECT_TRUE(east.BidNotices[0].FirstTrick);
    ASSERT_EQ(east.BidContexts.size(), 1u);
    EXPECT_EQ(east.BidContexts[0].RoundNumber, 3);
    EXPECT_EQ(east.BidContexts[0].FirstToPlayInTheRound, PlayerPosition::East);
    EXPECT_EQ(east.BidContexts[0].SouthNorthPoints, 120);
    EXPECT_EQ(east.BidContexts[0].EastWestPoints, 80);
    // Compares addresses: the seat gets a pointer to the caller's hand, not a copy.
    EXPECT_EQ(east.BidContexts[0].MyCards, &hands[1]);
}

TEST_F(Bidding, AfterFourPassesTheSecondTurnOffersTheOtherSuits)
{
    int northTurns = 0;
    north.Bid = [&](const auto& context)
    {
        ++northTurns;
        if (northTurns == 1)
        {
            // The flag on a pass is dropped; bids[0] is expected with false.
            return BidDecision{BidType::Pass, true};
        }
        // Still reads the first turn: the flag is written after each bid.
        EXPECT_TRUE(context.FirstTrick);
        EXPECT_EQ(context.AvailableBids, BidType::Clubs | BidType::Diamonds | BidType::Spades);
        EXPECT_EQ(context.Bids->size(), 4u);
        return BidDecision{BidType::Spades, false};
    };

    const auto contract = Run(PlayerPosition::North);

    EXPECT_EQ(contract, Bid(PlayerPosition::North, BidType::Spades, C("AH"), false));
    ASSERT_EQ(bids.size(), 5u);
    EXPECT_EQ(bids[0], Bid(PlayerPosition::North, BidType::Pass, nullptr, false));
    EXPECT_EQ(bids[1].Player, PlayerPosition::West);
    EXPECT_EQ(bids[2].Player, PlayerPosition::South);
    EXPECT_EQ(bids[3].Player, PlayerPosition::East);
    EXPECT_EQ(bids[4], Bid(PlayerPosition::North, BidType::Spades, nullptr, false));
    // By the time the seats are told of the fifth bid the flag has been updated, unlike in the
    // question that led to it.
    EXPECT_FALSE(north.BidNotices.back().FirstTrick);
}

TEST_F(Bidding, ASecondTurnTakerKeepsTheTakeFlagItReturned)
{
    int westTurns = 0;
    west.Bid = [&](const auto&)
    {
        // South opens, so West is fourth and its second answer is the eighth and last bid.
        return ++westTurns == 2 ? BidDecision{BidType::Clubs, true} : BidDecision{};
    };

    const auto contract = Run(PlayerPosition::South);

    EXPECT_EQ(contract, Bid(PlayerPosition::West, BidType::Clubs, C("AH"), true));
    EXPECT_EQ(bids.size(), 8u);
}

TEST_F(Bidding, EightPassesLeaveAPassContractOfTheFirstSeat)
{
    const auto contract = Run(PlayerPosition::West);

    // Nobody took, but the contract still names a seat and a card, so only its type tells that the
    // round was passed out.
    EXPECT_EQ(contract, Bid(PlayerPosition::West, BidType::Pass, C("AH"), false));
    ASSERT_EQ(bids.size(), 8u);
    for (std::size_t index = 0; index < bids.size(); ++index)
    {
        EXPECT_EQ(bids[index].Type, BidType::Pass);
        // West has index 3, so positions 0 to 3 map to 3, 0, 1, 2: West, South, East, North, and
        // then the same again.
        EXPECT_EQ(bids[index].Player,
                  Players::PlayerPositionExtensions::FromIndex(static_cast<int>((index + 3) % 4)));
    }
    EXPECT_EQ(south.BidQuestions, 2);
}

TEST_F(Bidding, TheTurnedUpSuitIsRefusedInTheSecondTurn)
{
    int southTurns = 0;
    south.Bid = [&](const auto&)
    {
        return ++southTurns == 2 ? BidDecision{BidType::Hearts, false} : BidDecision{};
    };

    EXPECT_EQ(ErrorOf(PlayerPosition::South), "Invalid bid from South player. This bid is not permitted.");
    // The refused bid is not recorded.
    EXPECT_EQ(bids.size(), 4u);
}

TEST_F(Bidding, AnotherSuitIsRefusedInTheFirstTurn)
{
    east.Bid = [](const auto&)
    {
        return BidDecision{BidType::Spades, false};
    };

    EXPECT_EQ(ErrorOf(PlayerPosition::South), "Invalid bid from East player. This bid is not permitted.");
}

TEST_F(Bidding, SeveralSuitsInOneBidAreRefused)
{
    east.Bid = [](const auto&)
    {
        return BidDecision{BidType::Clubs | BidType::Hearts, false};
    };

    // Clubs is not on offer in the first turn either, so this message shows that several flags are
    // refused before the offer is looked at.
    EXPECT_EQ(ErrorOf(PlayerPosition::South), "Invalid bid from East player. More than 1 flags returned.");
    // The one bid left is South's pass.
    EXPECT_EQ(bids.size(), 1u);
}
