/*
 * Holds BotPlayout::Play to the score difference of a real round, in which RoundManager seats a
 * BeloteBot in all four places. A deal is four 32-bit masks, from South round to West, where bit n
 * stands for the card at index n of Card::AllCards. The random test shuffles, picks taker, trump
 * and first player, takes the engine's result and then compares the playout with it. The other
 * test runs no engine round, because its result can be worked out by hand.
 */
#include "ai/bot/BeloteBot.h"
#include "ai/expert/BotPlayout.h"
#include "ai/expert/SearchRandom.h"
#include "engine/cards/Card.h"
#include "engine/cards/CardExtensions.h"
#include "engine/mechanics/RoundManager.h"
#include "engine/mechanics/ZeroThinkTime.h"
#include "engine/players/PlayerPositionExtensions.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>

namespace Belot::AI::Expert::Tests
{
namespace
{

using Engine::Cards::Card;
using Engine::Cards::CardCollection;
using Engine::Cards::CardSuit;
using Engine::Players::PlayerPositionExtensions;

class BotPlayoutTest : public Engine::Tests::ZeroThinkTime
{
};

// The same round as the engine plays it with the standard player in every seat, declarations and
// belote included: South–North's credited points minus East–West's.
int EngineRound(const std::array<std::uint32_t, 4>& hands, int trump, int taker, int first,
                const Card* turnedUp)
{
    std::array<Bot::BeloteBot, 4> bots;
    Engine::GameMechanics::RoundManager round(bots[0], bots[1], bots[2], bots[3]);
    Engine::Game::RoundState state(PlayerPositionExtensions::FromIndex(first), 1, 0, 0, 0, 1001,
                                   Engine::Game::GameState::Bid);
    for (std::size_t seat = 0; seat < 4; ++seat)
    {
        // Clearing first leaves the seat with exactly the cards of its mask, whatever the state
        // was built with.
        state.PlayerCards[seat].clear();
        for (const Card* card : CardCollection(hands[seat]))
        {
            state.PlayerCards[seat].push_back(card);
        }
    }
    state.BidCard = turnedUp;
    state.Contract = Engine::Game::Bid(PlayerPositionExtensions::FromIndex(taker),
                                       Engine::Cards::CardExtensions::ToBidType(static_cast<CardSuit>(trump)),
                                       turnedUp, true);
    const auto result = round.PlayRound(state);
    return result.SouthNorthPoints - result.EastWestPoints;
}

TEST_F(BotPlayoutTest, ScoresEveryDealAsTheEnginePlaysIt)
{
    // One playout serves all 200 deals while EngineRound builds new bots for each, so anything
    // carried over from an earlier deal would show up as a mismatch.
    BotPlayout playout;
    SearchRandom random(17);
    int capots = 0;
    int failed = 0;
    for (int deal = 0; deal < 200; ++deal)
    {
        std::array<int, 32> cards{};
        for (int index = 0; index < 32; ++index)
        {
            // The array is shuffled while it is filled. With index 3 and place 1, slot 3 takes
            // what slot 1 held and slot 1 takes card 3; when place equals index, the card simply
            // lands in its own slot.
            const int place = random.Below(index + 1);
            cards[static_cast<std::size_t>(index)] = cards[static_cast<std::size_t>(place)];
            cards[static_cast<std::size_t>(place)] = index;
        }
        std::array<std::uint32_t, 4> hands{};
        for (int index = 0; index < 32; ++index)
        {
            hands[static_cast<std::size_t>(index / 8)] |= 1u << cards[static_cast<std::size_t>(index)];
        }
        const int taker = random.Below(4);
        // Seat t is dealt shuffled slots 8t to 8t + 7, so slot 8t is a card the taker really
        // holds: slot 16 for taker 2.
        const Card* turnedUp =
            &Card::AllCards[static_cast<std::size_t>(cards[static_cast<std::size_t>(taker * 8)])];
        // Every third deal is taken in the turned-up suit; the others draw any suit, which may
        // still be the same one.
        const int trump = deal % 3 == 0 ? static_cast<int>(turnedUp->Suit) : random.Below(4);
        const int first = random.Below(4);
        const int expected = EngineRound(hands, trump, taker, first, turnedUp);
        ASSERT_EQ(playout.Play(hands, trump, taker, first, turnedUp), expected) << "deal " << deal;
        // 162 card points, last trick included, and 90 for the capot make 252; the absolute value
        // counts it for either team.
        capots += std::abs(expected) >= 252 ? 1 : 0;
        // Even seats are South–North. With taker 1 and a difference of 40 the points went against
        // the taker's team, so the deal counts as failed.
        failed += (expected > 0) != ((taker & 1) == 0) ? 1 : 0;
    }
    // The deals reach the scoring's corners.
    EXPECT_GT(failed, 0);
    EXPECT_GT(capots, 0);
}

TEST_F(BotPlayoutTest, AllTrumpsInOneHandTakeEveryTrickWithBelote)
{
    // South holds every heart; the others share the rest with no declaration among them.
    Engine::EngineSettings::AnnounceEnabled = false;
    std::array<std::uint32_t, 4> hands{};
    hands[0] = 0xFFu << 16;
    for (std::uint32_t rest = ~hands[0], index = 0; rest != 0; rest &= rest - 1, ++index)
    {
        // The 24 other cards go round East, North and West, eight each. Cards next to each other
        // by index land in different hands, so no sequence forms, and South's hearts rule out four
        // of a kind.
        hands[1 + index % 3] |= 1u << std::countr_zero(rest);
    }
    BotPlayout playout;
    const Card* turnedUp = Card::GetCard(CardSuit::Heart, Engine::Cards::CardType::Seven);
    // The trumps are worth 62 and the other suits 30 each, which gives 152; the last trick, the
    // capot and the belote bring it to 272.
    EXPECT_EQ(playout.Play(hands, static_cast<int>(CardSuit::Heart), 0, 1, turnedUp), 152 + 10 + 90 + 20);
    // East took and South–North took every trick: the failed contract and the capot go to them.
    EXPECT_EQ(playout.Play(hands, static_cast<int>(CardSuit::Heart), 1, 1, turnedUp), 152 + 10 + 90 + 20);
}

} // namespace
} // namespace Belot::AI::Expert::Tests
