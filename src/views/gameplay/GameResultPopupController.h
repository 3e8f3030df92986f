#pragma once

#include "services/RoomService.h"

#include <string>

namespace Localization
{
class LocalizationController;
}

namespace Network
{
class INetworkService;
}

namespace Services
{
class PlayerService;
class SoundManager;
} // namespace Services

namespace Views
{
class ScreenManager;
}

namespace Views::Gameplay
{

class GameplayPopupsManager;
struct TableServices;

// The end of a game: the final totals, and the choice between another game at the same table
// and the lobby.
class GameResultPopupController
{
public:
    explicit GameResultPopupController(const TableServices& services);

    void Initialize() {}

    // The table's game result; plays the losing sound unless our total is above theirs.
    const Services::RoomService::GameEndResult& GetGameResults() const;
    std::string GetLocalizedText(const std::string& key) const;
    void PlaySwipeSound();
    // One more game won by the user's team, in the profile.
    void AddWonCount();

    // Another game with the same target and declarations: the server answers with a new table.
    void ReplayGame();
    // Back to the lobby; the finished game's engine has stopped already, nothing is sent.
    void LeaveGame();

private:
    Network::INetworkService& _network;
    Services::RoomService& _room;
    Services::PlayerService& _player;
    ScreenManager& _screens;
    GameplayPopupsManager& _popups;
    Services::SoundManager& _sound;
    Localization::LocalizationController& _localization;
};

} // namespace Views::Gameplay
