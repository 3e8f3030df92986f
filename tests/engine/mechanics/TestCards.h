#pragma once

#include "engine/cards/Card.h"
#include "engine/cards/CardCollection.h"
#include "engine/game/PlayCardAction.h"

#include <initializer_list>
#include <string_view>
#include <vector>

namespace Belot::Engine::Tests
{

// Cards written as in the game's texts without the suit sign: "JH" is the Jack of Hearts, "10S" the
// Ten of Spades, "7C" the Seven of Clubs.
inline const Cards::Card* C(std::string_view text)
{
    const char suit = text.back();
    const auto rank = text.substr(0, text.size() - 1);
    const int suitNumber = suit == 'C' ? 0 : suit == 'D' ? 1 : suit == 'H' ? 2 : suit == 'S' ? 3 : -1;
    int type = -1;
    constexpr std::string_view ranks[] = {"7", "8", "9", "10", "J", "Q", "K", "A"};
    for (int index = 0; index < 8; ++index)
    {
        if (rank == ranks[index])
        {
            type = index;
        }
    }
    return Cards::Card::GetCard(suitNumber, type);
}

inline Cards::CardCollection Hand(std::initializer_list<std::string_view> cards)
{
    Cards::CardCollection hand;
    for (auto text : cards)
    {
        hand.Add(C(text));
    }
    return hand;
}

// A trick so far: the cards in playing order with the seats that played them.
inline std::vector<Game::PlayCardAction>
Trick(std::initializer_list<std::pair<Players::PlayerPosition, std::string_view>> plays)
{
    std::vector<Game::PlayCardAction> trick;
    for (const auto& [seat, text] : plays)
    {
        Game::PlayCardAction action(C(text), false);
        action.Player = seat;
        trick.push_back(action);
    }
    return trick;
}

} // namespace Belot::Engine::Tests
