#pragma once

#include "engine/cards/Card.h"
#include "engine/cards/Deck.h"
#include "engine/game/Bid.h"
#include "engine/game/GameState.h"
#include "engine/game/PlayCardAction.h"
#include "engine/players/PlayerPosition.h"

#include <optional>
#include <vector>

namespace Belot::Engine::Game
{

// The resumable state of a game in progress: the totals and round number, and the current round's
// deck, hands, bidding and played cards. It is a plain value: a copy is a complete snapshot that a
// host can store and later hand back to the game, which picks the round up where it stood.
struct RoundState
{
    // The default state: round 1, South first, no points, a target of 1510.
    RoundState();
    RoundState(Players::PlayerPosition firstInRound, int roundNumber, int southNorthPoints,
               int eastWestPoints, int hangingPoints, int maxScore, GameState state,
               std::vector<Bid> bids = {});

    // Ends a round's transient part: empty hands, an unshuffled deck, no contract, turned-up card,
    // bids or played cards, state Unknown. Totals, first seat, round number, carried points and
    // target are kept.
    void ClearTrick();

    // Back to the start of a game (South first, no points, round 0); the target is kept.
    void Clear();

    bool operator==(const RoundState& other) const = default;

    // Game totals before the current round.
    int SouthNorthPoints = 0;
    int EastWestPoints = 0;
    // The seat that bids first and leads the first trick of the current round.
    Players::PlayerPosition FirstInRound = Players::PlayerPosition::South;
    // From 1; every round counts, one that nobody took included.
    int RoundNumber = 1;
    int HangingPoints = 0;
    int MaxScore = 1510;
    // The bids of the current round, stored once the bidding has produced a contract.
    std::vector<Bid> Bids;
    // Set once the deal has been completed.
    std::optional<Bid> Contract;
    // The turned-up card, once shown.
    const Cards::Card* BidCard = nullptr;
    // The round's deck and its dealing cursor; absent until the first deal of the first round.
    std::optional<Cards::Deck> Deck;
    // The hands of South, East, North and West in card order: five cards each after the first deal,
    // eight after the completion. Not updated as cards are played; PlayerPlayedCards is.
    std::vector<std::vector<const Cards::Card*>> PlayerCards;
    // Every card played so far in the round, in playing order.
    std::vector<PlayCardAction> PlayerPlayedCards;
    GameState State = GameState::Unknown;
};

} // namespace Belot::Engine::Game
