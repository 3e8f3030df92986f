#include "ai/expert/BidDealSampler.h"
#include "engine/mechanics/TestCards.h"
#include "engine/mechanics/ZeroThinkTime.h"

#include <gtest/gtest.h>

#include <bit>
#include <initializer_list>
#include <string_view>

namespace Belot::AI::Expert::Tests
{
namespace
{

using Engine::Cards::CardCollection;
using Engine::Tests::C;

BiddingTable Table(std::initializer_list<std::string_view> cards, std::string_view turnedUp, int first,
                   bool secondTurn)
{
    BiddingTable table;
    table.me = 0;
    table.first = first;
    table.place = (0 - first) & 3;
    table.secondTurn = secondTurn;
    table.turnedUp = C(turnedUp);
    table.turnedSuit = static_cast<int>(table.turnedUp->Suit);
    for (const auto text : cards)
    {
        table.hand |= CardCollection::BitOf(C(text));
    }
    return table;
}

class BidDealSamplerTest : public Engine::Tests::ZeroThinkTime
{
};

TEST_F(BidDealSamplerTest, EveryDrawnDealAccountsForAllCards)
{
    const BiddingTable table = Table({"7C", "KD", "AS", "10S", "9H"}, "JH", 2, false);
    BidDealSampler sampler;
    SearchRandom random(4);
    for (int deal = 0; deal < 50; ++deal)
    {
        sampler.Draw(table, random);
        std::uint32_t seen = CardCollection::BitOf(table.turnedUp);
        for (const std::uint32_t five : sampler.Fives())
        {
            EXPECT_EQ(std::popcount(five), 5);
            EXPECT_EQ(seen & five, 0u);
            seen |= five;
        }
        for (const auto card : sampler.Stock())
        {
            EXPECT_EQ(seen & (1u << card), 0u);
            seen |= 1u << card;
        }
        EXPECT_EQ(seen, 0xFFFFFFFFu);
        EXPECT_EQ(sampler.Fives()[0], table.hand);
    }
}

TEST_F(BidDealSamplerTest, TheSeatsThatPassedTheTurnedUpCardHoldNoHandTheStandardBiddingTakes)
{
    // South bids last in the first turn: East, North and West passed the turned-up Eight of
    // hearts, so none of them holds a hand the standard bidding would take it with. Drawn with
    // nobody's pass to agree with, such hands come up often.
    const BiddingTable table = Table({"7C", "8D", "7S", "8S", "QD"}, "8H", 1, false);
    BidDealSampler sampler;
    SearchRandom random(8);
    for (int deal = 0; deal < 200; ++deal)
    {
        sampler.Draw(table, random);
        for (int seat = 1; seat < 4; ++seat)
        {
            ASSERT_LT(sampler.StandardChoice(table, seat, false), 0) << "deal " << deal << " seat " << seat;
        }
    }

    BiddingTable opening = table;
    opening.first = 0;
    opening.place = 0;
    int takers = 0;
    for (int deal = 0; deal < 200; ++deal)
    {
        sampler.Draw(opening, random);
        for (int seat = 1; seat < 4; ++seat)
        {
            takers += sampler.StandardChoice(opening, seat, false) >= 0 ? 1 : 0;
        }
    }
    EXPECT_GT(takers, 30);
}

TEST_F(BidDealSamplerTest, InTheSecondTurnTheSeatsBeforeTheSeatPassedEverySuit)
{
    // South bids third in the second turn: everybody passed the first turn, and West and North
    // the second too; East, who bids after South, only the first. Such deals are rare, and the
    // few tries the sampler makes find one in nearly every draw.
    const BiddingTable table = Table({"7C", "8D", "7S", "9D", "QD"}, "10H", 2, true);
    BidDealSampler sampler;
    SearchRandom random(12);
    int agreeing = 0;
    int eastTakesTheSecondTurn = 0;
    for (int deal = 0; deal < 200; ++deal)
    {
        sampler.Draw(table, random);
        bool agrees =
            sampler.StandardChoice(table, 2, true) < 0 && sampler.StandardChoice(table, 3, true) < 0;
        for (int seat = 1; seat < 4; ++seat)
        {
            agrees = agrees && sampler.StandardChoice(table, seat, false) < 0;
        }
        agreeing += agrees ? 1 : 0;
        eastTakesTheSecondTurn += agrees && sampler.StandardChoice(table, 1, true) >= 0 ? 1 : 0;
    }
    EXPECT_GE(agreeing, 180);
    EXPECT_GT(eastTakesTheSecondTurn, 0);
}

} // namespace
} // namespace Belot::AI::Expert::Tests
