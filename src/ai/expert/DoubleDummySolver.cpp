/*
 * Works out how a round ends when all four hands are open, by alpha-beta search over the next
 * tricks and, past a set depth, by a playout that follows fixed rules. Load copies a deal into the
 * member fields, and Play and Unplay change and restore that one state in strict last-in,
 * first-out pairs, so a solver can serve one call at a time. Search values count only what is
 * still to come, from the side of team 0 (seats 0 and 2), which maximises while seats 1 and 3
 * minimise. Outcome adds the points already taken and the declarations to give the final result.
 * LegalCards stands apart and reads only the deal it is given.
 */
#include "ai/expert/DoubleDummySolver.h"

#include "ai/expert/RoundOutcome.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace Belot::AI::Expert
{

namespace
{

// Beyond any real value, yet small enough for the 16-bit bounds of the table entries.
constexpr int Infinity = 30000;
// The rank tables are indexed by card order, 7 8 9 10 J Q K A. Trumps start at 101 so that each of
// them outranks every plain card, which OrderMoves relies on when it compares cards of different
// suits.
constexpr std::array<int, 8> TrumpStrength{101, 102, 107, 105, 108, 103, 104, 106};
constexpr std::array<int, 8> PlainStrength{1, 2, 3, 7, 4, 5, 6, 8};
// Trumps add up to 62 and each plain suit to 30, so the deck holds 152 points; Play adds 10 for
// the last trick.
constexpr std::array<int, 8> TrumpPoints{0, 0, 14, 10, 20, 3, 4, 11};
constexpr std::array<int, 8> PlainPoints{0, 0, 0, 10, 2, 3, 4, 11};

constexpr int Suit(int card)
{
    return card >> 3;
}
constexpr int Rank(int card)
{
    return card & 7;
}
constexpr std::uint32_t SuitMask(int suit)
{
    return 0xFFu << (suit * 8);
}

int Strength(int card, int trump)
{
    return Suit(card) == trump ? TrumpStrength[static_cast<std::size_t>(Rank(card))]
                               : PlainStrength[static_cast<std::size_t>(Rank(card))];
}

int Points(int card, int trump)
{
    return Suit(card) == trump ? TrumpPoints[static_cast<std::size_t>(Rank(card))]
                               : PlainPoints[static_cast<std::size_t>(Rank(card))];
}

// For every card, the cards of its suit that rank above it in trump order.
constexpr std::array<std::uint32_t, 32> MakeTrumpsAbove()
{
    // The table covers all suits because the trump suit changes from deal to deal. For the 9 of
    // suit 0 only the jack is higher, so the mask is 0x10.
    std::array<std::uint32_t, 32> above{};
    for (int card = 0; card < 32; ++card)
    {
        for (int other = 0; other < 8; ++other)
        {
            if (TrumpStrength[static_cast<std::size_t>(other)] >
                TrumpStrength[static_cast<std::size_t>(Rank(card))])
            {
                above[static_cast<std::size_t>(card)] |= 1u << (Suit(card) * 8 + other);
            }
        }
    }
    return above;
}
constexpr std::array<std::uint32_t, 32> TrumpsAbove = MakeTrumpsAbove();

// For every card, the cards of its suit that rank above it in plain order.
constexpr std::array<std::uint32_t, 32> MakePlainAbove()
{
    std::array<std::uint32_t, 32> above{};
    for (int card = 0; card < 32; ++card)
    {
        for (int other = 0; other < 8; ++other)
        {
            if (PlainStrength[static_cast<std::size_t>(other)] >
                PlainStrength[static_cast<std::size_t>(Rank(card))])
            {
                above[static_cast<std::size_t>(card)] |= 1u << (Suit(card) * 8 + other);
            }
        }
    }
    return above;
}
constexpr std::array<std::uint32_t, 32> PlainAbove = MakePlainAbove();

// Whether `card` takes the lead of a trick from `best`, the trick having been led in `led`.
bool Beats(int card, int best, int led, int trump)
{
    if (Suit(card) == trump)
    {
        return Suit(best) != trump || Strength(card, trump) > Strength(best, trump);
    }
    // A discard from another suit never takes the lead, however high it is, and a plain card never
    // beats a trump.
    return Suit(card) == led && Suit(best) != trump && Strength(card, trump) > Strength(best, trump);
}

// The order of the checks is the order of the duties: follow suit, then trump, then go over a
// trump that holds the trick. `firstCard` and `bestCard` may be stale at the start of a trick,
// which is why the first test returns before reading them.
std::uint32_t LegalFor(std::uint32_t hand, int seat, int trump, int firstCard, int trickCount, int bestCard,
                       int bestSeat)
{
    if (trickCount == 0 || std::popcount(hand) <= 1)
    {
        return hand;
    }
    const std::uint32_t trumps = hand & SuitMask(trump);
    const int led = Suit(firstCard);
    if (led == trump)
    {
        if (trumps == 0)
        {
            return hand;
        }
        // The led card is a trump, so the best card is one too and the mask of higher trumps
        // applies. A seat that cannot go higher must still play a trump.
        const std::uint32_t higher = trumps & TrumpsAbove[static_cast<std::size_t>(bestCard)];
        return higher != 0 ? higher : trumps;
    }
    const std::uint32_t following = hand & SuitMask(led);
    if (following != 0)
    {
        return following;
    }
    if (trumps == 0)
    {
        return hand;
    }
    // The partner has played only once two cards are down. While he holds the trick, a seat that
    // cannot follow may play anything.
    if (trickCount >= 2 && bestSeat == ((seat + 2) & 3))
    {
        return hand;
    }
    if (Suit(bestCard) == trump)
    {
        // A seat without a higher trump still has to put in a lower one; it may not discard.
        const std::uint32_t higher = trumps & TrumpsAbove[static_cast<std::size_t>(bestCard)];
        return higher != 0 ? higher : trumps;
    }
    return trumps;
}

} // namespace

// The size is a power of two because Search picks a slot from the top TableBits bits of the hashed
// key, which can then never run past the end.
DoubleDummySolver::DoubleDummySolver() : table(std::size_t{1} << TableBits)
{
}

std::uint32_t DoubleDummySolver::LegalCards(const SolverDeal& deal)
{
    // The best card is worked out from the deal itself, so this can be called without Load and
    // leaves any loaded state alone.
    const int seat = deal.SeatToMove();
    int best = deal.TrickCount > 0 ? deal.TrickCards[0] : 0;
    int bestSeat = deal.Leader;
    for (int index = 1; index < deal.TrickCount; ++index)
    {
        const int card = deal.TrickCards[static_cast<std::size_t>(index)];
        if (Beats(card, best, Suit(deal.TrickCards[0]), deal.Trump))
        {
            best = card;
            bestSeat = (deal.Leader + index) & 3;
        }
    }
    return LegalFor(deal.Hands[static_cast<std::size_t>(seat)], seat, deal.Trump, deal.TrickCards[0],
                    deal.TrickCount, best, bestSeat);
}

void DoubleDummySolver::Load(const SolverDeal& deal)
{
    hands = deal.Hands;
    trump = deal.Trump;
    trumpMask = SuitMask(trump);
    leader = deal.Leader;
    trickCount = 0;
    tricksPlayed = deal.TricksPlayed;
    cardPoints = deal.CardPoints;
    hasTrick = deal.HasTrick;
    declarationPoints = deal.DeclarationPoints;
    takerTeam = deal.TakerTeam;
    // The cards already on the table are put back and played again, so that the trick's best card
    // and the undo records are the search's own.
    for (int index = 0; index < deal.TrickCount; ++index)
    {
        const int seat = (deal.Leader + index) & 3;
        const int card = deal.TrickCards[static_cast<std::size_t>(index)];
        hands[static_cast<std::size_t>(seat)] |= 1u << card;
        Play(seat, card);
    }
    // Taken after the replay, at the very position the search starts from; Outcome adds it to the
    // search's value.
    rootPoints = cardPoints[0];
    // Makes all earlier table entries stale without clearing them. This is needed because a key
    // says which cards remain but not who holds them, so an entry from another deal could match by
    // key and be wrong.
    ++generation;
}

int DoubleDummySolver::Solve(const SolverDeal& deal)
{
    Load(deal);
    // The current trick is searched in any case, then `trickLimit` more. With 2 tricks played and
    // a limit of 3 the end is 6, so the third to sixth tricks are searched and the last two are
    // played out.
    searchEndTrick = std::min(8, tricksPlayed + 1 + trickLimit);
    return Outcome(Search(-Infinity, Infinity));
}

void DoubleDummySolver::SolveMoves(const SolverDeal& deal, std::uint32_t moves, std::array<int, 32>& values)
{
    Load(deal);
    searchEndTrick = std::min(8, tricksPlayed + 1 + trickLimit);
    const int seat = (leader + trickCount) & 3;
    const std::uint32_t searched = WithoutEquivalents(moves);
    // Each move gets a full window because its exact value is wanted, not just the best one. The
    // moves share the table, so positions reached from one help the next. Entries of `values`
    // outside `moves` stay untouched.
    for (std::uint32_t rest = searched; rest != 0; rest &= rest - 1)
    {
        const int card = std::countr_zero(rest);
        const int gain = Play(seat, card);
        values[static_cast<std::size_t>(card)] = Outcome(gain + Search(-Infinity, Infinity));
        Unplay(seat, card);
    }
    // A card left out plays as the nearest searched card above it in its suit.
    for (std::uint32_t rest = moves & ~searched; rest != 0; rest &= rest - 1)
    {
        const int card = std::countr_zero(rest);
        // The mask keeps the bits above `card`. If 8, 9 and 10 (the 7, 8 and 9 of plain suit 1)
        // are all moves, only 10 is searched, and both others copy its value. There is a searched
        // card above, since the top of such a run is never left out.
        const std::uint32_t above = searched & SuitMask(Suit(card)) & ~((2u << card) - 1);
        values[static_cast<std::size_t>(card)] = values[static_cast<std::size_t>(std::countr_zero(above))];
    }
}

std::uint32_t DoubleDummySolver::Legal(int seat) const
{
    return LegalFor(hands[static_cast<std::size_t>(seat)], seat, trump,
                    plays[static_cast<std::size_t>(tricksPlayed * 4)], trickCount, bestCard, bestSeat);
}

// Returns what the card adds to the search value: zero until the fourth card, then twice the
// trick's points if team 0 wins it. Doubling puts values on the scale of the point difference, as
// a point won by one team is also lost to the other. The capot bonus can then be added as it
// stands.
int DoubleDummySolver::Play(int seat, int card)
{
    const auto ply = static_cast<std::size_t>(tricksPlayed * 4 + trickCount);
    // Saved before the card can change them; Unplay reads them back from the same ply.
    bestSeatBefore[ply] = static_cast<std::int8_t>(bestSeat);
    bestCardBefore[ply] = static_cast<std::int8_t>(bestCard);
    hands[static_cast<std::size_t>(seat)] &= ~(1u << card);
    plays[ply] = static_cast<std::int8_t>(card);
    if (trickCount == 0 || Beats(card, bestCard, LedSuit(), trump))
    {
        bestCard = card;
        bestSeat = seat;
    }
    if (++trickCount < 4)
    {
        return 0;
    }
    // The last trick is worth 10 more.
    int points = tricksPlayed == 7 ? 10 : 0;
    for (std::size_t index = ply - 3; index <= ply; ++index)
    {
        points += Points(plays[index], trump);
    }
    const int team = bestSeat & 1;
    // The record has to be made before the leader and the team's trick flag are overwritten below.
    undo[static_cast<std::size_t>(tricksPlayed)] = {
        leader, points, team, hasTrick[static_cast<std::size_t>(team)], bestSeat, bestCard};
    cardPoints[static_cast<std::size_t>(team)] += points;
    hasTrick[static_cast<std::size_t>(team)] = true;
    leader = bestSeat;
    ++tricksPlayed;
    trickCount = 0;
    return team == 0 ? 2 * points : 0;
}

// Must be called with the latest card played and its seat, as neither is checked.
void DoubleDummySolver::Unplay(int seat, int card)
{
    // No card on the table means that the card to take back closed a trick. That trick is reopened
    // with four cards first, so that the common steps below find the right ply.
    if (trickCount == 0)
    {
        const TrickUndo& last = undo[static_cast<std::size_t>(--tricksPlayed)];
        cardPoints[static_cast<std::size_t>(last.team)] -= last.points;
        hasTrick[static_cast<std::size_t>(last.team)] = last.hadTrick;
        leader = last.leader;
        trickCount = 4;
    }
    --trickCount;
    hands[static_cast<std::size_t>(seat)] |= 1u << card;
    const auto ply = static_cast<std::size_t>(tricksPlayed * 4 + trickCount);
    bestSeat = bestSeatBefore[ply];
    bestCard = bestCardBefore[ply];
}

std::uint32_t DoubleDummySolver::WithoutEquivalents(std::uint32_t moves) const
{
    // Cards still in play: the hands and the trick on the table.
    std::uint32_t present = hands[0] | hands[1] | hands[2] | hands[3];
    // Table cards count because they can still separate two cards: holding the 7 and 9 of a plain
    // suit with the 8 in the trick, the 7 is a move of its own. Once the 8 is gone with an earlier
    // trick, the 7 is dropped for the 9.
    for (int index = 0; index < trickCount; ++index)
    {
        present |= 1u << plays[static_cast<std::size_t>(tricksPlayed * 4 + index)];
    }
    // The cards worth no points are the lowest of their suit and rank in card order (7, 8, 9;
    // in trumps 7, 8). Such a card is the same move as the next one above it in play when that one
    // is in the same hand and worth no points either: no card in play lies between them.
    for (int suit = 0; suit < 4; ++suit)
    {
        // In trumps the run stops at the 8, since the 9 there is worth 14 points.
        const int top = suit == trump ? 1 : 2;
        for (int rank = 0; rank < top; ++rank)
        {
            const int card = suit * 8 + rank;
            if ((moves & (1u << card)) == 0)
            {
                continue;
            }
            // Only the first card still in play above matters. Going up the ranks means that the
            // higher card has not yet been removed when it is tested, so a run shrinks to its top
            // card.
            for (int above = card + 1; above <= suit * 8 + top; ++above)
            {
                if ((present & (1u << above)) != 0)
                {
                    if ((moves & (1u << above)) != 0)
                    {
                        moves &= ~(1u << card);
                    }
                    break;
                }
            }
        }
    }
    return moves;
}

std::uint64_t DoubleDummySolver::Key() const
{
    const std::uint64_t remaining = hands[0] | hands[1] | hands[2] | hands[3];
    // Within one deal the remaining cards fix every hand and the number of tricks played. Points
    // taken are left out because values cover only the future, so different ways to the same cards
    // share an entry. The trick flags are needed as the capot bonus depends on them. Cards on the
    // table are not covered, so the key holds only between tricks.
    return remaining | (static_cast<std::uint64_t>(leader) << 32) |
           (static_cast<std::uint64_t>(hasTrick[0]) << 34) | (static_cast<std::uint64_t>(hasTrick[1]) << 35);
}

int DoubleDummySolver::Leaf() const
{
    // Zero when both teams have a trick, otherwise the bonus, positive for a capot by team 0.
    // Meaningful only after the eighth trick.
    return (hasTrick[1] ? 0 : RoundOutcome::CapotBonus) - (hasTrick[0] ? 0 : RoundOutcome::CapotBonus);
}

int DoubleDummySolver::Outcome(int future) const
{
    // The future value is twice team 0's card points to come plus 90 for a capot of team 0 and
    // minus 90 for one of team 1; with the points already taken it names the round's end exactly.
    const int score = 2 * rootPoints + future;
    std::array<int, 2> points{};
    std::array<bool, 2> took{true, true};
    // A team can take a trick worth nothing, so points alone do not show a capot. All points with
    // a trick for team 1 gives exactly 2 * TotalPoints; only a true capot reaches the bonus on
    // top.
    if (score == 2 * TotalPoints + RoundOutcome::CapotBonus)
    {
        points[0] = TotalPoints;
        took[1] = false;
    }
    else if (score == -RoundOutcome::CapotBonus)
    {
        // Likewise, a score of 0 means that team 0 took a trick without points, and only the
        // negative bonus means that it took none.
        took[0] = false;
    }
    else
    {
        points[0] = score / 2;
    }
    points[1] = TotalPoints - points[0];
    // Declarations and the taker's side enter the result only here, so search values hold card
    // points and capots alone.
    return RoundOutcome::Difference(points, took, declarationPoints, takerTeam);
}

// Fills `ordered` with the most promising moves first. The order decides how soon Search can cut
// off, not the value of a full-window search.
int DoubleDummySolver::OrderMoves(int seat, std::uint32_t moves, int firstCard,
                                  std::array<std::int8_t, 8>& ordered) const
{
    std::array<int, 8> keys{};
    int count = 0;
    for (std::uint32_t rest = moves; rest != 0; rest &= rest - 1)
    {
        const int card = std::countr_zero(rest);
        int key;
        // The table's best move comes first. Without one `firstCard` is -1, which matches no card.
        if (card == firstCard)
        {
            key = 1000;
        }
        else if (trickCount == 0)
        {
            key = Strength(card, trump);
        }
        else if ((bestSeat & 1) == (seat & 1))
        {
            // The partner holds the trick: give it points, without taking it over.
            key = 200 + Points(card, trump) * 2 - (Beats(card, bestCard, LedSuit(), trump) ? 1 : 0);
        }
        else if (Beats(card, bestCard, LedSuit(), trump))
        {
            // The cheapest card that takes the trick.
            key = 400 - Strength(card, trump);
        }
        else
        {
            key = 100 - Points(card, trump);
        }
        int place = count++;
        // Insertion sort, highest key first. Equal keys stay in card order, which keeps the search
        // repeatable.
        while (place > 0 && keys[static_cast<std::size_t>(place - 1)] < key)
        {
            keys[static_cast<std::size_t>(place)] = keys[static_cast<std::size_t>(place - 1)];
            ordered[static_cast<std::size_t>(place)] = ordered[static_cast<std::size_t>(place - 1)];
            --place;
        }
        keys[static_cast<std::size_t>(place)] = key;
        ordered[static_cast<std::size_t>(place)] = static_cast<std::int8_t>(card);
    }
    (void)seat;
    return count;
}

// Asks whether the seat could beat `card` with its present hand under the duty to follow suit. It
// tells what is possible, not what the seat will play.
bool DoubleDummySolver::CanBeat(int seat, int card, int led) const
{
    const std::uint32_t hand = hands[static_cast<std::size_t>(seat)];
    const std::uint32_t following = hand & SuitMask(led);
    if (Suit(card) == trump)
    {
        // A higher trump helps only if trumps were led or the seat has none of the led suit.
        return (hand & TrumpsAbove[static_cast<std::size_t>(card)]) != 0 && (led == trump || following == 0);
    }
    if (following != 0)
    {
        return (following & PlainAbove[static_cast<std::size_t>(card)]) != 0;
    }
    // With none of the led suit left, any trump beats a plain card.
    return (hand & trumpMask) != 0;
}

// Picks one card by fixed rules, with sight of all hands. The choice depends only on the position
// and the loaded deal, which is what allows Search to store playout values in the table.
int DoubleDummySolver::PlayoutCard(int seat) const
{
    const std::uint32_t legal = Legal(seat);
    const int next = (seat + 1) & 3;
    const int last = (seat + 3) & 3;
    const std::uint32_t opponents =
        hands[static_cast<std::size_t>(next)] | hands[static_cast<std::size_t>(last)];
    // The card of `cards` worth the fewest points, the weakest among equals; or the most points.
    const auto cheapest = [this](std::uint32_t cards, bool most)
    {
        // Gives -1 for an empty set, so callers pass only sets that hold a card. With equal points
        // the weaker card wins in both modes, which saves the stronger one.
        int chosen = -1;
        for (std::uint32_t rest = cards; rest != 0; rest &= rest - 1)
        {
            const int card = std::countr_zero(rest);
            if (chosen < 0)
            {
                chosen = card;
                continue;
            }
            const int points = Points(card, trump) - Points(chosen, trump);
            const int strength = Strength(card, trump) - Strength(chosen, trump);
            if (most ? points > 0 || (points == 0 && strength < 0)
                     : points < 0 || (points == 0 && strength < 0))
            {
                chosen = card;
            }
        }
        return chosen;
    };
    if (trickCount == 0)
    {
        // The taker's side draws trumps with a trump nobody can beat; anyone then cashes a winner
        // that no opponent can beat or ruff; otherwise the cheapest card, a plain one if possible.
        const std::uint32_t trumps = legal & trumpMask;
        // Drawing trumps stops as soon as neither opponent has one.
        if ((seat & 1) == takerTeam && (opponents & trumpMask) != 0 && trumps != 0)
        {
            std::uint32_t masters = 0;
            for (std::uint32_t rest = trumps; rest != 0; rest &= rest - 1)
            {
                const int card = std::countr_zero(rest);
                if ((opponents & TrumpsAbove[static_cast<std::size_t>(card)]) == 0)
                {
                    masters |= 1u << card;
                }
            }
            if (masters != 0)
            {
                // With the jack and 9 both unbeatable, the 9 is led, as it costs 14 points instead
                // of 20.
                return cheapest(masters, false);
            }
        }
        std::uint32_t winners = 0;
        for (std::uint32_t rest = legal & ~trumpMask; rest != 0; rest &= rest - 1)
        {
            const int card = std::countr_zero(rest);
            if (!CanBeat(next, card, Suit(card)) && !CanBeat(last, card, Suit(card)))
            {
                winners |= 1u << card;
            }
        }
        if (winners != 0)
        {
            // Among sure winners the one with the most points goes first, an ace before a 10.
            return cheapest(winners, true);
        }
        return cheapest((legal & ~trumpMask) != 0 ? legal & ~trumpMask : legal, false);
    }
    const int led = LedSuit();
    const bool lastToPlay = trickCount == 3;
    if ((bestSeat & 1) == (seat & 1))
    {
        // The partner holds the trick: points to it when it is safe, else the cheapest card.
        const bool safe = lastToPlay || !CanBeat(next, bestCard, led);
        return cheapest(legal, safe);
    }
    // The cheapest card that takes the trick for good; else the cheapest card.
    std::uint32_t winners = 0;
    for (std::uint32_t rest = legal; rest != 0; rest &= rest - 1)
    {
        const int card = std::countr_zero(rest);
        // `next` is the only opponent left to play here: in the second seat the one after it is
        // the partner, and in the third seat nobody follows it.
        if (Beats(card, bestCard, led, trump) && (lastToPlay || !CanBeat(next, card, led)))
        {
            winners |= 1u << card;
        }
    }
    return cheapest(winners != 0 ? winners : legal, false);
}

// Plays to the end of the round by PlayoutCard, then takes everything back, so the state is the
// same before and after. The result is on the same scale as a searched value.
int DoubleDummySolver::Playout()
{
    std::array<std::int8_t, 32> played{};
    std::array<std::int8_t, 32> seats{};
    int count = 0;
    int gains = 0;
    while (tricksPlayed < 8)
    {
        const int seat = (leader + trickCount) & 3;
        const int card = PlayoutCard(seat);
        played[static_cast<std::size_t>(count)] = static_cast<std::int8_t>(card);
        seats[static_cast<std::size_t>(count++)] = static_cast<std::int8_t>(seat);
        gains += Play(seat, card);
    }
    nodes += static_cast<std::uint64_t>(count);
    // Has to be read before the cards are taken back, because Unplay also restores the trick
    // flags.
    int value = Leaf();
    while (count > 0)
    {
        --count;
        Unplay(seats[static_cast<std::size_t>(count)], played[static_cast<std::size_t>(count)]);
    }
    return value + gains;
}

// Returns the value still to come, and it may lie outside the window: at or below alpha it is an
// upper bound, at or above beta a lower bound, in between it is exact. The state is the same on
// return as on entry.
int DoubleDummySolver::Search(int alpha, int beta)
{
    ++nodes;
    int tableCard = -1;
    TableEntry* entry = nullptr;
    std::uint64_t key = 0;
    // The table is used only between tricks, the one point where Key describes the whole position.
    if (trickCount == 0)
    {
        if (tricksPlayed == 8)
        {
            return Leaf();
        }
        key = Key();
        entry = &table[(key * 0x9E3779B97F4A7C15ull) >> (64 - TableBits)];
        // Many keys share a slot, so the full key is compared, and the generation keeps out
        // entries of other deals.
        if (entry->generation == generation && entry->key == key)
        {
            if (entry->lower >= beta)
            {
                return entry->lower;
            }
            if (entry->upper <= alpha)
            {
                return entry->upper;
            }
            alpha = std::max(alpha, static_cast<int>(entry->lower));
            beta = std::min(beta, static_cast<int>(entry->upper));
            // Neither bound alone gave a cut, so the window can close only when both bounds are
            // equal, and either one is then the exact value.
            if (alpha >= beta)
            {
                return entry->lower;
            }
            tableCard = entry->bestCard;
        }
        if (tricksPlayed >= searchEndTrick)
        {
            // Beyond the searched tricks the rest is played out by rule; the same cards left give
            // the same playout, so it is kept like a searched value.
            // A searched value keeps its place (it is dearer to find again).
            const int value = Playout();
            // A playout may replace an entry of an earlier deal or another playout, marked by a
            // best card of -1. Equal bounds make it exact, so the next visit returns at once.
            if (entry->generation != generation || entry->bestCard < 0)
            {
                *entry = {key, generation, static_cast<std::int16_t>(value), static_cast<std::int16_t>(value),
                          -1};
            }
            return value;
        }
    }
    // Kept after the table has narrowed the window, because the result must be judged against the
    // window that was really searched.
    const int alphaStart = alpha;
    const int betaStart = beta;
    const int seat = (leader + trickCount) & 3;
    const bool maximising = (seat & 1) == 0;
    std::array<std::int8_t, 8> ordered{};
    const int count = OrderMoves(seat, WithoutEquivalents(Legal(seat)), tableCard, ordered);
    int best = maximising ? -Infinity : Infinity;
    int bestMove = ordered[0];
    for (int index = 0; index < count; ++index)
    {
        const int card = ordered[static_cast<std::size_t>(index)];
        const int gain = Play(seat, card);
        // The child counts only what comes after this card, so the window moves by the gain. With
        // a window of 40 to 60 and a trick of 21 points for team 0, the gain is 42 and the child
        // gets -2 to 18; its answer of 10 becomes 52 here.
        const int value = gain + Search(alpha - gain, beta - gain);
        Unplay(seat, card);
        if (maximising ? value > best : value < best)
        {
            best = value;
            bestMove = card;
        }
        if (maximising)
        {
            alpha = std::max(alpha, value);
        }
        else
        {
            beta = std::min(beta, value);
        }
        // The other side already has something at least as good elsewhere, so further moves cannot
        // matter. The card has been taken back by now, so leaving the loop keeps the state whole.
        if (alpha >= beta)
        {
            break;
        }
    }
    if (entry != nullptr)
    {
        // Searching the moves may have put another position in this slot. It then starts again
        // with open bounds, so that the update below never mixes bounds of two positions.
        if (entry->generation != generation || entry->key != key)
        {
            *entry = {key, generation, static_cast<std::int16_t>(-Infinity),
                      static_cast<std::int16_t>(Infinity), -1};
        }
        // No move got above alpha, so the true value is at most `best`; the mirror case below
        // gives a lower bound. Known bounds are only tightened, never loosened.
        if (best <= alphaStart)
        {
            entry->upper = static_cast<std::int16_t>(std::min<int>(entry->upper, best));
        }
        else if (best >= betaStart)
        {
            entry->lower = static_cast<std::int16_t>(std::max<int>(entry->lower, best));
        }
        else
        {
            entry->lower = static_cast<std::int16_t>(best);
            entry->upper = static_cast<std::int16_t>(best);
        }
        // Stored even when the value is just a bound, as a first guess for the next visit. It also
        // marks the entry as searched, so playouts of this deal do not replace it.
        entry->bestCard = static_cast<std::int8_t>(bestMove);
    }
    return best;
}

} // namespace Belot::AI::Expert
