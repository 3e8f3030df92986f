#pragma once

#include "engine/cards/CardCollection.h"
#include "engine/game/BidType.h"
#include "engine/game/PlayCardAction.h"

#include <span>

namespace Belot::Engine::GameMechanics
{

// Which cards of a hand may be played to the current trick. Stateless.
class ValidCardsService
{
public:
    // `currentTrickActions` holds the cards already played to this trick in playing order (0 to 3).
    // With trumps led a seat follows with a higher trump when it can; with a plain suit led it
    // follows suit, else trumps (over the best trump when it can) unless its partner holds the
    // trick; a seat with neither plays anything.
    Cards::CardCollection GetValidCards(const Cards::CardCollection& playerCards, Game::BidType contract,
                                        std::span<const Game::PlayCardAction> currentTrickActions) const;

private:
    static const Cards::Card* BiggestTrumpCard(std::span<const Game::PlayCardAction> currentTrickActions,
                                               Cards::CardSuit firstCardSuit, int trumpSuit);
};

} // namespace Belot::Engine::GameMechanics
