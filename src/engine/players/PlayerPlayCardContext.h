#pragma once

#include "engine/cards/CardCollection.h"
#include "engine/game/Announce.h"
#include "engine/game/PlayCardAction.h"
#include "engine/players/BasePlayerContext.h"

#include <vector>

namespace Belot::Engine::Players
{

// A question for a card.
struct PlayerPlayCardContext : BasePlayerContext
{
    // The round's declarations (live).
    const std::vector<Game::Announce>* Announces = nullptr;
    // The cards already played to this trick, in playing order (live).
    const std::vector<Game::PlayCardAction>* CurrentTrickActions = nullptr;
    // Every card played in the round so far, in playing order (live).
    const std::vector<Game::PlayCardAction>* RoundActions = nullptr;
    // The legal cards of the hand.
    Cards::CardCollection AvailableCardsToPlay;
    // 1..8.
    int CurrentTrickNumber = 0;
};

} // namespace Belot::Engine::Players
