/*
 * Turns a declaration into the cards to lay out, reading its kind as a number and its one card as
 * either the top of a run or the rank shared by the four suits; a kind in neither range yields an
 * empty list.
 */
#include "views/gameplay/AnnounceCards.h"

#include "engine/game/Announce.h"
#include "engine/game/AnnounceType.h"
#include "network/Extensions.h"

namespace Views::Gameplay
{

using Belot::Engine::Game::AnnounceType;

std::vector<Data::Card> AnnounceCards::Of(const Belot::Engine::Game::Announce& announce)
{
    std::vector<Data::Card> cards;
    if (!announce.Card)
    {
        return cards;
    }
    const Data::Card top = Network::Extensions::ToInterfaceCard(*announce.Card);
    const int type = static_cast<int>(announce.Type);
    if (type >= static_cast<int>(AnnounceType::SequenceOf3) &&
        type <= static_cast<int>(AnnounceType::SequenceOf8))
    {
        // SequenceOf3 is 2: a sequence holds its type's number plus one cards.
        const int length = type + 1;
        // Kind 3 with top rank 5 gives length 4 and ranks 2 to 5.
        for (int rank = top.type - length + 1; rank <= top.type; ++rank)
        {
            // A top too low for the length would reach below rank 0; those places are skipped.
            if (rank >= 0)
            {
                cards.emplace_back(top.suit, rank);
            }
        }
    }
    else if (type >= static_cast<int>(AnnounceType::FourOfAKind) &&
             type <= static_cast<int>(AnnounceType::FourJacks))
    {
        for (int suit = 0; suit < 4; ++suit)
        {
            cards.emplace_back(suit, top.type);
        }
    }
    return cards;
}

} // namespace Views::Gameplay
