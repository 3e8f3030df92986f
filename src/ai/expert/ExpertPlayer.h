#pragma once

#include "ai/expert/BidPlanner.h"
#include "ai/expert/CardPlanner.h"
#include "ai/expert/ExpertSettings.h"
#include "engine/players/IPlayer.h"

#include <vector>

namespace Belot::AI::Expert
{

// The Expert computer player: it bids and plays by drawing the deals it cannot see and searching
// each with every hand open. It reads nothing but the contexts the engine hands its seat, and
// every decision is a function of the seed and of what the seat sees, so a fixed seed replays the
// same game. It declares everything it is offered and always claims belote.
class ExpertPlayer : public Engine::Players::IPlayer
{
public:
    explicit ExpertPlayer(const ExpertSettings& settings = {});

    Engine::Players::BidDecision GetBid(const Engine::Players::PlayerGetBidContext& context) override;
    Engine::Game::PlayCardAction PlayCard(const Engine::Players::PlayerPlayCardContext& context) override;
    std::vector<Engine::Game::Announce>
    GetAnnounces(const Engine::Players::PlayerGetAnnouncesContext& context) override;

    // Notices: each only raises its event.
    void OnCardDistribution(const Engine::Players::CardDistributionContext& context) override;
    void OnBidAction(const Engine::Players::PlayerGetBidContext& context) override;
    void OnPlayCardAction(const Engine::Game::PlayCardAction& action) override;
    void EndOfTrick(const Engine::Game::TrickResult& result) override;
    void EndOfRound(const Engine::Game::RoundResult& result) override;
    void EndOfGame(const Engine::Game::GameResult& result) override;

private:
    BidPlanner bidPlanner;
    CardPlanner cardPlanner;
};

} // namespace Belot::AI::Expert
