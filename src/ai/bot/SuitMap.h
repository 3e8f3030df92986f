#pragma once

#include "engine/cards/CardSuit.h"

#include <array>
#include <cstddef>

namespace Belot::AI::Bot
{

// A map from suit to a value that keeps its entries in the order they were first inserted: the
// lead rules walk the void suits of an opponent in the order the inference found them. At most
// four entries, held in place, so building and copying one never allocates.
template <typename Mapped> class SuitMap
{
public:
    struct Entry
    {
        Engine::Cards::CardSuit Suit;
        Mapped Value;
    };

    // The value of a suit, or null when the suit has no entry.
    const Mapped* Find(Engine::Cards::CardSuit suit) const
    {
        for (std::size_t index = 0; index < count; ++index)
        {
            if (entries[index].Suit == suit)
            {
                return &entries[index].Value;
            }
        }
        return nullptr;
    }
    bool Contains(Engine::Cards::CardSuit suit) const { return Find(suit) != nullptr; }

    // Changes the value of a present suit in place, or appends a new entry at the end.
    void Set(Engine::Cards::CardSuit suit, Mapped value)
    {
        for (std::size_t index = 0; index < count; ++index)
        {
            if (entries[index].Suit == suit)
            {
                entries[index].Value = value;
                return;
            }
        }
        entries[count++] = Entry{suit, value};
    }

    // Removes a suit's entry, keeping the order of the others; false when there was none.
    bool Remove(Engine::Cards::CardSuit suit)
    {
        for (std::size_t index = 0; index < count; ++index)
        {
            if (entries[index].Suit == suit)
            {
                for (std::size_t next = index + 1; next < count; ++next)
                {
                    entries[next - 1] = entries[next];
                }
                --count;
                return true;
            }
        }
        return false;
    }

    // The entries in insertion order.
    const Entry* begin() const { return entries.data(); }
    const Entry* end() const { return entries.data() + count; }
    std::size_t Count() const { return count; }
    bool IsEmpty() const { return count == 0; }

private:
    std::array<Entry, 4> entries{};
    std::size_t count = 0;
};

} // namespace Belot::AI::Bot
