#include "ai/expert/CardPlanner.h"
#include "ai/BotTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

namespace Belot::AI::Expert::Tests
{
namespace
{

using Bot::Tests::PlayTable;
using Engine::Game::BidType;
using Engine::Players::PlayerPosition;
using Engine::Tests::C;
using Engine::Tests::Hand;

// South took Hearts on the turned-up Seven and leads the first trick: the dearest kind of decision.
PlayTable FirstLead()
{
    PlayTable table(PlayerPosition::South, PlayerPosition::South, BidType::Hearts,
                    Hand({"JH", "9H", "AH", "7H", "AS", "10S", "KD", "7C"}));
    table.contract.BidCard = C("7H");
    return table;
}

TEST(CardPlanner, DrawsDealsUntilTheSearchHasSpentItsBudget)
{
    ExpertSettings settings;
    settings.PlayMinDeals = 3;
    settings.PlayDeals = 12;
    int previous = 0;
    for (const std::uint64_t budget : {std::uint64_t{0}, std::uint64_t{2000}, std::uint64_t{20000},
                                       std::uint64_t{200000}, std::numeric_limits<std::uint64_t>::max()})
    {
        settings.PlayNodeBudget = budget;
        CardPlanner planner(settings);
        auto table = FirstLead();
        ASSERT_NE(planner.Choose(table.Context()), nullptr);
        // Never fewer than the fewest asked for nor more than the most; a larger budget never
        // draws fewer deals.
        EXPECT_GE(planner.LastDeals(), previous) << "budget " << budget;
        previous = planner.LastDeals();
        if (budget == 0)
        {
            EXPECT_EQ(planner.LastDeals(), 3);
        }
    }
    EXPECT_EQ(previous, 12);
}

TEST(CardPlanner, ASingleLegalCardIsPlayedWithoutDrawing)
{
    PlayTable table(PlayerPosition::South, PlayerPosition::West, BidType::Hearts,
                    Hand({"7S", "8D", "9D", "7C", "8C", "9C", "10C", "QD"}));
    table.contract.BidCard = C("7H");
    table.OnTable({{PlayerPosition::West, "AS"}});
    CardPlanner planner(ExpertSettings{});
    EXPECT_EQ(planner.Choose(table.Context()), C("7S"));
    EXPECT_EQ(planner.LastDeals(), 0);
}

} // namespace
} // namespace Belot::AI::Expert::Tests
