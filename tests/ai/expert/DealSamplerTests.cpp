#include "ai/expert/DealSampler.h"
#include "ai/BotTestSupport.h"
#include "ai/bot/BeloteBot.h"
#include "engine/game/AnnounceType.h"

#include <gtest/gtest.h>

#include <bit>

namespace Belot::AI::Expert::Tests
{
namespace
{

using Bot::Tests::PlayTable;
using Engine::Game::AnnounceType;
using Engine::Game::BidType;
using Engine::Players::PlayerPosition;
using Engine::Tests::C;
using Engine::Tests::Hand;

constexpr int South = 0;
constexpr int East = 1;
constexpr int North = 2;
constexpr int West = 3;

std::uint32_t Bit(std::string_view card)
{
    return 1u << C(card)->GetHashCode();
}
std::uint32_t Suit(int suit)
{
    return 0xFFu << (suit * 8);
}
constexpr int Diamonds = 1;
constexpr int Spades = 3;

// Hearts trump, East took the turned-up Queen of Diamonds. West ruffed the first trick and so lacks
// spades; North did not take the lead back from East's Nine of trumps, so lacks the Jack;
// West discarded on his partner's diamond, so lacks diamonds; North's tierce to the King of Clubs
// has been shown. South is to play the third trick.
PlayTable SeenTable()
{
    PlayTable table(PlayerPosition::South, PlayerPosition::East, BidType::Hearts,
                    Hand({"8D", "10D", "7C", "10S", "JS", "QS"}));
    table.contract.BidCard = C("QD");
    table
        .Trick({{PlayerPosition::South, "AS"},
                {PlayerPosition::East, "7S"},
                {PlayerPosition::North, "KS"},
                {PlayerPosition::West, "8H"}})
        .Trick({{PlayerPosition::West, "10H"},
                {PlayerPosition::South, "8C"},
                {PlayerPosition::East, "9H"},
                {PlayerPosition::North, "7H"}})
        .OnTable({{PlayerPosition::East, "KD"}, {PlayerPosition::North, "7D"}, {PlayerPosition::West, "9C"}})
        .Declared(AnnounceType::SequenceOf3, "KC", PlayerPosition::North, true);
    return table;
}

TEST(DealSampler, EveryDrawnDealAgreesWithWhatTheSeatHasSeen)
{
    auto table = SeenTable();
    const auto& context = table.Context();
    const DealSampler sampler = DealSampler::FromPlayContext(context);
    std::uint32_t played = 0;
    for (const auto& action : table.roundActions)
    {
        played |= 1u << action.Card->GetHashCode();
    }
    SearchRandom random(3);
    std::array<int, 4> westHeldAceOfClubs{};
    for (int draw = 0; draw < 300; ++draw)
    {
        std::array<std::uint32_t, 4> hands{};
        ASSERT_TRUE(sampler.Draw(random, hands));
        // All 32 cards accounted for, once each, and the hands of the right sizes.
        EXPECT_EQ(hands[0] | hands[1] | hands[2] | hands[3] | played, 0xFFFFFFFFu);
        EXPECT_EQ(std::popcount(hands[0]) + std::popcount(hands[1]) + std::popcount(hands[2]) +
                      std::popcount(hands[3]) + std::popcount(played),
                  32);
        EXPECT_EQ(hands[South], Hand({"8D", "10D", "7C", "10S", "JS", "QS"}).Mask());
        EXPECT_EQ(std::popcount(hands[East]), 5);
        EXPECT_EQ(std::popcount(hands[North]), 5);
        EXPECT_EQ(std::popcount(hands[West]), 5);
        // The turned-up card stays with the taker; the shown tierce with North.
        EXPECT_NE(hands[East] & Bit("QD"), 0u);
        EXPECT_EQ(hands[North] & (Bit("KC") | Bit("QC") | Bit("JC")), Bit("KC") | Bit("QC") | Bit("JC"));
        // West's voids; North's trump limit.
        EXPECT_EQ(hands[West] & (Suit(Spades) | Suit(Diamonds)), 0u);
        EXPECT_EQ(hands[North] & Bit("JH"), 0u);
        westHeldAceOfClubs[(hands[West] & Bit("AC")) != 0 ? 1 : 0] += 1;
    }
    // The free cards really are drawn: the Ace of Clubs is sometimes West's and sometimes not.
    EXPECT_GT(westHeldAceOfClubs[0], 0);
    EXPECT_GT(westHeldAceOfClubs[1], 0);
}

TEST(DealSampler, ASeatThatPlayedHalfOfBeloteWithoutAnnouncingItLacksTheOtherHalf)
{
    PlayTable table(PlayerPosition::South, PlayerPosition::South, BidType::Hearts,
                    Hand({"8D", "10D", "7C", "10S", "JS", "AD", "9D", "8S"}));
    table.OnTable({{PlayerPosition::West, "QH"}});
    const DealSampler sampler = DealSampler::FromPlayContext(table.Context());
    EXPECT_NE(sampler.Seats()[West].Forbidden & Bit("KH"), 0u);

    table.Declared(AnnounceType::Belot, "QH", PlayerPosition::West, true);
    const DealSampler announced = DealSampler::FromPlayContext(table.Context());
    EXPECT_EQ(announced.Seats()[West].Forbidden & Bit("KH"), 0u);
    EXPECT_NE(announced.Seats()[West].Known & Bit("KH"), 0u);
}

// The first card is to be played. The Seven of Hearts was turned up; East and North passed on it
// and West took it, so West's hand is worth hearts and the passers' first five cards were not.
PlayTable BidTable(bool withBids)
{
    PlayTable table(PlayerPosition::South, PlayerPosition::West, BidType::Hearts,
                    Hand({"7C", "8C", "7D", "8D", "7S", "8S", "9S", "10S"}));
    table.contract.BidCard = C("7H");
    if (withBids)
    {
        table.bids = {{PlayerPosition::South, BidType::Pass, nullptr, false},
                      {PlayerPosition::East, BidType::Pass, nullptr, false},
                      {PlayerPosition::North, BidType::Pass, nullptr, false},
                      {PlayerPosition::West, BidType::Hearts, nullptr, false}};
    }
    return table;
}

TEST(DealSampler, DrawnHandsFitTheBidding)
{
    const std::uint32_t jackAndNine = Bit("JH") | Bit("9H");
    const auto count = [&](bool withBids, std::array<int, 2>& weakTakers, int& passersWithJackAndNine)
    {
        auto table = BidTable(withBids);
        const DealSampler sampler = DealSampler::FromPlayContext(table.Context());
        SearchRandom random(5);
        for (int draw = 0; draw < 400; ++draw)
        {
            std::array<std::uint32_t, 4> hands{};
            ASSERT_TRUE(sampler.Draw(random, hands));
            const int points = Bot::BeloteBot::CalculateTrumpBidPoints(
                Engine::Cards::CardCollection(hands[West]), Engine::Cards::CardSuit::Heart, 0);
            weakTakers[points < 40 ? 1 : 0] += 1;
            passersWithJackAndNine +=
                (hands[East] & jackAndNine) == jackAndNine || (hands[North] & jackAndNine) == jackAndNine;
        }
    };
    std::array<int, 2> weakTakers{};
    int passersWithJackAndNine = 0;
    count(false, weakTakers, passersWithJackAndNine);
    // Without the bidding the taker's hand is often too weak to have taken.
    EXPECT_GT(weakTakers[1], 100);
    const int unbidPassers = passersWithJackAndNine;

    weakTakers = {};
    passersWithJackAndNine = 0;
    count(true, weakTakers, passersWithJackAndNine);
    // A whole hand is worth at least what its first five cards were: the taker is never weak.
    EXPECT_EQ(weakTakers[1], 0);
    // A passer holds both top trumps only when they came after the bidding.
    EXPECT_LT(passersWithJackAndNine * 2, unbidPassers);
}

TEST(DealSampler, ContradictoryKnowledgeStillGivesAFullDeal)
{
    // West is said to lack every suit: no deal can meet that, but the cards are all dealt.
    DealSampler::SeatKnowledge none{0, 0xFFFFFFFFu, 8};
    const DealSampler sampler(South, 0xFFu, ~0xFFu,
                              {DealSampler::SeatKnowledge{}, {0, 0, 8}, {0, 0, 8}, none});
    SearchRandom random(1);
    std::array<std::uint32_t, 4> hands{};
    EXPECT_FALSE(sampler.Draw(random, hands));
    EXPECT_EQ(hands[0] | hands[1] | hands[2] | hands[3], 0xFFFFFFFFu);
    EXPECT_EQ(std::popcount(hands[West]), 8);
}

} // namespace
} // namespace Belot::AI::Expert::Tests
