#pragma once

#include "views/framework/ControllerServices.h"

namespace Services
{
class RoomService;
}

namespace Views::Gameplay
{
class GameplayPopupsManager;

// What the controllers of one gameplay table work with: the application's services and the
// table's own, which live and die with the table (its room state and its popup manager), so
// nothing of one game leaks into the next.
struct TableServices
{
    const ControllerServices& App;
    Services::RoomService& Room;
    GameplayPopupsManager& Popups;
};

} // namespace Views::Gameplay
