#pragma once

namespace Network::Data
{

// The player service's own streams. Only TrumpPopupState is published: the trump-taking popups
// say on it whether they wait for the user's bid.
enum class PlayerEvents : int
{
    TrumpPopupState = 0,
    DealCards = 1,
};

} // namespace Network::Data
