/*
 * Checks the deck, the random source behind its shuffle, and the helpers that shuffle and pick
 * elements. A Deck is a list of 32 card pointers with a cursor: dealing advances it, while
 * shuffling and setting cards put it back to 0. Random draws come from a generator belonging to
 * the calling thread, so most tests that depend on chance reseed their thread first and give the
 * same result on each run.
 */
#include "engine/cards/Deck.h"
#include "engine/cards/EnumerableExtensions.h"
#include "engine/cards/ThreadSafeRandom.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

using Belot::Engine::Cards::Card;
using Belot::Engine::Cards::CardCollection;
using Belot::Engine::Cards::Deck;
using Belot::Engine::Cards::EnumerableExtensions;
using Belot::Engine::Cards::ThreadSafeRandom;

TEST(Deck, ANewDeckHoldsTheCardsInCardOrder)
{
    Deck deck;
    for (int index = 0; index < 32; ++index)
    {
        EXPECT_EQ(deck.GetNextCard(), &Card::AllCards[static_cast<std::size_t>(index)]);
    }
}

TEST(Deck, AShuffledDeckDeals32DistinctCards)
{
    ThreadSafeRandom::ReseedCurrentThread(7);
    Deck deck;
    // Moves the cursor to 1, so that the 0 expected below proves Shuffle rewinds it.
    deck.GetNextCard();
    deck.Shuffle();

    EXPECT_EQ(deck.currentCardIndex, 0);
    // A set ignores duplicates, so it reaches 32 only if no card was dealt twice.
    CardCollection dealt;
    for (int count = 0; count < 32; ++count)
    {
        dealt.Add(deck.GetNextCard());
    }
    EXPECT_EQ(dealt.Count(), 32);
    // Compares with an unshuffled deck. The fixed seed keeps this from failing by chance.
    EXPECT_NE(deck.listOfCards, Deck().listOfCards);
}

TEST(Deck, ShowingTheNextCardDoesNotMoveTheCursor)
{
    Deck deck;
    deck.GetNextCard();

    EXPECT_EQ(deck.ShowNextCard(), deck.ShowNextCard());
    EXPECT_EQ(deck.ShowNextCard(), &Card::AllCards[1]);
    EXPECT_EQ(deck.currentCardIndex, 1);
}

TEST(Deck, ACursorOutsideTheDeckThrowsInsteadOfReadingPastIt)
{
    Deck deck;
    // 32 is the first position past the last card. Dealing and peeking each need the check, and -1
    // covers the lower side.
    deck.currentCardIndex = 32;
    EXPECT_THROW(deck.GetNextCard(), std::out_of_range);
    deck.currentCardIndex = -1;
    EXPECT_THROW(deck.ShowNextCard(), std::out_of_range);
}

TEST(Deck, SetCardsTakesExactly32PresentCardsAndRewinds)
{
    Deck deck;
    // A cursor away from 0 makes the rewind visible.
    deck.currentCardIndex = 5;
    std::array<const Card*, 32> reversed{};
    for (int index = 0; index < 32; ++index)
    {
        reversed[static_cast<std::size_t>(index)] = &Card::AllCards[static_cast<std::size_t>(31 - index)];
    }

    deck.SetCards(reversed);

    EXPECT_EQ(deck.currentCardIndex, 0);
    EXPECT_EQ(deck.ShowNextCard(), &Card::AllCards[31]);
    // One card short must be refused, and so must a full list with a gap in it.
    EXPECT_THROW(deck.SetCards(std::span<const Card* const>(reversed).first(31)), std::invalid_argument);
    reversed[4] = nullptr;
    EXPECT_THROW(deck.SetCards(reversed), std::invalid_argument);
}

TEST(ThreadSafeRandom, DrawsStayWithinTheHalfOpenRangeAndReachEveryValue)
{
    ThreadSafeRandom::ReseedCurrentThread(11);
    std::array<int, 7> seen{};
    for (int draw = 0; draw < 7000; ++draw)
    {
        const int value = ThreadSafeRandom::Next(-3, 4);
        ASSERT_GE(value, -3);
        ASSERT_LT(value, 4);
        // Adding 3 maps the values -3 to 3 onto slots 0 to 6. The ASSERT checks above leave the
        // test before a stray value could index outside the array.
        ++seen[static_cast<std::size_t>(value + 3)];
    }
    for (int count : seen)
    {
        // Each of the seven values is expected 1000 times; 800 is far outside chance.
        EXPECT_GT(count, 800);
    }
}

// An inverted range, 9 down to 2, is treated like an empty one and returns its first argument.
TEST(ThreadSafeRandom, AnEmptyRangeGivesItsLowerBound)
{
    EXPECT_EQ(ThreadSafeRandom::Next(5, 5), 5);
    EXPECT_EQ(ThreadSafeRandom::Next(9, 2), 9);
}

// The width of this range is 2^32 - 1, which does not fit in an int, so computing it in int would
// overflow. Only the upper bound needs checking, as no int lies below the minimum.
TEST(ThreadSafeRandom, TheWidestRangeDoesNotOverflow)
{
    ThreadSafeRandom::ReseedCurrentThread(3);
    for (int draw = 0; draw < 1000; ++draw)
    {
        const int value =
            ThreadSafeRandom::Next(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        EXPECT_LT(value, std::numeric_limits<int>::max());
    }
}

TEST(ThreadSafeRandom, ReseedingTheThreadReplaysItsDraws)
{
    std::vector<int> first;
    std::vector<int> second;
    ThreadSafeRandom::ReseedCurrentThread(12345);
    for (int draw = 0; draw < 50; ++draw)
    {
        first.push_back(ThreadSafeRandom::Next(0, 1000000));
    }
    ThreadSafeRandom::ReseedCurrentThread(12345);
    for (int draw = 0; draw < 50; ++draw)
    {
        second.push_back(ThreadSafeRandom::Next(0, 1000000));
    }
    EXPECT_EQ(first, second);
}

// Earlier tests in the same process may have seeded this thread already. The two sequences match
// only if SetInitialSeed also makes such a thread seed itself anew.
TEST(ThreadSafeRandom, AFixedInitialSeedGivesTheSameDrawsToTheFirstThreadThatDraws)
{
    const auto draws = []
    {
        std::vector<int> values;
        for (int draw = 0; draw < 50; ++draw)
        {
            values.push_back(ThreadSafeRandom::Next(0, 1000000));
        }
        return values;
    };

    ThreadSafeRandom::SetInitialSeed(42);
    const auto onThisThread = draws();
    ThreadSafeRandom::SetInitialSeed(42);
    std::vector<int> onAnotherThread;
    // Joined before this thread draws again, so the other thread is certain to be the first to
    // take the seed.
    std::thread([&] { onAnotherThread = draws(); }).join();
    std::vector<int> onThisThreadAfterwards = draws();

    EXPECT_EQ(onThisThread, onAnotherThread);
    // The next generator seeded after the first takes the next shared seed, so it differs.
    EXPECT_NE(onThisThreadAfterwards, onThisThread);
}

TEST(EnumerableExtensions, ShuffleIsAPermutation)
{
    ThreadSafeRandom::ReseedCurrentThread(5);
    std::array<int, 10> values{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

    EnumerableExtensions::Shuffle(std::span<int>(values));

    // A value written twice would shrink the set below 10. Whether the order changed is not
    // checked here.
    EXPECT_EQ(std::set<int>(values.begin(), values.end()).size(), 10u);
}

TEST(EnumerableExtensions, RandomElementReachesEveryElement)
{
    ThreadSafeRandom::ReseedCurrentThread(9);
    const std::vector<int> source{10, 20, 30, 40};
    // Bits 0, 8 and 31, so three cards can be picked.
    const CardCollection cards(0x80000101u);
    std::set<int> seen;
    std::set<const Card*> seenCards;
    // With four elements, the chance of missing a given one in 400 draws is 0.75^400, practically
    // nothing.
    for (int draw = 0; draw < 400; ++draw)
    {
        seen.insert(EnumerableExtensions::RandomElement(source));
        seenCards.insert(EnumerableExtensions::RandomElement(cards));
    }

    EXPECT_EQ(seen, (std::set<int>{10, 20, 30, 40}));
    EXPECT_EQ(seenCards.size(), 3u);
    // An empty set has no card to pick, so the result is null instead of an exception.
    EXPECT_EQ(EnumerableExtensions::RandomElement(CardCollection()), nullptr);
}
