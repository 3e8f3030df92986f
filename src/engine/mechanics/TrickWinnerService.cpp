#include "engine/mechanics/TrickWinnerService.h"

#include <bit>
#include <stdexcept>

namespace Belot::Engine::GameMechanics
{

const Game::PlayCardAction&
TrickWinnerService::GetWinnerAction(const Game::Bid& contract,
                                    std::span<const Game::PlayCardAction> trickActions) const
{
    return GetWinnerAction(contract.Type, trickActions);
}

const Game::PlayCardAction&
TrickWinnerService::GetWinnerAction(Game::BidType contract,
                                    std::span<const Game::PlayCardAction> trickActions) const
{
    if (trickActions.empty())
    {
        throw std::invalid_argument("A trick without cards has no winner.");
    }
    const auto contractValue = static_cast<unsigned>(contract);
    const int trumpSuit = contractValue == 0 ? -1 : std::bit_width(contractValue) - 1;
    const Game::PlayCardAction* winner = &trickActions[0];
    if (winner->Card == nullptr)
    {
        return *winner;
    }
    // One pass: a trump beats any plain card and a weaker trump; a card of the led suit beats a
    // weaker one of that suit as long as no trump holds the trick. A third suit never wins.
    const auto ledSuit = winner->Card->Suit;
    bool trumpHolds = static_cast<int>(ledSuit) == trumpSuit;
    for (std::size_t index = 1; index < trickActions.size(); ++index)
    {
        const auto& action = trickActions[index];
        if (action.Card == nullptr)
        {
            continue;
        }
        if (static_cast<int>(action.Card->Suit) == trumpSuit)
        {
            if (!trumpHolds || action.Card->TrumpOrder > winner->Card->TrumpOrder)
            {
                winner = &action;
                trumpHolds = true;
            }
        }
        else if (!trumpHolds && action.Card->Suit == ledSuit &&
                 action.Card->NoTrumpOrder > winner->Card->NoTrumpOrder)
        {
            winner = &action;
        }
    }
    return *winner;
}

Players::PlayerPosition
TrickWinnerService::GetWinner(const Game::Bid& contract,
                              std::span<const Game::PlayCardAction> trickActions) const
{
    return GetWinnerAction(contract, trickActions).Player;
}

} // namespace Belot::Engine::GameMechanics
