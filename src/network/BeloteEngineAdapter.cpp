/*
 * Forwards each game command to the engine the adapter holds. Nothing is checked, stored or
 * reordered on the way, so the rules on when a call is allowed are those of the engine.
 */
#include "network/BeloteEngineAdapter.h"

namespace Network
{

// Each call builds a separate adapter with its own engine, so games made here share no engine
// object.
std::shared_ptr<IGameEngine> BeloteEngineAdapter::Create(Belot::Engine::ComputerLevel level)
{
    return std::make_shared<BeloteEngineAdapter>(level);
}

void BeloteEngineAdapter::StartTask(Belot::Engine::Game::RoundState roundState, bool isAnnounceEnabled,
                                    Belot::Engine::ThinkPace pace)
{
    _engine.StartTask(std::move(roundState), isAnnounceEnabled, pace);
}

void BeloteEngineAdapter::SetBid(std::optional<Belot::Engine::Game::BidType> bidType, bool take,
                                 Belot::Engine::Players::PlayerPosition playerPosition)
{
    // An empty bidType is passed on as it is, with no default put in its place.
    _engine.SetBid(bidType, take, playerPosition);
}

void BeloteEngineAdapter::SetPlayCardAction(std::optional<Belot::Engine::Game::PlayCardAction> action,
                                            Belot::Engine::Players::PlayerPosition playerPosition)
{
    _engine.SetPlayCardAction(std::move(action), playerPosition);
}

std::optional<Belot::Engine::Game::RoundState> BeloteEngineAdapter::GetResumableRoundState() const
{
    return _engine.GetResumableRoundState();
}

void BeloteEngineAdapter::Stop()
{
    _engine.Stop();
}

} // namespace Network
