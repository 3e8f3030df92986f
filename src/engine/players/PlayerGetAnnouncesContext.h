#pragma once

#include "engine/game/Announce.h"
#include "engine/game/PlayCardAction.h"
#include "engine/players/BasePlayerContext.h"

#include <vector>

namespace Belot::Engine::Players
{

// Shows a seat its declarations, in the first trick when it holds some and in the second when
// its team's declarations count.
struct PlayerGetAnnouncesContext : BasePlayerContext
{
    // The round's declarations so far (live).
    const std::vector<Game::Announce>* Announces = nullptr;
    // The cards played to the current trick so far (live).
    const std::vector<Game::PlayCardAction>* CurrentTrickActions = nullptr;
    // What this seat is shown (a copy the context owns).
    std::vector<Game::Announce> AvailableAnnounces;
    int TrickNumber = 0;
};

} // namespace Belot::Engine::Players
