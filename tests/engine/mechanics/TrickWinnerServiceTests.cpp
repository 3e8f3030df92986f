/*
 * Runs TrickWinnerService over a table of tricks and compares the winning seat with the expected
 * one. Each row gives a contract, the cards in playing order and the winner, and a single
 * parameterised test body checks every row.
 */
#include "engine/mechanics/TrickWinnerService.h"

#include "TestCards.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

using namespace Belot::Engine;
using Belot::Engine::Tests::Trick;
using Game::BidType;
using GameMechanics::TrickWinnerService;
using Players::PlayerPosition;

namespace
{

constexpr auto S = PlayerPosition::South;
constexpr auto E = PlayerPosition::East;
constexpr auto N = PlayerPosition::North;
constexpr auto W = PlayerPosition::West;

// The first entry of trick is the led card, so the order of the plays decides which suit can win
// without a trump.
struct WinnerCase
{
    const char* name;
    BidType contract;
    std::vector<Game::PlayCardAction> trick;
    PlayerPosition winner;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// WinnerCase. Failures then show the name and not raw bytes.
void PrintTo(const WinnerCase& testCase, std::ostream* stream)
{
    *stream << testCase.name;
}

class TrickWinner : public testing::TestWithParam<WinnerCase>
{
};

} // namespace

TEST_P(TrickWinner, IsTheStrongestTrumpOrLedCard)
{
    // Kept as a reference so that the service and the address checks below work on the same
    // vector.
    const auto& param = GetParam();
    const TrickWinnerService service;
    const Game::Bid contract(S, param.contract, nullptr, true);
    EXPECT_EQ(service.GetWinner(contract, param.trick), param.winner);
    // The winning action is the trick's own entry, not a copy.
    const auto& action = service.GetWinnerAction(contract, param.trick);
    EXPECT_GE(&action, param.trick.data());
    EXPECT_LT(&action, param.trick.data() + param.trick.size());
}

// In the second row the Ace of Hearts loses because it is neither trump nor of the led suit. In
// the fourth the Eight of trumps beats the Seven though both are worth no points, so rank and not
// value decides. The names end up in the test names, where GoogleTest needs them unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Tricks, TrickWinner,
                         testing::Values(WinnerCase{"ALowTrumpBeatsEveryPlainCard", BidType::Clubs,
                                                    Trick({{S, "AS"}, {E, "7C"}, {N, "10S"}, {W, "JD"}}), E},
                                         WinnerCase{"TheStrongestCardOfTheLedSuitWithoutTrumps",
                                                    BidType::Clubs,
                                                    Trick({{S, "9D"}, {E, "AH"}, {N, "KD"}, {W, "10D"}}), W},
                                         WinnerCase{"TheJackIsTheStrongestTrump", BidType::Hearts,
                                                    Trick({{S, "9H"}, {E, "JH"}, {N, "AH"}, {W, "7H"}}), E},
                                         WinnerCase{"AnOvertrumpWins", BidType::Hearts,
                                                    Trick({{S, "AS"}, {E, "7H"}, {N, "8H"}, {W, "KS"}}), N},
                                         WinnerCase{"TheLeaderHoldsAPartialTrick", BidType::Spades,
                                                    Trick({{W, "7D"}, {S, "AC"}}), W},
                                         WinnerCase{"TenBeatsKingOutsideTrumps", BidType::Spades,
                                                    Trick({{S, "KD"}, {E, "10D"}, {N, "QD"}, {W, "AC"}}), E}),
                         TestSupport::NamedBy([](const WinnerCase& c) { return c.name; }));
