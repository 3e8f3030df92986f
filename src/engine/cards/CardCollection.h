#pragma once

#include "engine/cards/Card.h"

#include <array>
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
    bool Remove(const Card* card)
    {
        if (!Contains(card))
        {
            return false;
        }
        cards &= ~Bit(*card);
        return true;
    }
    bool Contains(const Card* card) const { return card != nullptr && (cards & Bit(*card)) != 0; }
    void Clear() { cards = 0; }

    // Size and raw mask. The size is read from a table by suit byte: four loads side by side are
    // quicker to a result than folding the bits, and a random seat waits for it on every card.
    int Count() const
    {
        return byteCounts[cards & 0xFFu] + byteCounts[(cards >> 8) & 0xFFu] +
               byteCounts[(cards >> 16) & 0xFFu] + byteCounts[cards >> 24];
    }
    bool IsEmpty() const { return cards == 0; }
    bool IsReadOnly() const { return false; }
    std::uint32_t Mask() const { return cards; }

    // Queries by suit: a suit's cards are one byte of the mask.
    bool HasAnyOfSuit(CardSuit suit) const { return (cards & SuitMask(suit)) != 0; }
    CardCollection OfSuit(CardSuit suit) const { return CardCollection(cards & SuitMask(suit)); }
    static constexpr std::uint32_t SuitMask(CardSuit suit)
    {
        return 0xFFu << (static_cast<unsigned>(suit) * 8);
    }

    // The bit of a card in a mask; 0 for an absent card.
    static std::uint32_t BitOf(const Card* card) { return card != nullptr ? Bit(*card) : 0u; }

    // Queries by predicate over a card, visiting the cards in card order.
    template <typename Predicate> bool Any(Predicate predicate) const;
    template <typename Predicate> int GetCount(Predicate predicate) const;
    template <typename Predicate> CardCollection Where(Predicate predicate) const;

    // The present card with the lowest index, or null for an empty set.
    const Card* FirstOrDefault() const { return cards == 0 ? nullptr : *begin(); }

    // The card at a position in card order (0 for the lowest index); null when position is not
    // below Count(). Computed without loops and inline, as random players pick this way every turn.
    const Card* ElementAt(int position) const;

    // The card with the lowest or highest key; ties keep the card with the lowest index, and an
    // empty set gives null.
    template <typename Key> const Card* Lowest(Key key) const;
    template <typename Key> const Card* Highest(Key key) const;

    // Writes the cards in card order from `start` on; the span must have room for them.
    void CopyTo(std::span<const Card*> array, int start) const;

    CardCollectionEnumerator begin() const { return CardCollectionEnumerator(cards); }
    CardCollectionEnumerator end() const { return CardCollectionEnumerator(); }

    bool operator==(const CardCollection& other) const = default;

    // The number of set bits. Written out because the build targets processors without a
    // population-count instruction, where std::popcount becomes a library call.
    static constexpr int PopCount(std::uint32_t mask)
    {
        mask = mask - ((mask >> 1) & 0x55555555u);
        mask = (mask & 0x33333333u) + ((mask >> 2) & 0x33333333u);
        mask = (mask + (mask >> 4)) & 0x0F0F0F0Fu;
        return static_cast<int>((mask * 0x01010101u) >> 24);
    }

private:
    // For every byte value and every n, the bit number of its n-th set bit (0 when there is none).
    static constexpr std::array<std::array<std::uint8_t, 8>, 256> MakeBitSelection()
    {
        std::array<std::array<std::uint8_t, 8>, 256> table{};
        for (std::size_t byte = 0; byte < 256; ++byte)
        {
            std::size_t found = 0;
            for (int bit = 0; bit < 8; ++bit)
            {
                if ((byte >> bit) & 1u)
                {
                    table[byte][found++] = static_cast<std::uint8_t>(bit);
                }
            }
        }
        return table;
    }
    static const std::array<std::array<std::uint8_t, 8>, 256> bitSelection;
    // For every byte value, its number of set bits.
    static constexpr std::array<std::uint8_t, 256> MakeByteCounts()
    {
        std::array<std::uint8_t, 256> table{};
        for (std::size_t byte = 0; byte < 256; ++byte)
        {
            table[byte] = static_cast<std::uint8_t>(PopCount(static_cast<std::uint32_t>(byte)));
        }
        return table;
    }
    static const std::array<std::uint8_t, 256> byteCounts;

    static std::uint32_t Bit(const Card& card) { return 1u << (card.GetHashCode() & MaxCardsMinusOne); }

    std::uint32_t cards = 0;
};

inline constexpr std::array<std::array<std::uint8_t, 8>, 256> CardCollection::bitSelection =
    MakeBitSelection();
inline constexpr std::array<std::uint8_t, 256> CardCollection::byteCounts = MakeByteCounts();

inline const Card* CardCollection::ElementAt(int position) const
{
    // The cards of each suit, and the running totals before Diamonds, Hearts and Spades.
    const std::uint32_t clubs = byteCounts[cards & 0xFFu];
    const std::uint32_t diamonds = byteCounts[(cards >> 8) & 0xFFu];
    const std::uint32_t hearts = byteCounts[(cards >> 16) & 0xFFu];
    const std::uint32_t spades = byteCounts[cards >> 24];
    const std::uint32_t beforeDiamonds = clubs;
    const std::uint32_t beforeHearts = beforeDiamonds + diamonds;
    const std::uint32_t beforeSpades = beforeHearts + hearts;
    if (position < 0 || static_cast<std::uint32_t>(position) >= beforeSpades + spades)
    {
        return nullptr;
    }
    // The card's suit is the number of running totals that do not exceed the position.
    const auto wanted = static_cast<std::uint32_t>(position);
    const std::uint32_t suit = static_cast<std::uint32_t>(wanted >= beforeDiamonds) +
                               static_cast<std::uint32_t>(wanted >= beforeHearts) +
                               static_cast<std::uint32_t>(wanted >= beforeSpades);
    const std::uint32_t totals = (beforeDiamonds << 8) | (beforeHearts << 16) | (beforeSpades << 24);
    const std::uint32_t skipped = (totals >> (suit * 8)) & 0xFFu;
    const std::uint32_t suitCards = (cards >> (suit * 8)) & 0xFFu;
    const std::uint32_t rank = bitSelection[suitCards][wanted - skipped];
    return &Card::AllCards[suit * 8 + rank];
}

template <typename Predicate> bool CardCollection::Any(Predicate predicate) const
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

template <typename Predicate> int CardCollection::GetCount(Predicate predicate) const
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

template <typename Predicate> CardCollection CardCollection::Where(Predicate predicate) const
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

template <typename Key> const Card* CardCollection::Lowest(Key key) const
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

template <typename Key> const Card* CardCollection::Highest(Key key) const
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
