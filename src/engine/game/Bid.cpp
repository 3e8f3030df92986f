#include "engine/game/Bid.h"

#include "engine/game/BidTypeExtensions.h"
#include "engine/players/PlayerPositionExtensions.h"

namespace Belot::Engine::Game
{

Bid::Bid(Players::PlayerPosition player, BidType type, const Cards::Card* bidCard, bool takeCard)
    : Player(player), Type(type), BidCard(bidCard), TakeCard(takeCard)
{
}

std::string Bid::ToString() const
{
    return BidTypeExtensions::Name(Type) + " (" + Players::PlayerPositionExtensions::Name(Player) + ")";
}

} // namespace Belot::Engine::Game
