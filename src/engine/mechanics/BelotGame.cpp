/*
 * Runs rounds on one shared state until the round manager reports a win, then tells the seats the
 * result. The mutex guards that state against a thread that copies it; the round manager locks it
 * only if snapshots were enabled before play.
 */
#include "engine/mechanics/BelotGame.h"

namespace Belot::Engine::GameMechanics
{

using Players::PlayerPosition;

BelotGame::BelotGame(Players::IPlayer& south, Players::IPlayer& east, Players::IPlayer& north,
                     Players::IPlayer& west)
    : players{&south, &east, &north, &west}, roundManager(south, east, north, west)
{
}

Game::GameResult BelotGame::PlayGame(const Game::RoundState& state)
{
    {
        std::lock_guard lock(stateMutex);
        roundState = state;
    }
    // The lock must be released by now, because the other overload takes the same non-recursive
    // mutex.
    return PlayGame(roundState.FirstInRound, roundState.MaxScore);
}

Game::GameResult BelotGame::PlayGame(PlayerPosition firstToPlay, int maxScore)
{
    {
        // The target is kept in the state too, so that a stored game resumes with it.
        std::lock_guard lock(stateMutex);
        roundState.FirstInRound = firstToPlay;
        roundState.MaxScore = maxScore;
    }
    while (true)
    {
        roundManager.PlayRound(roundState);
        if (roundManager.LastRoundEndedTheGame())
        {
            break;
        }
    }
    // The round number has already moved on: a game won in round 9 reports 10.
    const Game::GameResult gameResult(roundState.RoundNumber, roundState.SouthNorthPoints,
                                      roundState.EastWestPoints);
    for (auto* player : players)
    {
        player->EndOfGame(gameResult);
    }
    return gameResult;
}

void BelotGame::EnableRoundStateSnapshots()
{
    RoundStateLock lock;
    lock.Use(&stateMutex);
    // The manager keeps its own copy, so the local lock object may go.
    roundManager.UseStateLock(lock);
}

Game::RoundState BelotGame::GetRoundStateSnapshot() const
{
    std::lock_guard lock(stateMutex);
    return roundState;
}

std::optional<Game::RoundState> BelotGame::GetResumableRoundStateSnapshot() const
{
    std::lock_guard lock(stateMutex);
    // This flag is set under the same lock as the new totals, so the two agree.
    if (roundManager.LastRoundEndedTheGame())
    {
        return std::nullopt;
    }
    return roundState;
}

} // namespace Belot::Engine::GameMechanics
