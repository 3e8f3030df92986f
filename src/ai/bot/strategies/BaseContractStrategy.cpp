/*
 * Chooses a card when others have already played to the trick, and supplies the helpers that the
 * lead rules use. The second, third and fourth seats all end in one routine, which builds a fresh
 * analysis, finds the winning card and then tries following, discarding and trumping in that
 * order. Each choice weighs the legal cards against the highest unseen card of a suit, taken from
 * the bot's own entry. No state is kept between calls.
 */
#include "ai/bot/strategies/BaseContractStrategy.h"

#include "ai/bot/PlayersCardAnalyser.h"
#include "engine/game/BidTypeExtensions.h"
#include "engine/players/PlayerPositionExtensions.h"

namespace Belot::AI::Bot::Strategies
{

using Engine::Cards::Card;
using Engine::Cards::CardCollection;
using Engine::Cards::CardSuit;
using Engine::Cards::CardType;
using Engine::Game::PlayCardAction;
using Engine::Players::PlayerPlayCardContext;
using Engine::Players::PlayerPosition;
using Engine::Players::PlayerPositionExtensions;

namespace
{

int TrumpOrderOf(const Card& card)
{
    return card.TrumpOrder;
}
int NoTrumpOrderOf(const Card& card)
{
    return card.NoTrumpOrder;
}

} // namespace

PlayCardAction BaseContractStrategy::PlaySecond(const PlayerPlayCardContext& context,
                                                const CardCollection& playedCards) const
{
    return GenericPlay(context, playedCards);
}

// The winning seat passed in is ignored, because GenericPlay works the winner out again from the
// trick itself.
PlayCardAction BaseContractStrategy::PlayThird(const PlayerPlayCardContext& context,
                                               const CardCollection& playedCards, PlayerPosition) const
{
    return GenericPlay(context, playedCards);
}

PlayCardAction BaseContractStrategy::PlayFourth(const PlayerPlayCardContext& context,
                                                const CardCollection& playedCards, PlayerPosition) const
{
    return GenericPlay(context, playedCards);
}

PlayCardAction BaseContractStrategy::GenericPlay(const PlayerPlayCardContext& context,
                                                 const CardCollection&) const
{
    // At least one card must be on the table, as the first action gives the led suit.
    const auto& trick = *context.CurrentTrickActions;
    const PlayersCardAnalyser analyser(context, trick.front().Player);
    // This refers into the local analyser, so it must not outlive this call.
    const auto& own = analyser.GetPlayerPredict(context.MyPosition);
    const auto& legal = context.AvailableCardsToPlay;

    if (legal.Count() == 1)
    {
        return Play(legal.FirstOrDefault());
    }

    const CardSuit trump = Engine::Game::BidTypeExtensions::ToCardSuit(context.CurrentContract->Type);
    const CardSuit ledSuit = trick.front().Card->Suit;
    // One ranking serves the whole following branch: trump order when trumps were led, plain order
    // otherwise.
    const auto ledRank = [trump, ledSuit](const Card& card)
    {
        return ledSuit == trump ? card.TrumpOrder : card.NoTrumpOrder;
    };
    const auto& winningAction = trickWinnerService.GetWinnerAction(*context.CurrentContract, trick);
    const Card& winningCard = *winningAction.Card;

    // Following suit.
    const auto following = legal.OfSuit(ledSuit);
    if (!following.IsEmpty())
    {
        // A winning card of another suit means that a trump has cut the lead. No card of the led
        // suit can win any more, so the lowest one goes.
        if (winningCard.Suit != ledSuit)
        {
            return Play(following.Lowest(ledRank));
        }
        const Card& master = *MasterOf(own, ledSuit);
        // With the King winning and the Ten the highest unseen card, a hand of Ace and Queen plays
        // the Ace, which neither can beat. When no card of the suit is unseen the master is the
        // Seven, so only the winning card sets the limit.
        const auto overBoth = following.Where(
            [&](const Card& card)
            { return ledRank(card) >= ledRank(winningCard) && ledRank(card) >= ledRank(master); });
        if (!overBoth.IsEmpty())
        {
            return Play(overBoth.Highest(ledRank));
        }
        // These beat the table but may still fall to an unseen card, so the cheapest is enough.
        // With the King winning and the Ace unseen, a Ten is played from Ten and Queen.
        const auto overTrick =
            following.Where([&](const Card& card) { return ledRank(card) >= ledRank(winningCard); });
        if (!overTrick.IsEmpty())
        {
            return Play(overTrick.Lowest(ledRank));
        }
        return Play(following.Lowest(ledRank));
    }

    // Discarding: keep the Aces, give points to a winning partner and nothing to an opponent.
    const auto plain = CardCollection(legal.Mask() & ~CardCollection::SuitMask(trump));
    // If both plain cards and trumps are legal, the choice ends here, so a trump is played below
    // only when nothing else is legal.
    if (!plain.IsEmpty())
    {
        // Aces stay in the hand unless the legal plain cards are all Aces. From Ace, Ten and
        // Eight, a winning partner gets the Ten and a winning opponent the Eight.
        const auto notAces = plain.Where([](const Card& card) { return card.Type != CardType::Ace; });
        const auto& choice = notAces.IsEmpty() ? plain : notAces;
        if (winningAction.Player == PlayerPositionExtensions::GetTeammate(context.MyPosition))
        {
            return Play(choice.Highest(NoTrumpOrderOf));
        }
        return Play(choice.Lowest(NoTrumpOrderOf));
    }

    // Trumping: every legal card is a trump.
    const Card& master = *MasterOf(own, trump);
    // The test looks for a trump that no unseen one beats, but the card played is the lowest legal
    // one. Holding the Jack and the Eight, the bot plays the Eight and keeps the Jack.
    if (legal.Any([&master](const Card& card) { return card.TrumpOrder >= master.TrumpOrder; }))
    {
        return Play(legal.Lowest(TrumpOrderOf));
    }
    return Play(legal.Highest(TrumpOrderOf));
}

PlayCardAction BaseContractStrategy::Play(const Card* card)
{
    return PlayCardAction(card, true);
}

const Card* BaseContractStrategy::MasterOf(const PredictableSuitInfo& own, CardSuit suit)
{
    const auto* type = own.MaxCards.Find(suit);
    return Card::GetCard(suit, type != nullptr ? *type : CardType::Seven);
}

const Card* BaseContractStrategy::LowestCardOverall(const CardCollection& cards, CardSuit trump)
{
    // A suit has eight ranks, so adding 8 lifts even the Seven of trumps above a plain Ace.
    return cards.Lowest([trump](const Card& card)
                        { return card.Suit == trump ? card.TrumpOrder + 8 : card.NoTrumpOrder; });
}

const Card* BaseContractStrategy::PlayMasters(const PredictableSuitInfo& own,
                                              const CardCollection& legalCards, CardSuit trump)
{
    // Suits are tried in the order of the entries. A suit with no unseen card has no entry and is
    // passed over here.
    for (const auto& entry : own.MaxCards)
    {
        if (entry.Suit == trump)
        {
            continue;
        }
        const Card& master = *Card::GetCard(entry.Suit, entry.Value);
        const auto masters =
            legalCards.OfSuit(entry.Suit)
                .Where([&master](const Card& card) { return card.NoTrumpOrder >= master.NoTrumpOrder; });
        if (!masters.IsEmpty())
        {
            // Each card left here outranks all unseen cards of its suit, so only a trump could
            // beat it, whichever one is taken.
            return masters.FirstOrDefault();
        }
    }
    // Null tells the caller to go on to its next lead rule.
    return nullptr;
}

} // namespace Belot::AI::Bot::Strategies
