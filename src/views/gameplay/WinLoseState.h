#pragma once

namespace Views::Gameplay
{

// A round seen from the user: which team took, and whether the takers made their contract.
enum class WinLoseState
{
    YouWon = 0,   // our team took and made it
    YouLost = 1,  // our team took and failed
    TheyWon = 2,  // they took and made it
    TheyLost = 3, // they took and failed
};

// Whether the state is the lost look (our contract failed): the banner turns red.
constexpr bool IsLostLook(WinLoseState state)
{
    return state == WinLoseState::YouLost;
}

} // namespace Views::Gameplay
