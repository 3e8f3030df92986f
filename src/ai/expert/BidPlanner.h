#pragma once

#include "ai/expert/BidDealSampler.h"
#include "ai/expert/BiddingTable.h"
#include "ai/expert/BotPlayout.h"
#include "ai/expert/ExpertSettings.h"
#include "engine/players/BidDecision.h"
#include "engine/players/PlayerGetBidContext.h"

#include <array>
#include <cstdint>
#include <optional>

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
    // The round's points for the seat's team when `taker` takes `trump` on the drawn deal.
    int Round(const BiddingTable& table, int taker, int trump);
    // The same when the seat passes and the bidding goes on, each other seat bidding as the
    // standard player would; none when the bidding comes back to the seat in the second turn.
    std::optional<int> AfterPass(const BiddingTable& table);

    ExpertSettings settings;
    BidDealSampler sampler;
    BotPlayout playout;
    std::array<double, 4> expectations{};
    double passExpectation = 0.0;
};

} // namespace Belot::AI::Expert
