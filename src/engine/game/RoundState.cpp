/*
 * Sets up and resets the state that a game carries from round to round. Clearing comes in two
 * depths: the round's own data alone, or that plus the totals, with the deeper one built on the
 * other.
 */
#include "engine/game/RoundState.h"

#include <utility>

namespace Belot::Engine::Game
{

RoundState::RoundState() : PlayerCards(4)
{
}

RoundState::RoundState(Players::PlayerPosition firstInRound, int roundNumber, int southNorthPoints,
                       int eastWestPoints, int hangingPoints, int maxScore, GameState state,
                       std::vector<Bid> bids)
    : SouthNorthPoints(southNorthPoints), EastWestPoints(eastWestPoints), FirstInRound(firstInRound),
      RoundNumber(roundNumber), HangingPoints(hangingPoints), MaxScore(maxScore), Bids(std::move(bids)),
      PlayerCards(4), State(state)
{
}

void RoundState::ClearTrick()
{
    // The lists are emptied rather than replaced so that a game reuses their storage round after round.
    PlayerCards.resize(4);
    // Four empty hands mark a round as not yet dealt; dealing treats a non-empty first hand as one
    // to restore.
    for (auto& hand : PlayerCards)
    {
        hand.clear();
    }
    Deck.emplace();
    State = GameState::Unknown;
    Contract.reset();
    BidCard = nullptr;
    Bids.clear();
    PlayerPlayedCards.clear();
}

void RoundState::Clear()
{
    FirstInRound = Players::PlayerPosition::South;
    SouthNorthPoints = 0;
    EastWestPoints = 0;
    RoundNumber = 0;
    HangingPoints = 0;
    // MaxScore is left alone in both resets.
    ClearTrick();
}

} // namespace Belot::Engine::Game
