/*
 * Fills, shuffles and replaces the 32 card pointers that the header's inline methods deal from.
 * Shuffle and SetCards both reset the cursor, so dealing starts again at the first card.
 */
#include "engine/cards/Deck.h"

#include "engine/cards/EnumerableExtensions.h"

#include <algorithm>
#include <utility>
#include <stdexcept>

namespace Belot::Engine::Cards
{

namespace
{

template <std::size_t... Index>
constexpr std::array<const Card*, Deck::Size> CardOrder(std::index_sequence<Index...>)
{
    return {Card::AllCards.data() + Index...};
}

// The unshuffled deck, built at compile time: a new deck is a plain copy of it.
constexpr std::array<const Card*, Deck::Size> cardOrder = CardOrder(std::make_index_sequence<Deck::Size>());

} // namespace

Deck::Deck() : listOfCards(cardOrder)
{
}

void Deck::Shuffle()
{
    // Permutes the order the deck holds now, not card order, so repeating a deal needs the same
    // starting order as well as the same seed.
    EnumerableExtensions::Shuffle(std::span<const Card*>(listOfCards));
    currentCardIndex = 0;
}

void Deck::SetCards(std::span<const Card* const> cards)
{
    if (cards.size() != static_cast<std::size_t>(Size))
    {
        throw std::invalid_argument("A deck holds exactly 32 cards.");
    }
    // Checked in full before the copy, so a refused set leaves the deck unchanged.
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

void Deck::ThrowNoCardLeft()
{
    throw std::out_of_range("The deck has no card left to deal.");
}

} // namespace Belot::Engine::Cards
