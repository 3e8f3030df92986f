/*
 * Checks a set of cards kept as a 32-bit mask, one bit per card, with the bit number equal to the
 * card's index. The tests build sets either by adding cards or straight from a mask, then compare
 * counts, masks, visiting order and queries. Visiting goes from the lowest bit to the highest, so
 * the order in which cards were added has no influence. Absent cards are null pointers, both as
 * arguments and as results.
 */
#include "engine/cards/CardCollection.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using Belot::Engine::Cards::Card;
using Belot::Engine::Cards::CardCollection;
using Belot::Engine::Cards::CardSuit;
using Belot::Engine::Cards::CardType;

namespace
{

// Returns the shared table entry instead of a new card, which is why the tests can compare cards
// by pointer.
const Card* C(CardSuit suit, CardType type)
{
    return Card::GetCard(suit, type);
}

} // namespace

TEST(CardCollection, AddingACardTwiceKeepsOneCopy)
{
    CardCollection cards;
    cards.Add(C(CardSuit::Heart, CardType::Ace));
    cards.Add(C(CardSuit::Heart, CardType::Ace));

    EXPECT_EQ(cards.Count(), 1);
    EXPECT_TRUE(cards.Contains(C(CardSuit::Heart, CardType::Ace)));
}

// Remove reports whether the card was there, so an absent card and null both give false and leave
// the count alone.
TEST(CardCollection, RemovingAnAbsentCardChangesNothing)
{
    CardCollection cards;
    cards.Add(C(CardSuit::Club, CardType::Seven));

    EXPECT_FALSE(cards.Remove(C(CardSuit::Club, CardType::Eight)));
    EXPECT_FALSE(cards.Remove(nullptr));
    EXPECT_EQ(cards.Count(), 1);
    EXPECT_TRUE(cards.Remove(C(CardSuit::Club, CardType::Seven)));
    EXPECT_TRUE(cards.IsEmpty());
}

TEST(CardCollection, AnAbsentCardIsNeverInTheSet)
{
    // With every bit set, a null wrongly mapped to some bit would be found. The false below can
    // only come from treating null separately.
    CardCollection cards(0xFFFFFFFFu);
    cards.Add(nullptr);

    EXPECT_FALSE(cards.Contains(nullptr));
    EXPECT_EQ(cards.Count(), 32);
}

TEST(CardCollection, EachSuitIsOneByteOfTheMaskClubsLowest)
{
    CardCollection cards;
    cards.Add(C(CardSuit::Club, CardType::Seven));
    cards.Add(C(CardSuit::Spade, CardType::Ace));
    cards.Add(C(CardSuit::Heart, CardType::Ten));

    // The bit is suit * 8 + type: Seven of Clubs is 0, Ace of Spades 3 * 8 + 7 = 31, Ten of Hearts
    // 2 * 8 + 3 = 19.
    EXPECT_EQ(cards.Mask(), (1u << 0) | (1u << 31) | (1u << 19));
    EXPECT_TRUE(cards.HasAnyOfSuit(CardSuit::Club));
    EXPECT_FALSE(cards.HasAnyOfSuit(CardSuit::Diamond));
    // The suit's cards keep their place in the mask; they are not shifted down to the lowest byte.
    EXPECT_EQ(cards.OfSuit(CardSuit::Heart).Mask(), 1u << 19);
}

TEST(CardCollection, CardsAreVisitedInCardOrder)
{
    // Byte by byte from the lowest, 0x03 gives bits 0 and 1, 0x02 gives 9, 0x01 gives 16 and 0x80
    // gives 31.
    const CardCollection cards(0x80010203u);
    std::vector<int> indices;
    for (const Card* card : cards)
    {
        indices.push_back(card->GetHashCode());
    }

    EXPECT_EQ(indices, (std::vector<int>{0, 1, 9, 16, 31}));
    EXPECT_EQ(cards.FirstOrDefault(), &Card::AllCards[0]);
    EXPECT_EQ(CardCollection().FirstOrDefault(), nullptr);
}

TEST(CardCollection, RemovingEachVisitedCardStillVisitsEveryCardPresentAtTheStart)
{
    // Four cards of each suit, Seven to Ten, so 16 in all and no Ace of Spades.
    CardCollection cards(0x0F0F0F0Fu);
    int visited = 0;
    for (const Card* card : cards)
    {
        cards.Remove(card);
        // Adds a card with a higher index than any still to come. A loop reading the live mask
        // would reach it and count 17.
        cards.Add(C(CardSuit::Spade, CardType::Ace));
        ++visited;
    }

    EXPECT_EQ(visited, 16);
    EXPECT_EQ(cards.Count(), 1);
}

TEST(CardCollection, LowestAndHighestKeepTheLowerIndexOnEqualKeys)
{
    CardCollection cards;
    // The Spade, index 29, goes in before the Heart, index 21, so adding order cannot be what
    // makes the Heart win the tie.
    cards.Add(C(CardSuit::Spade, CardType::Queen));
    cards.Add(C(CardSuit::Heart, CardType::Queen));
    const auto noTrumpOrder = [](const Card& card)
    {
        return card.NoTrumpOrder;
    };

    EXPECT_EQ(cards.Lowest(noTrumpOrder), C(CardSuit::Heart, CardType::Queen));
    EXPECT_EQ(cards.Highest(noTrumpOrder), C(CardSuit::Heart, CardType::Queen));
    EXPECT_EQ(CardCollection().Lowest(noTrumpOrder), nullptr);
}

// The same three cards give a different highest card under each key: the Jack leads in trumps, the
// Ace outside.
TEST(CardCollection, LowestAndHighestFollowTheKey)
{
    CardCollection cards;
    cards.Add(C(CardSuit::Heart, CardType::Jack));
    cards.Add(C(CardSuit::Heart, CardType::Ace));
    cards.Add(C(CardSuit::Heart, CardType::Seven));
    const auto trumpOrder = [](const Card& card)
    {
        return card.TrumpOrder;
    };
    const auto noTrumpOrder = [](const Card& card)
    {
        return card.NoTrumpOrder;
    };

    EXPECT_EQ(cards.Highest(trumpOrder), C(CardSuit::Heart, CardType::Jack));
    EXPECT_EQ(cards.Highest(noTrumpOrder), C(CardSuit::Heart, CardType::Ace));
    EXPECT_EQ(cards.Lowest(trumpOrder), C(CardSuit::Heart, CardType::Seven));
}

TEST(CardCollection, PredicateQueriesAndFilteredCopies)
{
    const CardCollection cards(0x01010101u | 0x80000000u); // the four Sevens and the Ace of Spades
    const auto isSpade = [](const Card& card)
    {
        return card.Suit == CardSuit::Spade;
    };

    EXPECT_TRUE(cards.Any(isSpade));
    EXPECT_EQ(cards.GetCount(isSpade), 2);
    // The Seven and Ace of Spades are bits 24 and 31, hence 0x81000000.
    EXPECT_EQ(cards.Where(isSpade).Mask(), 0x81000000u);
    EXPECT_EQ(CardCollection(cards, isSpade), cards.Where(isSpade));
    EXPECT_FALSE(CardCollection().Any(isSpade));
}

TEST(CardCollection, CopyToWritesTheCardsInOrderFromTheStartPosition)
{
    // Bits 1, 2 and 8, so three cards.
    const CardCollection cards(0x00000106u);
    std::array<const Card*, 5> array{};

    cards.CopyTo(array, 1);

    EXPECT_EQ(array[0], nullptr);
    EXPECT_EQ(array[1], &Card::AllCards[1]);
    EXPECT_EQ(array[2], &Card::AllCards[2]);
    EXPECT_EQ(array[3], &Card::AllCards[8]);
    // Three cards from position 3 would need slots 3 to 5, but the array ends at 4.
    EXPECT_THROW(cards.CopyTo(array, 3), std::out_of_range);
}

// Uses iteration as the reference for ElementAt, over masks that include the empty set, the full
// set, single end bits and scattered ones.
TEST(CardCollection, ElementAtGivesTheCardsInCardOrder)
{
    const std::uint32_t masks[] = {0u,          1u,          0x80000000u, 0xFFFFFFFFu, 0x0000FF00u,
                                   0x81422418u, 0x00FF00FFu, 0xDEADBEEFu, 0x12345678u, 0xF0000001u};
    for (auto mask : masks)
    {
        const CardCollection cards(mask);
        int position = 0;
        for (const Card* card : cards)
        {
            EXPECT_EQ(cards.ElementAt(position), card) << std::hex << mask << std::dec << " at " << position;
            ++position;
        }
        // Here position equals the number of cards, the first position past the end: 0 for the
        // empty mask, 32 for the full one.
        EXPECT_EQ(cards.ElementAt(position), nullptr);
        EXPECT_EQ(cards.ElementAt(-1), nullptr);
    }
}
