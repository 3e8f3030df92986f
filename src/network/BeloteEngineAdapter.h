/*
 * Puts an engine, held by value, behind the IGameEngine interface. Events come out as references
 * to the engine's own event members, so a handler added through the interface is added to the
 * engine itself. Commands go the other way, through the overrides that the source file forwards.
 */
#pragma once

#include "host/BeloteEngine.h"
#include "network/IGameEngine.h"

#include <memory>

namespace Network
{

// The server's game: the engine host, with the human at South and three computer players.
class BeloteEngineAdapter final : public IGameEngine
{
public:
    // A new game with computer seats of the given level, ready to start.
    static std::shared_ptr<IGameEngine> Create(Belot::Engine::ComputerLevel level);
    // Public because std::make_shared in Create has to reach it; explicit so that a bare level
    // never turns into an adapter unnoticed.
    explicit BeloteEngineAdapter(Belot::Engine::ComputerLevel level = Belot::Engine::ComputerLevel::Standard)
        : _engine(level)
    {
    }

    // The reference points into _engine, so it must not be used after the adapter is gone.
    EngineEvent<Belot::Engine::Players::CardDistributionContext>& InCardDistribution() override
    {
        return _engine.InCardDistribution;
    }
    EngineEvent<Belot::Engine::Players::PlayerGetBidContext>& InGetBid() override { return _engine.InGetBid; }
    // Carries the same context type as InGetBid, so the compiler would not notice if the two were
    // swapped.
    EngineEvent<Belot::Engine::Players::PlayerGetBidContext>& OnBidAction() override
    {
        return _engine.OnBidAction;
    }
    EngineEvent<Belot::Engine::Players::PlayerGetAnnouncesContext>& InGetAnnounces() override
    {
        return _engine.InGetAnnounces;
    }
    EngineEvent<Belot::Engine::Players::PlayerPlayCardContext>& InPlayCard() override
    {
        return _engine.InPlayCard;
    }
    EngineEvent<Belot::Engine::Game::PlayCardAction>& OnPlayCardAction() override
    {
        return _engine.OnPlayCardAction;
    }
    EngineEvent<Belot::Engine::Game::TrickResult>& OnTrickEnd() override { return _engine.OnTrickEnd; }
    EngineEvent<Belot::Engine::Game::RoundResult>& OnRoundEnd() override { return _engine.OnRoundEnd; }
    EngineEvent<Belot::Engine::Game::GameResult>& OnGameEnd() override { return _engine.OnGameEnd; }

    // The state is taken by value, so a caller that is done with it can move it in.
    void StartTask(Belot::Engine::Game::RoundState roundState, bool isAnnounceEnabled,
                   Belot::Engine::ThinkPace pace) override;
    void SetBid(std::optional<Belot::Engine::Game::BidType> bidType, bool take,
                Belot::Engine::Players::PlayerPosition playerPosition) override;
    void SetPlayCardAction(std::optional<Belot::Engine::Game::PlayCardAction> action,
                           Belot::Engine::Players::PlayerPosition playerPosition) override;
    std::optional<Belot::Engine::Game::RoundState> GetResumableRoundState() const override;
    void Stop() override;

private:
    // Built and destroyed together with the adapter, which is what bounds the life of the event
    // references.
    Belot::Engine::BeloteEngine _engine;
};

} // namespace Network
