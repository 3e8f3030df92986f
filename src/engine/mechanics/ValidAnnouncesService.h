#pragma once

#include "engine/cards/CardCollection.h"
#include "engine/game/Announce.h"
#include "engine/game/BidType.h"
#include "engine/game/PlayCardAction.h"
#include "engine/players/PlayerPosition.h"

#include <span>
#include <vector>

namespace Belot::Engine::GameMechanics
{

// Declarations: finding them in a hand, deciding which team's count, and belote. Stateless.
class ValidAnnouncesService
{
public:
    // The fours of a kind (in rank order) and then the sequences of five, four and three (each in
    // suit order, from the top of the suit down) of a hand; no card serves twice. Empty when
    // declarations are switched off. `Player` is left unset and `IsActive` undecided.
    std::vector<Game::Announce> GetAvailableAnnouncesV2(const Cards::CardCollection& playerCards) const;
    // The same, written into `announces` (cleared first), so that a caller can reuse its list.
    void GetAvailableAnnouncesV2(const Cards::CardCollection& playerCards,
                                 std::vector<Game::Announce>& announces) const;

    // Sets IsActive on every declaration: the best one (by value, type, rank, trump, then the seat
    // nearest the first player) makes its team's count and the other team's not; belote always counts.
    void UpdateActiveAnnouncesV2(std::vector<Game::Announce>& announces, Cards::CardSuit cardSuit,
                                 Players::PlayerPosition firstPlayer) const;

    // The distance in turn order from firstPlayer to playerPosition, 0..3.
    static int ShiftPlayer(Players::PlayerPosition playerPosition, Players::PlayerPosition firstPlayer);

    // Whether playedCard is the Queen or King of trumps and the hand holds the other card of the pair.
    bool IsBeloteAllowed(const Cards::CardCollection& playerCards, Game::BidType contract,
                         std::span<const Game::PlayCardAction> currentTrickActions,
                         const Cards::Card* playedCard) const;
};

} // namespace Belot::Engine::GameMechanics
