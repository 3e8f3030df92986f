/*
 * Answers team and naming questions about seats; values that are not a single seat are accepted
 * too, and each function settles them in its own way.
 */
#include "engine/players/PlayerPositionExtensions.h"

namespace Belot::Engine::Players
{

PlayerPosition PlayerPositionExtensions::GetTeammate(PlayerPosition position)
{
    switch (position)
    {
    case PlayerPosition::South:
        return PlayerPosition::North;
    case PlayerPosition::North:
        return PlayerPosition::South;
    case PlayerPosition::East:
        return PlayerPosition::West;
    // Unknown and the team values land here with West, so an answer of East does not prove the
    // input was a seat.
    default:
        return PlayerPosition::East;
    }
}

bool PlayerPositionExtensions::IsInSameTeamWith(PlayerPosition position, PlayerPosition other)
{
    // Equal values match before any team lookup, so Unknown matches Unknown.
    if (position == other)
    {
        return true;
    }
    const auto team = GetTeam(position);
    // Non-seats have team Unknown; without the first test, Unknown and SouthNorthTeam would count
    // as partners.
    return team != PlayerPosition::Unknown && team == GetTeam(other);
}

std::string PlayerPositionExtensions::Name(PlayerPosition position)
{
    switch (position)
    {
    case PlayerPosition::Unknown:
        return "Unknown";
    case PlayerPosition::South:
        return "South";
    case PlayerPosition::East:
        return "East";
    case PlayerPosition::North:
        return "North";
    case PlayerPosition::West:
        return "West";
    case PlayerPosition::SouthNorthTeam:
        return "SouthNorthTeam";
    case PlayerPosition::EastWestTeam:
        return "EastWestTeam";
    }
    // Reached by values without an enumerator: 3 gives "3".
    return std::to_string(static_cast<int>(position));
}

} // namespace Belot::Engine::Players
