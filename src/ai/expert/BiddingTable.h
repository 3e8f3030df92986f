#pragma once

#include "engine/cards/Card.h"
#include "engine/cards/CardExtensions.h"
#include "engine/game/BidTypeExtensions.h"
#include "engine/players/PlayerGetBidContext.h"
#include "engine/players/PlayerPositionExtensions.h"

#include <cstdint>

namespace Belot::AI::Expert
{

// What a seat knows at its bidding turn. Seats are numbered in turn order (South 0 .. West 3).
struct BiddingTable
{
    int me = 0;
    // The seat that bids first in both turns.
    int first = 0;
    // The seat's place in the bidding order of its turn (0: it bids first).
    int place = 0;
    bool secondTurn = false;
    int turnedSuit = 0;
    const Engine::Cards::Card* turnedUp = nullptr;
    std::uint32_t hand = 0;

    // A turn offers the turned-up card's suit only in the first turn. Needs the turned-up card.
    static BiddingTable FromContext(const Engine::Players::PlayerGetBidContext& context)
    {
        BiddingTable table;
        table.me = Engine::Players::PlayerPositionExtensions::Index(context.MyPosition);
        table.first = Engine::Players::PlayerPositionExtensions::Index(context.FirstToPlayInTheRound);
        table.place = (table.me - table.first) & 3;
        table.turnedUp = context.CurrentContract->BidCard;
        table.turnedSuit = static_cast<int>(table.turnedUp->Suit);
        table.secondTurn = !Engine::Game::BidTypeExtensions::HasFlag(
            context.AvailableBids, Engine::Cards::CardExtensions::ToBidType(table.turnedUp->Suit));
        table.hand = context.MyCards->Mask();
        return table;
    }

    // Whether the seat at a place of the bidding order has passed the first turn, or the second,
    // before this seat's turn.
    bool PassedFirstTurn(int atPlace) const { return secondTurn || atPlace < place; }
    bool PassedSecondTurn(int atPlace) const { return secondTurn && atPlace < place; }
};

} // namespace Belot::AI::Expert
