/*
 * Words a bid from its type and seat alone; BidCard and TakeCard don't appear in the text.
 */
#include "engine/game/Bid.h"

#include "engine/game/BidTypeExtensions.h"
#include "engine/players/PlayerPositionExtensions.h"

namespace Belot::Engine::Game
{

std::string Bid::ToString() const
{
    return BidTypeExtensions::Name(Type) + " (" + Players::PlayerPositionExtensions::Name(Player) + ")";
}

} // namespace Belot::Engine::Game
