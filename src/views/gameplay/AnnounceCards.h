#pragma once

#include "network/data/Card.h"

#include <vector>

namespace Belot::Engine::Game
{
class Announce;
}

namespace Views::Gameplay
{

// The cards a declaration shows on the table: a sequence of three to eight cards up to its highest
// card, ranks ascending; the four cards of a rank in suit order Clubs, Diamonds, Hearts, Spades for
// the fours; nothing for belote or an unknown kind.
class AnnounceCards
{
public:
    static std::vector<Data::Card> Of(const Belot::Engine::Game::Announce& announce);
};

} // namespace Views::Gameplay
