#pragma once

#include "common/Event.h"
#include "engine/game/BidType.h"
#include "engine/game/PlayCardAction.h"
#include "engine/players/IPlayer.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <stop_token>

namespace Belot::UI::Windows
{

// The human seat. When the engine asks it something it raises an event for the application and
// then holds the game thread until the application has handed an answer over from its own thread
// (SetBid, SetPlayCardAction). An answer may be handed over before the question; an answer that is
// not legal when the question comes is ignored until it is replaced. The wait ends at once, with
// GameStoppedException, when the game is asked to stop.
class UiPlayer : public Engine::Players::IPlayer
{
public:
    // How often, in milliseconds, the waiting seat looks at its hand-over fields at the latest; an
    // answer handed over wakes it at once.
    static constexpr int WaitTimeForAction = 50;

    // The hand-over fields as one consistent reading.
    struct HandOver
    {
        std::optional<Engine::Game::BidType> GetBidAction;
        bool TakeCard = false;
        std::optional<Engine::Game::PlayCardAction> PlayCardAction;
    };

    // A seat whose waits end only with an answer, or one whose waits also end when `stopToken` is
    // asked to stop.
    UiPlayer() = default;
    explicit UiPlayer(std::stop_token stopToken);

    // Raised with the seat as sender when it is asked to bid.
    Common::Event<const void*, const Engine::Players::PlayerGetBidContext&> InfoChangedInGetBid;

    // The application's answers, from any thread. A bid and its take flag are published together;
    // an empty bid clears the pending one. An empty action clears the pending card.
    void SetBid(std::optional<Engine::Game::BidType> bidType, bool takeCard);
    void SetPlayCardAction(std::optional<Engine::Game::PlayCardAction> action);
    HandOver GetHandOver() const;

    // Questions: each raises its event, then waits for a legal answer (declarations are answered
    // at once with what the seat is shown).
    Engine::Players::BidDecision GetBid(const Engine::Players::PlayerGetBidContext& context) override;
    Engine::Game::PlayCardAction PlayCard(const Engine::Players::PlayerPlayCardContext& context) override;
    std::vector<Engine::Game::Announce>
    GetAnnounces(const Engine::Players::PlayerGetAnnouncesContext& context) override;

    // Notices: each raises its event with the argument unchanged.
    void OnCardDistribution(const Engine::Players::CardDistributionContext& context) override;
    void OnBidAction(const Engine::Players::PlayerGetBidContext& context) override;
    void OnPlayCardAction(const Engine::Game::PlayCardAction& action) override;
    void EndOfTrick(const Engine::Game::TrickResult& result) override;
    void EndOfRound(const Engine::Game::RoundResult& result) override;
    void EndOfGame(const Engine::Game::GameResult& result) override;

private:
    // Blocks until `ready` holds under the hand-over lock; throws GameStoppedException on a stop
    // request. Returns with the lock held.
    template <typename Ready> std::unique_lock<std::mutex> WaitFor(Ready ready);

    std::stop_token stopToken;
    mutable std::mutex handOverMutex;
    std::condition_variable_any answerHandedOver;
    std::optional<Engine::Game::BidType> getBidAction;
    bool takeCard = false;
    std::optional<Engine::Game::PlayCardAction> playCardAction;
};

} // namespace Belot::UI::Windows
