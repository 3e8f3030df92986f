#pragma once

#include <cstdint>

namespace Views::Gameplay
{

// A seat as the interface numbers it, unlike the engine's flag values. Message bodies never carry
// it; they carry the engine's seat.
enum class PlayerPosition : std::int32_t
{
    North = 0,
    East = 1,
    South = 2,
    West = 3,
};

} // namespace Views::Gameplay
