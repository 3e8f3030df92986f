#pragma once

#include "engine/game/BidType.h"
#include "engine/players/BasePlayerContext.h"

namespace Belot::Engine::Players
{

// A question for a bid.
struct PlayerGetBidContext : BasePlayerContext
{
    // The bids the seat may make, as flags; Pass is always allowed.
    Game::BidType AvailableBids = Game::BidType::Pass;
};

} // namespace Belot::Engine::Players
