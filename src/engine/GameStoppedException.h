#pragma once

#include <exception>

namespace Belot::Engine
{

// Thrown on the game thread when its host has asked the game to stop (during a think pause or
// while a seat waits). It is not a rules error: the game thread simply unwinds and raises nothing more.
class GameStoppedException : public std::exception
{
public:
    const char* what() const noexcept override { return "The game was stopped."; }
};

} // namespace Belot::Engine
