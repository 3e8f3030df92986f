#pragma once

#include "ai/bot/BeloteBot.h"
#include "ai/expert/BiddingTable.h"
#include "ai/expert/SearchRandom.h"
#include "engine/cards/CardCollection.h"
#include "engine/game/Bid.h"
#include "engine/players/PlayerGetBidContext.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Belot::AI::Expert
{

// Draws the cards a bidding seat cannot see: five for each other seat and the eleven left in the
// deck, so that every seat that has passed would have passed by the standard bidding (as far as a
// few tries find such a deal; otherwise the last deal drawn is kept).
class BidDealSampler
{
public:
    static constexpr int StockSize = 11;

    BidDealSampler();

    void Draw(const BiddingTable& table, SearchRandom& random);

    // The five cards of each seat (the seat's own hand at its place) and the rest of the deck, in
    // the order it is dealt, of the last draw.
    const std::array<std::uint32_t, 4>& Fives() const { return fives; }
    const std::array<std::int8_t, StockSize>& Stock() const { return stock; }

    // The standard bidding's choice for a seat's drawn five cards in a turn: a suit number, or -1
    // for pass.
    int StandardChoice(const BiddingTable& table, int seat, bool secondTurn);

private:
    Bot::BeloteBot standard;
    std::array<std::uint32_t, 4> fives{};
    std::array<std::int8_t, StockSize> stock{};
    Engine::Cards::CardCollection bidHand;
    std::vector<Engine::Game::Bid> noBids;
    Engine::Game::Bid bidContract;
    Engine::Players::PlayerGetBidContext bidContext;
};

} // namespace Belot::AI::Expert
