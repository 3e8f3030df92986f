#pragma once

#include "engine/cards/CardCollection.h"
#include "engine/players/PlayerPosition.h"

namespace Belot::Engine::Players
{

// Tells the South seat one seat's hand after a deal.
struct CardDistributionContext
{
    CardDistributionContext() = default;
    CardDistributionContext(PlayerPosition firstPlayer, PlayerPosition myPosition,
                            const Cards::CardCollection* myCards)
        : FirstToPlayInTheRound(firstPlayer), MyPosition(myPosition), MyCards(myCards)
    {
    }

    PlayerPosition FirstToPlayInTheRound = PlayerPosition::Unknown;
    PlayerPosition MyPosition = PlayerPosition::Unknown;
    // The live hand of the seat named by MyPosition.
    const Cards::CardCollection* MyCards = nullptr;
};

} // namespace Belot::Engine::Players
