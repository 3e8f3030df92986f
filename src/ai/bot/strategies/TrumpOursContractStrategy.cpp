/*
 * Chooses the lead when the bot's own team holds the contract. A fresh analysis gives the entries
 * of all four seats, and a fixed list of rules is tried in turn, the first one that yields a card
 * ending the search. The order matters: trumps are drawn before side suits are led, and the later
 * rules rely on the earlier ones having found nothing. The last rule is the fallback that needs no
 * knowledge of the other hands.
 */
#include "ai/bot/strategies/TrumpOursContractStrategy.h"

#include "ai/bot/PlayersCardAnalyser.h"
#include "engine/game/BidTypeExtensions.h"
#include "engine/players/PlayerPositionExtensions.h"

#include <algorithm>
#include <array>

namespace Belot::AI::Bot::Strategies
{

using Engine::Cards::Card;
using Engine::Cards::CardCollection;
using Engine::Cards::CardSuit;
using Engine::Game::PlayCardAction;
using Engine::Players::PlayerPlayCardContext;
using Engine::Players::PlayerPositionExtensions;

namespace
{

int NoTrumpOrderOf(const Card& card)
{
    return card.NoTrumpOrder;
}

// The legal trumps from the highest down, and how many there are.
struct TrumpsHighFirst
{
    // Eight places are enough because a suit has eight cards, so the set passed in must hold a
    // single suit.
    std::array<const Card*, 8> Cards{};
    std::size_t Count = 0;
};

TrumpsHighFirst SortHighFirst(const CardCollection& trumps)
{
    TrumpsHighFirst sorted;
    for (const Card* card : trumps)
    {
        sorted.Cards[sorted.Count++] = card;
    }
    // Only the filled part is sorted. The places after it are null, and the comparison would
    // dereference them.
    std::sort(sorted.Cards.begin(), sorted.Cards.begin() + static_cast<std::ptrdiff_t>(sorted.Count),
              [](const Card* left, const Card* right) { return left->TrumpOrder > right->TrumpOrder; });
    return sorted;
}

} // namespace

PlayCardAction TrumpOursContractStrategy::PlayFirst(const PlayerPlayCardContext& context,
                                                    const CardCollection& playedCards) const
{
    const PlayersCardAnalyser analyser(context, std::nullopt);
    const auto me = context.MyPosition;
    const auto nextSeat = PlayerPositionExtensions::Next(me);
    const auto& own = analyser.GetPlayerPredict(me);
    const auto& teammate = analyser.GetPlayerPredict(PlayerPositionExtensions::GetTeammate(me));
    const auto& nextOpponent = analyser.GetPlayerPredict(nextSeat);
    // The partner of the next seat is the other opponent, who plays last in a trick that the bot
    // leads.
    const auto& previousOpponent = analyser.GetPlayerPredict(PlayerPositionExtensions::GetTeammate(nextSeat));
    const auto& legal = context.AvailableCardsToPlay;
    const CardSuit trump = Engine::Game::BidTypeExtensions::ToCardSuit(context.CurrentContract->Type);

    // 1. Draw trumps while some unseen trump may be with an opponent.
    const bool opponentsOutOfTrumps = nextOpponent.IsKnownVoid(trump) && previousOpponent.IsKnownVoid(trump);
    const auto legalTrumps = legal.OfSuit(trump);
    // Equal counts mean that the partner is known to hold all the unseen trumps, so a trump lead
    // would draw nothing from the opponents. With two unseen and both placed with the partner, the
    // rule is skipped; with three unseen, it goes on. A missing master means that no trump is
    // unseen.
    if (!opponentsOutOfTrumps && own.AllCards.OfSuit(trump).Count() != teammate.Cards.OfSuit(trump).Count() &&
        own.MaxCards.Contains(trump) && !legalTrumps.IsEmpty())
    {
        const auto sorted = SortHighFirst(legalTrumps);
        // The set is not empty here, so the first place holds the bot's highest trump. It is led
        // only if no unseen trump can beat it.
        if (sorted.Cards[0]->TrumpOrder >= MasterOf(own, trump)->TrumpOrder)
        {
            return Play(sorted.Cards[0]);
        }
        // Integer division picks the middle card, or the lower of the two middle ones: the second
        // of three, the second of two, the third of four.
        return Play(sorted.Cards[sorted.Count / 2]);
    }

    // 2. A suit both opponents lack, in the order found for the next opponent.
    for (const auto& entry : nextOpponent.Suit)
    {
        // The zero test is needed because the same map also holds positive counts, for suits the
        // seat does have.
        if (entry.Value == 0 && entry.Suit != trump && previousOpponent.IsKnownVoid(entry.Suit) &&
            legal.HasAnyOfSuit(entry.Suit))
        {
            return Play(legal.OfSuit(entry.Suit).Lowest(NoTrumpOrderOf));
        }
    }

    // 3. A suit the next opponent lacks.
    for (const auto& entry : nextOpponent.Suit)
    {
        // Reached when no legal suit is missing from both opponents, so the previous opponent may
        // still follow this one.
        if (entry.Value == 0 && entry.Suit != trump && legal.HasAnyOfSuit(entry.Suit))
        {
            return Play(legal.OfSuit(entry.Suit).Lowest(NoTrumpOrderOf));
        }
    }

    // 4. A master outside trumps.
    if (const Card* master = PlayMasters(own, legal, trump))
    {
        return Play(master);
    }

    // 5. The suit most played in the finished tricks, trumps aside.
    std::array<CardSuit, 3> playedSuits{};
    std::size_t playedSuitCount = 0;
    for (const CardSuit suit : Card::AllSuits)
    {
        // Skipping trumps leaves three suits at most, which is the size of the array.
        if (suit != trump && playedCards.HasAnyOfSuit(suit))
        {
            playedSuits[playedSuitCount++] = suit;
        }
    }
    // The stable sort keeps suits with equal counts in the order of AllSuits, so the choice is
    // repeatable. Counts of 3, 5 and 5 put the second suit first, then the third. On the first
    // trick nothing has been played and the list is empty.
    std::stable_sort(playedSuits.begin(), playedSuits.begin() + static_cast<std::ptrdiff_t>(playedSuitCount),
                     [&playedCards](CardSuit left, CardSuit right)
                     { return playedCards.OfSuit(left).Count() > playedCards.OfSuit(right).Count(); });
    for (std::size_t index = 0; index < playedSuitCount; ++index)
    {
        // The bot may hold none of the most played suit, so the next one is tried.
        if (legal.HasAnyOfSuit(playedSuits[index]))
        {
            return Play(legal.OfSuit(playedSuits[index]).Highest(NoTrumpOrderOf));
        }
    }

    // 6. The weakest card.
    return Play(LowestCardOverall(legal, trump));
}

} // namespace Belot::AI::Bot::Strategies
