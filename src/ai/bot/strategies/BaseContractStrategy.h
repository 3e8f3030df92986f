#pragma once

#include "ai/bot/PredictableSuitInfo.h"
#include "ai/bot/strategies/IPlayStrategy.h"
#include "engine/cards/Card.h"
#include "engine/cards/CardCollection.h"
#include "engine/cards/CardSuit.h"
#include "engine/mechanics/TrickWinnerService.h"

namespace Belot::AI::Bot::Strategies
{

// What both trump-contract strategies share: the choice of a card when the bot is not the first to
// play in the trick (follow, discard or trump), which depends only on the cards on the table, the
// bot's legal cards and the highest unseen card of each suit. Only the lead differs between the
// strategies.
class BaseContractStrategy : public IPlayStrategy
{
public:
    BaseContractStrategy() = default;

    // Second, third and fourth seat: GenericPlay, whoever holds the contract and whoever wins.
    Engine::Game::PlayCardAction PlaySecond(const Engine::Players::PlayerPlayCardContext& context,
                                            const Engine::Cards::CardCollection& playedCards) const override;
    Engine::Game::PlayCardAction PlayThird(const Engine::Players::PlayerPlayCardContext& context,
                                           const Engine::Cards::CardCollection& playedCards,
                                           Engine::Players::PlayerPosition trickWinner) const override;
    Engine::Game::PlayCardAction PlayFourth(const Engine::Players::PlayerPlayCardContext& context,
                                            const Engine::Cards::CardCollection& playedCards,
                                            Engine::Players::PlayerPosition trickWinner) const override;

    // The card when at least one card is on the table: the only legal card; else follow suit
    // (cheaply under a trump, with a master that beats the trick, else just over the trick, else
    // low); else discard (high under a winning partner, low under an opponent, keeping Aces); else
    // trump (low when a trump beats every unseen one, else high). `playedCards` takes no part.
    Engine::Game::PlayCardAction GenericPlay(const Engine::Players::PlayerPlayCardContext& context,
                                             const Engine::Cards::CardCollection& playedCards) const;

protected:
    // An action for a chosen card, always asking for belote.
    static Engine::Game::PlayCardAction Play(const Engine::Cards::Card* card);

    // The highest unseen card of a suit by the bot's own masters, or the Seven of the suit when no
    // card of it is unseen (so that every card of the suit ranks at least as high).
    static const Engine::Cards::Card* MasterOf(const PredictableSuitInfo& own, Engine::Cards::CardSuit suit);

    // The weakest card of a set, every plain card before every trump; null for an empty set.
    static const Engine::Cards::Card* LowestCardOverall(const Engine::Cards::CardCollection& cards,
                                                        Engine::Cards::CardSuit trump);

    // The bot's masters outside trumps: for each suit in suit order that has a master, the first
    // legal card (in card order) that ranks at least as high as it; null when none does.
    static const Engine::Cards::Card* PlayMasters(const PredictableSuitInfo& own,
                                                  const Engine::Cards::CardCollection& legalCards,
                                                  Engine::Cards::CardSuit trump);

    Engine::GameMechanics::TrickWinnerService trickWinnerService;
};

} // namespace Belot::AI::Bot::Strategies
