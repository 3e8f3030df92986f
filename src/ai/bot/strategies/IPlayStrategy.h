#pragma once

#include "engine/cards/CardCollection.h"
#include "engine/game/PlayCardAction.h"
#include "engine/players/PlayerPlayCardContext.h"
#include "engine/players/PlayerPosition.h"

namespace Belot::AI::Bot::Strategies
{

// How the computer player chooses a card, by its place in the trick. `playedCards` holds the
// cards of the round's completed tricks; `trickWinner` is the seat winning the trick so far.
// Every action returned holds one of context.AvailableCardsToPlay and asks for belote.
class IPlayStrategy
{
public:
    virtual ~IPlayStrategy() = default;

    virtual Engine::Game::PlayCardAction
    PlayFirst(const Engine::Players::PlayerPlayCardContext& context,
              const Engine::Cards::CardCollection& playedCards) const = 0;
    virtual Engine::Game::PlayCardAction
    PlaySecond(const Engine::Players::PlayerPlayCardContext& context,
               const Engine::Cards::CardCollection& playedCards) const = 0;
    virtual Engine::Game::PlayCardAction PlayThird(const Engine::Players::PlayerPlayCardContext& context,
                                                   const Engine::Cards::CardCollection& playedCards,
                                                   Engine::Players::PlayerPosition trickWinner) const = 0;
    virtual Engine::Game::PlayCardAction PlayFourth(const Engine::Players::PlayerPlayCardContext& context,
                                                    const Engine::Cards::CardCollection& playedCards,
                                                    Engine::Players::PlayerPosition trickWinner) const = 0;
};

} // namespace Belot::AI::Bot::Strategies
