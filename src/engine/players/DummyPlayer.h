#pragma once

#include "engine/players/IPlayer.h"

#include <span>
#include <vector>

namespace Belot::Engine::Players
{

// A seat with fixed rules: it takes the first allowed suit of which it holds four cards, and plays
// its weakest legal card (a plain card before any trump). For exercising the engine; it raises no
// events and ignores every notification.
class DummyPlayer : public IPlayer
{
public:
    // Decisions.
    BidDecision GetBid(const PlayerGetBidContext& context) override;
    Game::PlayCardAction PlayCard(const PlayerPlayCardContext& context) override;
    std::vector<Game::Announce> GetAnnounces(const PlayerGetAnnouncesContext& context) override;

    // Notifications, all ignored.
    void OnCardDistribution(const CardDistributionContext& context) override;
    void OnBidAction(const PlayerGetBidContext& context) override;
    void OnPlayCardAction(const Game::PlayCardAction& action) override;
    void EndOfTrick(const Game::TrickResult& result) override;
    void EndOfTrick(std::span<const Game::PlayCardAction> trickActions);
    void EndOfRound(const Game::RoundResult& result) override;
    void EndOfGame(const Game::GameResult& result) override;
};

} // namespace Belot::Engine::Players
