#pragma once

#include "engine/cards/Card.h"

#include <bit>
#include <cstdint>
#include <iterator>
#include <span>
#include <type_traits>

namespace Belot::Engine::Cards
{

// A set of cards packed into one 32-bit mask: bit i is set when the card with index i is present,
// so each suit is one byte of the mask (Clubs the lowest). Copying, filtering and testing a hand
// costs a few instructions and never allocates. Cards are visited in card order (index 0 upward).
class CardCollection
{
public:
    static constexpr int MaxCards = 32;
    static constexpr int MaxCardsMinusOne = 31;

    // Walks the cards of the set as it was when the walk began: it works on a copy of the mask, so
    // the collection may be changed while it is being walked.
    class CardCollectionEnumerator
    {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = const Card*;
        using difference_type = std::ptrdiff_t;
        using pointer = const Card* const*;
        using reference = const Card*;

        constexpr CardCollectionEnumerator() = default;
        constexpr explicit CardCollectionEnumerator(std::uint32_t mask) : cards(mask) {}

        const Card* operator*() const { return &Card::AllCards[std::countr_zero(cards)]; }
        CardCollectionEnumerator& operator++()
        {
            cards &= cards - 1;
            return *this;
        }
        CardCollectionEnumerator operator++(int)
        {
            auto previous = *this;
            ++*this;
            return previous;
        }
        bool operator==(const CardCollectionEnumerator& other) const { return cards == other.cards; }

    private:
        std::uint32_t cards = 0;
    };

    // An empty set, a set from a raw mask, and a filtered copy of another set.
    constexpr CardCollection() = default;
    constexpr explicit CardCollection(std::uint32_t mask) : cards(mask) {}
    template <typename Predicate>
    CardCollection(const CardCollection& source, Predicate predicate) : cards(source.Where(predicate).cards)
    {
    }

    // Editing: adding a present card or removing an absent one changes nothing; an absent
    // (null) card is never in the set.
    void Add(const Card* card)
    {
        if (card != nullptr)
        {
            cards |= Bit(*card);
        }
    }
    bool Remove(const Card* card);
    bool Contains(const Card* card) const { return card != nullptr && (cards & Bit(*card)) != 0; }
    void Clear() { cards = 0; }

    // Size and raw mask.
    int Count() const { return std::popcount(cards); }
    bool IsEmpty() const { return cards == 0; }
    bool IsReadOnly() const { return false; }
    std::uint32_t Mask() const { return cards; }

    // Queries by suit: a suit's cards are one byte of the mask.
    bool HasAnyOfSuit(CardSuit suit) const { return (cards & SuitMask(suit)) != 0; }
    CardCollection OfSuit(CardSuit suit) const { return CardCollection(cards & SuitMask(suit)); }
    static constexpr std::uint32_t SuitMask(CardSuit suit) { return 0xFFu << (static_cast<unsigned>(suit) * 8); }

    // Queries by predicate over a card, visiting the cards in card order.
    template <typename Predicate>
    bool Any(Predicate predicate) const;
    template <typename Predicate>
    int GetCount(Predicate predicate) const;
    template <typename Predicate>
    CardCollection Where(Predicate predicate) const;

    // The present card with the lowest index, or null for an empty set.
    const Card* FirstOrDefault() const { return cards == 0 ? nullptr : *begin(); }

    // The card with the lowest or highest key; ties keep the card with the lowest index, and an
    // empty set gives null.
    template <typename Key>
    const Card* Lowest(Key key) const;
    template <typename Key>
    const Card* Highest(Key key) const;

    // Writes the cards in card order from `start` on; the span must have room for them.
    void CopyTo(std::span<const Card*> array, int start) const;

    CardCollectionEnumerator begin() const { return CardCollectionEnumerator(cards); }
    CardCollectionEnumerator end() const { return CardCollectionEnumerator(); }

    bool operator==(const CardCollection& other) const = default;

private:
    static std::uint32_t Bit(const Card& card) { return 1u << (card.GetHashCode() & MaxCardsMinusOne); }

    std::uint32_t cards = 0;
};

template <typename Predicate>
bool CardCollection::Any(Predicate predicate) const
{
    for (const Card* card : *this)
    {
        if (predicate(*card))
        {
            return true;
        }
    }
    return false;
}

template <typename Predicate>
int CardCollection::GetCount(Predicate predicate) const
{
    int count = 0;
    for (const Card* card : *this)
    {
        if (predicate(*card))
        {
            ++count;
        }
    }
    return count;
}

template <typename Predicate>
CardCollection CardCollection::Where(Predicate predicate) const
{
    CardCollection result;
    for (const Card* card : *this)
    {
        if (predicate(*card))
        {
            result.cards |= Bit(*card);
        }
    }
    return result;
}

template <typename Key>
const Card* CardCollection::Lowest(Key key) const
{
    const Card* best = nullptr;
    std::remove_cvref_t<std::invoke_result_t<Key&, const Card&>> bestKey{};
    for (const Card* card : *this)
    {
        auto cardKey = key(*card);
        if (best == nullptr || cardKey < bestKey)
        {
            best = card;
            bestKey = cardKey;
        }
    }
    return best;
}

template <typename Key>
const Card* CardCollection::Highest(Key key) const
{
    const Card* best = nullptr;
    std::remove_cvref_t<std::invoke_result_t<Key&, const Card&>> bestKey{};
    for (const Card* card : *this)
    {
        auto cardKey = key(*card);
        if (best == nullptr || bestKey < cardKey)
        {
            best = card;
            bestKey = cardKey;
        }
    }
    return best;
}

} // namespace Belot::Engine::Cards
