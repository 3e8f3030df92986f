/*
 * Hands the message to std::runtime_error, which returns it from what().
 */
#include "engine/game/BelotGameException.h"

namespace Belot::Engine::Game
{

BelotGameException::BelotGameException(const std::string& message) : std::runtime_error(message)
{
}

} // namespace Belot::Engine::Game
