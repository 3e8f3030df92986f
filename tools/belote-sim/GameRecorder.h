#pragma once

#include "engine/cards/Deck.h"
#include "engine/game/Announce.h"
#include "engine/game/Bid.h"
#include "engine/game/GameResult.h"
#include "engine/game/PlayCardAction.h"
#include "engine/game/RoundResult.h"
#include "engine/game/RoundState.h"
#include "engine/game/TrickResult.h"
#include "engine/players/IPlayer.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

namespace BeloteSim
{

// One dealt round as the seats saw it, redeals included.
struct RoundRecord
{
    int RoundNumber = 0;
    Belot::Engine::Players::PlayerPosition FirstInRound = Belot::Engine::Players::PlayerPosition::Unknown;
    Belot::Engine::Cards::Deck Deck;
    const Belot::Engine::Cards::Card* BidCard = nullptr;
    std::vector<Belot::Engine::Game::Bid> Bids;
    // The contract as the bidding left it; replaced by the round result's when the round was played.
    Belot::Engine::Game::Bid Contract;
    std::vector<Belot::Engine::Game::PlayCardAction> Plays;
    std::vector<Belot::Engine::Game::TrickResult> Tricks;
    std::vector<Belot::Engine::Game::Announce> Announces;
    std::optional<Belot::Engine::Game::RoundResult> Result;
};

// Writes down a whole game from the seats' questions and notices. Each seat of the game is a
// RecordingSeat around the real player; they share one recorder.
class GameRecorder
{
public:
    // The game's state, read for the deck of each round; set once the game exists.
    void Watch(const Belot::Engine::Game::RoundState& gameState) { state = &gameState; }

    // A game resumed from a saved state: the round it stands in is recorded from what the state
    // holds (its deal, turned-up card, bids and contract), since no seat is asked for them again.
    void StartResumedRound(const Belot::Engine::Game::RoundState& savedState);

    // A seat that plays as the player it wraps and tells the recorder what it sees. Only the
    // seat that keeps the record (South) reports the notices that every seat receives.
    class RecordingSeat : public Belot::Engine::Players::IPlayer
    {
    public:
        RecordingSeat(Belot::Engine::Players::IPlayer& player, GameRecorder& gameRecorder,
                      bool keepsTheRecord);

        Belot::Engine::Players::BidDecision
        GetBid(const Belot::Engine::Players::PlayerGetBidContext& context) override;
        Belot::Engine::Game::PlayCardAction
        PlayCard(const Belot::Engine::Players::PlayerPlayCardContext& context) override;
        std::vector<Belot::Engine::Game::Announce>
        GetAnnounces(const Belot::Engine::Players::PlayerGetAnnouncesContext& context) override;
        void OnCardDistribution(const Belot::Engine::Players::CardDistributionContext& context) override;
        void OnBidAction(const Belot::Engine::Players::PlayerGetBidContext& context) override;
        void OnPlayCardAction(const Belot::Engine::Game::PlayCardAction& action) override;
        void EndOfTrick(const Belot::Engine::Game::TrickResult& result) override;
        void EndOfRound(const Belot::Engine::Game::RoundResult& result) override;
        void EndOfGame(const Belot::Engine::Game::GameResult& result) override;

    private:
        Belot::Engine::Players::IPlayer& inner;
        GameRecorder& recorder;
        bool keepsRecord;
    };

    const std::vector<RoundRecord>& Rounds() const { return rounds; }

    // The round's JSON object, with keys in the simulator's published order.
    static nlohmann::ordered_json ToJson(const RoundRecord& round);

private:
    const Belot::Engine::Game::RoundState* state = nullptr;
    std::vector<RoundRecord> rounds;
    // The resumed round's record waits for the bidding that the saved state had not finished.
    bool resumedRoundOpen = false;
    // The round's live lists of played cards and declarations, as the play and declaration
    // contexts showed them.
    const std::vector<Belot::Engine::Game::PlayCardAction>* liveActions = nullptr;
    const std::vector<Belot::Engine::Game::Announce>* liveAnnounces = nullptr;
    // Whether the round that just ended showed its declarations to a seat.
    bool announcesSeen = true;
};

} // namespace BeloteSim
