#pragma once

#include "engine/players/PlayerPosition.h"

#include <array>
#include <string>

namespace Belot::Engine::Players
{

// Turn order, seat indices and teams. Seat lists in the engine always hold South, East, North,
// West at indices 0..3.
class PlayerPositionExtensions
{
public:
    // The seats in seat-list order.
    static constexpr std::array<PlayerPosition, 4> AllSeats{PlayerPosition::South, PlayerPosition::East,
                                                            PlayerPosition::North, PlayerPosition::West};

    // The next seat in turn order; any value that is not a seat gives South.
    static PlayerPosition Next(PlayerPosition position) { return nextSeats[Slot(position)]; }

    // East 1, North 2, West 3; any other value, South included, 0.
    static int Index(PlayerPosition position) { return seatIndices[Slot(position)]; }

    // The seat at a seat-list index (0..3).
    static PlayerPosition FromIndex(int index) { return AllSeats[static_cast<std::size_t>(index & 3)]; }

    // South and North are partners, and East and West; any other value, West included, gives East.
    static PlayerPosition GetTeammate(PlayerPosition position);

    // Whether two seats are partners or the same seat.
    static bool IsInSameTeamWith(PlayerPosition position, PlayerPosition other);

    // SouthNorthTeam for South and North, EastWestTeam for East and West, Unknown otherwise.
    static PlayerPosition GetTeam(PlayerPosition position) { return teams[Slot(position)]; }

    // The enumeration name ("South", "SouthNorthTeam", ...); another value gives its number.
    static std::string Name(PlayerPosition position);

private:
    // Lookup tables by seat value (0..15; any larger value reads slot 0, Unknown), because the
    // trick loop asks these on every card.
    static constexpr std::size_t Slot(PlayerPosition position)
    {
        const auto value = static_cast<std::size_t>(position);
        return value < 16 ? value : 0;
    }
    static constexpr PlayerPosition U = PlayerPosition::Unknown;
    static constexpr PlayerPosition S = PlayerPosition::South;
    static constexpr PlayerPosition E = PlayerPosition::East;
    static constexpr PlayerPosition N = PlayerPosition::North;
    static constexpr PlayerPosition W = PlayerPosition::West;
    static constexpr PlayerPosition SN = PlayerPosition::SouthNorthTeam;
    static constexpr PlayerPosition EW = PlayerPosition::EastWestTeam;
    static constexpr std::array<PlayerPosition, 16> nextSeats{S, E, N, S, W, S, S, S, S, S, S, S, S, S, S, S};
    static constexpr std::array<int, 16> seatIndices{0, 0, 1, 0, 2, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0};
    static constexpr std::array<PlayerPosition, 16> teams{U, SN, EW, U, SN, U, U, U, EW, U, U, U, U, U, U, U};
};

} // namespace Belot::Engine::Players
