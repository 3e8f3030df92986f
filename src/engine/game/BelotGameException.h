#pragma once

#include <stdexcept>
#include <string>

namespace Belot::Engine::Game
{

// The engine's error: an illegal bid or card from a seat, an unknown declaration, a stored round
// that cannot be resumed. Nothing in the engine catches it; it ends the game where it stood.
class BelotGameException : public std::runtime_error
{
public:
    explicit BelotGameException(const std::string& message);
};

} // namespace Belot::Engine::Game
