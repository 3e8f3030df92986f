#include "engine/EngineSettings.h"
#include "engine/cards/ThreadSafeRandom.h"
#include "engine/game/RoundState.h"
#include "engine/mechanics/BelotGame.h"
#include "engine/players/DummyPlayer.h"
#include "network/SavedGameFormat.h"
#include "network/SavedGameWriter.h"
#include "platform/system/FilePreferences.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <string>

#include <unistd.h>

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

// A preferences folder of its own under the system's temporary folder, removed afterwards.
class ScratchFolder
{
public:
    ScratchFolder()
        : _path(std::filesystem::temp_directory_path() /
                ("belote-autosave-bench-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(_path);
    }
    ~ScratchFolder() { std::filesystem::remove_all(_path); }
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

// What storing the game after a trick costs the thread that asks for it: the copy of the round
// state, its text, and the hand-over to the writer's worker, which writes the file meanwhile.
// Two states alternate, so that every save is a new text.
void AutosaveHandOff(benchmark::State& state)
{
    ScratchFolder folder;
    Platform::FilePreferences preferences(folder.Path());
    Network::SavedGameWriter writer(preferences, "last-session-progress");
    const Game::RoundState* states[] = {&StateAt(13), &StateAt(14)};
    std::size_t turn = 0;
    for (auto _ : state)
    {
        const Game::RoundState copy = *states[turn++ % 2];
        writer.Store(Network::SavedGameFormat::Write(copy));
    }
    writer.Flush();
}

// What the worker's write itself costs (the atomic replace of the preferences file, flushed to
// the disk): the time the main thread would lose if it saved by itself.
void AutosaveWrite(benchmark::State& state)
{
    ScratchFolder folder;
    Platform::FilePreferences preferences(folder.Path());
    const std::string texts[] = {Network::SavedGameFormat::Write(StateAt(13)),
                                 Network::SavedGameFormat::Write(StateAt(14))};
    std::size_t turn = 0;
    for (auto _ : state)
    {
        preferences.SetString("last-session-progress", texts[turn++ % 2]);
    }
}

} // namespace

// The argument is the number of cards played (-1: during the bidding, 0: after the contract).
BENCHMARK(SaveGame)->Arg(-1)->Arg(0)->Arg(13)->Arg(31);
BENCHMARK(LoadGame)->Arg(-1)->Arg(0)->Arg(13)->Arg(31);

BENCHMARK(AutosaveHandOff)->Unit(benchmark::kMicrosecond);
BENCHMARK(AutosaveWrite)->Unit(benchmark::kMicrosecond);
