/*
 * Copies a card set into a caller's array.
 */
#include "engine/cards/CardCollection.h"

#include <stdexcept>

namespace Belot::Engine::Cards
{

void CardCollection::CopyTo(std::span<const Card*> array, int start) const
{
    // Checked before any write, so a failed call leaves the array untouched; 3 cards from 30 do
    // not fit 32.
    if (start < 0 || static_cast<std::size_t>(start) + static_cast<std::size_t>(Count()) > array.size())
    {
        throw std::out_of_range("The array has no room for the cards from the given position.");
    }
    auto position = static_cast<std::size_t>(start);
    for (const Card* card : *this)
    {
        array[position++] = card;
    }
}

} // namespace Belot::Engine::Cards
