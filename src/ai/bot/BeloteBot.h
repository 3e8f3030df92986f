#pragma once

#include "ai/bot/strategies/IPlayStrategy.h"
#include "common/Event.h"
#include "engine/cards/CardCollection.h"
#include "engine/cards/CardSuit.h"
#include "engine/mechanics/TrickWinnerService.h"
#include "engine/mechanics/ValidAnnouncesService.h"
#include "engine/players/IPlayer.h"

#include <memory>
#include <vector>

namespace Belot::AI::Bot
{

// The computer player of the East, North and West seats. It keeps nothing between calls: every
// bid and card is worked out afresh from the context the engine hands it, and it answers at once
// (the host adds any thinking pause). It declares everything it is offered and always claims belote.
class BeloteBot : public Engine::Players::IPlayer
{
public:
    // A hand must be worth at least this many points in a suit for the bot to bid it.
    static constexpr int BidThreshold = 40;

    // The bot with its two play strategies: one for a contract of its own team, one for the opponents'.
    BeloteBot();
    // The same with other strategies, for a test that watches the dispatch.
    BeloteBot(std::unique_ptr<Strategies::IPlayStrategy> oursStrategy,
              std::unique_ptr<Strategies::IPlayStrategy> theirsStrategy);

    // Raised with the bot as sender when it is asked to bid, before it decides.
    Common::Event<const void*, const Engine::Players::PlayerGetBidContext&> InfoChangedInGetBid;

    // The best suit allowed whose evaluation reaches the threshold (ties in suit order), or Pass;
    // it asks for the turned-up card in the second turn when that card adds declaration points.
    Engine::Players::BidDecision GetBid(const Engine::Players::PlayerGetBidContext& context) override;

    // The points of a hand (the turned-up card included) for a trump suit: half the declaration
    // points, 10 for five or more trumps, and the value of each high card given what goes with it.
    static int CalculateTrumpBidPoints(const Engine::Cards::CardCollection& cards,
                                       Engine::Cards::CardSuit trumpSuit, int announcePoints);

    // A card from the strategy of the contract's side, by the bot's place in the trick; the action
    // carries the bot's seat and the trick number.
    Engine::Game::PlayCardAction PlayCard(const Engine::Players::PlayerPlayCardContext& context) override;

    // Everything offered is declared.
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
    static int AnnouncePoints(const std::vector<Engine::Game::Announce>& announces);

    Engine::GameMechanics::ValidAnnouncesService validAnnouncesService;
    Engine::GameMechanics::TrickWinnerService trickWinnerService;
    std::unique_ptr<Strategies::IPlayStrategy> trumpOursContractStrategy;
    std::unique_ptr<Strategies::IPlayStrategy> trumpTheirsContractStrategy;
};

} // namespace Belot::AI::Bot
