/*
 * Times the double-dummy solver on random deals, either cut down to their last tricks or whole
 * with a limit on the exact search. Endings starts from the deals of FreshDeals and thins out the
 * hands. Both benchmarks prepare 64 deals before the timed loop, reuse one solver for them in
 * turn, and report nodes beside the time.
 */
#include "ai/expert/DoubleDummySolver.h"
#include "ai/expert/SearchRandom.h"

#include <benchmark/benchmark.h>

#include <array>
#include <bit>
#include <vector>

namespace
{

using Belot::AI::Expert::DoubleDummySolver;
using Belot::AI::Expert::SearchRandom;
using Belot::AI::Expert::SolverDeal;

// Random whole deals at the start of the first trick.
std::vector<SolverDeal> FreshDeals(int count)
{
    SearchRandom random(7);
    std::vector<SolverDeal> deals;
    for (int index = 0; index < count; ++index)
    {
        std::array<int, 32> cards{};
        for (int card = 0; card < 32; ++card)
        {
            cards[static_cast<std::size_t>(card)] = card;
        }
        // A Fisher-Yates shuffle from the top down: the place being filled swaps with a random one
        // not above it, possibly itself.
        for (int place = 31; place > 0; --place)
        {
            std::swap(cards[static_cast<std::size_t>(place)],
                      cards[static_cast<std::size_t>(random.Below(place + 1))]);
        }
        SolverDeal deal;
        for (int card = 0; card < 32; ++card)
        {
            // A hand is a bit mask with one bit per card number. Shuffled places 0 to 7 go to hand
            // 0, 8 to 15 to hand 1, and so on, eight cards each.
            deal.Hands[static_cast<std::size_t>(card / 8)] |= 1u << cards[static_cast<std::size_t>(card)];
        }
        deal.Trump = index % 4;
        deal.Leader = index % 4;
        deal.TakerTeam = index % 2;
        deals.push_back(deal);
    }
    return deals;
}

// Deals with only the last `tricks` tricks left to play (the earlier cards dropped at random).
std::vector<SolverDeal> Endings(int count, int tricks)
{
    auto deals = FreshDeals(count);
    SearchRandom random(11);
    for (auto& deal : deals)
    {
        deal.TricksPlayed = 8 - tricks;
        // With 3 tricks left, 5 are played and the points are 60 and 92 - 50 = 42.
        deal.CardPoints = {60, 92 - 10 * (8 - tricks)};
        deal.HasTrick = {true, true};
        for (auto& hand : deal.Hands)
        {
            while (std::popcount(hand) > tricks)
            {
                std::uint32_t rest = hand;
                for (int skip = random.Below(std::popcount(hand)); skip > 0; --skip)
                {
                    // Each step clears the lowest set bit, so after the skips the lowest one left
                    // is the random pick. From 10110 with one skip, rest is 10100, the picked bit
                    // is 00100 and the hand becomes 10010.
                    rest &= rest - 1;
                }
                hand &= ~(rest & (0u - rest));
            }
        }
    }
    return deals;
}

// Exact solves of the last tricks of a round.
void SolveEnding(benchmark::State& state)
{
    const auto deals = Endings(64, static_cast<int>(state.range(0)));
    DoubleDummySolver solver;
    std::size_t next = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(solver.Solve(deals[next++ % deals.size()]));
    }
    // kAvgIterations divides the node count read after the loop by the number of iterations.
    state.counters["nodes"] =
        benchmark::Counter(static_cast<double>(solver.Nodes()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(SolveEnding)->DenseRange(3, 7)->Unit(benchmark::kMicrosecond);

// One whole-round solve from the first card, searching this many tricks exactly.
void SolveFirstTrick(benchmark::State& state)
{
    const auto deals = FreshDeals(64);
    DoubleDummySolver solver;
    solver.SetTrickLimit(static_cast<int>(state.range(0)));
    std::size_t next = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(solver.Solve(deals[next++ % deals.size()]));
    }
    state.counters["nodes"] =
        benchmark::Counter(static_cast<double>(solver.Nodes()), benchmark::Counter::kAvgIterations);
}
// A limit of 8 covers all the tricks of an eight-card hand.
BENCHMARK(SolveFirstTrick)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Arg(8)->Unit(benchmark::kMicrosecond);

} // namespace
