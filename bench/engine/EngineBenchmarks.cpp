/*
 * Times the rules engine from single rule queries up to whole games. The query benchmarks build
 * 1024 random inputs before the timed loop and cycle through them, so dealing isn't measured; the
 * deal and game benchmarks keep one set of players and run the engine itself in the loop. Each
 * benchmark reseeds the thread's generator with its own fixed number before drawing cards, so its
 * inputs don't depend on which others ran first.
 */
#include "engine/EngineSettings.h"
#include "engine/cards/Deck.h"
#include "engine/cards/EnumerableExtensions.h"
#include "engine/cards/ThreadSafeRandom.h"
#include "engine/game/RoundState.h"
#include "engine/mechanics/BelotGame.h"
#include "engine/mechanics/RoundManager.h"
#include "engine/mechanics/TrickWinnerService.h"
#include "engine/mechanics/ValidAnnouncesService.h"
#include "engine/mechanics/ValidCardsService.h"
#include "engine/players/PlayerPositionExtensions.h"
#include "engine/players/RandomPlayer.h"

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

using namespace Belot::Engine;
using Cards::CardCollection;
using Game::BidType;
using Game::PlayCardAction;

namespace
{

// Headless games: no think pause, declarations on.
void Headless()
{
    // These are static settings, so they stay in force for whatever runs later in the same
    // process.
    EngineSettings::TimeToThinkMin = 0;
    EngineSettings::TimeToThinkMax = 0;
    EngineSettings::AnnounceEnabled = true;
}

// A spread of positions in the middle of a trick: a hand of 2..8 cards and 0..3 cards already
// played from the other hands, all from one shuffled deck.
struct TrickPosition
{
    CardCollection Hand;
    BidType Contract;
    std::vector<PlayCardAction> Trick;
};

std::vector<TrickPosition> TrickPositions(int count)
{
    // The library may call a benchmark function several times while it looks for an iteration
    // count; reseeding here gives each call the same positions.
    Cards::ThreadSafeRandom::ReseedCurrentThread(1);
    std::vector<TrickPosition> positions;
    for (int index = 0; index < count; ++index)
    {
        Cards::Deck deck;
        deck.Shuffle();
        TrickPosition position;
        // At most 8 + 3 = 11 cards leave the 32-card deck, so it can't run out. Index 9 gives a
        // hand of 2 + 2 = 4 cards, diamonds as the contract and one card played.
        const int handSize = 2 + index % 7;
        for (int card = 0; card < handSize; ++card)
        {
            position.Hand.Add(deck.GetNextCard());
        }
        constexpr BidType contracts[] = {BidType::Clubs, BidType::Diamonds, BidType::Hearts, BidType::Spades};
        position.Contract = contracts[index % 4];
        // The contract and the trick length use the same remainder and move together: clubs come
        // with an empty trick, spades with three cards played.
        const int played = index % 4;
        auto seat = Players::PlayerPosition::East;
        for (int card = 0; card < played; ++card)
        {
            PlayCardAction action(deck.GetNextCard(), false);
            action.Player = seat;
            seat = Players::PlayerPositionExtensions::Next(seat);
            position.Trick.push_back(action);
        }
        positions.push_back(std::move(position));
    }
    return positions;
}

void LegalCards(benchmark::State& state)
{
    const auto positions = TrickPositions(1024);
    const GameMechanics::ValidCardsService service;
    std::size_t next = 0;
    for (auto _ : state)
    {
        // The mask is a cheap remainder that works because 1024 is a power of two; another count
        // would need a real one.
        const auto& position = positions[next++ & 1023];
        benchmark::DoNotOptimize(service.GetValidCards(position.Hand, position.Contract, position.Trick));
    }
}
BENCHMARK(LegalCards);

void TrickWinner(benchmark::State& state)
{
    auto positions = TrickPositions(1024);
    // Whole tricks only.
    std::erase_if(positions, [](const TrickPosition& position) { return position.Trick.size() != 3; });
    for (auto& position : positions)
    {
        // Hands hold at least two cards, so this is a real card. With East leading in
        // TrickPositions, South's card completes the four.
        PlayCardAction last(position.Hand.FirstOrDefault(), false);
        last.Player = Players::PlayerPosition::South;
        position.Trick.push_back(last);
    }
    const GameMechanics::TrickWinnerService service;
    std::size_t next = 0;
    for (auto _ : state)
    {
        // The filter keeps one position in four, 256 of the 1024, so the index wraps by the actual
        // size.
        const auto& position = positions[next++ % positions.size()];
        benchmark::DoNotOptimize(service.GetWinnerAction(position.Contract, position.Trick).Player);
    }
}
BENCHMARK(TrickWinner);

void DeclarationsOfAHand(benchmark::State& state)
{
    Headless();
    Cards::ThreadSafeRandom::ReseedCurrentThread(2);
    std::vector<CardCollection> hands;
    for (int index = 0; index < 1024; ++index)
    {
        Cards::Deck deck;
        deck.Shuffle();
        CardCollection hand;
        for (int card = 0; card < 8; ++card)
        {
            hand.Add(deck.GetNextCard());
        }
        hands.push_back(hand);
    }
    const GameMechanics::ValidAnnouncesService service;
    std::vector<Game::Announce> found;
    // The calls share one vector with room for eight declarations, so growing to that size isn't
    // part of the timing.
    found.reserve(8);
    std::size_t next = 0;
    for (auto _ : state)
    {
        service.GetAvailableAnnouncesV2(hands[next++ & 1023], found);
        benchmark::DoNotOptimize(found.data());
    }
}
BENCHMARK(DeclarationsOfAHand);

// A whole deal of four random players: shuffle, deal, bidding, completion, eight tricks, scoring
// (or the redeal when nobody takes).
void WholeDeal(benchmark::State& state)
{
    Headless();
    Cards::ThreadSafeRandom::ReseedCurrentThread(3);
    Players::RandomPlayer south, east, north, west;
    GameMechanics::RoundManager manager(south, east, north, west);
    Game::RoundState roundState;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(manager.PlayRound(roundState).SouthNorthPoints);
        // The same state object goes into the next deal; without the reset the points could build
        // up over the iterations.
        roundState.SouthNorthPoints = 0;
        roundState.EastWestPoints = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(WholeDeal);

// A whole game of four random players to 1001 points.
void WholeGame(benchmark::State& state)
{
    Headless();
    Cards::ThreadSafeRandom::ReseedCurrentThread(4);
    Players::RandomPlayer south, east, north, west;
    GameMechanics::BelotGame game(south, east, north, west);
    std::int64_t deals = 0;
    for (auto _ : state)
    {
        // A new state for each game starts both sides from 0 again, while the players and the game
        // object are reused.
        const auto result = game.PlayGame(
            Game::RoundState(Players::PlayerPosition::South, 1, 0, 0, 0, 1001, Game::GameState::Unknown));
        deals += result.RoundsPlayed - 1;
        benchmark::DoNotOptimize(result.SouthNorthPoints);
    }
    state.SetItemsProcessed(state.iterations());
    // The division is done in doubles to keep the fraction: 25 deals over 2 games report 12.5.
    state.counters["dealsPerGame"] =
        benchmark::Counter(static_cast<double>(deals) / static_cast<double>(state.iterations()));
}
BENCHMARK(WholeGame);

} // namespace
