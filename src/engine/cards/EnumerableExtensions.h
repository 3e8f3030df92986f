#pragma once

#include "engine/cards/CardCollection.h"
#include "engine/cards/ThreadSafeRandom.h"

#include <iterator>
#include <span>
#include <utility>

namespace Belot::Engine::Cards
{

// Random helpers over sequences, drawing from ThreadSafeRandom.
class EnumerableExtensions
{
public:
    // Fisher–Yates from the back: for i from the length down to 2, swap element i − 1 with a
    // uniformly drawn element j, 0 <= j < i.
    template <typename T> static void Shuffle(std::span<T> array)
    {
        ThreadSafeRandom::Run draws;
        for (auto i = static_cast<int>(array.size()); i > 1; --i)
        {
            const int j = draws.Next(0, i);
            std::swap(array[static_cast<std::size_t>(i - 1)], array[static_cast<std::size_t>(j)]);
        }
    }

    // Every element equally likely; the source must not be empty.
    template <typename Range> static auto RandomElement(const Range& source)
    {
        const auto count = static_cast<int>(std::distance(std::begin(source), std::end(source)));
        auto position = std::begin(source);
        std::advance(position, ThreadSafeRandom::Next(0, count));
        return *position;
    }

    // A uniformly drawn card of the set, or null when the set is empty.
    static const Card* RandomElement(const CardCollection& source)
    {
        // A local copy: the draw writes the generator, after which the source would be read again.
        const CardCollection cards = source;
        return cards.IsEmpty() ? nullptr : cards.ElementAt(ThreadSafeRandom::Next(0, cards.Count()));
    }
};

} // namespace Belot::Engine::Cards
