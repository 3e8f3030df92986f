#pragma once

#include "engine/cards/Card.h"
#include "engine/players/PlayerPosition.h"

namespace Belot::Engine::Game
{

// A card played to a trick. The seat that answers fills in the card (and usually its seat and the
// trick); the trick loop fills in the seat and trick number again and decides the belote flags.
struct PlayCardAction
{
    PlayCardAction() = default;
    PlayCardAction(const Cards::Card* card, bool announceBeloteIfAvailable)
        : Card(card), Belote(announceBeloteIfAvailable)
    {
    }
    // A card as the trick loop records it, every field at once.
    PlayCardAction(const Cards::Card* card, bool belote, bool reBelote, Players::PlayerPosition player,
                   int trickNumber)
        : Card(card), Belote(belote), ReBelote(reBelote), Player(player), TrickNumber(trickNumber)
    {
    }

    bool operator==(const PlayCardAction& other) const = default;

    const Cards::Card* Card = nullptr;
    bool Belote = false;
    bool ReBelote = false;
    Players::PlayerPosition Player = Players::PlayerPosition::Unknown;
    // 1..8.
    int TrickNumber = 0;
};

} // namespace Belot::Engine::Game
