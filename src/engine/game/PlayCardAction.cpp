/*
 * Builds a played card whose seat and trick number stay at their defaults.
 */
#include "engine/game/PlayCardAction.h"

namespace Belot::Engine::Game
{

PlayCardAction::PlayCardAction(const Cards::Card* card, bool announceBeloteIfAvailable)
    : Card(card), Belote(announceBeloteIfAvailable)
{
}

} // namespace Belot::Engine::Game
