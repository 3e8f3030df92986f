#include "engine/cards/Deck.h"

#include "engine/cards/EnumerableExtensions.h"

#include <algorithm>
#include <stdexcept>

namespace Belot::Engine::Cards
{

Deck::Deck()
{
    for (int index = 0; index < Size; ++index)
    {
        listOfCards[static_cast<std::size_t>(index)] = &Card::AllCards[static_cast<std::size_t>(index)];
    }
}

void Deck::Shuffle()
{
    EnumerableExtensions::Shuffle(std::span<const Card*>(listOfCards));
    currentCardIndex = 0;
}

const Card* Deck::GetNextCard()
{
    const Card* card = ShowNextCard();
    ++currentCardIndex;
    return card;
}

const Card* Deck::ShowNextCard() const
{
    if (currentCardIndex < 0 || currentCardIndex >= Size)
    {
        throw std::out_of_range("The deck has no card left to deal.");
    }
    return listOfCards[static_cast<std::size_t>(currentCardIndex)];
}

void Deck::SetCards(std::span<const Card* const> cards)
{
    if (cards.size() != static_cast<std::size_t>(Size))
    {
        throw std::invalid_argument("A deck holds exactly 32 cards.");
    }
    for (const Card* card : cards)
    {
        if (card == nullptr)
        {
            throw std::invalid_argument("A deck cannot hold an absent card.");
        }
    }
    std::copy(cards.begin(), cards.end(), listOfCards.begin());
    currentCardIndex = 0;
}

} // namespace Belot::Engine::Cards
