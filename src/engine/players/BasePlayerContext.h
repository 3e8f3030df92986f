#pragma once

#include "engine/cards/CardCollection.h"
#include "engine/game/Bid.h"
#include "engine/players/PlayerPosition.h"

#include <vector>

namespace Belot::Engine::Players
{

// What every question to a seat carries. One context object serves a whole bidding or a whole
// round of trick play and is handed to each seat in turn with MyPosition, MyCards and the
// per-question fields overwritten. The pointers lead to the engine's live objects, which go on
// changing after the call: a seat that wants to keep anything copies it during the call.
struct BasePlayerContext
{
    int RoundNumber = 0;
    // The seat that bids first and leads the first trick.
    PlayerPosition FirstToPlayInTheRound = PlayerPosition::Unknown;
    // The seat being asked or told.
    PlayerPosition MyPosition = PlayerPosition::Unknown;
    // Game totals before this round.
    int SouthNorthPoints = 0;
    int EastWestPoints = 0;
    // The seat's live hand.
    const Cards::CardCollection* MyCards = nullptr;
    // The round's bids so far.
    const std::vector<Game::Bid>* Bids = nullptr;
    // The contract; during the bidding the contract so far (Pass until someone takes).
    const Game::Bid* CurrentContract = nullptr;
    // In the bidding: the first bidding turn. The other contexts leave it false.
    bool FirstTrick = false;
};

} // namespace Belot::Engine::Players
