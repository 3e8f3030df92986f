#pragma once

#include "engine/cards/CardCollection.h"
#include "engine/cards/Deck.h"
#include "engine/game/Bid.h"
#include "engine/game/RoundResult.h"
#include "engine/game/RoundState.h"
#include "engine/mechanics/ContractManager.h"
#include "engine/mechanics/RoundOpening.h"
#include "engine/mechanics/RoundStateLock.h"
#include "engine/mechanics/ScoreManager.h"
#include "engine/mechanics/TricksManager.h"
#include "engine/mechanics/TricksOutcome.h"
#include "engine/players/IPlayer.h"

#include <array>
#include <vector>

namespace Belot::Engine::GameMechanics
{

// One round on a game state: shuffle, deal five cards each, turn up a card, bid, complete the
// hands, play the eight tricks, score, and move the state on to the next round. A state restored
// from storage is picked up where it stood: dealt hands are not dealt again, a stored turned-up
// card and contract are reused, and stored played cards are replayed.
class RoundManager
{
public:
    RoundManager(Players::IPlayer& south, Players::IPlayer& east, Players::IPlayer& north,
                 Players::IPlayer& west);

    // Plays the round the state stands in and returns its result (a zero result of a Pass contract
    // when nobody took). A stored state that cannot be resumed throws BelotGameException.
    Game::RoundResult PlayRound(Game::RoundState& roundState);

    // Makes every change of the round state under the given lock.
    void UseStateLock(const RoundStateLock& lock);

    // Whether the round last scored into the state has won the game. It is set in the same step
    // as the totals, so a copy of the state taken under the state's lock can tell a game that only
    // waits for its seats to hear the end from one that goes on.
    bool LastRoundEndedTheGame() const { return lastRoundEndedTheGame; }

private:
    // The steps of a round, in order.
    void PrepareDeck(const Game::RoundState& roundState);
    // Returns how many cards South held before this call dealt any.
    int DealFirstCards(Game::RoundState& roundState);
    const Cards::Card* TurnUpCard(Game::RoundState& roundState, int dealtBefore);
    void CompleteHands(Game::RoundState& roundState, const Game::Bid& contract);

    // Helpers of the steps.
    void RestoreHands(Game::RoundState& roundState);
    // Deals `rounds` times one card to each seat, from `first` on in turn order.
    void DealRounds(Cards::Deck& deck, Players::PlayerPosition first, int rounds);
    void StoreHands(Game::RoundState& roundState) const;
    void NotifyPlayerCards(Players::PlayerPosition firstPlayer);

    std::array<Players::IPlayer*, 4> players;
    ContractManager contractManager;
    TricksManager tricksManager;
    ScoreManager scoreManager;
    Cards::Deck deck;
    // The live hands of South, East, North and West: every context of the round points at them.
    std::array<Cards::CardCollection, 4> playerCards;
    RoundStateLock stateLock;
    bool lastRoundEndedTheGame = false;

    // Reused round after round.
    std::vector<Game::Bid> bids;
    TricksOutcome tricks;
};

} // namespace Belot::Engine::GameMechanics
