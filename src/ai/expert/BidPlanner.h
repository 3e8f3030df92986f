#pragma once

#include "ai/bot/BeloteBot.h"
#include "ai/expert/BotPlayout.h"
#include "ai/expert/ExpertSettings.h"
#include "ai/expert/SearchRandom.h"
#include "engine/cards/CardCollection.h"
#include "engine/game/Bid.h"
#include "engine/players/BidDecision.h"
#include "engine/players/PlayerGetBidContext.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace Belot::AI::Expert
{

// Chooses the Expert's bid by simulation. It draws the five-card hands it cannot see so that they
// agree with the bidding so far (a seat that passed did not hold a hand the standard bidding would
// have taken), and the rest of the deck. On every drawn deal it scores each choice the turn allows:
// taking a suit completes the deal with the Expert as taker; passing lets the bidding go on, each
// other seat bidding as the standard player would, until somebody takes or the deal is thrown in.
// When a first-turn pass brings the bidding back to the seat in the second turn, the seat's own
// choices there are scored on the deals that come back, and the best of them is what passing is
// worth on those deals. Each resulting round is played out by the standard card play in all four
// seats, declarations, belote, capot and a failed contract included. The choice with the best
// average points for the seat's team, credited minus the opponents', is bid; all choices are
// scored on the same deals.
class BidPlanner
{
public:
    explicit BidPlanner(const ExpertSettings& settings);

    Engine::Players::BidDecision Choose(const Engine::Players::PlayerGetBidContext& context);

    // The average points per round for the seat's team (its credited points minus the opponents')
    // of taking each suit at the last decision, 0 for suits not allowed; and of passing.
    const std::array<double, 4>& LastExpectations() const { return expectations; }
    double LastPassExpectation() const { return passExpectation; }

    static std::uint64_t DecisionSeed(std::uint64_t seed,
                                      const Engine::Players::PlayerGetBidContext& context);

private:
    // What the seat knows at its turn.
    struct Table
    {
        int me = 0;
        int first = 0;
        // The seat's place in the bidding order of its turn (0: it bids first).
        int place = 0;
        bool secondTurn = false;
        int turnedSuit = 0;
        const Engine::Cards::Card* turnedUp = nullptr;
        std::uint32_t hand = 0;
    };

    // Draws the other seats' five cards into `fives` and the rest of the deck into `stock`, so that
    // every seat that has passed would have passed by the standard bidding (as far as a few tries
    // find such a deal).
    void Draw(const Table& table, SearchRandom& random);
    // The standard bidding's choice for a seat's five cards: a suit number, or -1 for pass.
    int StandardChoice(const Table& table, int seat, bool secondTurn);
    // The round's points for the seat's team when `taker` takes `trump` on the drawn deal.
    int Round(const Table& table, int taker, int trump);
    // The same when the seat passes and the bidding goes on, each seat bidding as the standard
    // player would; none when the bidding comes back to the seat in the second turn.
    std::optional<int> AfterPass(const Table& table);

    ExpertSettings settings;
    Bot::BeloteBot standard;
    BotPlayout playout;
    std::array<std::uint32_t, 4> fives{};
    std::array<std::int8_t, 11> stock{};
    Engine::Cards::CardCollection bidHand;
    std::vector<Engine::Game::Bid> noBids;
    Engine::Game::Bid bidContract;
    Engine::Players::PlayerGetBidContext bidContext;
    std::array<double, 4> expectations{};
    double passExpectation = 0.0;
};

} // namespace Belot::AI::Expert
