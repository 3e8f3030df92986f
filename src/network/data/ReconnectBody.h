#pragma once

#include "engine/game/Bid.h"
#include "engine/players/PlayerPosition.h"
#include "network/data/BaseSocketReceiveBody.h"
#include "network/data/Card.h"

#include <optional>
#include <vector>

namespace Network::Data
{

// Sent once at start-up: whether an unfinished game was found and restarted, and if so its
// scores, first seat (the engine's seat value), target and contract, and the cards its round
// had already seen played. Inactive: all 0, no contract and no cards.
//
// The restarted engine replays those cards at once, long before the table exists, and a stream
// hands a late subscriber only its latest body: without this list the table could not tell which
// cards have left the hands.
class ReconnectBody final : public BaseSocketReceiveBody
{
public:
    struct PlayedCard
    {
        Belot::Engine::Players::PlayerPosition playerPosition =
            Belot::Engine::Players::PlayerPosition::Unknown;
        Views::Gameplay::Data::Card card;
        bool operator==(const PlayedCard&) const = default;
    };

    bool active = false;
    int southNorthPoints = 0;
    int eastWestPoints = 0;
    int FirstInRound = 0;
    int maxScore = 0;
    std::optional<Belot::Engine::Game::Bid> contract;
    // In the order they were played.
    std::vector<PlayedCard> playedCards;
    // The card points each team took in the round's complete tricks (the last trick's 10 included),
    // and the winner of each complete trick in order: the table shows them without the rules.
    int southNorthTrickPoints = 0;
    int eastWestTrickPoints = 0;
    std::vector<Belot::Engine::Players::PlayerPosition> trickWinners;
};

} // namespace Network::Data
