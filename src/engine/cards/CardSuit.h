#pragma once

#include <cstdint>

namespace Belot::Engine::Cards
{

// The four suits in card order; a suit's number is its place in the deck (Clubs first).
enum class CardSuit : std::uint8_t
{
    Club = 0,
    Diamond = 1,
    Heart = 2,
    Spade = 3,
};

} // namespace Belot::Engine::Cards
