#pragma once

#include "engine/game/GameResult.h"
#include "engine/game/RoundState.h"
#include "engine/mechanics/IBelotGame.h"
#include "engine/mechanics/RoundManager.h"
#include "engine/players/IPlayer.h"

#include <array>
#include <mutex>
#include <optional>

namespace Belot::Engine::GameMechanics
{

// Rounds on one game state until a team has won, then tells every seat. The game ends after a
// round that had a contract and credited a team more than 0 points when that team's total is at
// least the target and strictly higher than the other's. The seats must outlive the game.
class BelotGame : public IBelotGame
{
public:
    BelotGame(Players::IPlayer& south, Players::IPlayer& east, Players::IPlayer& north,
              Players::IPlayer& west);

    // Adopts the given state (a new game or a stored one) and plays on from it, with its first seat
    // and target.
    Game::GameResult PlayGame(const Game::RoundState& roundState);
    // Plays from the current state with this first seat and target.
    Game::GameResult PlayGame(Players::PlayerPosition firstToPlay, int maxScore) override;

    // The game's live state. Only the game thread may use it while a game runs.
    Game::RoundState& GetRoundState() { return roundState; }

    // For a host that saves the game from another thread while it runs: after this call (made
    // before the game starts) the game thread changes the state only under the game's lock, and
    // GetRoundStateSnapshot copies it under the same lock, so the copy is always a state the game
    // can resume from. Without it a game takes no lock at all.
    void EnableRoundStateSnapshots();
    Game::RoundState GetRoundStateSnapshot() const;
    // The same copy for saving the game, or none once the round just scored has won it: the game
    // then only waits for its seats to hear the end, and a stored copy would play one round too many.
    std::optional<Game::RoundState> GetResumableRoundStateSnapshot() const;

private:
    std::array<Players::IPlayer*, 4> players;
    RoundManager roundManager;
    Game::RoundState roundState;
    mutable std::mutex stateMutex;
};

} // namespace Belot::Engine::GameMechanics
