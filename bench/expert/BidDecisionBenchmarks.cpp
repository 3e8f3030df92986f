#include "common/Percentile.h"
#include "ai/bot/BeloteBot.h"
#include "ai/expert/BidPlanner.h"
#include "ai/expert/ExpertPlayer.h"
#include "engine/EngineSettings.h"
#include "engine/cards/ThreadSafeRandom.h"
#include "engine/mechanics/BelotGame.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <vector>

namespace
{

using namespace Belot::Engine;
using Belot::AI::Expert::BidPlanner;
using Belot::AI::Expert::ExpertPlayer;
using Belot::AI::Expert::ExpertSettings;

// A bid question kept with everything it points at.
struct StoredBid
{
    explicit StoredBid(const Players::PlayerGetBidContext& live)
        : context(live), hand(*live.MyCards), contract(*live.CurrentContract), bids(*live.Bids)
    {
        context.MyCards = &hand;
        context.CurrentContract = &contract;
        context.Bids = &bids;
    }
    StoredBid(const StoredBid&) = delete;
    StoredBid& operator=(const StoredBid&) = delete;

    Players::PlayerGetBidContext context;
    Cards::CardCollection hand;
    Game::Bid contract;
    std::vector<Game::Bid> bids;
};

// An Expert seat that keeps every bid question it is asked.
class RecordingExpert : public ExpertPlayer
{
public:
    explicit RecordingExpert(std::vector<std::unique_ptr<StoredBid>>& kept) : questions(kept) {}

    Players::BidDecision GetBid(const Players::PlayerGetBidContext& context) override
    {
        questions.push_back(std::make_unique<StoredBid>(context));
        return ExpertPlayer::GetBid(context);
    }

private:
    std::vector<std::unique_ptr<StoredBid>>& questions;
};

constexpr int Games = 8;
constexpr std::uint64_t FirstSeed = 2000;

// The bid questions of two Expert partners against two standard players over whole games to 1001:
// [0] the first bidding turn, [1] the second.
const std::array<std::vector<std::unique_ptr<StoredBid>>, 2>& QuestionsByTurn()
{
    static const auto byTurn = []
    {
        const EngineSettings::ScopedThinkPace noPause({0, 0});
        std::vector<std::unique_ptr<StoredBid>> questions;
        for (int game = 0; game < Games; ++game)
        {
            Cards::ThreadSafeRandom::ReseedCurrentThread(FirstSeed + static_cast<std::uint64_t>(game));
            RecordingExpert south(questions);
            RecordingExpert north(questions);
            Belot::AI::Bot::BeloteBot east;
            Belot::AI::Bot::BeloteBot west;
            GameMechanics::BelotGame table(south, east, north, west);
            table.PlayGame(
                Game::RoundState(Players::PlayerPosition::South, 1, 0, 0, 0, 1001, Game::GameState::Unknown));
        }
        std::array<std::vector<std::unique_ptr<StoredBid>>, 2> grouped;
        for (auto& question : questions)
        {
            const bool second = question->context.Bids->size() >= 4;
            grouped[second ? 1 : 0].push_back(std::move(question));
        }
        return grouped;
    }();
    return byTurn;
}

using BeloteBench::Percentile;

// One bid decision of an Expert seat with the default settings, over the recorded questions of one
// bidding turn. Each question is timed alone; the row reports the median, the 99th percentile and
// the slowest decision in milliseconds, and its time column the mean.
void BidDecision(benchmark::State& state)
{
    const auto& questions = QuestionsByTurn()[static_cast<std::size_t>(state.range(0) - 1)];
    BidPlanner planner{ExpertSettings{}};
    std::vector<double> milliseconds;
    for (auto _ : state)
    {
        milliseconds.clear();
        double total = 0;
        for (const auto& question : questions)
        {
            const auto started = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(planner.Choose(question->context));
            const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - started;
            milliseconds.push_back(spent.count() * 1000.0);
            total += spent.count();
        }
        state.SetIterationTime(questions.empty() ? 0.0 : total / static_cast<double>(questions.size()));
    }
    state.counters["questions"] = static_cast<double>(questions.size());
    state.counters["median_ms"] = Percentile(milliseconds, 0.5);
    state.counters["p99_ms"] = Percentile(milliseconds, 0.99);
    state.counters["max_ms"] = Percentile(milliseconds, 1.0);
}
BENCHMARK(BidDecision)
    ->DenseRange(1, 2)
    ->ArgName("turn")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
