#pragma once

#include "engine/game/BidType.h"
#include "engine/players/IPlayer.h"

#include <array>
#include <span>
#include <vector>

namespace Belot::Engine::Players
{

// A seat that bids and plays at random: it takes an allowed suit 24 times in 100 and plays any
// legal card. For exercising the engine; it raises no events and ignores every notification.
class RandomPlayer : public IPlayer
{
public:
    RandomPlayer();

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

private:
    std::array<Game::BidType, 4> allBids;
};

} // namespace Belot::Engine::Players
