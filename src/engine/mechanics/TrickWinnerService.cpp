/*
 * Reduces the overloads that take a whole bid to the comparison by contract type in the header;
 * the returned action is a reference into the caller's span, so it must not outlive that span.
 */
#include "engine/mechanics/TrickWinnerService.h"

#include <stdexcept>

namespace Belot::Engine::GameMechanics
{

const Game::PlayCardAction&
TrickWinnerService::GetWinnerAction(const Game::Bid& contract,
                                    std::span<const Game::PlayCardAction> trickActions) const
{
    return GetWinnerAction(contract.Type, trickActions);
}

Players::PlayerPosition
TrickWinnerService::GetWinner(const Game::Bid& contract,
                              std::span<const Game::PlayCardAction> trickActions) const
{
    return GetWinnerAction(contract, trickActions).Player;
}

void TrickWinnerService::ThrowNoCards()
{
    throw std::invalid_argument("A trick without cards has no winner.");
}

} // namespace Belot::Engine::GameMechanics
