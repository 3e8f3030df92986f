#pragma once

#include "ai/bot/strategies/BaseContractStrategy.h"

namespace Belot::AI::Bot::Strategies
{

// Card play when the bot's team holds the contract. The lead draws trumps while an opponent may
// still hold some, then plays the suits the opponents lack, the bot's masters, and the suit most
// played so far.
class TrumpOursContractStrategy : public BaseContractStrategy
{
public:
    // The lead, first rule that gives a card: draw trumps; a suit both opponents lack; a suit the
    // next opponent lacks; a master; the longest played suit; the weakest card.
    Engine::Game::PlayCardAction PlayFirst(const Engine::Players::PlayerPlayCardContext& context,
                                           const Engine::Cards::CardCollection& playedCards) const override;
};

} // namespace Belot::AI::Bot::Strategies
