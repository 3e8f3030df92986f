#pragma once

#include "engine/cards/CardCollection.h"
#include "engine/game/Bid.h"
#include "engine/mechanics/RoundOpening.h"
#include "engine/players/IPlayer.h"
#include "engine/players/PlayerGetBidContext.h"

#include <array>
#include <vector>

namespace Belot::Engine::GameMechanics
{

// The bidding of one round on the turned-up card: in a first turn each seat may take the
// turned-up card's suit; after four passes each seat may name one of the three other suits; after
// four more passes nobody has taken. The first bid that names a suit ends the bidding.
class ContractManager
{
public:
    ContractManager(Players::IPlayer& south, Players::IPlayer& east, Players::IPlayer& north,
                    Players::IPlayer& west);

    // Returns the contract: (taker, trump, bidCard, take), or (first seat, Pass, bidCard, false) when
    // nobody took. `bids` is emptied and receives one record per bid (bidder, type, no card, false).
    // An answer with several suits or outside the allowed bids throws BelotGameException naming the seat.
    Game::Bid GetContract(const RoundOpening& round, const std::array<Cards::CardCollection, 4>& playerCards,
                          const Cards::Card* bidCard, std::vector<Game::Bid>& bids);

private:
    static Game::BidType GetAvailableBids(const Game::Bid& currentContract, const Cards::Card* bidCard,
                                          bool firstTrick);

    std::array<Players::IPlayer*, 4> players;
    Players::PlayerGetBidContext context;
};

} // namespace Belot::Engine::GameMechanics
