/*
 * Shuffles the unseen cards into a random deal and tests it against the passes already made,
 * redrawing until the standard bidding would have made those passes too or the attempts run out.
 * Draw writes the hands and the stock; StandardChoice then reads those hands to ask the standard
 * player for a bid, so a Draw has to come first. The bid context, hand and contract are shared
 * scratch, rewritten on each question.
 */
#include "ai/expert/BidDealSampler.h"

#include "engine/cards/CardExtensions.h"
#include "engine/game/BidTypeExtensions.h"
#include "engine/players/PlayerPositionExtensions.h"

#include <bit>
#include <utility>

namespace Belot::AI::Expert
{

using Engine::Cards::CardCollection;
using Engine::Game::BidType;
using Engine::Players::PlayerPositionExtensions;

namespace
{

// Deals drawn in search of one that agrees with the passes before one that does not is kept.
constexpr int DrawAttempts = 40;

} // namespace

BidDealSampler::BidDealSampler()
{
    // The context points into this object's own members, so a copied sampler would go on reading
    // the hand and contract of its source.
    bidContext.MyCards = &bidHand;
    bidContext.Bids = &noBids;
    bidContext.CurrentContract = &bidContract;
}

void BidDealSampler::Draw(const BiddingTable& table, SearchRandom& random)
{
    // A hand of five and the turned-up card leave 26 of the 32 cards: three hands of five and a
    // stock of eleven. The hand must hold exactly five for this to fit.
    std::array<std::int8_t, 26> cards{};
    int count = 0;
    for (std::uint32_t rest = ~(table.hand | CardCollection::BitOf(table.turnedUp)); rest != 0;
         rest &= rest - 1)
    {
        cards[static_cast<std::size_t>(count++)] = static_cast<std::int8_t>(std::countr_zero(rest));
    }
    for (int attempt = 0; attempt < DrawAttempts; ++attempt)
    {
        for (int place = count - 1; place > 0; --place)
        {
            std::swap(cards[static_cast<std::size_t>(place)],
                      cards[static_cast<std::size_t>(random.Below(place + 1))]);
        }
        int next = 0;
        for (int seat = 0; seat < 4; ++seat)
        {
            auto& five = fives[static_cast<std::size_t>(seat)];
            five = seat == table.me ? table.hand : 0u;
            for (int taken = 0; seat != table.me && taken < 5; ++taken)
            {
                five |= 1u << cards[static_cast<std::size_t>(next++)];
            }
        }
        for (auto& card : stock)
        {
            card = cards[static_cast<std::size_t>(next++)];
        }

        bool agrees = true;
        for (int place = 0; agrees && place < 4; ++place)
        {
            const int seat = (table.first + place) & 3;
            if (seat == table.me)
            {
                continue;
            }
            // If the bidding seat is at place 2 of the second turn, places 0 and 1 must pass in
            // both turns, place 3 in the first only.
            agrees = (!table.PassedFirstTurn(place) || StandardChoice(table, seat, false) < 0) &&
                     (!table.PassedSecondTurn(place) || StandardChoice(table, seat, true) < 0);
        }
        if (agrees)
        {
            return;
        }
    }
}

int BidDealSampler::StandardChoice(const BiddingTable& table, int seat, bool secondTurn)
{
    const auto position = PlayerPositionExtensions::FromIndex(seat);
    bidHand = CardCollection(fives[static_cast<std::size_t>(seat)]);
    bidContract = Engine::Game::Bid(position, BidType::Pass, table.turnedUp, false);
    bidContext.MyPosition = position;
    bidContext.FirstToPlayInTheRound = PlayerPositionExtensions::FromIndex(table.first);
    bidContext.FirstTrick = !secondTurn;
    const BidType turned = Engine::Cards::CardExtensions::ToBidType(table.turnedUp->Suit);
    // The first turn offers the turned-up suit alone; the second clears its bit from the four suit
    // bits and offers the other three.
    bidContext.AvailableBids =
        secondTurn ? static_cast<BidType>(0xFu & ~static_cast<unsigned>(turned)) : turned;
    const BidType bid = standard.GetBid(bidContext).Type;
    return bid == BidType::Pass ? -1 : Engine::Game::BidTypeExtensions::TrumpSuitNumber(bid);
}

} // namespace Belot::AI::Expert
