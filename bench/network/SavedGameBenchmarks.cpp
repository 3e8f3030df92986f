#include "engine/EngineSettings.h"
#include "engine/cards/ThreadSafeRandom.h"
#include "engine/game/RoundState.h"
#include "engine/mechanics/BelotGame.h"
#include "engine/players/DummyPlayer.h"
#include "network/SavedGameFormat.h"

#include <benchmark/benchmark.h>

#include <map>
#include <string>

using namespace Belot::Engine;

namespace
{

// A seat that plays by the dummy rules and copies the game's state whenever it is asked
// something, keyed by the number of cards played so far (-1 during the bidding).
class RecordingPlayer : public Players::DummyPlayer
{
public:
    Players::BidDecision GetBid(const Players::PlayerGetBidContext& context) override
    {
        Record(-1);
        return DummyPlayer::GetBid(context);
    }
    Game::PlayCardAction PlayCard(const Players::PlayerPlayCardContext& context) override
    {
        Record(static_cast<int>(game->GetRoundState().PlayerPlayedCards.size()));
        return DummyPlayer::PlayCard(context);
    }

    GameMechanics::BelotGame* game = nullptr;
    std::map<int, Game::RoundState>* states = nullptr;

private:
    void Record(int played) { states->try_emplace(played, game->GetRoundState()); }
};

// The states of the first round of a seeded game: during the bidding, after the contract and
// after 13 and 31 cards.
const std::map<int, Game::RoundState>& RoundStates()
{
    static const auto states = []
    {
        EngineSettings::TimeToThinkMin = 0;
        EngineSettings::TimeToThinkMax = 0;
        Cards::ThreadSafeRandom::ReseedCurrentThread(5);
        std::map<int, Game::RoundState> recorded;
        RecordingPlayer south, east, north, west;
        GameMechanics::BelotGame game(south, east, north, west);
        for (auto* seat : {&south, &east, &north, &west})
        {
            seat->game = &game;
            seat->states = &recorded;
        }
        game.PlayGame(Players::PlayerPosition::South, 1001);
        return recorded;
    }();
    return states;
}

const Game::RoundState& StateAt(int played)
{
    return RoundStates().at(played);
}

void SaveGame(benchmark::State& state)
{
    const auto& roundState = StateAt(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state)
    {
        const auto text = Network::SavedGameFormat::Write(roundState);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

void LoadGame(benchmark::State& state)
{
    const auto text = Network::SavedGameFormat::Write(StateAt(static_cast<int>(state.range(0))));
    for (auto _ : state)
    {
        auto roundState = Network::SavedGameFormat::Read(text);
        benchmark::DoNotOptimize(roundState);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}

} // namespace

// The argument is the number of cards played (-1: during the bidding, 0: after the contract).
BENCHMARK(SaveGame)->Arg(-1)->Arg(0)->Arg(13)->Arg(31);
BENCHMARK(LoadGame)->Arg(-1)->Arg(0)->Arg(13)->Arg(31);
