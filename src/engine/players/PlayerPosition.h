#pragma once

#include <cstdint>

namespace Belot::Engine::Players
{

// The four seats and the two teams as flag-like values: a team is the OR of its two seats. South is
// the human seat; South plays with North, East with West. Turn order is South, East, North, West.
enum class PlayerPosition : std::uint8_t
{
    Unknown = 0,
    South = 1,
    East = 2,
    North = 4,
    West = 8,
    SouthNorthTeam = 5,
    EastWestTeam = 10,
};

} // namespace Belot::Engine::Players
