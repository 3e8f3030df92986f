/*
 * Picks a bid by comparing average round results over a set of random deals. For each deal Choose
 * has the sampler draw once, then Round completes and plays that deal for each suit on offer,
 * while AfterPass carries the bidding on from a pass and turns to Round as soon as a seat takes.
 * Both read the sampler's latest draw, so Draw has to run before them. Results are points for the
 * deciding seat's team, whichever team takes.
 */
#include "ai/expert/BidPlanner.h"

#include "engine/cards/Card.h"
#include "engine/cards/CardExtensions.h"
#include "engine/game/BidTypeExtensions.h"
#include "engine/players/PlayerPositionExtensions.h"

#include <algorithm>
#include <bit>

namespace Belot::AI::Expert
{

using Engine::Cards::Card;
using Engine::Cards::CardCollection;
using Engine::Cards::CardExtensions;
using Engine::Cards::CardSuit;
using Engine::Game::BidType;
using Engine::Game::BidTypeExtensions;
using Engine::Players::PlayerPositionExtensions;

namespace
{

BidType SuitBid(int suit)
{
    return CardExtensions::ToBidType(static_cast<CardSuit>(suit));
}

} // namespace

BidPlanner::BidPlanner(const ExpertSettings& expertSettings) : settings(expertSettings)
{
}

// Folds the seat, the score, the hand, the turned-up card and the bids on offer into one seed, so
// that the same decision under the same settings starts the random draws from the same point.
std::uint64_t BidPlanner::DecisionSeed(std::uint64_t seed,
                                       const Engine::Players::PlayerGetBidContext& context)
{
    std::uint64_t mixed = SearchRandom::Mix(seed ^ 0xB1Du, static_cast<std::uint64_t>(context.MyPosition));
    mixed = SearchRandom::Mix(mixed, static_cast<std::uint64_t>(context.RoundNumber));
    // The two scores share one word, the second in the low 20 bits, so 30 to 50 and 50 to 30 give
    // different inputs.
    mixed = SearchRandom::Mix(mixed, static_cast<std::uint64_t>(context.SouthNorthPoints) << 20 |
                                         static_cast<std::uint64_t>(context.EastWestPoints));
    mixed = SearchRandom::Mix(mixed, static_cast<std::uint64_t>(context.FirstToPlayInTheRound));
    mixed = SearchRandom::Mix(mixed, context.MyCards->Mask());
    if (context.CurrentContract != nullptr)
    {
        mixed = SearchRandom::Mix(mixed, CardCollection::BitOf(context.CurrentContract->BidCard));
    }
    mixed = SearchRandom::Mix(mixed, static_cast<std::uint64_t>(context.AvailableBids));
    return mixed;
}

Engine::Players::BidDecision BidPlanner::Choose(const Engine::Players::PlayerGetBidContext& context)
{
    expectations.fill(0.0);
    passExpectation = 0.0;
    const Card* turnedUp = context.CurrentContract != nullptr ? context.CurrentContract->BidCard : nullptr;
    if (context.AvailableBids == BidType::Pass || turnedUp == nullptr)
    {
        return {BidType::Pass, false};
    }

    const BiddingTable table = BiddingTable::FromContext(context);

    std::array<bool, 4> allowed{};
    for (int suit = 0; suit < 4; ++suit)
    {
        allowed[static_cast<std::size_t>(suit)] =
            BidTypeExtensions::HasFlag(context.AvailableBids, SuitBid(suit));
    }

    // Every choice is scored on the same deals, so that the comparison is not left to luck.
    SearchRandom random(DecisionSeed(settings.Seed, context));
    std::array<long long, 4> sums{};
    long long passSum = 0;
    BiddingTable secondTurn = table;
    secondTurn.secondTurn = true;
    std::array<long long, 4> comeBackSums{};
    long long comeBackPass = 0;
    int comeBacks = 0;
    // At least one deal, because the sums are divided by this count.
    const int deals = std::max(1, settings.BidDeals);
    for (int index = 0; index < deals; ++index)
    {
        sampler.Draw(table, random);
        for (int suit = 0; suit < 4; ++suit)
        {
            if (allowed[static_cast<std::size_t>(suit)])
            {
                sums[static_cast<std::size_t>(suit)] += Round(table, table.me, suit);
            }
        }
        if (const auto passed = AfterPass(table))
        {
            passSum += *passed;
            continue;
        }
        // The bidding comes back to the seat in the second turn: its choices there are scored on
        // the deals that come back, and passing now is worth the best of them.
        ++comeBacks;
        // A second-turn walk ends in a take or a thrown-in deal, so a result is present here. It
        // asks only the places after this seat.
        comeBackPass += AfterPass(secondTurn).value_or(0);
        for (int suit = 0; suit < 4; ++suit)
        {
            if (suit != table.turnedSuit)
            {
                comeBackSums[static_cast<std::size_t>(suit)] += Round(table, table.me, suit);
            }
        }
    }
    if (comeBacks > 0)
    {
        long long bestComeBack = comeBackPass;
        for (int suit = 0; suit < 4; ++suit)
        {
            const auto sum = comeBackSums[static_cast<std::size_t>(suit)];
            // The margin is per deal while these are totals, so it is multiplied: a margin of 5
            // over 12 returning deals asks for more than 60 points above the pass.
            if (suit != table.turnedSuit &&
                sum > bestComeBack + static_cast<long long>(settings.BidMargin) * comeBacks)
            {
                bestComeBack = sum;
            }
        }
        passSum += bestComeBack;
    }

    passExpectation = static_cast<double>(passSum) / deals;
    BidType bid = BidType::Pass;
    double best = passExpectation + settings.BidMargin;
    for (int suit = 0; suit < 4; ++suit)
    {
        if (!allowed[static_cast<std::size_t>(suit)])
        {
            continue;
        }
        const double expected = static_cast<double>(sums[static_cast<std::size_t>(suit)]) / deals;
        expectations[static_cast<std::size_t>(suit)] = expected;
        // Only the first suit chosen has to clear the margin over passing. With passing at 10 and
        // a margin of 5, a suit at 14 is refused, one at 16 is taken and a later one at 17
        // replaces it; on a tie the earlier suit stays.
        if (expected > best)
        {
            best = expected;
            bid = SuitBid(suit);
        }
    }
    return {bid, false};
}

int BidPlanner::Round(const BiddingTable& table, int taker, int trump)
{
    // The taker gets the turned-up card and two more, every other seat three.
    std::array<std::uint32_t, 4> hands = sampler.Fives();
    hands[static_cast<std::size_t>(taker)] |= CardCollection::BitOf(table.turnedUp);
    std::size_t next = 0;
    for (int seat = 0; seat < 4; ++seat)
    {
        // The stock goes out in seat order from seat 0 and is used up exactly: 2 + 3 * 3 = 11.
        // With seat 1 as taker, seat 0 gets entries 0 to 2 and the taker 3 and 4.
        const int more = seat == taker ? 2 : 3;
        for (int taken = 0; taken < more; ++taken)
        {
            hands[static_cast<std::size_t>(seat)] |= 1u << sampler.Stock()[next++];
        }
    }
    const int value = playout.Play(hands, trump, taker, table.first, table.turnedUp);
    // The playout counts for seats 0 and 2, so the sign is turned for an odd seat.
    return (table.me & 1) == 0 ? value : -value;
}

// Asked from place 1 in the first turn, it tries places 2 and 3 for the turned-up suit, then place
// 0 for the other suits, and returns nothing if all three pass.
std::optional<int> BidPlanner::AfterPass(const BiddingTable& table)
{
    // The rest of this turn, then (after a first turn) the second turn up to the seat itself.
    for (int place = table.place + 1; place < 4; ++place)
    {
        const int seat = (table.first + place) & 3;
        const int suit = sampler.StandardChoice(table, seat, table.secondTurn);
        if (suit >= 0)
        {
            return Round(table, seat, suit);
        }
    }
    // Nobody after the seat took in the second turn either: the deal is thrown in and scores
    // nothing.
    if (table.secondTurn)
    {
        return 0;
    }
    for (int place = 0; place < table.place; ++place)
    {
        const int seat = (table.first + place) & 3;
        const int suit = sampler.StandardChoice(table, seat, true);
        if (suit >= 0)
        {
            return Round(table, seat, suit);
        }
    }
    return std::nullopt;
}

} // namespace Belot::AI::Expert
