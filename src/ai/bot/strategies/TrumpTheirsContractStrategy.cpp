#include "ai/bot/strategies/TrumpTheirsContractStrategy.h"

#include "ai/bot/PlayersCardAnalyser.h"
#include "engine/game/BidTypeExtensions.h"

namespace Belot::AI::Bot::Strategies
{

using Engine::Cards::Card;
using Engine::Cards::CardCollection;
using Engine::Cards::CardSuit;
using Engine::Game::PlayCardAction;
using Engine::Players::PlayerPlayCardContext;

PlayCardAction TrumpTheirsContractStrategy::PlayFirst(const PlayerPlayCardContext& context,
                                                      const CardCollection& playedCards) const
{
    const PlayersCardAnalyser analyser(context, std::nullopt);
    const auto& own = analyser.GetPlayerPredict(context.MyPosition);
    const auto& legal = context.AvailableCardsToPlay;
    const CardSuit trump = Engine::Game::BidTypeExtensions::ToCardSuit(context.CurrentContract->Type);

    // 1. A master outside trumps.
    if (const Card* master = PlayMasters(own, legal, trump))
    {
        return Play(master);
    }

    // 2. With every trump played or in the bot's hand, a side card above which every card of its
    // suit has been played cannot be beaten.
    const int trumpsAccounted = playedCards.OfSuit(trump).Count() + context.MyCards->OfSuit(trump).Count();
    if (trumpsAccounted == 8)
    {
        for (const Card* card : legal)
        {
            if (card->Suit == trump)
            {
                continue;
            }
            const auto higher =
                CardCollection(CardCollection::SuitMask(card->Suit))
                    .Where([card](const Card& other) { return other.NoTrumpOrder > card->NoTrumpOrder; });
            if ((higher.Mask() & ~playedCards.Mask()) == 0)
            {
                return Play(card);
            }
        }
    }

    // 3. The weakest card.
    return Play(LowestCardOverall(legal, trump));
}

} // namespace Belot::AI::Bot::Strategies
