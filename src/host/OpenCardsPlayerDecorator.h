#pragma once

#include "common/Event.h"
#include "common/Subscription.h"
#include "engine/cards/CardCollection.h"
#include "engine/players/IPlayer.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Belot::Engine
{

// Wraps a computer player for the table: it adds the think pauses that pace the game for the eye,
// keeps the hand it was last asked about, and passes every notification of the wrapped player on
// unchanged (with the wrapped player as sender), so that listening to the decorator is listening
// to the player. Only InfoChangedInGetBid is raised by the decorator itself.
class OpenCardsPlayerDecorator : public Players::IPlayer
{
public:
    explicit OpenCardsPlayerDecorator(std::unique_ptr<Players::IPlayer> realPlayer);

    // Labels a host may attach to the seat; the engine never reads them.
    std::optional<int> ID;
    std::string CurrentRoom;

    // Raised with the decorator as sender when the seat is asked to bid.
    Common::Event<const void*, const Players::PlayerGetBidContext&> InfoChangedInGetBid;

    // The wrapped player, and a copy of the hand of the last bid, declaration or card question
    // (read it on the game thread).
    Players::IPlayer& RealPlayer() const { return *realPlayer; }
    const Cards::CardCollection& GetCards() const { return cards; }

    // Bidding and card play answer after the think time, which counts the time the wrapped
    // player took to decide; declarations are answered at once.
    Players::BidDecision GetBid(const Players::PlayerGetBidContext& context) override;
    Game::PlayCardAction PlayCard(const Players::PlayerPlayCardContext& context) override;
    std::vector<Game::Announce> GetAnnounces(const Players::PlayerGetAnnouncesContext& context) override;

    // The end of a round and of the game pause first; the other notices go on at once.
    void OnCardDistribution(const Players::CardDistributionContext& context) override;
    void OnBidAction(const Players::PlayerGetBidContext& context) override;
    void OnPlayCardAction(const Game::PlayCardAction& action) override;
    void EndOfTrick(const Game::TrickResult& result) override;
    void EndOfRound(const Game::RoundResult& result) override;
    void EndOfGame(const Game::GameResult& result) override;

private:
    std::unique_ptr<Players::IPlayer> realPlayer;
    Cards::CardCollection cards;
    // The decorator's listening to the wrapped player's events.
    std::vector<Common::Subscription> forwards;
};

} // namespace Belot::Engine
