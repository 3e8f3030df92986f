/*
 * Checks the fixed table of 32 cards, their ranking, their text and what they are worth under a
 * contract. A card's index is suit * 8 + type, and lookups, equality and set masks all rest on it.
 * GetValue is tested for single cards through a parameterised table, then for whole sets against
 * known totals and against the sum of their cards.
 */
#include "engine/cards/Card.h"
#include "engine/cards/CardCollection.h"
#include "engine/cards/CardExtensions.h"
#include "support/CaseNames.h"
#include "engine/game/BidTypeExtensions.h"

#include <gtest/gtest.h>

#include <stdexcept>

using Belot::Engine::Cards::Card;
using Belot::Engine::Cards::CardCollection;
using Belot::Engine::Cards::CardExtensions;
using Belot::Engine::Cards::CardSuit;
using Belot::Engine::Cards::CardType;
using Belot::Engine::Game::BidType;
using Belot::Engine::Game::BidTypeExtensions;

namespace
{

// Shortens the lookups below; the result points into Card::AllCards, so nobody has to free it.
const Card* C(CardSuit suit, CardType type)
{
    return Card::GetCard(suit, type);
}

} // namespace

// Ties the enumerations' numeric values to table positions. Ten of Hearts, for example, is 2 * 8 +
// 3 = 19, so reordering either enumeration fails here.
TEST(Card, EveryCanonicalCardSitsAtItsIndex)
{
    for (int index = 0; index < 32; ++index)
    {
        const Card& card = Card::AllCards[static_cast<std::size_t>(index)];
        EXPECT_EQ(card.GetHashCode(), index);
        EXPECT_EQ(static_cast<int>(card.Suit) * 8 + static_cast<int>(card.Type), index);
        EXPECT_EQ(Card::GetCard(card.Suit, card.Type), &card);
    }
}

TEST(Card, TrumpAndPlainOrdersRankTheCardsAsTheGameDoes)
{
    // Jack > Nine > Ace > Ten > King > Queen > Eight > Seven in trumps;
    // Ace > Ten > King > Queen > Jack > Nine > Eight > Seven outside.
    const CardType trumpRanking[] = {CardType::Jack, CardType::Nine,  CardType::Ace,   CardType::Ten,
                                     CardType::King, CardType::Queen, CardType::Eight, CardType::Seven};
    const CardType plainRanking[] = {CardType::Ace,  CardType::Ten,  CardType::King,  CardType::Queen,
                                     CardType::Jack, CardType::Nine, CardType::Eight, CardType::Seven};
    // Comparing each rank with its neighbour is enough: seven strict steps fix the order of all
    // eight ranks.
    for (int place = 1; place < 8; ++place)
    {
        EXPECT_GT(C(CardSuit::Heart, trumpRanking[place - 1])->TrumpOrder,
                  C(CardSuit::Heart, trumpRanking[place])->TrumpOrder);
        EXPECT_GT(C(CardSuit::Heart, plainRanking[place - 1])->NoTrumpOrder,
                  C(CardSuit::Heart, plainRanking[place])->NoTrumpOrder);
    }
    // Sets the lowest trump against the highest plain card. With this gap a TrumpOrder and a
    // NoTrumpOrder can be compared directly, with no separate test for which card is the trump.
    EXPECT_GT(C(CardSuit::Club, CardType::Seven)->TrumpOrder, C(CardSuit::Club, CardType::Ace)->NoTrumpOrder);
}

TEST(Card, AnOutOfRangeSuitOrTypeIsRejectedInsteadOfIndexingPastTheTable)
{
    // The inner catch checks the message and rethrows, so that EXPECT_THROW can still check the
    // type. Suit 4 would give index 32, one past the table.
    EXPECT_THROW(
        {
            try
            {
                Card::GetCard(4, 0);
            }
            catch (const std::invalid_argument& error)
            {
                EXPECT_STREQ(error.what(), "Invalid card suit.");
                throw;
            }
        },
        std::invalid_argument);
    // Suit 0 with type 8 would give index 8, which lies inside the table but belongs to the Seven
    // of Diamonds. A check of the finished index alone would miss it, so the type needs its own.
    EXPECT_THROW(
        {
            try
            {
                Card::GetCard(0, 8);
            }
            catch (const std::invalid_argument& error)
            {
                EXPECT_STREQ(error.what(), "Invalid card type.");
                throw;
            }
        },
        std::invalid_argument);
    // A negative suit would give -1 * 8 + 3 = -5, so the lower bound matters too.
    EXPECT_THROW(Card::GetCard(-1, 3), std::invalid_argument);
    EXPECT_THROW(Card::GetCard(CardSuit::Heart, static_cast<CardType>(200)), std::invalid_argument);
}

// Either argument may be null; the comparison must settle that before it reads a card's index.
TEST(Card, EqualityIsByIndexAndAbsentCardsAreEqualOnlyToEachOther)
{
    EXPECT_TRUE(Card::Equals(nullptr, nullptr));
    EXPECT_FALSE(Card::Equals(nullptr, C(CardSuit::Club, CardType::Seven)));
    EXPECT_FALSE(Card::Equals(C(CardSuit::Club, CardType::Seven), nullptr));
    EXPECT_TRUE(Card::Equals(C(CardSuit::Spade, CardType::Ace), &Card::AllCards[31]));
    EXPECT_FALSE(Card::Equals(C(CardSuit::Spade, CardType::Ace), C(CardSuit::Heart, CardType::Ace)));
}

// The Ten is the one rank here with two characters, so the sign does not sit at a fixed position
// in the text.
TEST(Card, TextIsTheRankFollowedByTheSuitSign)
{
    EXPECT_EQ(C(CardSuit::Spade, CardType::Ten)->ToString(), "10\u2660");
    EXPECT_EQ(C(CardSuit::Heart, CardType::Jack)->ToString(), "J\u2665");
    EXPECT_EQ(C(CardSuit::Club, CardType::Seven)->ToString(), "7\u2663");
    EXPECT_EQ(C(CardSuit::Diamond, CardType::Ace)->ToString(), "A\u2666");
}

// 4 and 8 are the first values past the suits 0 to 3 and the types 0 to 7. Without the FAIL, a
// call that returned normally would let the test pass.
TEST(CardExtensions, AValueOutsideTheEnumerationsHasNoText)
{
    try
    {
        CardExtensions::ToFriendlyString(static_cast<CardSuit>(4));
        FAIL() << "a suit value 4 has no sign";
    }
    catch (const std::invalid_argument& error)
    {
        EXPECT_STREQ(error.what(), "Invalid card suit.");
    }
    try
    {
        CardExtensions::ToFriendlyString(static_cast<CardType>(8));
        FAIL() << "a rank value 8 has no text";
    }
    catch (const std::invalid_argument& error)
    {
        EXPECT_STREQ(error.what(), "Invalid card type.");
    }
}

TEST(CardExtensions, SuitsMapToTheirBidFlags)
{
    EXPECT_EQ(CardExtensions::ToBidType(CardSuit::Club), BidType::Clubs);
    EXPECT_EQ(CardExtensions::ToBidType(CardSuit::Diamond), BidType::Diamonds);
    EXPECT_EQ(CardExtensions::ToBidType(CardSuit::Heart), BidType::Hearts);
    EXPECT_EQ(CardExtensions::ToBidType(CardSuit::Spade), BidType::Spades);
}

// One row of the value table: a card, the contract it is valued under, and the points expected.
struct ValueCase
{
    CardSuit suit;
    CardType type;
    BidType contract;
    int value;
};

// googletest finds this overload through the namespace of ValueCase, so it has to stay in the same
// one. Failures then print a readable row instead of raw bytes.
void PrintTo(const ValueCase& c, std::ostream* out)
{
    *out << CardExtensions::Name(c.type) + " of " + CardExtensions::Name(c.suit) + " under " +
                BidTypeExtensions::Name(c.contract);
}

// Carries no state; it exists to tie the parameter type to the tests.
class CardValue : public testing::TestWithParam<ValueCase>
{
};

TEST_P(CardValue, IsTheTrumpOrPlainValueOfItsRank)
{
    const auto& param = GetParam();
    EXPECT_EQ(CardExtensions::GetValue(*C(param.suit, param.type), param.contract), param.value);
}

// The rows pair the same card under different contracts to show what changes. The Jack of Hearts
// is worth 20 when Hearts are trumps, 2 under Spades and 0 under Pass; the Nine goes from 14 to 0.
INSTANTIATE_TEST_SUITE_P(Cards, CardValue,
                         testing::Values(ValueCase{CardSuit::Heart, CardType::Jack, BidType::Pass, 0},
                                         ValueCase{CardSuit::Heart, CardType::Ace, BidType::Pass, 0},
                                         ValueCase{CardSuit::Heart, CardType::Jack, BidType::Hearts, 20},
                                         ValueCase{CardSuit::Heart, CardType::Nine, BidType::Hearts, 14},
                                         ValueCase{CardSuit::Heart, CardType::Jack, BidType::Spades, 2},
                                         ValueCase{CardSuit::Heart, CardType::Nine, BidType::Spades, 0},
                                         ValueCase{CardSuit::Club, CardType::Ace, BidType::Clubs, 11},
                                         ValueCase{CardSuit::Club, CardType::Ten, BidType::Diamonds, 10},
                                         ValueCase{CardSuit::Spade, CardType::King, BidType::Spades, 4},
                                         ValueCase{CardSuit::Spade, CardType::Queen, BidType::Clubs, 3},
                                         ValueCase{CardSuit::Diamond, CardType::Eight, BidType::Diamonds, 0}),
                         TestSupport::NamedBy(
                             [](const ValueCase& c)
                             {
                                 // Same wording as PrintTo, so a test's name and its failure
                                 // output describe the row alike.
                                 return CardExtensions::Name(c.type) + " of " + CardExtensions::Name(c.suit) +
                                        " under " + BidTypeExtensions::Name(c.contract);
                             }));

// The trump suit gives 20 + 14 + 11 + 10 + 4 + 3 = 62. Each of the other three gives 11 + 10 + 4 +
// 3 + 2 = 30, so the deck is worth 62 + 3 * 30 = 152 whichever suit is trumps.
TEST(CardExtensions, TheWholeDeckIsWorth152UnderEverySuitAndATrumpSuit62)
{
    for (BidType contract : {BidType::Clubs, BidType::Diamonds, BidType::Hearts, BidType::Spades})
    {
        int total = 0;
        for (const Card& card : Card::AllCards)
        {
            total += CardExtensions::GetValue(card, contract);
        }
        EXPECT_EQ(total, 152);
        EXPECT_EQ(CardExtensions::GetValue(CardCollection(0xFFFFFFFFu), contract), 152);
    }
    // Bits 16 to 23 are the whole Heart suit, valued first as trumps and then as a plain suit.
    EXPECT_EQ(CardExtensions::GetValue(CardCollection(0x00FF0000u), BidType::Hearts), 62);
    EXPECT_EQ(CardExtensions::GetValue(CardCollection(0x00FF0000u), BidType::Clubs), 30);
    EXPECT_EQ(CardExtensions::GetValue(CardCollection(0xFFFFFFFFu), BidType::Pass), 0);
}

// Holds the overload for sets to the overload for one card, so a change to the values in one of
// them alone fails here.
TEST(CardExtensions, ASetIsWorthTheSumOfItsCards)
{
    // A spread of masks: every card alone and a few mixed hands.
    std::vector<std::uint32_t> masks{0x12345678u, 0x80000001u, 0x00F00F0Fu, 0xDEADBEEFu};
    for (int index = 0; index < 32; ++index)
    {
        // The unsigned literal keeps the shift to bit 31 well defined. A mask with a single card
        // also points straight at the card whose values disagree.
        masks.push_back(1u << index);
    }
    for (BidType contract : {BidType::Clubs, BidType::Hearts})
    {
        for (auto mask : masks)
        {
            const CardCollection cards(mask);
            int sum = 0;
            for (const Card* card : cards)
            {
                sum += CardExtensions::GetValue(*card, contract);
            }
            // Prints the mask in hexadecimal, where each pair of digits is one suit.
            EXPECT_EQ(CardExtensions::GetValue(cards, contract), sum) << std::hex << mask;
        }
    }
}
