#pragma once

#include "common/Event.h"
#include "engine/ThinkPace.h"
#include "engine/game/BidType.h"
#include "engine/game/GameResult.h"
#include "engine/game/PlayCardAction.h"
#include "engine/game/RoundResult.h"
#include "engine/game/RoundState.h"
#include "engine/game/TrickResult.h"
#include "engine/players/CardDistributionContext.h"
#include "engine/players/PlayerGetAnnouncesContext.h"
#include "engine/players/PlayerGetBidContext.h"
#include "engine/players/PlayerPlayCardContext.h"
#include "engine/players/PlayerPosition.h"

#include <optional>

namespace Network
{

// What the server needs of a running game: the engine host's nine events, starting a game on its
// worker thread, the human seat's answers, a snapshot of the round for saving, and stopping. The
// game uses the engine host (BeloteEngineAdapter); tests put a scripted engine in its place.
class IGameEngine
{
public:
    template <typename Argument> using EngineEvent = Common::Event<const void*, const Argument&>;

    virtual ~IGameEngine() = default;

    // The engine's events, raised on the game thread with the sender first.
    virtual EngineEvent<Belot::Engine::Players::CardDistributionContext>& InCardDistribution() = 0;
    virtual EngineEvent<Belot::Engine::Players::PlayerGetBidContext>& InGetBid() = 0;
    virtual EngineEvent<Belot::Engine::Players::PlayerGetBidContext>& OnBidAction() = 0;
    virtual EngineEvent<Belot::Engine::Players::PlayerGetAnnouncesContext>& InGetAnnounces() = 0;
    virtual EngineEvent<Belot::Engine::Players::PlayerPlayCardContext>& InPlayCard() = 0;
    virtual EngineEvent<Belot::Engine::Game::PlayCardAction>& OnPlayCardAction() = 0;
    virtual EngineEvent<Belot::Engine::Game::TrickResult>& OnTrickEnd() = 0;
    virtual EngineEvent<Belot::Engine::Game::RoundResult>& OnRoundEnd() = 0;
    virtual EngineEvent<Belot::Engine::Game::GameResult>& OnGameEnd() = 0;

    // Runs the game from the state on a worker thread and returns at once; the game keeps the
    // think pace it is given for its whole life.
    virtual void StartTask(Belot::Engine::Game::RoundState roundState, bool isAnnounceEnabled,
                           Belot::Engine::ThinkPace pace) = 0;

    // The human seat's answers, from the application's thread.
    virtual void SetBid(std::optional<Belot::Engine::Game::BidType> bidType, bool take,
                        Belot::Engine::Players::PlayerPosition playerPosition) = 0;
    virtual void SetPlayCardAction(std::optional<Belot::Engine::Game::PlayCardAction> action,
                                   Belot::Engine::Players::PlayerPosition playerPosition) = 0;

    // A consistent copy of the round state to save, safe to take while the game runs; none when
    // there is nothing to resume: before the start, after Stop, and once the game's last round has
    // won it (it only waits for its end to be heard).
    virtual std::optional<Belot::Engine::Game::RoundState> GetResumableRoundState() const = 0;

    // Stops the game; no event is raised afterwards. Safe from inside an event handler.
    virtual void Stop() = 0;
};

} // namespace Network
