/*
 * Stands between the game and a computer player, handing each call to the wrapped player and
 * slowing some of them down. Questions first store the hand, and bids and cards then check for a
 * stop, time the wrapped player's answer and wait out the rest of the think time. Events travel
 * the other way: the constructor subscribes to the wrapped player's events and raises them again
 * as the decorator's own.
 */
#include "host/OpenCardsPlayerDecorator.h"

#include "engine/EngineSettings.h"

#include <chrono>
#include <utility>

namespace Belot::Engine
{

namespace
{

// Uses the steady clock, so a change of the system time cannot distort a pause. Fractions are
// dropped: 1.9 ms counts as 1.
long long ElapsedMilliseconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - since)
        .count();
}

} // namespace

namespace
{

// Passes every raise of `source` on to `target` with the same sender and argument, when anyone
// listens to `target`.
template <typename Argument>
Common::Subscription Forward(Common::Event<const void*, const Argument&>& source,
                             Common::Event<const void*, const Argument&>& target)
{
    // The handler keeps a reference to the target, so the target must outlive the subscription.
    // Here the targets are base class events, which are destroyed after the derived class's
    // members.
    return source.Subscribe(
        [&target](const void* sender, const Argument& argument)
        {
            if (target.HasSubscribers())
            {
                target.Raise(sender, argument);
            }
        });
}

} // namespace

OpenCardsPlayerDecorator::OpenCardsPlayerDecorator(std::unique_ptr<Players::IPlayer> player)
    : realPlayer(std::move(player))
{
    // The wrapped player is used from here on, so it must not be null. The parameter has already
    // been moved from; only the member may be read.
    forwards.push_back(Forward(realPlayer->InGetBidAction, InGetBidAction));
    forwards.push_back(Forward(realPlayer->InfoChangedInPlayCard, InfoChangedInPlayCard));
    forwards.push_back(Forward(realPlayer->InfoChangedInGetAnnounces, InfoChangedInGetAnnounces));
    forwards.push_back(Forward(realPlayer->InPlayCardAction, InPlayCardAction));
    forwards.push_back(Forward(realPlayer->InCardDistribution, InCardDistribution));
    forwards.push_back(Forward(realPlayer->InTrickEnd, InTrickEnd));
    forwards.push_back(Forward(realPlayer->InRoundEnd, InRoundEnd));
    forwards.push_back(Forward(realPlayer->InGameEnd, InGameEnd));
}

Players::BidDecision OpenCardsPlayerDecorator::GetBid(const Players::PlayerGetBidContext& context)
{
    // Copied before the raise, so that a handler calling GetCards sees the hand this question is
    // about.
    cards = *context.MyCards;
    if (InfoChangedInGetBid.HasSubscribers())
    {
        InfoChangedInGetBid.Raise(this, context);
    }
    // The pause counts the player's own thinking, so a slower player feels no slower; a stopped
    // game does not ask it at all.
    EngineSettings::ThrowIfStopRequested();
    const auto started = std::chrono::steady_clock::now();
    const auto decision = realPlayer->GetBid(context);
    // With a think time of 800 ms and an answer found in 300, about 500 remain. Time spent in the
    // handlers above is not counted, as the clock starts after them.
    EngineSettings::WaitRest(ElapsedMilliseconds(started));
    return decision;
}

Game::PlayCardAction OpenCardsPlayerDecorator::PlayCard(const Players::PlayerPlayCardContext& context)
{
    cards = *context.MyCards;
    // Checked before the wrapped player is asked, since its decision may take long and would be
    // wasted.
    EngineSettings::ThrowIfStopRequested();
    const auto started = std::chrono::steady_clock::now();
    auto action = realPlayer->PlayCard(context);
    EngineSettings::WaitRest(ElapsedMilliseconds(started));
    return action;
}

std::vector<Game::Announce>
OpenCardsPlayerDecorator::GetAnnounces(const Players::PlayerGetAnnouncesContext& context)
{
    cards = *context.MyCards;
    return realPlayer->GetAnnounces(context);
}

void OpenCardsPlayerDecorator::OnCardDistribution(const Players::CardDistributionContext& context)
{
    realPlayer->OnCardDistribution(context);
}

void OpenCardsPlayerDecorator::OnBidAction(const Players::PlayerGetBidContext& context)
{
    realPlayer->OnBidAction(context);
}

void OpenCardsPlayerDecorator::OnPlayCardAction(const Game::PlayCardAction& action)
{
    realPlayer->OnPlayCardAction(action);
}

void OpenCardsPlayerDecorator::EndOfTrick(const Game::TrickResult& result)
{
    realPlayer->EndOfTrick(result);
}

void OpenCardsPlayerDecorator::EndOfRound(const Game::RoundResult& result)
{
    // The pause must come before the call: whatever the wrapped player raises while handling the
    // result is forwarded at once, so the other order would show the result before the pause.
    EngineSettings::Wait();
    realPlayer->EndOfRound(result);
}

void OpenCardsPlayerDecorator::EndOfGame(const Game::GameResult& result)
{
    EngineSettings::Wait();
    realPlayer->EndOfGame(result);
}

} // namespace Belot::Engine
