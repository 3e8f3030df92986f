#include "engine/players/PlayerPositionExtensions.h"

namespace Belot::Engine::Players
{

PlayerPosition PlayerPositionExtensions::Next(PlayerPosition position)
{
    switch (position)
    {
    case PlayerPosition::South:
        return PlayerPosition::East;
    case PlayerPosition::East:
        return PlayerPosition::North;
    case PlayerPosition::North:
        return PlayerPosition::West;
    default:
        return PlayerPosition::South;
    }
}

int PlayerPositionExtensions::Index(PlayerPosition position)
{
    switch (position)
    {
    case PlayerPosition::East:
        return 1;
    case PlayerPosition::North:
        return 2;
    case PlayerPosition::West:
        return 3;
    default:
        return 0;
    }
}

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
    default:
        return PlayerPosition::East;
    }
}

bool PlayerPositionExtensions::IsInSameTeamWith(PlayerPosition position, PlayerPosition other)
{
    if (position == other)
    {
        return true;
    }
    const auto team = GetTeam(position);
    return team != PlayerPosition::Unknown && team == GetTeam(other);
}

PlayerPosition PlayerPositionExtensions::GetTeam(PlayerPosition position)
{
    switch (position)
    {
    case PlayerPosition::South:
    case PlayerPosition::North:
        return PlayerPosition::SouthNorthTeam;
    case PlayerPosition::East:
    case PlayerPosition::West:
        return PlayerPosition::EastWestTeam;
    default:
        return PlayerPosition::Unknown;
    }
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
    return std::to_string(static_cast<int>(position));
}

} // namespace Belot::Engine::Players
