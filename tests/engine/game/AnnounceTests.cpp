/*
 * Pins the value, the text, the cards and the ordering of Announce. A parameterised table runs one
 * value-and-text check per row, and the plain tests after it cover a type that has no enumerator,
 * the cards a declaration stands for, and CompareTo. Two small helpers fetch cards and build the
 * expected sets, so that a row reads as a type plus the card it is built from.
 */
#include "engine/game/Announce.h"
#include "engine/game/BelotGameException.h"
#include "support/CaseNames.h"
#include "engine/cards/CardExtensions.h"

#include <gtest/gtest.h>

using Belot::Engine::Cards::Card;
using Belot::Engine::Cards::CardCollection;
using Belot::Engine::Cards::CardExtensions;
using Belot::Engine::Cards::CardSuit;
using Belot::Engine::Cards::CardType;
using Belot::Engine::Game::Announce;
using Belot::Engine::Game::AnnounceType;
using Belot::Engine::Game::BelotGameException;

namespace
{

const Card* C(CardSuit suit, CardType type)
{
    return Card::GetCard(suit, type);
}

CardCollection Cards(std::initializer_list<const Card*> cards)
{
    CardCollection collection;
    for (const Card* card : cards)
    {
        collection.Add(card);
    }
    return collection;
}

// One row: the type and card an Announce is built from, then the value and the exact text it must
// report, suit symbol included.
struct AnnounceCase
{
    AnnounceType type;
    const Card* card;
    int value;
    const char* text;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of AnnounceCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const AnnounceCase& c, std::ostream* out)
{
    *out << c.text;
}

class AnnounceTable : public testing::TestWithParam<AnnounceCase>
{
};

} // namespace

TEST_P(AnnounceTable, HasItsValueAndText)
{
    const auto& param = GetParam();
    const Announce announce(param.type, param.card);
    EXPECT_EQ(announce.Value(), param.value);
    EXPECT_EQ(announce.ToString(), param.text);
    // A new declaration is neither counted nor rejected yet: an unset optional is different from
    // false.
    EXPECT_FALSE(announce.IsActive.has_value());
}

// Sequences of five to eight cards are all worth 100, so only the text tells their length.
INSTANTIATE_TEST_SUITE_P(
    Declarations, AnnounceTable,
    testing::Values(
        AnnounceCase{AnnounceType::Belot, C(CardSuit::Spade, CardType::Queen), 20, "Belot \u2660"},
        AnnounceCase{AnnounceType::SequenceOf3, C(CardSuit::Heart, CardType::Ten), 20, "Tierce to 10\u2665"},
        AnnounceCase{AnnounceType::SequenceOf4, C(CardSuit::Club, CardType::Ace), 50, "Quarte to A\u2663"},
        AnnounceCase{AnnounceType::SequenceOf5, C(CardSuit::Diamond, CardType::King), 100,
                     "Quinte to K\u2666"},
        AnnounceCase{AnnounceType::SequenceOf6, C(CardSuit::Diamond, CardType::King), 100,
                     "Quinte(6) to K\u2666"},
        AnnounceCase{AnnounceType::SequenceOf7, C(CardSuit::Diamond, CardType::Ace), 100,
                     "Quinte(7) to A\u2666"},
        AnnounceCase{AnnounceType::SequenceOf8, C(CardSuit::Diamond, CardType::Ace), 100,
                     "Quinte(8) to A\u2666"},
        AnnounceCase{AnnounceType::FourOfAKind, C(CardSuit::Spade, CardType::Queen), 100,
                     "4 of a kind Queen"},
        AnnounceCase{AnnounceType::FourNines, C(CardSuit::Spade, CardType::Nine), 150, "4 Nines"},
        AnnounceCase{AnnounceType::FourJacks, C(CardSuit::Spade, CardType::Jack), 200, "4 Jacks"}),
    TestSupport::NamedBy(
        [](const AnnounceCase& c)
        {
            // Two rows with the same type and card would get the same name here, and GoogleTest
            // wants names unique within a suite.
            return Announce::Name(c.type) + " to " + CardExtensions::Name(c.card->Type) + " of " +
                   CardExtensions::Name(c.card->Suit);
        }));

TEST(Announce, AnUnknownTypeIsWorthNothingHasNoCardsAndNoText)
{
    const Announce announce(static_cast<AnnounceType>(11), C(CardSuit::Heart, CardType::Ace));

    EXPECT_EQ(announce.Value(), 0);
    EXPECT_TRUE(announce.GetCards().IsEmpty());
    try
    {
        (void)announce.ToString();
        // Reached only if ToString returns. FAIL then records the failure and leaves the test
        // without going through the catch block.
        FAIL() << "an unknown type has no text";
    }
    catch (const BelotGameException& error)
    {
        EXPECT_STREQ(error.what(), "Invalid announce type 11 (11)");
    }
}

TEST(Announce, CardsOfEachKind)
{
    EXPECT_EQ(Announce(AnnounceType::Belot, C(CardSuit::Heart, CardType::King)).GetCards(),
              Cards({C(CardSuit::Heart, CardType::King), C(CardSuit::Heart, CardType::Queen)}));
    EXPECT_EQ(Announce(AnnounceType::SequenceOf3, C(CardSuit::Club, CardType::Ten)).GetCards(),
              Cards({C(CardSuit::Club, CardType::Ten), C(CardSuit::Club, CardType::Nine),
                     C(CardSuit::Club, CardType::Eight)}));
    // An eight-card sequence gives its top five cards only, Ace down to Ten; the Nine, Eight and
    // Seven are left out.
    EXPECT_EQ(Announce(AnnounceType::SequenceOf8, C(CardSuit::Heart, CardType::Ace)).GetCards(),
              Cards({C(CardSuit::Heart, CardType::Ace), C(CardSuit::Heart, CardType::King),
                     C(CardSuit::Heart, CardType::Queen), C(CardSuit::Heart, CardType::Jack),
                     C(CardSuit::Heart, CardType::Ten)}));
    // The mask has one byte per suit and one bit per rank. Shifting 0x01010101 by 2 sets the Nine
    // in all four suits, by 4 the Jack and by 6 the King, which makes 0x40404040.
    EXPECT_EQ(Announce(AnnounceType::FourOfAKind, C(CardSuit::Spade, CardType::King)).GetCards(),
              CardCollection(0x01010101u << 6));
    EXPECT_EQ(Announce(AnnounceType::FourNines, C(CardSuit::Spade, CardType::Nine)).GetCards(),
              CardCollection(0x01010101u << 2));
    EXPECT_EQ(Announce(AnnounceType::FourJacks, C(CardSuit::Spade, CardType::Jack)).GetCards(),
              CardCollection(0x01010101u << 4));
}

TEST(Announce, AtEqualValueTheHigherTypeWins)
{
    const Announce four(AnnounceType::FourOfAKind, C(CardSuit::Spade, CardType::Ten));
    const Announce quinte(AnnounceType::SequenceOf5, C(CardSuit::Heart, CardType::Ace));

    // Both are worth 100, so the type decides: FourOfAKind beats SequenceOf5 even though the
    // quinte reaches the Ace.
    EXPECT_EQ(four.CompareTo(&quinte), 1);
    EXPECT_EQ(quinte.CompareTo(&four), -1);
}

TEST(Announce, EqualSequencesCompareByTheirTopRankOnly)
{
    const Announce toQueenOfHearts(AnnounceType::SequenceOf3, C(CardSuit::Heart, CardType::Queen));
    const Announce toQueenOfClubs(AnnounceType::SequenceOf3, C(CardSuit::Club, CardType::Queen));
    const Announce toKingOfClubs(AnnounceType::SequenceOf3, C(CardSuit::Club, CardType::King));

    // Zero means equal rank, not the same declaration: the suits differ here.
    EXPECT_EQ(toQueenOfHearts.CompareTo(&toQueenOfClubs), 0);
    EXPECT_EQ(toKingOfClubs.CompareTo(&toQueenOfHearts), 1);
    EXPECT_EQ(toQueenOfHearts.CompareTo(&toKingOfClubs), -1);
}

TEST(Announce, ComparedWithItselfOrNothing)
{
    const Announce announce(AnnounceType::SequenceOf4, C(CardSuit::Heart, CardType::Queen));
    EXPECT_EQ(announce.CompareTo(&announce), 0);
    // A missing opponent counts as lower, so a search for the best declaration can start from
    // null.
    EXPECT_EQ(announce.CompareTo(nullptr), 1);
}
