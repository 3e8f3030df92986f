/*
 * Chooses bids and cards for a computer seat and passes the engine's notices on as events. For a
 * bid it scores the hand in each suit still allowed and keeps the best score that reaches
 * BidThreshold. For a card it picks one of two strategies by which team holds the contract, then
 * the strategy's method by how many cards already lie in the trick. The methods that answer the
 * engine raise their event first, so a subscriber sees the context before the decision is made.
 */
#include "ai/bot/BeloteBot.h"

#include "ai/bot/strategies/TrumpOursContractStrategy.h"
#include "ai/bot/strategies/TrumpTheirsContractStrategy.h"
#include "engine/cards/Card.h"
#include "engine/cards/CardExtensions.h"
#include "engine/game/BidTypeExtensions.h"
#include "engine/players/PlayerPositionExtensions.h"

namespace Belot::AI::Bot
{

using Engine::Cards::Card;
using Engine::Cards::CardCollection;
using Engine::Cards::CardExtensions;
using Engine::Cards::CardSuit;
using Engine::Cards::CardType;
using Engine::Game::BidType;
using Engine::Game::BidTypeExtensions;
using Engine::Game::PlayCardAction;
using Engine::Players::PlayerPositionExtensions;

BeloteBot::BeloteBot()
    : BeloteBot(std::make_unique<Strategies::TrumpOursContractStrategy>(),
                std::make_unique<Strategies::TrumpTheirsContractStrategy>())
{
}

// The bot takes ownership of both strategies. PlayCard dereferences the chosen one without a test,
// so neither may be null.
BeloteBot::BeloteBot(std::unique_ptr<Strategies::IPlayStrategy> oursStrategy,
                     std::unique_ptr<Strategies::IPlayStrategy> theirsStrategy)
    : trumpOursContractStrategy(std::move(oursStrategy)),
      trumpTheirsContractStrategy(std::move(theirsStrategy))
{
}

Engine::Players::BidDecision BeloteBot::GetBid(const Engine::Players::PlayerGetBidContext& context)
{
    if (InfoChangedInGetBid.HasSubscribers())
    {
        InfoChangedInGetBid.Raise(this, context);
    }

    // The hand with the turned-up card, which the taker would receive.
    const CardCollection& hand = *context.MyCards;
    // A copy, so that the turned-up card never enters the real hand. Without a contract the copy
    // equals the hand, both declaration sums below agree, and the card is not asked for.
    CardCollection cards = hand;
    if (context.CurrentContract != nullptr)
    {
        cards.Add(context.CurrentContract->BidCard);
    }
    const int announcePoints = AnnouncePoints(validAnnouncesService.GetAvailableAnnouncesV2(cards));
    const int handPoints = AnnouncePoints(validAnnouncesService.GetAvailableAnnouncesV2(hand));

    BidType bid = BidType::Pass;
    int bestPoints = 0;
    // The test for Pass lets in the first suit that reaches the threshold. With scores of 39, 45,
    // 45 and 52 in suit order, the first is dropped, the second sets the bid, the third leaves it
    // and the fourth replaces it.
    for (const CardSuit suit : Card::AllSuits)
    {
        const BidType suitBid = CardExtensions::ToBidType(suit);
        if (!BidTypeExtensions::HasFlag(context.AvailableBids, suitBid))
        {
            continue;
        }
        const int points = CalculateTrumpBidPoints(cards, suit, announcePoints);
        // Strictly more, so that an earlier suit keeps a tie.
        if (points >= BidThreshold && (bid == BidType::Pass || points > bestPoints))
        {
            bid = suitBid;
            bestPoints = points;
        }
    }

    // In the second turn the bot asks for the turned-up card when it adds declaration points.
    const bool takeCard = handPoints < announcePoints && !context.FirstTrick;
    // The two answers are independent: the bot may pass and still ask for the card.
    return {bid, takeCard};
}

// Each card is scored by what it is and by what is held with it, so a combination is worth more
// than its parts. Jack, nine and ace of trumps give 20 + 25 + 31 = 76; a side ace with its ten
// adds 13 + 12, for 101 in all. The seven, eight and king of trumps add nothing by themselves,
// though the king and eight can raise other cards.
int BeloteBot::CalculateTrumpBidPoints(const CardCollection& cards, CardSuit trumpSuit, int announcePoints)
{
    const auto holds = [&cards](CardSuit suit, CardType type)
    {
        return cards.Contains(Card::GetCard(suit, type));
    };
    const bool trumpJack = holds(trumpSuit, CardType::Jack);
    const bool trumpNine = holds(trumpSuit, CardType::Nine);

    // Integer division, so 50 declaration points count as 25 and an odd sum loses its half.
    int points = announcePoints / 2;
    // Added once for the length of the suit, not for each trump; a sixth trump changes nothing
    // here.
    if (cards.OfSuit(trumpSuit).Count() >= 5)
    {
        points += 10;
    }
    for (const Card* card : cards)
    {
        if (card->Suit == trumpSuit)
        {
            switch (card->Type)
            {
            case CardType::Jack:
                points += 20;
                break;
            case CardType::Nine:
                points += trumpJack ? 25 : 15;
                break;
            case CardType::Ace:
                // 31 with both the jack and the nine, 21 with just one of them, 11 with neither.
                points += trumpJack && trumpNine ? 31 : trumpJack || trumpNine ? 21 : 11;
                break;
            case CardType::Ten:
                points += 10;
                break;
            case CardType::Queen:
                // The king and queen pair is counted on the queen alone, so its 20 points enter
                // once. The king falls to the default case.
                points += holds(trumpSuit, CardType::King) ? 20 : 0;
                break;
            default:
                break;
            }
            // Without this a trump would be scored a second time as a side card below.
            continue;
        }
        switch (card->Type)
        {
        case CardType::Ace:
            points += 13;
            break;
        case CardType::Ten:
            // The count includes the ten itself, so 2 means one other card guards it. A bare ten
            // is worth nothing, and one with its ace is worth 12.
            points += holds(card->Suit, CardType::Ace) ? 12 : cards.OfSuit(card->Suit).Count() >= 2 ? 10 : 0;
            break;
        case CardType::King:
            // A side king counts only behind its own ace and ten, and only with the jack, ace and
            // eight of trumps in the same hand.
            if (holds(card->Suit, CardType::Ace) && holds(card->Suit, CardType::Ten) && trumpJack &&
                holds(trumpSuit, CardType::Eight) && holds(trumpSuit, CardType::Ace))
            {
                points += 15;
            }
            break;
        default:
            break;
        }
    }
    return points;
}

PlayCardAction BeloteBot::PlayCard(const Engine::Players::PlayerPlayCardContext& context)
{
    if (InfoChangedInPlayCard.HasSubscribers())
    {
        InfoChangedInPlayCard.Raise(this, context);
    }

    // The cards of the finished tricks.
    CardCollection playedCards;
    // Cards of the trick in progress are left out; a strategy finds those in the context's current
    // trick.
    for (const auto& action : *context.RoundActions)
    {
        if (action.TrickNumber < context.CurrentTrickNumber)
        {
            playedCards.Add(action.Card);
        }
    }

    const bool ourContract =
        PlayerPositionExtensions::IsInSameTeamWith(context.CurrentContract->Player, context.MyPosition);
    const auto& strategy = ourContract ? *trumpOursContractStrategy : *trumpTheirsContractStrategy;
    const auto& trick = *context.CurrentTrickActions;

    PlayCardAction action;
    // The size is the number of cards played before the bot's turn, so 0 means that it leads and
    // the default case is the fourth seat. The current winner is worked out only for the last two
    // seats, since a single card on the table is winning by itself.
    switch (trick.size())
    {
    case 0:
        action = strategy.PlayFirst(context, playedCards);
        break;
    case 1:
        action = strategy.PlaySecond(context, playedCards);
        break;
    case 2:
        action = strategy.PlayThird(context, playedCards,
                                    trickWinnerService.GetWinner(*context.CurrentContract, trick));
        break;
    default:
        action = strategy.PlayFourth(context, playedCards,
                                     trickWinnerService.GetWinner(*context.CurrentContract, trick));
        break;
    }
    // Set here for every branch, so whatever a strategy left in these two fields is overwritten.
    action.Player = context.MyPosition;
    action.TrickNumber = context.CurrentTrickNumber;
    return action;
}

std::vector<Engine::Game::Announce>
BeloteBot::GetAnnounces(const Engine::Players::PlayerGetAnnouncesContext& context)
{
    if (InfoChangedInGetAnnounces.HasSubscribers())
    {
        InfoChangedInGetAnnounces.Raise(this, context);
    }
    return context.AvailableAnnounces;
}

// This notice and those below pass the bot as sender, so a handler shared by several bots can tell
// which one was notified.
void BeloteBot::OnCardDistribution(const Engine::Players::CardDistributionContext& context)
{
    if (InCardDistribution.HasSubscribers())
    {
        InCardDistribution.Raise(this, context);
    }
}

void BeloteBot::OnBidAction(const Engine::Players::PlayerGetBidContext& context)
{
    if (InGetBidAction.HasSubscribers())
    {
        InGetBidAction.Raise(this, context);
    }
}

void BeloteBot::OnPlayCardAction(const PlayCardAction& action)
{
    if (InPlayCardAction.HasSubscribers())
    {
        InPlayCardAction.Raise(this, action);
    }
}

void BeloteBot::EndOfTrick(const Engine::Game::TrickResult& result)
{
    if (InTrickEnd.HasSubscribers())
    {
        InTrickEnd.Raise(this, result);
    }
}

void BeloteBot::EndOfRound(const Engine::Game::RoundResult& result)
{
    if (InRoundEnd.HasSubscribers())
    {
        InRoundEnd.Raise(this, result);
    }
}

void BeloteBot::EndOfGame(const Engine::Game::GameResult& result)
{
    if (InGameEnd.HasSubscribers())
    {
        InGameEnd.Raise(this, result);
    }
}

// An empty list gives 0, so a hand without declarations neither raises a bid nor makes the
// turned-up card wanted.
int BeloteBot::AnnouncePoints(const std::vector<Engine::Game::Announce>& announces)
{
    int points = 0;
    for (const auto& announce : announces)
    {
        points += announce.Value();
    }
    return points;
}

} // namespace Belot::AI::Bot
