#include "ai/expert/DoubleDummySolver.h"
#include "ai/expert/SearchRandom.h"
#include "engine/cards/CardExtensions.h"
#include "engine/game/BidTypeExtensions.h"
#include "engine/mechanics/ScoreManager.h"
#include "engine/mechanics/TestCards.h"
#include "engine/mechanics/TrickWinnerService.h"
#include "engine/mechanics/ValidCardsService.h"
#include "engine/players/PlayerPositionExtensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace Belot::AI::Expert::Tests
{
namespace
{

using Engine::Cards::CardCollection;
using Engine::Game::BidType;
using Engine::Players::PlayerPosition;
using Engine::Players::PlayerPositionExtensions;
using Engine::Tests::C;
using Engine::Tests::Hand;

int Index(std::string_view card)
{
    return C(card)->GetHashCode();
}

// An ending with South–North holding `points[0]` from the finished tricks and both teams having
// taken a trick, unless said otherwise; South–North took the contract.
SolverDeal Ending(int trump, std::initializer_list<std::string_view> south,
                  std::initializer_list<std::string_view> east, std::initializer_list<std::string_view> north,
                  std::initializer_list<std::string_view> west, std::array<int, 2> points)
{
    SolverDeal deal;
    deal.Hands = {Hand(south).Mask(), Hand(east).Mask(), Hand(north).Mask(), Hand(west).Mask()};
    deal.Trump = trump;
    deal.Leader = 0;
    deal.TricksPlayed = 8 - static_cast<int>(south.size());
    deal.CardPoints = points;
    deal.HasTrick = {true, true};
    deal.TakerTeam = 0;
    return deal;
}

constexpr int Clubs = 0;
constexpr int Hearts = 2;

TEST(DoubleDummySolver, TheLastTrickGivesItsWinnerTenAndCanSinkTheContract)
{
    // Hearts trump: West ruffs South's Ace, so East–West take 21 + 10 and reach 92 against 70.
    const SolverDeal deal = Ending(Hearts, {"AS"}, {"7D"}, {"10S"}, {"7H"}, {70, 61});
    DoubleDummySolver solver;
    EXPECT_EQ(solver.Solve(deal), -162);
}

TEST(DoubleDummySolver, DefendersBeloteTurnsAMadeContractIntoAFailedOne)
{
    // South–North take the last trick for 91 against 71; East–West's belote makes it 91 against 91,
    // still made (a tie does not fail); with a declaration of 20 more it fails.
    SolverDeal deal = Ending(Hearts, {"AS"}, {"7D"}, {"10S"}, {"8D"}, {60, 71});
    DoubleDummySolver solver;
    EXPECT_EQ(solver.Solve(deal), 91 - 71);
    deal.DeclarationPoints = {0, 20};
    EXPECT_EQ(solver.Solve(deal), 0);
    deal.DeclarationPoints = {0, 40};
    EXPECT_EQ(solver.Solve(deal), -(91 + 71 + 40));
    deal.DeclarationPoints = {20, 0};
    EXPECT_EQ(solver.Solve(deal), 111 - 71);
}

TEST(DoubleDummySolver, FindsTheSqueezeOfTwoSuitsInTheLastThreeTricks)
{
    // No trump is left. West alone guards spades (K Q against North's A J) and hearts (K against
    // South's Q). Cashing the Ace of Diamonds first squeezes him; any other lead gives up a trick.
    const SolverDeal deal = Ending(Clubs, {"AD", "QH", "7S"}, {"8D", "9D", "10D"}, {"AS", "JS", "7D"},
                                   {"KS", "QS", "KH"}, {54, 50});
    DoubleDummySolver solver;
    std::array<int, 32> values{};
    solver.SolveMoves(deal, deal.Hands[0], values);
    // All 58 points of the ending: 112 against 50.
    EXPECT_EQ(values[static_cast<std::size_t>(Index("AD"))], 62);
    EXPECT_LT(values[static_cast<std::size_t>(Index("7S"))], 62);
    EXPECT_LT(values[static_cast<std::size_t>(Index("QH"))], 62);
}

TEST(DoubleDummySolver, KeepsTheCapotThatOnlyOneLineOfPlayKeeps)
{
    // South–North have taken every trick. Cashing the Ace of Spades first lets North throw his
    // losing diamond; leading the heart first leaves North on lead with it.
    SolverDeal deal = Ending(Clubs, {"AS", "7H"}, {"AD", "9S"}, {"AH", "7D"}, {"7S", "8D"}, {119, 0});
    deal.HasTrick = {true, false};
    DoubleDummySolver solver;
    std::array<int, 32> values{};
    solver.SolveMoves(deal, deal.Hands[0], values);
    EXPECT_EQ(values[static_cast<std::size_t>(Index("AS"))], 162 + 90);
    // The other line: North's heart trick, then East's Ace of Diamonds takes South's Ace of Spades
    // and the last trick's ten: 130 against 32.
    EXPECT_EQ(values[static_cast<std::size_t>(Index("7H"))], 130 - 32);
}

TEST(DoubleDummySolver, BeyondItsDepthPlaysOnAsACarefulPlayer)
{
    // Hearts trump. South led the sixth trick and East and North followed in clubs; West must take
    // it with his Ace. Searching no further, the last two tricks are played out by rule: the
    // careful defender cashes the Ace of Spades, which no one can beat or ruff, and South's Jack
    // takes the last trick: 100 against 62.
    SolverDeal deal = Ending(Hearts, {"JH", "KS"}, {"7D", "8D"}, {"8S", "9D"}, {"AC", "7H", "AS"}, {70, 36});
    deal.TricksPlayed = 5;
    deal.TrickCards = {static_cast<std::uint8_t>(Index("7C")), static_cast<std::uint8_t>(Index("8C")),
                       static_cast<std::uint8_t>(Index("9C"))};
    deal.TrickCount = 3;
    DoubleDummySolver solver;
    solver.SetTrickLimit(0);
    EXPECT_EQ(solver.Solve(deal), 100 - 62);
    // Searched to the end, West sees that cashing the Ace gives up the last trick: he leads his
    // trump into South's Jack and takes the last trick with the Ace, 90 against 72.
    solver.SetTrickLimit(DoubleDummySolver::Unlimited);
    EXPECT_EQ(solver.Solve(deal), 90 - 72);
}

// The rules engine's own answer for an ending, by trying every legal card of every seat.
class EngineMinimax
{
public:
    EngineMinimax(const SolverDeal& deal, CardCollection southNorthTaken, CardCollection eastWestTaken)
        : contract(PlayerPosition::South,
                   Engine::Cards::CardExtensions::ToBidType(static_cast<Engine::Cards::CardSuit>(deal.Trump)),
                   nullptr, true),
          southNorth(southNorthTaken), eastWest(eastWestTaken), tricksLeft(8 - deal.TricksPlayed)
    {
        for (int seat = 0; seat < 4; ++seat)
        {
            hands[static_cast<std::size_t>(seat)] =
                CardCollection(deal.Hands[static_cast<std::size_t>(seat)]);
        }
    }

    int Value(int seat)
    {
        if (trick.size() == 4)
        {
            const auto winner = winners.GetWinner(contract, trick);
            CardCollection cards;
            for (const auto& action : trick)
            {
                cards.Add(action.Card);
            }
            auto& pile = PlayerPositionExtensions::Index(winner) % 2 == 0 ? southNorth : eastWest;
            const CardCollection before = pile;
            const auto saved = trick;
            pile = CardCollection(pile.Mask() | cards.Mask());
            trick.clear();
            --tricksLeft;
            int value;
            if (tricksLeft == 0)
            {
                const auto result = Engine::GameMechanics::ScoreManager().GetScore(
                    contract, southNorth, eastWest, {}, 0, winner, true);
                value = result.SouthNorthPoints - result.EastWestPoints;
            }
            else
            {
                value = Value(PlayerPositionExtensions::Index(winner));
            }
            ++tricksLeft;
            trick = saved;
            pile = before;
            return value;
        }
        auto& hand = hands[static_cast<std::size_t>(seat)];
        const auto legal = valid.GetValidCards(hand, contract.Type, trick);
        int best = seat % 2 == 0 ? -100000 : 100000;
        for (const auto* card : legal)
        {
            hand.Remove(card);
            Engine::Game::PlayCardAction action(card, false);
            action.Player = PlayerPositionExtensions::FromIndex(seat);
            trick.push_back(action);
            const int value = Value((seat + 1) % 4);
            trick.pop_back();
            hand.Add(card);
            best = seat % 2 == 0 ? std::max(best, value) : std::min(best, value);
        }
        return best;
    }

private:
    Engine::Game::Bid contract;
    CardCollection southNorth;
    CardCollection eastWest;
    int tricksLeft;
    std::array<CardCollection, 4> hands;
    std::vector<Engine::Game::PlayCardAction> trick;
    Engine::GameMechanics::ValidCardsService valid;
    Engine::GameMechanics::TrickWinnerService winners;
};

TEST(DoubleDummySolver, AgreesWithTheRulesEngineOnRandomEndings)
{
    SearchRandom random(2024);
    DoubleDummySolver solver;
    for (int round = 0; round < 40; ++round)
    {
        std::array<int, 32> cards{};
        for (int card = 0; card < 32; ++card)
        {
            cards[static_cast<std::size_t>(card)] = card;
        }
        for (int place = 31; place > 0; --place)
        {
            std::swap(cards[static_cast<std::size_t>(place)],
                      cards[static_cast<std::size_t>(random.Below(place + 1))]);
        }
        const int tricks = 2 + round % 3;
        SolverDeal deal;
        deal.Trump = round % 4;
        deal.Leader = round % 4;
        deal.TakerTeam = 0;
        deal.TricksPlayed = 8 - tricks;
        CardCollection taken[2];
        for (int index = 0; index < 32; ++index)
        {
            const int card = cards[static_cast<std::size_t>(index)];
            if (index < 4 * tricks)
            {
                deal.Hands[static_cast<std::size_t>(index % 4)] |= 1u << card;
            }
            else
            {
                // Every fifth ending leaves East–West without a trick so far.
                const int team = round % 5 == 0 ? 0 : random.Below(2);
                taken[team] = CardCollection(taken[team].Mask() | 1u << card);
            }
        }
        for (int team = 0; team < 2; ++team)
        {
            deal.CardPoints[static_cast<std::size_t>(team)] = Engine::Cards::CardExtensions::GetValue(
                taken[team],
                Engine::Cards::CardExtensions::ToBidType(static_cast<Engine::Cards::CardSuit>(deal.Trump)));
            deal.HasTrick[static_cast<std::size_t>(team)] = !taken[team].IsEmpty();
        }
        EngineMinimax engine(deal, taken[0], taken[1]);
        const int value = engine.Value(deal.Leader);
        EXPECT_EQ(solver.Solve(deal), value) << "ending " << round;

        // Each lead has the value of the position after it, cards that play alike included, and
        // the best of them is the ending's value.
        std::array<int, 32> values{};
        const std::uint32_t legal = DoubleDummySolver::LegalCards(deal);
        solver.SolveMoves(deal, legal, values);
        int best = deal.Leader % 2 == 0 ? -100000 : 100000;
        for (std::uint32_t rest = legal; rest != 0; rest &= rest - 1)
        {
            const int card = std::countr_zero(rest);
            SolverDeal after = deal;
            after.Hands[static_cast<std::size_t>(deal.Leader)] &= ~(1u << card);
            after.TrickCards[0] = static_cast<std::uint8_t>(card);
            after.TrickCount = 1;
            EXPECT_EQ(values[static_cast<std::size_t>(card)], solver.Solve(after)) << "ending " << round;
            const int lead = values[static_cast<std::size_t>(card)];
            best = deal.Leader % 2 == 0 ? std::max(best, lead) : std::min(best, lead);
        }
        EXPECT_EQ(best, value) << "ending " << round;
    }
}

TEST(DoubleDummySolver, LegalCardsFollowTheRulesEngine)
{
    // Hearts trump, South leads the Ace of Spades; West, void in spades, holds the Eight of trumps.
    SolverDeal deal;
    deal.Trump = Hearts;
    deal.Leader = 0;
    deal.Hands[3] = Hand({"8H", "10C"}).Mask();
    deal.TrickCards = {static_cast<std::uint8_t>(Index("AS")), static_cast<std::uint8_t>(Index("7H")),
                       static_cast<std::uint8_t>(Index("9S"))};
    deal.TrickCount = 3;
    // South led the Ace, East (West's partner) ruffed with the Seven, North followed: East holds
    // the trick, so West may play anything.
    EXPECT_EQ(DoubleDummySolver::LegalCards(deal), Hand({"8H", "10C"}).Mask());
    // With North's ruff instead, West must overruff.
    deal.TrickCards = {static_cast<std::uint8_t>(Index("AS")), static_cast<std::uint8_t>(Index("9S")),
                       static_cast<std::uint8_t>(Index("7H"))};
    EXPECT_EQ(DoubleDummySolver::LegalCards(deal), Hand({"8H"}).Mask());
}

} // namespace
} // namespace Belot::AI::Expert::Tests
