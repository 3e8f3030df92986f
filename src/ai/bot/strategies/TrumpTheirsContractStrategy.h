#pragma once

#include "ai/bot/strategies/BaseContractStrategy.h"

namespace Belot::AI::Bot::Strategies
{

// Card play when the opponents hold the contract. The lead cashes the bot's masters and, once no
// other seat holds a trump, the side cards that nothing unplayed can beat.
class TrumpTheirsContractStrategy : public BaseContractStrategy
{
public:
    // The lead, first rule that gives a card: a master outside trumps; an established side card
    // when every trump is played or in the bot's hand; the weakest card.
    Engine::Game::PlayCardAction PlayFirst(const Engine::Players::PlayerPlayCardContext& context,
                                           const Engine::Cards::CardCollection& playedCards) const override;
};

} // namespace Belot::AI::Bot::Strategies
