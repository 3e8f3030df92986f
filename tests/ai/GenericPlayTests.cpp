/*
 * Checks which card GenericPlay picks for South once a trick has been led, with hearts as trumps.
 * Each row is run twice: directly on GenericPlay for the expected card, then through the seat
 * methods of both strategies, which must agree with it. The hand in a row is not the choice
 * itself, since the table's Context() first narrows it to the legal cards.
 */
#include "ai/bot/strategies/TrumpOursContractStrategy.h"
#include "ai/bot/strategies/TrumpTheirsContractStrategy.h"

#include "BotTestSupport.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace Belot::AI::Bot::Tests
{
namespace
{

using Engine::Game::BidType;
using Strategies::TrumpOursContractStrategy;
using Strategies::TrumpTheirsContractStrategy;
constexpr auto South = PlayerPosition::South;
constexpr auto East = PlayerPosition::East;
constexpr auto North = PlayerPosition::North;
constexpr auto West = PlayerPosition::West;

// South, hearts trump, with cards already on the table.
struct GenericCase
{
    const char* why;
    std::vector<Play> onTable;
    std::vector<std::string_view> hand;
    std::string_view expected;
};

void PrintTo(const GenericCase& c, std::ostream* out)
{
    *out << c.why;
}

// Context() must be called on the returned table and not in here, because it stores addresses of
// the table's own members, which would be left pointing at the local one if the table were moved
// or copied out.
PlayTable MakeTable(const GenericCase& row)
{
    CardCollection hand;
    for (auto text : row.hand)
    {
        hand.Add(C(text));
    }
    PlayTable table(South, East, BidType::Hearts, hand);
    for (const auto& play : row.onTable)
    {
        // OnTable takes an initializer list, which cannot be made from a vector, so the plays go
        // in one at a time and keep their order.
        table.OnTable({play});
    }
    return table;
}

class GenericPlay : public ::testing::TestWithParam<GenericCase>
{
};

TEST_P(GenericPlay, ChoosesTheCardOfItsBranch)
{
    auto table = MakeTable(GetParam());
    const TrumpOursContractStrategy strategy;

    const auto action = strategy.GenericPlay(table.Context(), table.PlayedCards());

    EXPECT_EQ(action.Card, C(GetParam().expected))
        << GetParam().why << ": played " << action.Card->ToString();
    // No hand below holds both the King and Queen of trumps, so the flag is expected whatever the
    // cards are.
    EXPECT_TRUE(action.Belote);
    EXPECT_TRUE(table.context.AvailableCardsToPlay.Contains(action.Card));
}

TEST_P(GenericPlay, IsTheSameForBothStrategiesInEverySeat)
{
    auto table = MakeTable(GetParam());
    const auto& context = table.Context();
    // Empty in each row, as no trick is finished; the cards on the table are seen through the
    // context.
    const auto played = table.PlayedCards();
    const TrumpOursContractStrategy ours;
    const TrumpTheirsContractStrategy theirs;
    const auto expected = ours.GenericPlay(context, played).Card;

    // One card on the table means the second seat and two the third. The default is the fourth
    // seat, since the remaining row has three cards.
    switch (context.CurrentTrickActions->size())
    {
    case 1:
        EXPECT_EQ(ours.PlaySecond(context, played).Card, expected);
        EXPECT_EQ(theirs.PlaySecond(context, played).Card, expected);
        break;
    case 2:
        // The winning seat is fixed for each strategy and not worked out from the row, so the test
        // holds only while the chosen card does not depend on it.
        EXPECT_EQ(ours.PlayThird(context, played, North).Card, expected);
        EXPECT_EQ(theirs.PlayThird(context, played, West).Card, expected);
        break;
    default:
        EXPECT_EQ(ours.PlayFourth(context, played, East).Card, expected);
        EXPECT_EQ(theirs.PlayFourth(context, played, South).Card, expected);
        break;
    }
}

// Side suits rank Seven, Eight, Nine, Jack, Queen, King, Ten, Ace, which is why the Eight goes
// under a trumped trick that holds King, Ten and Eight in hand. Trumps rank Seven, Eight, Queen,
// King, Ten, Ace, Nine, Jack: over the Ten of hearts both the Ace and the Nine win, and the lower
// of them, the Ace, is played. The Queen of hearts is the highest trump in its row, used because
// the Jack is still unseen.
INSTANTIATE_TEST_SUITE_P(
    Branches, GenericPlay,
    ::testing::Values(
        GenericCase{"a single legal card, even an Ace", {{West, "7S"}}, {"AS", "7C", "8C", "JH"}, "AS"},
        GenericCase{"a single legal card, even a trump", {{West, "7S"}}, {"7H", "7C", "8C", "9D"}, "7H"},
        GenericCase{"nothing beats the partner's Ace: the lowest card of the suit",
                    {{North, "AS"}, {West, "8S"}},
                    {"10S", "7S", "7C", "9D"},
                    "7S"},
        GenericCase{"the Ace and Ten rank above the King and every unseen spade: the highest",
                    {{North, "KS"}, {West, "7S"}},
                    {"AS", "10S", "7C", "9D"},
                    "AS"},
        GenericCase{"the King beats the Queen but not the unseen Ace: the lowest card over the trick",
                    {{West, "QS"}},
                    {"KS", "7S", "7C", "9D"},
                    "KS"},
        GenericCase{"a side suit already trumped: the lowest card of the suit",
                    {{East, "9S"}, {North, "7H"}, {West, "JS"}},
                    {"KS", "10S", "8S", "7C"},
                    "8S"},
        GenericCase{"no card of the suit under a winning partner: the highest card that is not an Ace",
                    {{North, "AS"}, {West, "7S"}},
                    {"AD", "10D", "7D", "JH"},
                    "10D"},
        GenericCase{"no card of the suit under an opponent: the lowest card that is not an Ace",
                    {{West, "AS"}},
                    {"AD", "10D", "7D", "8C"},
                    "7D"},
        GenericCase{"only Aces to discard: an Ace, the first in card order",
                    {{North, "AS"}, {West, "7S"}},
                    {"AD", "AC", "JH"},
                    "AC"},
        GenericCase{"trumping with the master trump in hand: the lowest trump",
                    {{West, "AS"}},
                    {"JH", "7H", "7C", "8C"},
                    "7H"},
        GenericCase{"trumping while the master trump is unseen: the highest trump",
                    {{West, "AS"}},
                    {"QH", "8H", "7C"},
                    "QH"},
        GenericCase{"trumps led: the lowest card over the trick by trump order",
                    {{West, "10H"}},
                    {"9H", "AH", "7C"},
                    "AH"}),
    TestSupport::NamedBy([](const GenericCase& c) { return c.why; }));

} // namespace
} // namespace Belot::AI::Bot::Tests
