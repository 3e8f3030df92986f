#pragma once

#include "ai/expert/SolverDeal.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Belot::AI::Expert
{

// Plays a round out with every hand open: alpha-beta over the legal cards, with the round's real
// scoring at the leaves (card points, last trick, capot, declarations, belote, failed contract).
// The search itself works on what is still to come: twice team 0's card points from here on, plus
// or minus the capot bonus, which with the points already taken names the round's end exactly and
// orders outcomes as the scoring does. So a position at the start of a trick has one value,
// whatever came before, and is kept in a transposition table keyed by the cards still out, the
// leader and which teams have taken a trick. The solver
// owns all its memory: searching allocates nothing.
//
// A search may be limited to a number of whole tricks; the tricks beyond are then played out by a
// quick rule (see PlayoutCard), which keeps the opening tricks of a round affordable for many
// sampled deals.
class DoubleDummySolver
{
public:
    static constexpr int Unlimited = 8;

    DoubleDummySolver();

    // Searches at most this many tricks beyond the one in progress exactly (Unlimited: to the end).
    void SetTrickLimit(int tricks) { trickLimit = tricks; }

    // Team 0's credited points minus team 1's, with best play from the position on.
    int Solve(const SolverDeal& deal);

    // The same value after each card of `moves` (cards of the seat to move; each must be legal),
    // written at the card's index in `values`.
    void SolveMoves(const SolverDeal& deal, std::uint32_t moves, std::array<int, 32>& values);

    // The legal cards of the seat to move.
    static std::uint32_t LegalCards(const SolverDeal& deal);

    // Searched nodes since the solver was made (each card of a playout counts as one).
    std::uint64_t Nodes() const { return nodes; }

private:
    struct TableEntry
    {
        std::uint64_t key = 0;
        std::uint32_t generation = 0;
        std::int16_t lower = 0;
        std::int16_t upper = 0;
        std::int8_t bestCard = -1;
    };
    static constexpr std::size_t TableBits = 16;

    void Load(const SolverDeal& deal);
    int Search(int alpha, int beta);
    int Playout();
    // The card the playout gives the seat to move: as a careful player would with every hand open,
    // the taker's side draws trumps, winners that nobody can beat or ruff are cashed, points go to
    // a trick the partner keeps, and a trick is taken only for good.
    int PlayoutCard(int seat) const;
    // Whether the seat could take a trick led in `led` whose best card so far is `card`.
    bool CanBeat(int seat, int card, int led) const;
    int Leaf() const;
    int Outcome(int future) const;
    std::uint32_t Legal(int seat) const;
    // The moves less the cards that would play exactly as another of the same hand.
    std::uint32_t WithoutEquivalents(std::uint32_t moves) const;
    int OrderMoves(int seat, std::uint32_t moves, int firstCard, std::array<std::int8_t, 8>& ordered) const;
    // Plays a card; returns what it gives team 0 when it ends a trick (twice the trick's points).
    int Play(int seat, int card);
    void Unplay(int seat, int card);
    std::uint64_t Key() const;
    int LedSuit() const { return plays[static_cast<std::size_t>(tricksPlayed * 4)] >> 3; }

    // The position being searched.
    std::array<std::uint32_t, 4> hands{};
    int trump = 0;
    std::uint32_t trumpMask = 0;
    int leader = 0;
    // Every card played since the round began, by its place in the round (trick × 4 + turn).
    std::array<std::int8_t, 32> plays{};
    int trickCount = 0;
    int bestSeat = 0;
    int bestCard = 0;
    int tricksPlayed = 0;
    std::array<int, 2> cardPoints{};
    std::array<bool, 2> hasTrick{};
    std::array<int, 2> declarationPoints{};
    int takerTeam = 0;
    // Team 0's card points when the search began.
    int rootPoints = 0;
    static constexpr int TotalPoints = 162;

    // What a finished trick overwrote, so that it can be taken back.
    struct TrickUndo
    {
        int leader;
        int points;
        int team;
        bool hadTrick;
        int bestSeat;
        int bestCard;
    };
    std::array<TrickUndo, 8> undo{};
    // The best card and seat of the trick before each card, by the card's place in the round.
    std::array<std::int8_t, 32> bestSeatBefore{};
    std::array<std::int8_t, 32> bestCardBefore{};

    int trickLimit = Unlimited;
    int searchEndTrick = 8;
    std::uint32_t generation = 0;
    std::uint64_t nodes = 0;
    std::vector<TableEntry> table;
};

} // namespace Belot::AI::Expert
