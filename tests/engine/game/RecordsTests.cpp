/*
 * Pins the small value types a game is recorded in: bids, card plays, round and game results, and
 * the round state. The first tests check texts, flags and defaults of single values. The last
 * three RoundState tests start from one filled state and check what ClearTrick, Clear and a plain
 * copy leave of it.
 */
#include "engine/game/Bid.h"
#include "engine/game/BidTypeExtensions.h"
#include "engine/game/GameResult.h"
#include "engine/game/PlayCardAction.h"
#include "engine/game/RoundResult.h"
#include "engine/game/RoundState.h"

#include <gtest/gtest.h>

using Belot::Engine::Cards::Card;
using Belot::Engine::Cards::CardSuit;
using Belot::Engine::Cards::CardType;
using Belot::Engine::Cards::Deck;
using Belot::Engine::Game::Bid;
using Belot::Engine::Game::BidType;
using Belot::Engine::Game::BidTypeExtensions;
using Belot::Engine::Game::GameResult;
using Belot::Engine::Game::GameState;
using Belot::Engine::Game::PlayCardAction;
using Belot::Engine::Game::RoundResult;
using Belot::Engine::Game::RoundState;
using Belot::Engine::Players::PlayerPosition;

TEST(BidType, SuitsAndFlags)
{
    EXPECT_EQ(BidTypeExtensions::ToCardSuit(BidType::Clubs), CardSuit::Club);
    EXPECT_EQ(BidTypeExtensions::ToCardSuit(BidType::Diamonds), CardSuit::Diamond);
    EXPECT_EQ(BidTypeExtensions::ToCardSuit(BidType::Hearts), CardSuit::Heart);
    EXPECT_EQ(BidTypeExtensions::ToCardSuit(BidType::Spades), CardSuit::Spade);
    // Asking for Pass is true even of Hearts, as (value & flag) == flag gives for a flag without
    // bits. HasFlag therefore cannot tell a pass from a suit bid.
    EXPECT_TRUE(BidTypeExtensions::HasFlag(BidType::Hearts, BidType::Pass));
    EXPECT_TRUE(BidTypeExtensions::HasFlag(BidType::Clubs | BidType::Hearts, BidType::Hearts));
    EXPECT_FALSE(BidTypeExtensions::HasFlag(BidType::Clubs, BidType::Hearts));
    EXPECT_TRUE(BidTypeExtensions::HasSeveralFlags(BidType::Clubs | BidType::Hearts));
    EXPECT_FALSE(BidTypeExtensions::HasSeveralFlags(BidType::Spades));
    EXPECT_EQ(BidTypeExtensions::Name(BidType::Diamonds), "Diamonds");
    // A combination has no name of its own and comes out as its number: the two bits make binary
    // 101, which is 5.
    EXPECT_EQ(BidTypeExtensions::Name(BidType::Clubs | BidType::Hearts), "5");
}

TEST(Bid, TextNamesTheTypeAndTheSeat)
{
    // The last argument, true here and false below, leaves no trace in the text.
    EXPECT_EQ(Bid(PlayerPosition::East, BidType::Hearts, nullptr, true).ToString(), "Hearts (East)");
    EXPECT_EQ(Bid(PlayerPosition::South, BidType::Pass, nullptr, false).ToString(), "Pass (South)");
}

TEST(PlayCardAction, TheConstructorSetsTheCardAndTheBeloteRequestOnly)
{
    const PlayCardAction action(Card::GetCard(CardSuit::Heart, CardType::Queen), true);
    EXPECT_EQ(action.Card, Card::GetCard(CardSuit::Heart, CardType::Queen));
    EXPECT_TRUE(action.Belote);
    EXPECT_FALSE(action.ReBelote);
    // A fresh action does not say who played it or in which trick; both have to be filled in
    // afterwards.
    EXPECT_EQ(action.Player, PlayerPosition::Unknown);
    EXPECT_EQ(action.TrickNumber, 0);
}

TEST(RoundResult, ANewResultHoldsTheContractAndNothingElse)
{
    const Bid contract(PlayerPosition::West, BidType::Pass, nullptr, false);
    const RoundResult result(contract);
    EXPECT_EQ(result.Contract, contract);
    EXPECT_EQ(result.SouthNorthPoints + result.EastWestPoints + result.SouthNorthCapot + result.EastWestCapot,
              0);
    EXPECT_TRUE(result.SouthNorthAnnounce.empty());
    EXPECT_TRUE(result.EastWestAnnounce.empty());
}

TEST(GameResult, ATieGoesToEastWest)
{
    // The arguments are rounds, South–North points and East–West points. South–North must be
    // strictly ahead: 1001 to 1001 names East–West, 1002 to 1001 names South–North.
    EXPECT_EQ(GameResult(5, 1001, 1001).Winner(), PlayerPosition::EastWestTeam);
    EXPECT_EQ(GameResult(5, 1002, 1001).Winner(), PlayerPosition::SouthNorthTeam);
    EXPECT_EQ(GameResult(5, 900, 1001).Winner(), PlayerPosition::EastWestTeam);
}

TEST(RoundState, TheDefaultStateIsRoundOneWithATargetOf1510)
{
    const RoundState state;
    EXPECT_EQ(state.FirstInRound, PlayerPosition::South);
    EXPECT_EQ(state.RoundNumber, 1);
    EXPECT_EQ(state.SouthNorthPoints, 0);
    EXPECT_EQ(state.EastWestPoints, 0);
    EXPECT_EQ(state.HangingPoints, 0);
    EXPECT_EQ(state.MaxScore, 1510);
    EXPECT_EQ(state.State, GameState::Unknown);
    // The four hands exist before any card is dealt, so they can be indexed by seat at once.
    EXPECT_EQ(state.PlayerCards.size(), 4u);
    EXPECT_FALSE(state.Contract.has_value());
    EXPECT_FALSE(state.Deck.has_value());
    EXPECT_EQ(state.BidCard, nullptr);
}

namespace
{

// Builds a state whose fields differ from the defaults, so that a field a reset leaves alone can
// be told from one it clears. The numbers are round 7, scores 320 and 410, 15 hanging points and a
// target of 501.
RoundState StateInMidRound()
{
    RoundState state(PlayerPosition::North, 7, 320, 410, 15, 501, GameState::Bid,
                     {Bid(PlayerPosition::North, BidType::Hearts, nullptr, false)});
    state.Contract = Bid(PlayerPosition::North, BidType::Hearts, &Card::AllCards[3], true);
    state.BidCard = &Card::AllCards[3];
    state.Deck.emplace();
    state.Deck->Shuffle();
    // One past the last of the 32 cards, as when the whole deck has been dealt.
    state.Deck->currentCardIndex = 32;
    state.PlayerCards[0].push_back(&Card::AllCards[4]);
    state.PlayerPlayedCards.emplace_back(&Card::AllCards[4], false);
    return state;
}

} // namespace

TEST(RoundState, ClearTrickEndsTheRoundButKeepsTheGame)
{
    RoundState state = StateInMidRound();

    state.ClearTrick();

    EXPECT_EQ(state.SouthNorthPoints, 320);
    EXPECT_EQ(state.EastWestPoints, 410);
    EXPECT_EQ(state.FirstInRound, PlayerPosition::North);
    EXPECT_EQ(state.RoundNumber, 7);
    EXPECT_EQ(state.HangingPoints, 15);
    EXPECT_EQ(state.MaxScore, 501);
    // The phase goes back from Bid to Unknown with the round's data, while the opener, the round
    // number and the hanging points stay.
    EXPECT_EQ(state.State, GameState::Unknown);
    EXPECT_FALSE(state.Contract.has_value());
    EXPECT_EQ(state.BidCard, nullptr);
    EXPECT_TRUE(state.Bids.empty());
    EXPECT_TRUE(state.PlayerPlayedCards.empty());
    // The hands are emptied, not removed. The size is asserted first because the loop would check
    // nothing on an empty vector.
    ASSERT_EQ(state.PlayerCards.size(), 4u);
    for (const auto& hand : state.PlayerCards)
    {
        EXPECT_TRUE(hand.empty());
    }
    // Asserted because reading an empty optional is undefined. The deck stays present but must
    // equal a newly built one.
    ASSERT_TRUE(state.Deck.has_value());
    EXPECT_EQ(*state.Deck, Deck());
}

TEST(RoundState, ClearKeepsOnlyTheTarget)
{
    RoundState state = StateInMidRound();

    state.Clear();

    EXPECT_EQ(state.MaxScore, 501);
    EXPECT_EQ(state.FirstInRound, PlayerPosition::South);
    EXPECT_EQ(state.SouthNorthPoints, 0);
    EXPECT_EQ(state.EastWestPoints, 0);
    // Zero, where a default-constructed state starts at 1: a cleared state is not the same as a
    // new one.
    EXPECT_EQ(state.RoundNumber, 0);
    EXPECT_EQ(state.HangingPoints, 0);
    EXPECT_FALSE(state.Contract.has_value());
}

TEST(RoundState, ACopyIsAnIndependentSnapshot)
{
    RoundState state = StateInMidRound();
    // Taken before the changes below. The played cards and the deck must be copied by value, while
    // the card pointers may be shared, since they point into Card::AllCards.
    const RoundState snapshot = state;

    state.PlayerPlayedCards.emplace_back(&Card::AllCards[5], false);
    state.Deck->currentCardIndex = 0;

    // The live state now has two played cards and deck index 0; the snapshot still has one card
    // and index 32.
    EXPECT_EQ(snapshot.PlayerPlayedCards.size(), 1u);
    EXPECT_EQ(snapshot.Deck->currentCardIndex, 32);
    EXPECT_NE(snapshot, state);
}
