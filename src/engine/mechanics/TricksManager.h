#pragma once

#include "engine/cards/CardCollection.h"
#include "engine/game/Bid.h"
#include "engine/game/PlayCardAction.h"
#include "engine/game/RoundState.h"
#include "engine/mechanics/RoundOpening.h"
#include "engine/mechanics/RoundStateLock.h"
#include "engine/mechanics/TrickWinnerService.h"
#include "engine/mechanics/TricksOutcome.h"
#include "engine/mechanics/ValidAnnouncesService.h"
#include "engine/mechanics/ValidCardsService.h"
#include "engine/players/IPlayer.h"
#include "engine/players/PlayerGetAnnouncesContext.h"
#include "engine/players/PlayerPlayCardContext.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Belot::Engine::GameMechanics
{

// The eight tricks of a round once the contract is known and every hand holds eight cards: asks
// each seat in turn for a card and enforces the legal cards, makes the declarations of the first
// trick and settles them in the second, flags belote and rebelote, scores each trick and tells all
// seats. The cards already stored in the round state are replayed first, without asking anyone.
class TricksManager
{
public:
    TricksManager(Players::IPlayer& south, Players::IPlayer& east, Players::IPlayer& north,
                  Players::IPlayer& west);

    // Plays the round's tricks. `playerCards` are the four live hands (cards leave them as they are
    // played); every card asked for is appended to roundState.PlayerPlayedCards. A card outside the
    // legal set throws BelotGameException "Invalid card played from {0} player." once it has been
    // stored and reported to its seat.
    void PlayTricks(Game::RoundState& roundState, const RoundOpening& round,
                    std::array<Cards::CardCollection, 4>& playerCards, const std::vector<Game::Bid>& bids,
                    const Game::Bid& currentContract, TricksOutcome& outcome);

    // Makes every change of the round state under the given lock.
    void UseStateLock(const RoundStateLock& lock) { stateLock = lock; }

private:
    // The round being played, set by PlayTricks for the steps below.
    struct Round
    {
        Game::RoundState* State = nullptr;
        std::array<Cards::CardCollection, 4>* Hands = nullptr;
        TricksOutcome* Outcome = nullptr;
        // The Queen and King of trumps, and for each seat those of them that announce belote when
        // it plays them: the ones whose other card of the pair was dealt to the same seat.
        std::uint32_t BelotePair = 0;
        std::array<std::uint32_t, 4> BeloteCards{};
        Game::BidType Trump = Game::BidType::Pass;
        Cards::CardSuit TrumpSuit = Cards::CardSuit::Club;
        // Only the cards stored before the round began can be replayed.
        std::size_t StoredCount = 0;
        bool BeloteCardPlayed = false;
    };

    void PrepareRound(Game::RoundState& roundState, const RoundOpening& opening,
                      std::array<Cards::CardCollection, 4>& playerCards, const Game::Bid& contract,
                      TricksOutcome& outcome);
    void PrepareContexts(const RoundOpening& round, const std::vector<Game::Bid>& bids,
                         const Game::Bid& contract);
    // Trick 1: the seat's declarations are made and shown to it; trick 2: a seat whose team's
    // declarations count is shown them.
    void ShowDeclarations(int trickNumber, Players::PlayerPosition seat, bool replaying);
    // One card of the trick, asked for or replayed; returns the card's bit in a card mask.
    std::uint32_t PlayTurn(int trickNumber, Players::PlayerPosition seat, int stored);
    // The trick's winner, who takes its cards and leads next; every seat is told.
    Players::PlayerPosition EndTrick(int trickNumber, std::uint32_t trickCards, bool lastCardReplayed);

    // The rare steps of a turn, kept out of the trick loop.
    const Cards::Card* ReplayedCard(int stored) const;
    bool SettleBelote(std::size_t seatIndex, Players::PlayerPosition seat, const Cards::Card* card,
                      std::size_t storedIndex);
    [[noreturn]] static void ThrowInvalidCard(Players::PlayerPosition seat);

    // The stored action of a seat for a trick among the first `storedCount` played cards, or -1.
    static int FindStoredAction(const Game::RoundState& roundState, std::size_t storedCount,
                                Players::PlayerPosition seat, int trickNumber);

    std::array<Players::IPlayer*, 4> players;
    TrickWinnerService trickWinnerService;
    ValidCardsService validCardsService;
    ValidAnnouncesService validAnnouncesService;
    RoundStateLock stateLock;
    Round round;

    // Reused round after round so that trick play allocates nothing per card.
    std::vector<Game::PlayCardAction> roundActions;
    std::vector<Game::PlayCardAction> currentTrickActions;
    std::vector<Game::Announce> foundAnnounces;
    Players::PlayerGetAnnouncesContext announcesContext;
    Players::PlayerPlayCardContext playContext;
};

} // namespace Belot::Engine::GameMechanics
