#pragma once

namespace Views::Screens
{

// Where the loading screen sends the user once it has decided: the nickname screen (never chosen
// in this game), the lobby, or a resumed game.
enum class LoadingState
{
    Nickname = 0,
    Lobby = 1,
    Gameplay = 2,
};

} // namespace Views::Screens
