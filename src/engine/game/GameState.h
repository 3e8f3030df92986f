#pragma once

#include <cstdint>

namespace Belot::Engine::Game
{

// Where a round stands: Bid once the first five cards are dealt, Unknown when the round's state is
// cleared. Trick exists only as a stored value; the engine never sets it.
enum class GameState : std::uint8_t
{
    Unknown = 0,
    Bid = 1,
    Trick = 2,
};

} // namespace Belot::Engine::Game
