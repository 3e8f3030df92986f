#pragma once

#include "common/Event.h"
#include "engine/game/Announce.h"
#include "engine/game/GameResult.h"
#include "engine/game/PlayCardAction.h"
#include "engine/game/RoundResult.h"
#include "engine/game/TrickResult.h"
#include "engine/players/BidDecision.h"
#include "engine/players/CardDistributionContext.h"
#include "engine/players/PlayerGetAnnouncesContext.h"
#include "engine/players/PlayerGetBidContext.h"
#include "engine/players/PlayerPlayCardContext.h"

#include <vector>

namespace Belot::Engine::Players
{

// A seat at the table: the human seat, a computer player or a simple bot. The engine asks it for
// its decisions and tells it what happened, always on the game thread. Each seat raises the events
// below with itself as sender, and only when HasSubscribers() is true, so that a headless game
// builds nothing that nobody hears.
class IPlayer
{
public:
    virtual ~IPlayer() = default;

    // Asked to bid; TakeCard in the answer asks to take the turned-up card.
    virtual BidDecision GetBid(const PlayerGetBidContext& context) = 0;

    // Notifications a seat raises for its host: questions it was asked ("In..." / "InfoChanged...")
    // and what happened at the table.
    Common::Event<const void*, const PlayerGetBidContext&> InGetBidAction;
    Common::Event<const void*, const PlayerPlayCardContext&> InfoChangedInPlayCard;
    Common::Event<const void*, const PlayerGetAnnouncesContext&> InfoChangedInGetAnnounces;
    Common::Event<const void*, const Game::PlayCardAction&> InPlayCardAction;
    Common::Event<const void*, const CardDistributionContext&> InCardDistribution;
    Common::Event<const void*, const Game::TrickResult&> InTrickEnd;
    Common::Event<const void*, const Game::RoundResult&> InRoundEnd;
    Common::Event<const void*, const Game::GameResult&> InGameEnd;

    // Notices: a hand told to the South seat, a bid recorded, a card played (before its legality check).
    virtual void OnCardDistribution(const CardDistributionContext& context) = 0;
    virtual void OnBidAction(const PlayerGetBidContext& context) = 0;
    virtual void OnPlayCardAction(const Game::PlayCardAction& action) = 0;

    // Questions during trick play: a card to play, and the seat's declarations (the answer is not used).
    virtual Game::PlayCardAction PlayCard(const PlayerPlayCardContext& context) = 0;
    virtual std::vector<Game::Announce> GetAnnounces(const PlayerGetAnnouncesContext& context) = 0;

    // The end of a trick, of a round that had a contract, and of the game.
    virtual void EndOfTrick(const Game::TrickResult& result) = 0;
    virtual void EndOfRound(const Game::RoundResult& result) = 0;
    virtual void EndOfGame(const Game::GameResult& result) = 0;
};

} // namespace Belot::Engine::Players
