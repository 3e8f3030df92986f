#pragma once

#include "ai/expert/DoubleDummySolver.h"
#include "ai/expert/ExpertSettings.h"
#include "engine/game/Announce.h"
#include "engine/mechanics/ValidAnnouncesService.h"
#include "engine/players/BidDecision.h"
#include "engine/players/PlayerGetBidContext.h"

#include <array>
#include <vector>

namespace Belot::AI::Expert
{

// Chooses the Expert's bid by simulation: for each suit the turn allows it completes the deal many
// times as the rules would (the taker gets the turned-up card and two more, every other seat three),
// plays each deal out with every hand open, declarations and belote included, and takes the suit
// with the best expected points for its team when that beats passing.
class BidPlanner
{
public:
    explicit BidPlanner(const ExpertSettings& settings);

    Engine::Players::BidDecision Choose(const Engine::Players::PlayerGetBidContext& context);

    // The expected points per round for the seat's team (its credited points minus the opponents')
    // of taking each suit at the last decision; 0 for suits not allowed.
    const std::array<double, 4>& LastExpectations() const { return expectations; }

    static std::uint64_t DecisionSeed(std::uint64_t seed,
                                      const Engine::Players::PlayerGetBidContext& context);

private:
    double Expectation(const Engine::Players::PlayerGetBidContext& context, int trump);

    ExpertSettings settings;
    DoubleDummySolver solver;
    Engine::GameMechanics::ValidAnnouncesService announcesService;
    std::vector<Engine::Game::Announce> announces;
    std::vector<Engine::Game::Announce> found;
    std::array<double, 4> expectations{};
};

} // namespace Belot::AI::Expert
