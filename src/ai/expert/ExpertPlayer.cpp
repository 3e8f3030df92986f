/*
 * Answers the engine's requests for a bid, a card or declarations, and passes its notices on as
 * events. Bids and cards come from two separate planners built from the same settings;
 * declarations need no planner. The notice methods change nothing in the planners, so a decision
 * rests on the context passed with the request.
 */
#include "ai/expert/ExpertPlayer.h"

namespace Belot::AI::Expert
{

ExpertPlayer::ExpertPlayer(const ExpertSettings& settings) : bidPlanner(settings), cardPlanner(settings)
{
}

Engine::Players::BidDecision ExpertPlayer::GetBid(const Engine::Players::PlayerGetBidContext& context)
{
    // Unlike the card and declaration requests, this one raises no event; bid listeners hear
    // through OnBidAction.
    return bidPlanner.Choose(context);
}

Engine::Game::PlayCardAction ExpertPlayer::PlayCard(const Engine::Players::PlayerPlayCardContext& context)
{
    // Raised before the planner chooses, so listeners run ahead of the search and delay the answer
    // by their own time.
    if (InfoChangedInPlayCard.HasSubscribers())
    {
        InfoChangedInPlayCard.Raise(this, context);
    }
    // The true is the belote claim, sent with whatever card is chosen.
    Engine::Game::PlayCardAction action(cardPlanner.Choose(context), true);
    action.Player = context.MyPosition;
    action.TrickNumber = context.CurrentTrickNumber;
    return action;
}

std::vector<Engine::Game::Announce>
ExpertPlayer::GetAnnounces(const Engine::Players::PlayerGetAnnouncesContext& context)
{
    if (InfoChangedInGetAnnounces.HasSubscribers())
    {
        InfoChangedInGetAnnounces.Raise(this, context);
    }
    // Returned unfiltered, so an empty offer gives an empty answer.
    return context.AvailableAnnounces;
}

void ExpertPlayer::OnCardDistribution(const Engine::Players::CardDistributionContext& context)
{
    if (InCardDistribution.HasSubscribers())
    {
        InCardDistribution.Raise(this, context);
    }
}

void ExpertPlayer::OnBidAction(const Engine::Players::PlayerGetBidContext& context)
{
    if (InGetBidAction.HasSubscribers())
    {
        InGetBidAction.Raise(this, context);
    }
}

void ExpertPlayer::OnPlayCardAction(const Engine::Game::PlayCardAction& action)
{
    if (InPlayCardAction.HasSubscribers())
    {
        InPlayCardAction.Raise(this, action);
    }
}

void ExpertPlayer::EndOfTrick(const Engine::Game::TrickResult& result)
{
    if (InTrickEnd.HasSubscribers())
    {
        InTrickEnd.Raise(this, result);
    }
}

void ExpertPlayer::EndOfRound(const Engine::Game::RoundResult& result)
{
    if (InRoundEnd.HasSubscribers())
    {
        InRoundEnd.Raise(this, result);
    }
}

void ExpertPlayer::EndOfGame(const Engine::Game::GameResult& result)
{
    if (InGameEnd.HasSubscribers())
    {
        InGameEnd.Raise(this, result);
    }
}

} // namespace Belot::AI::Expert
