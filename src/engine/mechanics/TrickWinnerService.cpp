#include "engine/mechanics/TrickWinnerService.h"

#include <bit>
#include <stdexcept>

namespace Belot::Engine::GameMechanics
{

const Game::PlayCardAction& TrickWinnerService::GetWinnerAction(const Game::Bid& contract,
                                                                std::span<const Game::PlayCardAction> trickActions) const
{
    return GetWinnerAction(contract.Type, trickActions);
}

const Game::PlayCardAction& TrickWinnerService::GetWinnerAction(Game::BidType contract,
                                                                std::span<const Game::PlayCardAction> trickActions) const
{
    if (trickActions.empty())
    {
        throw std::invalid_argument("A trick without cards has no winner.");
    }
    const auto contractValue = static_cast<unsigned>(contract);
    const int trumpSuit = contractValue == 0 ? -1 : std::bit_width(contractValue) - 1;
    const auto isTrump = [trumpSuit](const Game::PlayCardAction& action) {
        return action.Card != nullptr && static_cast<int>(action.Card->Suit) == trumpSuit;
    };

    bool anyTrump = false;
    for (const auto& action : trickActions)
    {
        anyTrump = anyTrump || isTrump(action);
    }

    const Game::PlayCardAction* winner = &trickActions[0];
    if (anyTrump)
    {
        for (std::size_t index = 1; index < trickActions.size(); ++index)
        {
            const auto& action = trickActions[index];
            if (isTrump(action) && (!isTrump(*winner) || action.Card->TrumpOrder > winner->Card->TrumpOrder))
            {
                winner = &action;
            }
        }
        return *winner;
    }
    if (winner->Card == nullptr)
    {
        return *winner;
    }
    const auto ledSuit = winner->Card->Suit;
    for (std::size_t index = 1; index < trickActions.size(); ++index)
    {
        const auto& action = trickActions[index];
        if (action.Card != nullptr && action.Card->Suit == ledSuit &&
            action.Card->NoTrumpOrder > winner->Card->NoTrumpOrder)
        {
            winner = &action;
        }
    }
    return *winner;
}

Players::PlayerPosition TrickWinnerService::GetWinner(const Game::Bid& contract,
                                                      std::span<const Game::PlayCardAction> trickActions) const
{
    return GetWinnerAction(contract, trickActions).Player;
}

} // namespace Belot::Engine::GameMechanics
