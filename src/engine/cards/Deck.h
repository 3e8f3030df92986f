#pragma once

#include "engine/cards/Card.h"

#include <array>
#include <span>

namespace Belot::Engine::Cards
{

// The 32 cards in dealing order and the position of the next card to deal.
class Deck
{
public:
    static constexpr int Size = 32;

    // An unshuffled deck: the cards in card order, the cursor at the first card.
    Deck();

    // Shuffles in place and moves the cursor back to the first card.
    void Shuffle();

    // The card under the cursor, moving past it or not. A cursor outside the deck throws
    // std::out_of_range instead of reading past the cards.
    const Card* GetNextCard()
    {
        const Card* card = ShowNextCard();
        ++currentCardIndex;
        return card;
    }
    const Card* ShowNextCard() const
    {
        if (static_cast<unsigned>(currentCardIndex) >= static_cast<unsigned>(Size))
        {
            ThrowNoCardLeft();
        }
        return listOfCards[static_cast<std::size_t>(currentCardIndex)];
    }

    // Replaces the cards (exactly 32, none absent) and moves the cursor to the first card.
    void SetCards(std::span<const Card* const> cards);

    bool operator==(const Deck& other) const = default;

    std::array<const Card*, Size> listOfCards;
    int currentCardIndex = 0;

private:
    [[noreturn]] static void ThrowNoCardLeft();
};

} // namespace Belot::Engine::Cards
