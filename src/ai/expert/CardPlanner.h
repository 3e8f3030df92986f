#pragma once

#include "ai/expert/DealSampler.h"
#include "ai/expert/DoubleDummySolver.h"
#include "ai/expert/ExpertSettings.h"
#include "engine/cards/Card.h"
#include "engine/mechanics/ValidAnnouncesService.h"
#include "engine/players/PlayerPlayCardContext.h"

#include <array>
#include <vector>

namespace Belot::AI::Expert
{

// Chooses the Expert's card: draws deals of the unseen cards that agree with what the seat has
// seen, solves each with every hand open, and plays the legal card whose average outcome for the
// seat's team is best.
class CardPlanner
{
public:
    explicit CardPlanner(const ExpertSettings& settings);

    const Engine::Cards::Card* Choose(const Engine::Players::PlayerPlayCardContext& context);

    // The average outcome of each legal card over the last decision's deals, for the seat's team.
    const std::array<double, 32>& LastAverages() const { return averages; }
    // The deals the last decision drew (none when it had a single legal card).
    int LastDeals() const { return lastDeals; }

    // The seed of a decision: the settings' seed mixed with everything the seat sees, so that the
    // same view of the table always gives the same draws.
    static std::uint64_t DecisionSeed(std::uint64_t seed,
                                      const Engine::Players::PlayerPlayCardContext& context);

    // The position of the round as the seat sees it, with the other hands left empty.
    static SolverDeal PublicPosition(const Engine::Players::PlayerPlayCardContext& context);

private:
    std::array<int, 2> Declarations(const Engine::Players::PlayerPlayCardContext& context,
                                    const std::array<std::uint32_t, 4>& hands);

    ExpertSettings settings;
    DoubleDummySolver solver;
    Engine::GameMechanics::ValidAnnouncesService announcesService;
    std::vector<Engine::Game::Announce> trickOneAnnounces;
    std::vector<Engine::Game::Announce> found;
    std::array<double, 32> averages{};
    int lastDeals = 0;
};

} // namespace Belot::AI::Expert
