#pragma once

#include "engine/players/PlayerPosition.h"

#include <bit>
#include <cstdint>

namespace Views::Gameplay
{

// The table numbers its seats by the engine seat's flag bit: South 0, East 1, North 2, West 3, in
// the order of play. An unknown seat is -1.
inline int SeatIndexOf(Belot::Engine::Players::PlayerPosition position)
{
    const auto value = static_cast<std::uint8_t>(position);
    if (value == 0 || !std::has_single_bit(value))
    {
        return -1;
    }
    return std::countr_zero(value);
}

// The seat that plays just before and just after a seat.
inline int SeatBefore(int seat)
{
    return (seat + 3) % 4;
}
inline int SeatAfter(int seat)
{
    return (seat + 1) % 4;
}

// A suit bid's engine value (1, 2, 4, 8) as its suit (0..3).
inline int SuitOfBid(int bidValue)
{
    return std::countr_zero(static_cast<unsigned>(bidValue));
}

} // namespace Views::Gameplay
