/*
 * Deduces from one play context what the other seats can still hold. The constructor runs the
 * whole analysis, which fills one entry for each seat, and GetPlayerPredict then only reads them.
 * The order of the steps matters: the set of unseen cards comes first because every later step
 * uses it, and the elimination comes last because it counts the voids found earlier. Nothing is
 * updated afterwards, so a new context needs a new analyser.
 */
#include "ai/bot/PlayersCardAnalyser.h"

#include "engine/game/BidTypeExtensions.h"
#include "engine/players/PlayerPositionExtensions.h"

#include <span>
#include <stdexcept>

namespace Belot::AI::Bot
{

using Engine::Cards::Card;
using Engine::Cards::CardCollection;
using Engine::Cards::CardSuit;
using Engine::Game::PlayCardAction;
using Engine::Players::PlayerPlayCardContext;
using Engine::Players::PlayerPosition;
using Engine::Players::PlayerPositionExtensions;

namespace
{

// Raised when the context cannot be read; caught by the analysis, which keeps what it has.
class UnreadableContext : public std::runtime_error
{
public:
    UnreadableContext() : std::runtime_error("The play context cannot be read to the end.") {}
};

// Turns a null pointer into an exception, so that Analyse can work with references and needs no
// tests of its own. The result refers to the caller's object and is not a copy.
template <typename Pointer> const auto& Require(Pointer pointer)
{
    if (pointer == nullptr)
    {
        throw UnreadableContext();
    }
    return *pointer;
}

// The highest of the unseen trumps that rank below a trump, or null when there is none.
const Card* HighestUnseenTrumpBelow(const CardCollection& unseen, CardSuit trump, const Card& limit)
{
    // The limit itself is excluded. If the limit is the trump ten and the king and seven are
    // unseen, the king is returned.
    return unseen.OfSuit(trump)
        .Where([&limit](const Card& card) { return card.TrumpOrder < limit.TrumpOrder; })
        .Highest([](const Card& card) { return card.TrumpOrder; });
}

} // namespace

// An exception never leaves the constructor. If the contract is null, for example, the analysis
// stops at step 5: the empty suits, the bot's own cards and the declared cards are kept, but there
// are no masters and nothing from the replay.
PlayersCardAnalyser::PlayersCardAnalyser(const PlayerPlayCardContext& context, std::optional<PlayerPosition>)
{
    try
    {
        Analyse(context);
    }
    catch (const std::exception&)
    {
        // A decision is still taken on what was deduced so far.
    }
}

// The reference points into this analyser and is valid only as long as it lives. The index is not
// tested here, so the position must be one of the four seats.
const PredictableSuitInfo& PlayersCardAnalyser::GetPlayerPredict(PlayerPosition player) const
{
    return playersCardInfo[static_cast<std::size_t>(PlayerPositionExtensions::Index(player))];
}

PredictableSuitInfo& PlayersCardAnalyser::Entry(PlayerPosition player)
{
    return playersCardInfo[static_cast<std::size_t>(PlayerPositionExtensions::Index(player))];
}

std::string PlayersCardAnalyser::ToString() const
{
    const std::string dashes(48, '-');
    std::string text;
    for (const auto seat : PlayerPositionExtensions::AllSeats)
    {
        text += dashes + "\n";
        text += "---------------" + PlayerPositionExtensions::Name(seat) + "---------------\n";
        text += dashes + "\n";
        text += GetPlayerPredict(seat).ToString();
        text += "\n";
    }
    return text;
}

void PlayersCardAnalyser::Analyse(const PlayerPlayCardContext& context)
{
    const PlayerPosition me = context.MyPosition;
    const auto& roundActions = Require(context.RoundActions);
    const auto& myCards = Require(context.MyCards);

    // 1. The unseen cards: the deck minus every card played this round minus the bot's hand.
    CardCollection unseen(0xFFFFFFFFu);
    for (const auto& action : roundActions)
    {
        unseen.Remove(&Require(action.Card));
    }
    // In the mask one bit stands for one card. With 10 cards played and 6 in the bot's hand, 32 -
    // 10 - 6 = 16 bits remain.
    unseen = CardCollection(unseen.Mask() & ~myCards.Mask());

    // 2. A suit with no unseen card is lacked by every other seat.
    for (const CardSuit suit : Card::AllSuits)
    {
        if (unseen.HasAnyOfSuit(suit))
        {
            continue;
        }
        for (const auto seat : PlayerPositionExtensions::AllSeats)
        {
            if (seat != me)
            {
                Entry(seat).UpdateSuit(suit, 0);
            }
        }
    }

    // 3. The bot's own entry.
    auto& own = Entry(me);
    // The bot's own entry has a meaning of its own: Cards is the exact hand, while AllCards and,
    // from step 5, MaxCards describe the cards held by others.
    own.Cards = myCards;
    own.AllCards = unseen;

    // 4. The unseen cards of a counting declaration are in the declarer's hand.
    for (const auto& announce : Require(context.Announces))
    {
        if (announce.IsActive == true)
        {
            // The union keeps cards known from an earlier declaration of the same seat. Masking
            // with the unseen cards drops those already played, so a declaration of three cards
            // with one played adds two.
            Entry(announce.Player).Cards = CardCollection(Entry(announce.Player).Cards.Mask() |
                                                          (announce.GetCards().Mask() & unseen.Mask()));
        }
    }

    // 5. The masters: the highest unseen card of each suit.
    const auto& contract = Require(context.CurrentContract);
    const CardSuit trump = Engine::Game::BidTypeExtensions::ToCardSuit(contract.Type);
    for (const CardSuit suit : Card::AllSuits)
    {
        const auto suitCards = unseen.OfSuit(suit);
        if (suitCards.IsEmpty())
        {
            continue;
        }
        // Trumps have a ranking of their own, led by the jack and the nine, while the other suits
        // are led by the ace and the ten.
        const Card* master = suit == trump
                                 ? suitCards.Highest([](const Card& card) { return card.TrumpOrder; })
                                 : suitCards.Highest([](const Card& card) { return card.NoTrumpOrder; });
        own.MaxCards.Set(suit, master->Type);
    }

    // 6. Replay every trick card by card and learn from each card of another seat.
    const std::span<const PlayCardAction> actions(roundActions);
    // The actions must be in playing order, four to a trick, with only the last trick short: 10
    // actions give starts at 0, 4 and 8, and the last trick has 2 cards.
    for (std::size_t start = 0; start < actions.size(); start += 4)
    {
        const auto trick = actions.subspan(start, std::min<std::size_t>(4, actions.size() - start));
        // The card pointers need no test in the replay, since step 1 has already passed every one
        // of them through Require.
        const CardSuit ledSuit = trick[0].Card->Suit;
        const bool trumpsLed = ledSuit == trump;
        // The leader is skipped because a free choice of card proves nothing about the rest of the
        // hand.
        for (std::size_t position = 1; position < trick.size(); ++position)
        {
            const auto& action = trick[position];
            // The first call sees the trick without this card and the second sees it included;
            // comparing the two tells whether the card took the lead.
            const auto& winnerBefore = trickWinnerService.GetWinnerAction(contract, trick.first(position));
            const auto& winnerAfter = trickWinnerService.GetWinnerAction(contract, trick.first(position + 1));
            const PlayerPosition player = action.Player;
            if (player == me)
            {
                continue;
            }
            auto& info = Entry(player);

            if (action.Card->Suit != ledSuit)
            {
                // Players must follow suit when they can, so a card of another suit proves that
                // none of the led suit is left. The bound on the highest card goes with it, as
                // there is nothing left to bound.
                info.UpdateSuit(ledSuit, 0);
                info.RemoveMaxCard(ledSuit);
                // A player whose partner is winning need not trump, so a discard then says nothing
                // about trumps. The winner after the card is tested too, which covers a player who
                // took the lead by trumping.
                const bool teamWinning =
                    PlayerPositionExtensions::IsInSameTeamWith(winnerBefore.Player, player) ||
                    PlayerPositionExtensions::IsInSameTeamWith(winnerAfter.Player, player);
                if (!trumpsLed && !teamWinning)
                {
                    // The opponents are winning without a trump, so the player had to trump if
                    // able; not doing so means there are no trumps in that hand.
                    if (winnerAfter.Card->Suit != trump)
                    {
                        info.UpdateSuit(trump, 0);
                    }
                    else if (const Card* bound = HighestUnseenTrumpBelow(unseen, trump, *winnerAfter.Card))
                    {
                        // An opponent's trump still wins, so the player could not go over it and
                        // any trumps left are lower. If the ten is winning and the king is the
                        // best one unseen below it, the king becomes the bound.
                        info.UpdateMaxCard(*bound, true);
                    }
                    else
                    {
                        // No unseen trump ranks below the winning one, so the player can have none
                        // at all.
                        info.RemoveMaxCard(trump);
                        info.UpdateSuit(trump, 0);
                        continue;
                    }
                }
            }

            // On a trump lead a player must go higher when able. A winner that did not rise
            // therefore limits the player's trumps to those below it, or shows that there are none
            // when no lower trump is unseen.
            if (trumpsLed && !(winnerAfter.Card->TrumpOrder > winnerBefore.Card->TrumpOrder))
            {
                if (const Card* bound = HighestUnseenTrumpBelow(unseen, trump, *winnerBefore.Card))
                {
                    info.UpdateMaxCard(*bound, true);
                }
                else
                {
                    info.RemoveMaxCard(trump);
                    info.UpdateSuit(trump, 0);
                }
            }
        }
    }

    // 7. Elimination: when two of the three other seats lack a suit, the third holds all of its
    // unseen cards.
    for (const CardSuit suit : Card::AllSuits)
    {
        // The voids come from steps 2 and 6. When all three seats are void the count is 3 and
        // nothing is done, so the entry is looked up only with a real seat in remaining.
        int voids = 0;
        PlayerPosition remaining = PlayerPosition::Unknown;
        for (const auto seat : PlayerPositionExtensions::AllSeats)
        {
            if (seat == me)
            {
                continue;
            }
            if (Entry(seat).IsKnownVoid(suit))
            {
                ++voids;
            }
            else
            {
                remaining = seat;
            }
        }
        if (voids == 2)
        {
            const auto suitCards = unseen.OfSuit(suit);
            auto& info = Entry(remaining);
            // The count is exact, not an estimate: with three unseen hearts and two seats void,
            // the third seat holds those three. The union below keeps the cards already known from
            // declarations.
            info.UpdateSuit(suit, suitCards.Count());
            info.Cards = CardCollection(info.Cards.Mask() | suitCards.Mask());
        }
    }
}

} // namespace Belot::AI::Bot
