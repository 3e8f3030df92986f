/*
 * Turns what one seat has seen of a round into limits on the other three hands, then deals the
 * hidden cards at random within those limits. FromPlayContext gathers the evidence from the table,
 * the constructor settles overlaps in it, and SetBidClues adds the softer evidence of the bidding.
 * Draw then calls TryDraw until a deal meets the hard limits and, when there are bid clues, until
 * BidsFit accepts it too. Drawing leaves the sampler unchanged: only the random source passed in
 * moves on, so one sampler can give many deals, and the same random state gives the same ones.
 */
#include "ai/expert/DealSampler.h"

#include "ai/bot/BeloteBot.h"
#include "ai/bot/PlayersCardAnalyser.h"
#include "engine/cards/Card.h"
#include "engine/game/BidTypeExtensions.h"
#include "engine/players/PlayerPositionExtensions.h"

#include <algorithm>
#include <bit>

namespace Belot::AI::Expert
{

using Engine::Cards::Card;
using Engine::Cards::CardCollection;
using Engine::Cards::CardSuit;
using Engine::Cards::CardType;
using Engine::Game::AnnounceType;
using Engine::Players::PlayerPositionExtensions;

namespace
{

// Draw adds this to BidAttempts for one loop of at most 56 tries, so deals that break the hard
// knowledge and deals whose bidding does not fit use up the same budget.
constexpr int Attempts = 24;
// Draws tried for a deal whose bidding fits; the first deal that keeps the hard knowledge stands in
// when none does.
constexpr int BidAttempts = 32;
// The standard player takes a suit whose hand evaluation reaches this.
constexpr int TakingPoints = 40;

std::uint32_t Bit(const Card* card)
{
    return CardCollection::BitOf(card);
}

} // namespace

DealSampler::DealSampler(int meSeat, std::uint32_t hand, std::uint32_t hiddenCards,
                         const std::array<SeatKnowledge, 4>& knowledge)
    : me(meSeat), myHand(hand), hidden(hiddenCards), seats(knowledge)
{
    // A card known to be in a hand is never also forbidden there, nor known elsewhere.
    std::uint32_t claimed = 0;
    for (int seat = 0; seat < 4; ++seat)
    {
        auto& entry = seats[static_cast<std::size_t>(seat)];
        if (seat == me)
        {
            // The own entry is overwritten whatever the caller passed, which is why
            // FromPlayContext can leave it unfinished.
            entry = {hand, 0, std::popcount(hand)};
            continue;
        }
        // Seats are settled in index order, so a card two seats claim stays with the lower one: if
        // seats 1 and 3 both list card 12, seat 1 keeps it and seat 3 loses it. Cards that are no
        // longer hidden drop out as well. Known is settled first because it wins over Forbidden on
        // the next line.
        entry.Known &= hidden & ~claimed;
        entry.Forbidden &= ~entry.Known;
        claimed |= entry.Known;
    }
}

// Each source of evidence only adds Known or Forbidden bits, even when they clash, because the
// constructor sorts out the overlaps. The sampler must therefore be built after the last source
// has been read, and the bid clues are set on it afterwards.
DealSampler DealSampler::FromPlayContext(const Engine::Players::PlayerPlayCardContext& context)
{
    const int me = PlayerPositionExtensions::Index(context.MyPosition);
    const std::uint32_t myHand = context.MyCards->Mask();
    const Bot::PlayersCardAnalyser analyser(context, std::nullopt);
    const std::uint32_t hidden = analyser.GetPlayerPredict(context.MyPosition).AllCards.Mask();
    const int trump = Engine::Game::BidTypeExtensions::TrumpSuitNumber(context.CurrentContract->Type);
    const auto trumpSuit = static_cast<CardSuit>(trump);

    std::array<SeatKnowledge, 4> seats{};
    for (int seat = 0; seat < 4; ++seat)
    {
        if (seat == me)
        {
            continue;
        }
        const auto position = PlayerPositionExtensions::FromIndex(seat);
        const auto& info = analyser.GetPlayerPredict(position);
        auto& entry = seats[static_cast<std::size_t>(seat)];
        entry.Known = info.Cards.Mask();
        for (const auto& suit : info.Suit)
        {
            if (suit.Value == 0)
            {
                entry.Forbidden |= CardCollection::SuitMask(suit.Suit);
            }
        }
        if (const CardType* bound = info.MaxCards.Find(trumpSuit))
        {
            const int limit = Card::GetCard(trumpSuit, *bound)->TrumpOrder;
            for (const CardType type : Card::AllTypes)
            {
                const Card* card = Card::GetCard(trumpSuit, type);
                // The bound itself stays possible; only trumps strictly above it are ruled out.
                if (card->TrumpOrder > limit)
                {
                    entry.Forbidden |= Bit(card);
                }
            }
        }
        entry.Count = 8;
    }
    // One card less per action, so a seat that has acted three times holds five. Counting actions
    // instead of tricks keeps the counts right in the middle of a trick, when some seats have
    // played one card more than others.
    for (const auto& action : *context.RoundActions)
    {
        --seats[static_cast<std::size_t>(PlayerPositionExtensions::Index(action.Player))].Count;
    }

    // The taker holds the turned-up card until he plays it.
    const auto& contract = *context.CurrentContract;
    const int taker = PlayerPositionExtensions::Index(contract.Player);
    if (taker != me)
    {
        // The mask drops the card once it has been played; otherwise it would take up a place in
        // the taker's remaining hand.
        seats[static_cast<std::size_t>(taker)].Known |= Bit(contract.BidCard) & hidden;
    }

    // Declarations are made in the open: a declarer holds what he declared. A seat that played the
    // Queen or King of trumps without announcing belote did not hold the other card of the pair.
    if (context.Announces != nullptr)
    {
        for (const auto& announce : *context.Announces)
        {
            const int seat = PlayerPositionExtensions::Index(announce.Player);
            if (announce.Player == Engine::Players::PlayerPosition::Unknown || seat == me)
            {
                continue;
            }
            seats[static_cast<std::size_t>(seat)].Known |= announce.GetCards().Mask() & hidden;
        }
    }
    const Card* queen = Card::GetCard(trumpSuit, CardType::Queen);
    const Card* king = Card::GetCard(trumpSuit, CardType::King);
    for (const auto& action : *context.RoundActions)
    {
        const int seat = PlayerPositionExtensions::Index(action.Player);
        if (seat == me || (action.Card != queen && action.Card != king))
        {
            continue;
        }
        bool announced = false;
        if (context.Announces != nullptr)
        {
            for (const auto& announce : *context.Announces)
            {
                announced |= announce.Type == AnnounceType::Belot && announce.Player == action.Player;
            }
        }
        if (!announced)
        {
            // If the other card has already been played the bit has no effect, since only hidden
            // cards are dealt. If the seat is known to hold it, as a taker may hold the turned-up
            // card, the constructor removes the bit again.
            seats[static_cast<std::size_t>(seat)].Forbidden |= Bit(action.Card == queen ? king : queen);
        }
    }
    DealSampler sampler(me, myHand, hidden, seats);

    // The bidding: the first four bids are the first turn (on the turned-up suit), the rest the
    // second (on the other suits); the last one that is not a pass is the contract.
    std::array<BidClue, 4> clues{};
    // Without clues Draw accepts the first deal that meets the hard knowledge.
    if (context.Bids == nullptr || contract.BidCard == nullptr)
    {
        return sampler;
    }
    const int turnedSuit = static_cast<int>(contract.BidCard->Suit);
    // With turned-up suit 1, a pass in the first turn sets 0b0010 and a pass in the second sets
    // 0b1101, so a seat that passed twice has declined 0b1111. A seat that passed first and took
    // later carries both Declined and Taken, and BidsFit tests both.
    for (std::size_t index = 0; index < context.Bids->size(); ++index)
    {
        const auto& bid = (*context.Bids)[index];
        auto& clue = clues[static_cast<std::size_t>(PlayerPositionExtensions::Index(bid.Player))];
        if (bid.Type != Engine::Game::BidType::Pass)
        {
            clue.Taken = Engine::Game::BidTypeExtensions::TrumpSuitNumber(bid.Type);
        }
        else if (index < 4)
        {
            clue.Declined |= static_cast<std::uint8_t>(1u << turnedSuit);
        }
        else
        {
            clue.Declined |= static_cast<std::uint8_t>(0xFu & ~(1u << turnedSuit));
        }
    }
    for (const auto& action : *context.RoundActions)
    {
        clues[static_cast<std::size_t>(PlayerPositionExtensions::Index(action.Player))].Played |=
            Bit(action.Card);
    }
    // The hash code serves as the card's index: BidsFit shifts a bit by it, so it has to lie in
    // 0..31 and follow the order of the masks.
    sampler.SetBidClues(contract.BidCard->GetHashCode(), clues);
    return sampler;
}

void DealSampler::SetBidClues(int turnedCard, const std::array<BidClue, 4>& clues)
{
    turned = turnedCard;
    bidClues = clues;
    hasBidClues = false;
    for (int seat = 0; seat < 4; ++seat)
    {
        const auto& clue = bidClues[static_cast<std::size_t>(seat)];
        // Clues on the own seat do not count, as its hand is not drawn. While this stays false
        // Draw skips BidsFit, so the initial `turned` of -1 is never used as a shift.
        hasBidClues |= seat != me && (clue.Declined != 0 || clue.Taken >= 0);
    }
}

// The test is itself random, because nobody saw which cards came first: the same deal can pass
// once and fail another time. One misfit of any other seat rejects the whole deal.
bool DealSampler::BidsFit(SearchRandom& random, const std::array<std::uint32_t, 4>& hands) const
{
    const std::uint32_t turnedBit = 1u << turned;
    for (int seat = 0; seat < 4; ++seat)
    {
        const auto& clue = bidClues[static_cast<std::size_t>(seat)];
        if (seat == me || (clue.Declined == 0 && clue.Taken < 0))
        {
            continue;
        }
        // The taker got the turned-up card after the bidding; the first five were any five of the rest.
        std::uint32_t first =
            (hands[static_cast<std::size_t>(seat)] | clue.Played) & ~(clue.Taken >= 0 ? turnedBit : 0u);
        while (std::popcount(first) > 5)
        {
            std::uint32_t rest = first;
            // Clearing the lowest set bit `skip` times leaves the chosen card lowest. With first =
            // 0b10110 and skip = 1, rest becomes 0b10100, and 0b00100 is the card taken out.
            for (int skip = random.Below(std::popcount(first)); skip > 0; --skip)
            {
                rest &= rest - 1;
            }
            first &= ~(rest & (0u - rest));
        }
        // Six cards are judged for passers as well, since each seat bid with the turned-up card in
        // view.
        const CardCollection judged(first | turnedBit);
        for (int suit = 0; suit < 4; ++suit)
        {
            const int points =
                Bot::BeloteBot::CalculateTrumpBidPoints(judged, static_cast<CardSuit>(suit), 0);
            if (((clue.Declined >> suit) & 1u) != 0 && points >= TakingPoints)
            {
                return false;
            }
            if (clue.Taken == suit && points < TakingPoints)
            {
                return false;
            }
        }
    }
    return true;
}

bool DealSampler::Draw(SearchRandom& random, std::array<std::uint32_t, 4>& hands) const
{
    std::array<std::uint32_t, 4> standIn{};
    bool drawn = false;
    for (int attempt = 0; attempt < Attempts + BidAttempts; ++attempt)
    {
        if (!TryDraw(random, hands, true))
        {
            // A failed try may leave `hands` half filled; the next one starts again from the known
            // cards.
            continue;
        }
        if (!hasBidClues || BidsFit(random, hands))
        {
            return true;
        }
        if (!drawn)
        {
            standIn = hands;
            drawn = true;
        }
    }
    if (drawn)
    {
        hands = standIn;
        return true;
    }
    // Ignoring Forbidden still leaves the known cards with their seats.
    TryDraw(random, hands, false);
    return false;
}

// Deals the free cards one by one, each to a seat that may hold it and still has room. There is no
// backtracking: with `keepForbidden` a card that finds no place ends the try, and Draw starts a
// new one.
bool DealSampler::TryDraw(SearchRandom& random, std::array<std::uint32_t, 4>& hands, bool keepForbidden) const
{
    std::array<int, 4> room{};
    std::uint32_t free = hidden;
    for (int seat = 0; seat < 4; ++seat)
    {
        const auto& entry = seats[static_cast<std::size_t>(seat)];
        hands[static_cast<std::size_t>(seat)] = entry.Known;
        free &= ~entry.Known;
        // The floor at zero covers a seat with more known cards than its count allows; the own
        // seat has no room, so it is never dealt a card.
        room[static_cast<std::size_t>(seat)] =
            seat == me ? 0 : std::max(0, entry.Count - std::popcount(entry.Known));
    }

    // The free cards in a random order, then the most constrained first.
    std::array<std::int8_t, 32> cards{};
    std::array<std::uint8_t, 32> allowed{};
    int count = 0;
    for (std::uint32_t rest = free; rest != 0; rest &= rest - 1)
    {
        const int card = std::countr_zero(rest);
        std::uint8_t seatsAllowed = 0;
        for (int seat = 0; seat < 4; ++seat)
        {
            const auto& entry = seats[static_cast<std::size_t>(seat)];
            if (seat != me && (!keepForbidden || (entry.Forbidden & (1u << card)) == 0))
            {
                seatsAllowed |= static_cast<std::uint8_t>(1u << seat);
            }
        }
        // A shuffle built while reading: the new card goes to a random place among those so far
        // and the card there moves to the end. `cards` and `allowed` must move together, as they
        // are matched by index.
        const int place = random.Below(count + 1);
        cards[static_cast<std::size_t>(count)] = cards[static_cast<std::size_t>(place)];
        allowed[static_cast<std::size_t>(count)] = allowed[static_cast<std::size_t>(place)];
        cards[static_cast<std::size_t>(place)] = static_cast<std::int8_t>(card);
        allowed[static_cast<std::size_t>(place)] = seatsAllowed;
        ++count;
    }
    std::array<int, 32> order{};
    for (int index = 0; index < count; ++index)
    {
        order[static_cast<std::size_t>(index)] = index;
    }
    // Cards with fewer possible seats go first, before freer cards fill the only hand that could
    // take them. The sort is stable so that cards with equally many seats keep their shuffled
    // order.
    std::stable_sort(order.begin(), order.begin() + count,
                     [&allowed](int left, int right)
                     {
                         return std::popcount(allowed[static_cast<std::size_t>(left)]) <
                                std::popcount(allowed[static_cast<std::size_t>(right)]);
                     });

    // Each card to an allowed seat with room, weighted by the room left.
    for (int index = 0; index < count; ++index)
    {
        const auto slot = static_cast<std::size_t>(order[static_cast<std::size_t>(index)]);
        int total = 0;
        for (int seat = 0; seat < 4; ++seat)
        {
            if ((allowed[slot] >> seat) & 1u)
            {
                total += room[static_cast<std::size_t>(seat)];
            }
        }
        if (total == 0)
        {
            if (keepForbidden)
            {
                return false;
            }
            // Contradictory counts: the card goes to a seat with room, or to the first other seat.
            int target = me == 0 ? 1 : 0;
            for (int seat = 0; seat < 4; ++seat)
            {
                if (seat != me && room[static_cast<std::size_t>(seat)] > 0)
                {
                    target = seat;
                    break;
                }
            }
            hands[static_cast<std::size_t>(target)] |= 1u << cards[slot];
            --room[static_cast<std::size_t>(target)];
            continue;
        }
        // With seats 1, 2 and 3 allowed and room for 3, 1 and 2 cards, the total is 6: picks 0 to
        // 2 go to seat 1, pick 3 to seat 2, picks 4 and 5 to seat 3. A full seat takes nothing
        // from `pick`, so it is never chosen.
        int pick = random.Below(total);
        for (int seat = 0; seat < 4; ++seat)
        {
            if (((allowed[slot] >> seat) & 1u) == 0)
            {
                continue;
            }
            pick -= room[static_cast<std::size_t>(seat)];
            if (pick < 0)
            {
                hands[static_cast<std::size_t>(seat)] |= 1u << cards[slot];
                --room[static_cast<std::size_t>(seat)];
                break;
            }
        }
    }
    hands[static_cast<std::size_t>(me)] = myHand;
    return true;
}

} // namespace Belot::AI::Expert
