/*
 * Plays eight tricks from four full hands with one bot acting for each seat in turn, then scores
 * the round. Every turn points the shared context at the acting seat's hand and legal cards, and
 * each card played is added to the action lists the context exposes, so the next seat decides on
 * an up-to-date table. Declarations gather in the same way during the first trick and are settled
 * before the second. Card points, tricks won and active declarations per team go to RoundOutcome
 * at the end.
 */
#include "ai/expert/BotPlayout.h"

#include "ai/expert/RoundOutcome.h"
#include "engine/cards/Card.h"
#include "engine/cards/CardExtensions.h"
#include "engine/players/PlayerPositionExtensions.h"

namespace Belot::AI::Expert
{

using Engine::Cards::Card;
using Engine::Cards::CardCollection;
using Engine::Cards::CardSuit;
using Engine::Cards::CardType;
using Engine::Players::PlayerPositionExtensions;

BotPlayout::BotPlayout()
{
    roundActions.reserve(32);
    trickActions.reserve(4);
    announces.reserve(16);
    found.reserve(8);
    // The context keeps pointers to these members, so they are wired once and Play only clears and
    // refills them. A copied object would still point at the lists of its source.
    context.Announces = &announces;
    context.CurrentTrickActions = &trickActions;
    context.RoundActions = &roundActions;
    context.Bids = &bids;
    context.CurrentContract = &contract;
}

int BotPlayout::Play(const std::array<std::uint32_t, 4>& dealt, int trump, int taker, int first,
                     const Card* turnedUp)
{
    const auto trumpSuit = static_cast<CardSuit>(trump);
    contract = Engine::Game::Bid(PlayerPositionExtensions::FromIndex(taker),
                                 Engine::Cards::CardExtensions::ToBidType(trumpSuit), turnedUp, true);
    context.FirstToPlayInTheRound = PlayerPositionExtensions::FromIndex(first);
    roundActions.clear();
    announces.clear();
    const std::uint32_t pair = CardCollection::BitOf(Card::GetCard(trumpSuit, CardType::Queen)) |
                               CardCollection::BitOf(Card::GetCard(trumpSuit, CardType::King));
    // Taken from the dealt cards, since the hands shrink as the round goes on and the pair could
    // no longer be recognised once one of it is played.
    std::array<bool, 4> belote{};
    for (std::size_t seat = 0; seat < 4; ++seat)
    {
        hands[seat] = CardCollection(dealt[seat]);
        belote[seat] = (dealt[seat] & pair) == pair;
    }

    std::array<int, 2> cardPoints{};
    std::array<bool, 2> hasTrick{};
    // The leader moves to the winner of each trick, while the context's first player stays the one
    // who opened the round; the settling of declarations needs the latter.
    int leader = first;
    for (int trick = 1; trick <= 8; ++trick)
    {
        trickActions.clear();
        if (trick == 2)
        {
            // Which declarations count can be decided only when all four seats have declared,
            // which is after the first trick.
            announcesService.UpdateActiveAnnouncesV2(announces, trumpSuit, context.FirstToPlayInTheRound);
        }
        context.CurrentTrickNumber = trick;
        std::uint32_t trickCards = 0;
        for (int turn = 0; turn < 4; ++turn)
        {
            const int seat = (leader + turn) & 3;
            const auto position = PlayerPositionExtensions::FromIndex(seat);
            auto& hand = hands[static_cast<std::size_t>(seat)];
            if (trick == 1)
            {
                // Looked up before the seat plays, while its hand is still complete.
                announcesService.GetAvailableAnnouncesV2(hand, found);
                for (auto& announce : found)
                {
                    announce.Player = position;
                    announces.push_back(announce);
                }
            }
            context.MyPosition = position;
            context.MyCards = &hand;
            context.AvailableCardsToPlay = validCards.GetValidCards(hand, contract.Type, trickActions);
            const Card* card = bot.PlayCard(context).Card;
            const std::uint32_t bit = CardCollection::BitOf(card);
            // A choice outside the legal cards is replaced by the first legal one, so the round
            // can go on by the rules.
            if ((context.AvailableCardsToPlay.Mask() & bit) == 0)
            {
                card = context.AvailableCardsToPlay.FirstOrDefault();
            }
            // True while the other card of the pair is still held. A seat that plays the trump
            // King with the Queen in hand announces; when the Queen follows later it does not.
            const bool firstOfPair = belote[static_cast<std::size_t>(seat)] && (pair & bit) != 0 &&
                                     (hand.Mask() & pair & ~bit) != 0;
            if (firstOfPair)
            {
                Engine::Game::Announce announce(Engine::Game::AnnounceType::Belot, card);
                announce.Player = position;
                announce.IsActive = true;
                announces.push_back(announce);
            }
            hand = CardCollection(hand.Mask() & ~CardCollection::BitOf(card));
            const Engine::Game::PlayCardAction action(card, firstOfPair, false, position, trick);
            roundActions.push_back(action);
            trickActions.push_back(action);
            trickCards |= CardCollection::BitOf(card);
        }
        leader = PlayerPositionExtensions::Index(winners.GetWinnerAction(contract, trickActions).Player);
        const auto team = static_cast<std::size_t>(leader & 1);
        // The eighth trick carries ten extra points for its winner.
        cardPoints[team] +=
            Engine::Cards::CardExtensions::GetValue(CardCollection(trickCards), contract.Type) +
            (trick == 8 ? 10 : 0);
        hasTrick[team] = true;
    }

    std::array<int, 2> declarations{};
    for (const auto& announce : announces)
    {
        // A declaration whose activity was never set counts as inactive and scores nothing.
        if (announce.IsActive.value_or(false))
        {
            declarations[static_cast<std::size_t>(PlayerPositionExtensions::Index(announce.Player) & 1)] +=
                announce.Value();
        }
    }
    return RoundOutcome::Difference(cardPoints, hasTrick, declarations, taker & 1);
}

} // namespace Belot::AI::Expert
