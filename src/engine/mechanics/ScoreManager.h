#pragma once

#include "engine/cards/CardCollection.h"
#include "engine/game/Announce.h"
#include "engine/game/Bid.h"
#include "engine/game/RoundResult.h"
#include "engine/players/PlayerPosition.h"

#include <optional>
#include <vector>

namespace Belot::Engine::GameMechanics
{

// Turns the cards each team took, the declarations and the contract into a round's score. Stateless.
class ScoreManager
{
public:
    // Each team's raw total is its counting declarations, its card points and the 10 for the last
    // trick; with `point9` a team that took no trick gives the other a capot of 90. A taker whose team
    // totals strictly less than the defenders loses everything (carried points included) to them;
    // otherwise each team is credited its own total and the strictly higher one also the carried points.
    Game::RoundResult GetScore(const Game::Bid& contract, const Cards::CardCollection& southNorthTricks,
                               const Cards::CardCollection& eastWestTricks,
                               const std::vector<Game::Announce>& announces, int hangingPoints,
                               std::optional<Players::PlayerPosition> lastTrickWinner, bool point9) const;
};

} // namespace Belot::Engine::GameMechanics
