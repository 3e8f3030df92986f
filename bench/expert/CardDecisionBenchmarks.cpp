#include "common/Percentile.h"
#include "ai/bot/BeloteBot.h"
#include "ai/expert/CardPlanner.h"
#include "ai/expert/ExpertPlayer.h"
#include "engine/EngineSettings.h"
#include "engine/cards/ThreadSafeRandom.h"
#include "engine/mechanics/BelotGame.h"

#include "common/StoredQuestion.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <memory>
#include <vector>

namespace
{

using namespace Belot::Engine;
using Belot::AI::Expert::CardPlanner;
using Belot::AI::Expert::ExpertPlayer;
using Belot::AI::Expert::ExpertSettings;
using BeloteBench::StoredQuestion;

// An Expert seat that keeps every card question it is asked that leaves it a choice.
class RecordingExpert : public ExpertPlayer
{
public:
    explicit RecordingExpert(std::vector<std::unique_ptr<StoredQuestion>>& kept) : positions(kept) {}

    Game::PlayCardAction PlayCard(const Players::PlayerPlayCardContext& context) override
    {
        if (context.AvailableCardsToPlay.Count() > 1)
        {
            positions.push_back(std::make_unique<StoredQuestion>(context));
        }
        return ExpertPlayer::PlayCard(context);
    }

private:
    std::vector<std::unique_ptr<StoredQuestion>>& positions;
};

constexpr int Games = 16;
constexpr std::uint64_t FirstSeed = 1000;

// The card questions of two Expert partners (South and North) against two standard players over
// whole games to 1001, grouped by trick number (index 0 unused).
const std::array<std::vector<std::unique_ptr<StoredQuestion>>, 9>& PositionsByTrick()
{
    static const auto byTrick = []
    {
        const EngineSettings::ScopedThinkPace noPause({0, 0});
        std::vector<std::unique_ptr<StoredQuestion>> positions;
        for (int game = 0; game < Games; ++game)
        {
            Cards::ThreadSafeRandom::ReseedCurrentThread(FirstSeed + static_cast<std::uint64_t>(game));
            RecordingExpert south(positions);
            RecordingExpert north(positions);
            Belot::AI::Bot::BeloteBot east;
            Belot::AI::Bot::BeloteBot west;
            GameMechanics::BelotGame table(south, east, north, west);
            table.PlayGame(
                Game::RoundState(Players::PlayerPosition::South, 1, 0, 0, 0, 1001, Game::GameState::Unknown));
        }
        std::array<std::vector<std::unique_ptr<StoredQuestion>>, 9> grouped;
        for (auto& position : positions)
        {
            const auto trick = static_cast<std::size_t>(position->context.CurrentTrickNumber);
            grouped[trick].push_back(std::move(position));
        }
        return grouped;
    }();
    return byTrick;
}

using BeloteBench::Percentile;

// One card decision of an Expert seat with the default settings, over the recorded positions of
// one trick (0: every trick but the first). Each position is timed alone; the row reports the
// median, the 99th percentile and the slowest decision in milliseconds, the mean deals drawn, and
// its time column the mean.
void CardDecision(benchmark::State& state)
{
    const int trick = static_cast<int>(state.range(0));
    std::vector<const StoredQuestion*> positions;
    for (int number = 1; number <= 8; ++number)
    {
        if (number == trick || (trick == 0 && number > 1))
        {
            for (const auto& position : PositionsByTrick()[static_cast<std::size_t>(number)])
            {
                positions.push_back(position.get());
            }
        }
    }
    CardPlanner planner{ExpertSettings{}};
    std::vector<double> milliseconds;
    double deals = 0;
    for (auto _ : state)
    {
        milliseconds.clear();
        deals = 0;
        double total = 0;
        for (const StoredQuestion* position : positions)
        {
            const auto started = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(planner.Choose(position->context));
            const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - started;
            milliseconds.push_back(spent.count() * 1000.0);
            deals += planner.LastDeals();
            total += spent.count();
        }
        state.SetIterationTime(positions.empty() ? 0.0 : total / static_cast<double>(positions.size()));
    }
    state.counters["positions"] = static_cast<double>(positions.size());
    state.counters["deals"] = positions.empty() ? 0.0 : deals / static_cast<double>(positions.size());
    state.counters["median_ms"] = Percentile(milliseconds, 0.5);
    state.counters["p99_ms"] = Percentile(milliseconds, 0.99);
    state.counters["max_ms"] = Percentile(milliseconds, 1.0);
}
BENCHMARK(CardDecision)
    ->DenseRange(0, 7)
    ->ArgName("trick")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
