#pragma once

#include <cstdint>

namespace Belot::Engine
{

// How strongly the three computer seats of a table play: the standard computer player, or the
// Expert, which searches the deals it cannot see.
enum class ComputerLevel : std::uint8_t
{
    Standard = 0,
    Expert = 1,
};

} // namespace Belot::Engine
