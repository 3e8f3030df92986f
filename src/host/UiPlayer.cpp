/*
 * Lets a person answer for a seat: the game thread asks and blocks, while another thread hands the
 * answer over. Each question raises its event first and then, for bids and cards, sleeps in
 * WaitFor until a usable answer lies in the shared fields or a stop is requested. One mutex guards
 * those fields, and an answer is removed as it is taken. Declarations and notices never wait; they
 * only raise events with this player as sender.
 */
#include "host/UiPlayer.h"

#include "engine/EngineSettings.h"
#include "engine/GameStoppedException.h"
#include "engine/game/BidTypeExtensions.h"

#include <chrono>
#include <utility>

namespace Belot::UI::Windows
{

using Engine::EngineSettings;
using Engine::Game::BidType;
using Engine::Game::BidTypeExtensions;
using Engine::Game::PlayCardAction;

UiPlayer::UiPlayer(std::stop_token gameStopToken) : stopToken(std::move(gameStopToken))
{
}

void UiPlayer::SetBid(std::optional<BidType> bidType, bool take)
{
    {
        // Both fields change under one lock, so the game thread cannot pair a new bid with the old
        // take flag.
        std::lock_guard lock(handOverMutex);
        getBidAction = bidType;
        takeCard = take;
    }
    // Notified after the lock is released, so the woken thread does not run straight into a held
    // mutex.
    answerHandedOver.notify_all();
}

void UiPlayer::SetPlayCardAction(std::optional<PlayCardAction> action)
{
    {
        std::lock_guard lock(handOverMutex);
        // An empty action withdraws a pending card that has not been taken yet.
        playCardAction = action;
    }
    answerHandedOver.notify_all();
}

UiPlayer::HandOver UiPlayer::GetHandOver() const
{
    std::lock_guard lock(handOverMutex);
    return HandOver{getBidAction, takeCard, playCardAction};
}

// Returns with the mutex still held, so the answer that satisfied the predicate cannot be replaced
// or cleared before the caller takes it.
template <typename Ready> std::unique_lock<std::mutex> UiPlayer::WaitFor(Ready ready)
{
    std::unique_lock lock(handOverMutex);
    while (true)
    {
        // Stops are tested before the answer, so a stopped game ends even if a usable answer is
        // waiting. A stop known only to EngineSettings does not wake the wait below; it is noticed
        // at the next poll.
        EngineSettings::ThrowIfStopRequested();
        if (stopToken.stop_requested())
        {
            throw Engine::GameStoppedException();
        }
        if (ready())
        {
            return lock;
        }
        // Wakes when an answer is handed over, when the game is asked to stop, or after the poll
        // interval at the latest.
        answerHandedOver.wait_for(lock, stopToken, std::chrono::milliseconds(WaitTimeForAction), ready);
    }
}

Engine::Players::BidDecision UiPlayer::GetBid(const Engine::Players::PlayerGetBidContext& context)
{
    // Raised before the mutex is taken, so a handler may call SetBid directly without deadlocking;
    // the wait then finds the answer at once.
    if (InfoChangedInGetBid.HasSubscribers())
    {
        InfoChangedInGetBid.Raise(this, context);
    }
    // A bid the engine would refuse (several suits, or one not allowed now) waits to be replaced,
    // so that a stale or mistaken answer cannot end the game.
    const BidType allowed = context.AvailableBids;
    auto lock = WaitFor(
        [this, allowed]
        {
            return getBidAction.has_value() && !BidTypeExtensions::HasSeveralFlags(*getBidAction) &&
                   BidTypeExtensions::HasFlag(allowed, *getBidAction);
        });
    const Engine::Players::BidDecision answer{*getBidAction, takeCard};
    // Cleared so that the next question needs a new answer. The take flag can stay, because SetBid
    // writes it together with the bid.
    getBidAction.reset();
    return answer;
}

PlayCardAction UiPlayer::PlayCard(const Engine::Players::PlayerPlayCardContext& context)
{
    if (InfoChangedInPlayCard.HasSubscribers())
    {
        InfoChangedInPlayCard.Raise(this, context);
    }
    // A local that the predicate refers to; it lives until the wait is over. A card outside this
    // list stays pending without effect until another replaces it.
    const auto legalCards = context.AvailableCardsToPlay;
    auto lock = WaitFor([this, &legalCards]
                        { return playCardAction.has_value() && legalCards.Contains(playCardAction->Card); });
    PlayCardAction action = *playCardAction;
    playCardAction.reset();
    // The action is now a private copy, so the rest needs no lock.
    lock.unlock();
    // Seat and trick number come from the question, overriding whatever the host filled in.
    action.Player = context.MyPosition;
    action.TrickNumber = context.CurrentTrickNumber;
    return action;
}

std::vector<Engine::Game::Announce>
UiPlayer::GetAnnounces(const Engine::Players::PlayerGetAnnouncesContext& context)
{
    if (InfoChangedInGetAnnounces.HasSubscribers())
    {
        InfoChangedInGetAnnounces.Raise(this, context);
    }
    // The person is not asked to choose: every available declaration is made, and handlers of the
    // event are only informed.
    return context.AvailableAnnounces;
}

void UiPlayer::OnCardDistribution(const Engine::Players::CardDistributionContext& context)
{
    if (InCardDistribution.HasSubscribers())
    {
        InCardDistribution.Raise(this, context);
    }
}

void UiPlayer::OnBidAction(const Engine::Players::PlayerGetBidContext& context)
{
    if (InGetBidAction.HasSubscribers())
    {
        InGetBidAction.Raise(this, context);
    }
}

void UiPlayer::OnPlayCardAction(const PlayCardAction& action)
{
    if (InPlayCardAction.HasSubscribers())
    {
        InPlayCardAction.Raise(this, action);
    }
}

void UiPlayer::EndOfTrick(const Engine::Game::TrickResult& result)
{
    if (InTrickEnd.HasSubscribers())
    {
        InTrickEnd.Raise(this, result);
    }
}

void UiPlayer::EndOfRound(const Engine::Game::RoundResult& result)
{
    if (InRoundEnd.HasSubscribers())
    {
        InRoundEnd.Raise(this, result);
    }
}

void UiPlayer::EndOfGame(const Engine::Game::GameResult& result)
{
    // Handlers run on the calling thread, so the game does not go on until they return; this holds
    // for the other notices too.
    if (InGameEnd.HasSubscribers())
    {
        InGameEnd.Raise(this, result);
    }
}

} // namespace Belot::UI::Windows
