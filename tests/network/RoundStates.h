/*
 * Builds round states for tests in steps, each calling the one before: an empty round, five cards
 * each with one turned up, a contract with full hands, then some played cards. Every step returns
 * a new state by value, so callers may change theirs freely. The same seed gives the same deal
 * with one standard library, but std::shuffle may order the deck differently in another, so tests
 * should not rely on particular cards.
 */
#pragma once

#include "engine/cards/CardCollection.h"
#include "engine/cards/CardExtensions.h"
#include "engine/game/RoundState.h"
#include "engine/mechanics/TrickWinnerService.h"
#include "engine/mechanics/ValidCardsService.h"
#include "engine/players/PlayerPositionExtensions.h"

#include <algorithm>
#include <array>
#include <random>

namespace NetworkTests
{

// Round states as a game reaches them, built by the dealing rules from a seeded deck: before the
// deal, during the bidding, after the contract and after some cards, each played by the lowest
// legal card of the seat whose turn it is.
class RoundStates
{
public:
    using RoundState = Belot::Engine::Game::RoundState;
    using PlayerPosition = Belot::Engine::Players::PlayerPosition;

    static RoundState BeforeDeal(int maxScore = 501)
    {
        RoundState state(PlayerPosition::East, 3, 120, 94, 0, maxScore,
                         Belot::Engine::Game::GameState::Unknown);
        return state;
    }

    static RoundState MidBidding(unsigned seed = 7)
    {
        RoundState state = BeforeDeal();
        Belot::Engine::Cards::Deck deck;
        std::mt19937 random(seed);
        std::shuffle(deck.listOfCards.begin(), deck.listOfCards.end(), random);
        // The deck is stored before dealing, so that the cursor of the state's own copy moves
        // along with the hands.
        state.Deck = deck;
        for (int round = 0; round < 5; ++round)
        {
            for (int seat = 0; seat < 4; ++seat)
            {
                state.PlayerCards[static_cast<std::size_t>(seat)].push_back(state.Deck->GetNextCard());
            }
        }
        // ShowNextCard leaves the cursor at 20, the number of cards dealt, so the turned-up card
        // is still the next one to deal.
        state.BidCard = state.Deck->ShowNextCard();
        state.State = Belot::Engine::Game::GameState::Bid;
        SortHands(state);
        return state;
    }

    // North takes the turned-up card's suit in the first turn, after East has passed.
    static RoundState AfterContract(unsigned seed = 7)
    {
        RoundState state = MidBidding(seed);
        const auto trump = Belot::Engine::Cards::CardExtensions::ToBidType(state.BidCard->Suit);
        state.Bids = {Belot::Engine::Game::Bid(PlayerPosition::East, Belot::Engine::Game::BidType::Pass,
                                               nullptr, false),
                      Belot::Engine::Game::Bid(PlayerPosition::North, trump, nullptr, false)};
        state.Contract = Belot::Engine::Game::Bid(PlayerPosition::North, trump, state.BidCard, true);
        // Deals the last 12 cards, which moves the cursor from 20 to 32. The deal starts with
        // North, the taker, so the first card out is the turned-up one and it lands in the taker's
        // hand; starting at another seat would break that rule.
        for (int round = 0; round < 3; ++round)
        {
            auto receiver = PlayerPosition::North;
            for (int card = 0; card < 4; ++card)
            {
                const auto seat = static_cast<std::size_t>(
                    Belot::Engine::Players::PlayerPositionExtensions::Index(receiver));
                state.PlayerCards[seat].push_back(state.Deck->GetNextCard());
                receiver = Belot::Engine::Players::PlayerPositionExtensions::Next(receiver);
            }
        }
        // The three new cards were appended behind five sorted ones, so the hands need sorting
        // again.
        SortHands(state);
        return state;
    }

    // Plays count cards, from 0 to 32; past that the hands are empty and there is no card to play.
    // Cards leave only the local hands, while PlayerCards in the state keeps all eight cards of
    // each seat as dealt.
    static RoundState AfterCards(int count, unsigned seed = 7)
    {
        RoundState state = AfterContract(seed);
        std::array<Belot::Engine::Cards::CardCollection, 4> hands;
        for (std::size_t seat = 0; seat < 4; ++seat)
        {
            for (const auto* card : state.PlayerCards[seat])
            {
                hands[seat].Add(card);
            }
        }
        const Belot::Engine::GameMechanics::ValidCardsService validCards;
        const Belot::Engine::GameMechanics::TrickWinnerService trickWinner;
        std::vector<Belot::Engine::Game::PlayCardAction> trick;
        auto turn = state.FirstInRound;
        for (int index = 0; index < count; ++index)
        {
            auto& hand = hands[static_cast<std::size_t>(
                Belot::Engine::Players::PlayerPositionExtensions::Index(turn))];
            const auto* card = validCards.GetValidCards(hand, state.Contract->Type, trick).FirstOrDefault();
            Belot::Engine::Game::PlayCardAction action(card, false);
            action.Player = turn;
            // Tricks count from 1: index 5 gives 5 / 4 + 1, or 2, and the last card, index 31,
            // gives 8.
            action.TrickNumber = index / 4 + 1;
            hand.Remove(card);
            state.PlayerPlayedCards.push_back(action);
            trick.push_back(action);
            turn = Belot::Engine::Players::PlayerPositionExtensions::Next(turn);
            if (trick.size() == 4)
            {
                // The winner leads the next trick, replacing the seat set by Next. The trick is
                // cleared only after the winner is known, and must be, since the legal cards
                // depend on the current trick alone.
                turn = trickWinner.GetWinnerAction(state.Contract->Type, trick).Player;
                trick.clear();
            }
        }
        return state;
    }

private:
    // Sorts by suit and then rank, as the hash code of an engine card is its place from 0 to 31
    // among all cards.
    static void SortHands(RoundState& state)
    {
        for (auto& hand : state.PlayerCards)
        {
            std::sort(hand.begin(), hand.end(),
                      [](const auto* left, const auto* right)
                      { return left->GetHashCode() < right->GetHashCode(); });
        }
    }
};

} // namespace NetworkTests
