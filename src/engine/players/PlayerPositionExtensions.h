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
    static PlayerPosition Next(PlayerPosition position);

    // East 1, North 2, West 3; any other value, South included, 0.
    static int Index(PlayerPosition position);

    // The seat at a seat-list index (0..3).
    static PlayerPosition FromIndex(int index) { return AllSeats[static_cast<std::size_t>(index & 3)]; }

    // South and North are partners, and East and West; any other value, West included, gives East.
    static PlayerPosition GetTeammate(PlayerPosition position);

    // Whether two seats are partners or the same seat.
    static bool IsInSameTeamWith(PlayerPosition position, PlayerPosition other);

    // SouthNorthTeam for South and North, EastWestTeam for East and West, Unknown otherwise.
    static PlayerPosition GetTeam(PlayerPosition position);

    // The enumeration name ("South", "SouthNorthTeam", ...); another value gives its number.
    static std::string Name(PlayerPosition position);
};

} // namespace Belot::Engine::Players
