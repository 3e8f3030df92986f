#pragma once

#include "engine/game/BidType.h"

namespace Belot::Engine::Players
{

// A seat's answer to a bidding question: Pass or one suit, and whether it asks to take the
// turned-up card (only read in the second bidding turn).
struct BidDecision
{
    Game::BidType Type = Game::BidType::Pass;
    bool TakeCard = false;

    bool operator==(const BidDecision& other) const = default;
};

} // namespace Belot::Engine::Players
