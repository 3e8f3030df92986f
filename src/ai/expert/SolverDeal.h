#pragma once

#include <array>
#include <cstdint>

namespace Belot::AI::Expert
{

// A round seen with every hand open, as the double-dummy search plays it out. Seats are numbered
// in turn order (South 0, East 1, North 2, West 3); team 0 is South–North, team 1 East–West.
// Cards are 32-bit masks in the engine's card order.
struct SolverDeal
{
    // The cards each seat still holds.
    std::array<std::uint32_t, 4> Hands{};
    // The trump suit's number (Clubs 0 .. Spades 3).
    int Trump = 0;
    // The seat that led the trick in progress (or leads the next one when it is empty).
    int Leader = 0;
    // The cards already on the table in the trick in progress, in playing order.
    std::array<std::uint8_t, 3> TrickCards{};
    int TrickCount = 0;
    // Tricks already finished.
    int TricksPlayed = 0;
    // Card points of the finished tricks (the last trick's 10 included) and whether a team took any.
    std::array<int, 2> CardPoints{};
    std::array<bool, 2> HasTrick{};
    // Declarations that count, belote included, per team.
    std::array<int, 2> DeclarationPoints{};
    // The taker's team.
    int TakerTeam = 0;

    // The seat whose turn it is.
    int SeatToMove() const { return (Leader + TrickCount) & 3; }
};

} // namespace Belot::AI::Expert
