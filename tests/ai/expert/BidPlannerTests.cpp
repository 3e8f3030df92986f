#include "ai/expert/BidPlanner.h"
#include "engine/cards/CardExtensions.h"
#include "engine/mechanics/TestCards.h"
#include "engine/mechanics/ZeroThinkTime.h"
#include "engine/players/PlayerPositionExtensions.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace Belot::AI::Expert::Tests
{
namespace
{

using Engine::Game::BidType;
using Engine::Players::PlayerPosition;
using Engine::Tests::C;

// A bid question for South with the given hand and turned-up card; `passes` seats from the first
// bidder on have passed before South's turn.
struct BidQuestion
{
    BidQuestion(std::vector<std::string_view> cards, std::string_view turnedUp, PlayerPosition first,
                bool secondTurn)
        : contract(first, BidType::Pass, C(turnedUp), false)
    {
        for (const auto text : cards)
        {
            hand.Add(C(text));
        }
        const auto turnedBid = Engine::Cards::CardExtensions::ToBidType(contract.BidCard->Suit);
        for (auto seat = first; seat != PlayerPosition::South || (secondTurn && bids.size() < 4);
             seat = Engine::Players::PlayerPositionExtensions::Next(seat))
        {
            bids.emplace_back(seat, BidType::Pass, nullptr, false);
        }
        context.MyPosition = PlayerPosition::South;
        context.FirstToPlayInTheRound = first;
        context.MyCards = &hand;
        context.Bids = &bids;
        context.CurrentContract = &contract;
        context.AvailableBids =
            secondTurn ? static_cast<BidType>(0xF & ~static_cast<unsigned>(turnedBid)) : turnedBid;
        context.FirstTrick = !secondTurn;
    }

    Engine::Cards::CardCollection hand;
    std::vector<Engine::Game::Bid> bids;
    Engine::Game::Bid contract;
    Engine::Players::PlayerGetBidContext context;
};

ExpertSettings Settings()
{
    ExpertSettings settings;
    settings.BidDeals = 48;
    settings.Seed = 3;
    return settings;
}

class BidPlannerTest : public Engine::Tests::ZeroThinkTime
{
};

TEST_F(BidPlannerTest, PassingWhenTheDealWouldBeThrownInIsWorthNothing)
{
    // South bids last in the second turn: after his pass nobody is left to take.
    BidQuestion question({"7C", "8D", "7S", "8S", "9D"}, "7H", PlayerPosition::East, true);
    BidPlanner planner(Settings());
    EXPECT_EQ(planner.Choose(question.context).Type, BidType::Pass);
    EXPECT_EQ(planner.LastPassExpectation(), 0.0);
}

TEST_F(BidPlannerTest, AFirstTurnPassKeepsTheStrongSuitOfTheSecondTurn)
{
    // Nothing in hearts but the top of clubs: South passes the turned-up suit, and passing is
    // worth what taking clubs in the second turn is worth.
    BidQuestion question({"JC", "9C", "AC", "10C", "AS"}, "7H", PlayerPosition::South, false);
    BidPlanner planner(Settings());
    EXPECT_EQ(planner.Choose(question.context).Type, BidType::Pass);
    EXPECT_GT(planner.LastPassExpectation(), 40.0);
    EXPECT_LT(planner.LastExpectations()[static_cast<std::size_t>(Engine::Cards::CardSuit::Heart)], 0.0);
}

TEST_F(BidPlannerTest, ASeatThatPassesLeavesTheOpponentsToTake)
{
    // A hand with nothing: passing lets the others bid, and what they make is the seat's loss, so
    // passing is worth less than nothing, yet taking would be worse still.
    BidQuestion question({"7C", "8D", "7S", "8S", "9D"}, "JH", PlayerPosition::South, false);
    BidPlanner planner(Settings());
    EXPECT_EQ(planner.Choose(question.context).Type, BidType::Pass);
    EXPECT_LT(planner.LastPassExpectation(), 0.0);
    EXPECT_LT(planner.LastExpectations()[static_cast<std::size_t>(Engine::Cards::CardSuit::Heart)],
              planner.LastPassExpectation());
}

TEST_F(BidPlannerTest, TheSameQuestionGivesTheSameBidAndEstimates)
{
    BidQuestion question({"JH", "10H", "KD", "AD", "7S"}, "9H", PlayerPosition::West, false);
    BidPlanner first(Settings());
    BidPlanner second(Settings());
    EXPECT_EQ(first.Choose(question.context), second.Choose(question.context));
    EXPECT_EQ(first.LastPassExpectation(), second.LastPassExpectation());
    EXPECT_EQ(first.LastExpectations(), second.LastExpectations());
}

} // namespace
} // namespace Belot::AI::Expert::Tests
