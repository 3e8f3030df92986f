/*
 * Keeps a card question usable after the game has moved on: the constructor copies the live
 * context together with the six objects it points at, then turns the copied pointers to its own
 * copies.
 */
#pragma once

#include "engine/cards/CardCollection.h"
#include "engine/game/Announce.h"
#include "engine/game/Bid.h"
#include "engine/game/PlayCardAction.h"
#include "engine/players/PlayerPlayCardContext.h"

#include <vector>

namespace BeloteBench
{

// A card question kept with everything it points at, so that it can be asked again later.
struct StoredQuestion
{
    explicit StoredQuestion(const Belot::Engine::Players::PlayerPlayCardContext& live)
        : context(live), hand(*live.MyCards), contract(*live.CurrentContract), bids(*live.Bids),
          announces(*live.Announces), trick(*live.CurrentTrickActions), round(*live.RoundActions)
    {
        // Until these lines run, the copied context still points at the caller's objects.
        context.MyCards = &hand;
        context.CurrentContract = &contract;
        context.Bids = &bids;
        context.Announces = &announces;
        context.CurrentTrickActions = &trick;
        context.RoundActions = &round;
    }
    // A memberwise copy would point into the source object's members and dangle once that object
    // is gone, so copying is off.
    StoredQuestion(const StoredQuestion&) = delete;
    StoredQuestion& operator=(const StoredQuestion&) = delete;

    Belot::Engine::Players::PlayerPlayCardContext context;
    Belot::Engine::Cards::CardCollection hand;
    Belot::Engine::Game::Bid contract;
    std::vector<Belot::Engine::Game::Bid> bids;
    std::vector<Belot::Engine::Game::Announce> announces;
    std::vector<Belot::Engine::Game::PlayCardAction> trick;
    std::vector<Belot::Engine::Game::PlayCardAction> round;
};

} // namespace BeloteBench
