/*
 * Pins the numbers and conversions by which cards, bids and message bodies pass between the
 * interface and the engine. The first tests cover equality, hashing and ordering of interface
 * cards, the next ones their conversion to and from engine types, and the last ones the event
 * kinds and the starting values of message bodies. The tests share nothing but the constants
 * below, so they can run in any order. Expected values are mostly literal numbers, so a renumbered
 * suit, rank or event fails here.
 */
#include "engine/cards/Card.h"
#include "engine/cards/CardCollection.h"
#include "network/Extensions.h"
#include "network/data/Card.h"
#include "network/data/FindRoomBody.h"
#include "network/data/GameEndBody.h"
#include "network/data/GetCardsBody.h"
#include "network/data/LeaveGameBody.h"
#include "network/data/PlayCardSendBody.h"
#include "network/data/ReconnectBody.h"
#include "network/data/TalkSendBody.h"
#include "network/data/ValidCardsBody.h"
#include "network/data/WebsocketEvents.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <unordered_set>
#include <vector>

using Belot::Engine::Cards::CardCollection;
using Belot::Engine::Cards::CardSuit;
using Belot::Engine::Cards::CardType;
using Belot::Engine::Game::BidType;
using Network::Extensions;
using Network::Data::WebsocketEvents;
using InterfaceCard = Views::Gameplay::Data::Card;
using EngineCard = Belot::Engine::Cards::Card;

namespace
{
// Plain integers because InterfaceCard is built from integers. They match the engine's numbering,
// which CodecsAreNumericCasts checks in part: Spade is 3, Ace is 7, Ten is 3 and Jack is 4.
constexpr int Clubs = 0, Diamonds = 1, Hearts = 2, Spades = 3;
constexpr int Seven = 0, Eight = 1, Nine = 2, Ten = 3, Jack = 4, Queen = 5, King = 6, Ace = 7;
} // namespace

// Unordered containers need equal keys to have equal hashes, so equality, Equals, GetHashCode and
// std::hash have to agree. The last two checks change one field at a time, to show that rank and
// suit both count.
TEST(InterfaceCard, CardsOfTheSameSuitAndRankAreEqualAndHashAlike)
{
    const InterfaceCard first(Hearts, Queen);
    const InterfaceCard second(Hearts, Queen);

    EXPECT_EQ(first, second);
    EXPECT_TRUE(first.Equals(&second));
    EXPECT_EQ(first.GetHashCode(), second.GetHashCode());
    EXPECT_EQ(std::hash<InterfaceCard>{}(first), std::hash<InterfaceCard>{}(second));
    EXPECT_NE(first, InterfaceCard(Hearts, King));
    EXPECT_NE(first, InterfaceCard(Spades, Queen));
}

TEST(InterfaceCard, ACardIsNeverEqualToAnAbsentOne)
{
    EXPECT_FALSE(InterfaceCard(Clubs, Seven).Equals(nullptr));
}

TEST(InterfaceCard, ANewCardIsTheSevenOfClubs)
{
    const InterfaceCard card;
    EXPECT_EQ(card.suit, 0);
    EXPECT_EQ(card.type, 0);
}

TEST(InterfaceCard, HashIsSuitTimes397XorType)
{
    // 3 * 397 is 1191, whose three low bits are all set, so the XOR with 7 clears them and gives
    // 1184.
    EXPECT_EQ(InterfaceCard(Spades, Ace).GetHashCode(), (3 * 397) ^ 7);
    EXPECT_EQ(InterfaceCard(Clubs, Nine).GetHashCode(), 2);
    // All 32 cards hash apart, so they work as keys of a set.
    std::unordered_set<InterfaceCard> all;
    // By this formula the suits start from 0, 397, 794 and 1191, and a type from 0 to 7 changes
    // only the three low bits. The suits therefore stay in separate ranges: 0 to 7, 392 to 399,
    // 792 to 799 and 1184 to 1191.
    for (int suit = 0; suit < 4; ++suit)
    {
        for (int type = 0; type < 8; ++type)
        {
            all.insert(InterfaceCard(suit, type));
        }
    }
    EXPECT_EQ(all.size(), 32u);
}

TEST(InterfaceCard, ExistInListComparesBySuitAndRank)
{
    const std::vector<InterfaceCard> hand{InterfaceCard(Clubs, Ace), InterfaceCard(Hearts, Ten)};

    EXPECT_TRUE(InterfaceCard::ExistInList(hand, InterfaceCard(Hearts, Ten)));
    EXPECT_FALSE(InterfaceCard::ExistInList(hand, InterfaceCard(Hearts, Ace)));
    EXPECT_FALSE(InterfaceCard::ExistInList({}, InterfaceCard(Clubs, Ace)));
}

TEST(InterfaceCard, NumericValueIsTypePlusTenTimesSuit)
{
    // The suit is the tens digit and the type the units digit: 3 * 10 + 7 is 37, and Jack of
    // Diamonds is 1 * 10 + 4, or 14. Types stop at 7, so two cards cannot share a number.
    EXPECT_EQ(InterfaceCard(Spades, Ace).GetCardNumericValue(), 37);
    EXPECT_EQ(InterfaceCard(Clubs, Seven).GetCardNumericValue(), 0);
    EXPECT_EQ(InterfaceCard(Diamonds, Jack).GetCardNumericValue(), 14);
}

TEST(InterfaceCard, OrderNumbersFollowTheTrumpAndTheAlternatingSuits)
{
    // Each expected number is a suit base, a multiple of ten, plus the card's offset within its
    // suit. With Clubs as trump, Queen of Diamonds is 40 + 2, while the trump Queen is 0 + 5. The
    // trump suit has base 0, and the other bases make red and black suits alternate: for Clubs the
    // order is Clubs 0, Hearts 20, Spades 30, Diamonds 40. With no trump it is Clubs 0, Diamonds
    // 10, Spades 30, Hearts 40. Ten and King share offset 1, so these numbers alone do not order
    // those two.
    const struct
    {
        int trump;
        InterfaceCard card;
        int expected;
    } cases[] = {
        {Hearts, InterfaceCard(Hearts, Jack), 0},
        {Hearts, InterfaceCard(Clubs, Ace), 40},
        {-1, InterfaceCard(Hearts, Ten), 41},
        {-1, InterfaceCard(Hearts, King), 41},
        // The trump order: Jack, Nine, Ace, Ten, King, Queen, Eight, Seven.
        {Clubs, InterfaceCard(Clubs, Nine), 1},
        {Clubs, InterfaceCard(Clubs, Ace), 2},
        {Clubs, InterfaceCard(Clubs, Ten), 3},
        {Clubs, InterfaceCard(Clubs, King), 4},
        {Clubs, InterfaceCard(Clubs, Queen), 5},
        {Clubs, InterfaceCard(Clubs, Eight), 6},
        {Clubs, InterfaceCard(Clubs, Seven), 7},
        // The plain order: Ace, then Ten and King alike, Queen, Jack, Nine, Eight, Seven.
        {Clubs, InterfaceCard(Diamonds, Ace), 40},
        {Clubs, InterfaceCard(Diamonds, Queen), 42},
        {Clubs, InterfaceCard(Diamonds, Jack), 43},
        {Clubs, InterfaceCard(Diamonds, Nine), 45},
        {Clubs, InterfaceCard(Diamonds, Seven), 47},
        // The suit bases of each trump.
        {Clubs, InterfaceCard(Hearts, Ace), 20},
        {Clubs, InterfaceCard(Spades, Ace), 30},
        {Diamonds, InterfaceCard(Clubs, Ace), 10},
        {Diamonds, InterfaceCard(Diamonds, Jack), 0},
        {Diamonds, InterfaceCard(Hearts, Ace), 20},
        {Diamonds, InterfaceCard(Spades, Ace), 30},
        {Hearts, InterfaceCard(Diamonds, Ace), 20},
        {Hearts, InterfaceCard(Spades, Ace), 10},
        {Spades, InterfaceCard(Clubs, Ace), 20},
        {Spades, InterfaceCard(Diamonds, Ace), 10},
        {Spades, InterfaceCard(Hearts, Ace), 30},
        {Spades, InterfaceCard(Spades, Jack), 0},
        {-1, InterfaceCard(Clubs, Ace), 0},
        {-1, InterfaceCard(Diamonds, Ace), 10},
        {-1, InterfaceCard(Spades, Ace), 30},
        // Any trump number outside the suits is no trump.
        {7, InterfaceCard(Hearts, Ace), 40},
    };
    for (const auto& test : cases)
    {
        EXPECT_EQ(test.card.GetOrderNumber(test.trump), test.expected)
            << "suit " << test.card.suit << " type " << test.card.type << " trump " << test.trump;
    }
}

TEST(InterfaceCard, NoPlainCardGetsTheOffsetFour)
{
    for (int type = 0; type < 8; ++type)
    {
        EXPECT_NE(InterfaceCard(Clubs, type).GetOrderNumber(Hearts), 4) << "type " << type;
    }
}

TEST(InterfaceCard, NumericValueByTypeIsTheOrderWithNoTrump)
{
    for (int suit = 0; suit < 4; ++suit)
    {
        for (int type = 0; type < 8; ++type)
        {
            const InterfaceCard card(suit, type);
            // A trump of -1 stands for no trump, so both calls give 41 for Ten of Hearts: base 40
            // plus offset 1.
            EXPECT_EQ(card.GetCardNumericValueByType(), card.GetOrderNumber(-1));
        }
    }
}

TEST(Extensions, CodecsAreNumericCasts)
{
    EXPECT_EQ(Extensions::ToBidType(std::uint8_t{8}), BidType::Spades);
    EXPECT_EQ(Extensions::ToInt(BidType::Hearts), 4);
    EXPECT_EQ(Extensions::ToInt(BidType::Pass), 0);
    EXPECT_EQ(Extensions::ToInt(CardSuit::Spade), 3);
    EXPECT_EQ(Extensions::ToInt(CardType::Ace), 7);
    EXPECT_EQ(Extensions::ToCardSuit(std::uint8_t{2}), CardSuit::Heart);
    EXPECT_EQ(Extensions::ToCardType(std::uint8_t{3}), CardType::Ten);
    EXPECT_EQ(Extensions::ToBidType(2), BidType::Diamonds);
    EXPECT_EQ(Extensions::ToCardSuit(1), CardSuit::Diamond);
    EXPECT_EQ(Extensions::ToCardType(4), CardType::Jack);
}

// The conversions do not validate. Bid 3 is no single bid, as it combines the bits of Clubs and
// Diamonds, yet it comes back as 3. An int is first cut to its low byte: 0x108 becomes 0x08, which
// is Spades, and 0x303 becomes 0x03, the suit Spade.
TEST(Extensions, OutOfRangeNumbersPassThroughAndIntsKeepTheirLowByte)
{
    EXPECT_EQ(static_cast<int>(Extensions::ToBidType(3)), 3);
    EXPECT_EQ(Extensions::ToBidType(0x108), BidType::Spades);
    EXPECT_EQ(static_cast<int>(Extensions::ToCardType(std::uint8_t{9})), 9);
    EXPECT_EQ(Extensions::ToCardSuit(0x303), CardSuit::Spade);
}

TEST(Extensions, InterfaceCardsKeepSuitRankAndTheEngineSetOrder)
{
    // The cards are added in another order than expected below. The collection yields them by suit
    // and then rank, at places 7, 19 and 24 of the 32, so the order of adding is lost.
    CardCollection hand;
    hand.Add(EngineCard::GetCard(CardSuit::Spade, CardType::Seven));
    hand.Add(EngineCard::GetCard(CardSuit::Club, CardType::Ace));
    hand.Add(EngineCard::GetCard(CardSuit::Heart, CardType::Ten));

    const auto cards = Extensions::ToInterfaceCards(hand);

    const std::vector<InterfaceCard> expected{InterfaceCard(Clubs, Ace), InterfaceCard(Hearts, Ten),
                                              InterfaceCard(Spades, Seven)};
    EXPECT_EQ(cards, expected);
}

TEST(Extensions, AnInterfaceCardBecomesTheEngineOwnCard)
{
    for (int suit = 0; suit < 4; ++suit)
    {
        for (int type = 0; type < 8; ++type)
        {
            const auto* card = Extensions::ToEngineCard(InterfaceCard(suit, type));
            // Compares addresses, not values: the result has to be the engine's shared card at
            // suit * 8 + type. Queen of Hearts, for example, is entry 2 * 8 + 5, or 21.
            EXPECT_EQ(card, &EngineCard::AllCards[static_cast<std::size_t>(suit * 8 + type)]);
        }
    }
    // Suit and type have to be checked separately. Suit 4 with type 0 would give index 32, past
    // the last card, but suit 0 with type 8 would give index 8, which is a real card, the Seven of
    // Diamonds.
    EXPECT_THROW(Extensions::ToEngineCard(InterfaceCard(4, 0)), std::invalid_argument);
    EXPECT_THROW(Extensions::ToEngineCard(InterfaceCard(0, 8)), std::invalid_argument);
}

// Bids are bit flags, and the list holds the value of each flag that is set, in rising order.
// Clubs, Diamonds and Spades together are 1 + 2 + 8, which gives 1, 2 and 8. Pass is 0 and has no
// bit of its own, so it is listed whatever the flags are.
TEST(Extensions, AllowedBidsStartWithPassAndFollowTheSuitOrder)
{
    const struct
    {
        BidType flags;
        std::vector<int> expected;
    } cases[] = {
        {BidType::Pass, {0}},
        {BidType::Hearts, {0, 4}},
        {BidType::Clubs | BidType::Diamonds | BidType::Spades, {0, 1, 2, 8}},
        {BidType::Spades | BidType::Clubs, {0, 1, 8}},
    };
    for (const auto& test : cases)
    {
        EXPECT_EQ(Extensions::ToAvailableBids(test.flags), test.expected);
    }
}

TEST(WebsocketEvents, KindsAreNamedAndNumbersOutsideThemAreShownAsNumbers)
{
    EXPECT_EQ(Network::Data::ToString(WebsocketEvents::Reconnect), "Reconnect");
    EXPECT_EQ(Network::Data::ToString(WebsocketEvents::GetCards), "GetCards");
    EXPECT_EQ(Network::Data::ToString(WebsocketEvents::LeaveAck), "LeaveAck");
    EXPECT_EQ(Network::Data::ToString(static_cast<WebsocketEvents>(17)), "17");
    EXPECT_EQ(Network::Data::ToString(static_cast<WebsocketEvents>(-1)), "-1");
}

TEST(Bodies, ReceivedBodiesCarryKindZero)
{
    EXPECT_EQ(Network::Data::ReconnectBody().evnt, 0);
    EXPECT_EQ(Network::Data::GetCardsBody().evnt, 0);
    EXPECT_EQ(Network::Data::GameEndBody().evnt, 0);
    const Network::Data::ReconnectBody inactive;
    EXPECT_FALSE(inactive.active);
    EXPECT_FALSE(inactive.contract.has_value());
}

// The kinds are compared with literal numbers and not with enumerators, so a renumbered event
// cannot pass unnoticed. The last two checks fix what holds when nothing more is given: no room
// type, and a bid that does not take.
TEST(Bodies, SendBodiesCarryTheirOwnKind)
{
    EXPECT_EQ(Network::Data::FindRoomBody(501, true).evnt, 1);
    EXPECT_EQ(Network::Data::TalkSendBody(BidType::Hearts).evnt, 8);
    EXPECT_EQ(Network::Data::PlayCardSendBody().evnt, 10);
    EXPECT_EQ(Network::Data::LeaveGameBody().evnt, 15);
    EXPECT_FALSE(Network::Data::FindRoomBody().roomType.has_value());
    EXPECT_FALSE(Network::Data::TalkSendBody(BidType::Hearts).take);
}

// Building the body from an interface card also converts it, so Card has to point to the engine's
// own Queen of Hearts. Belote is set by the constructor without looking at a hand; ReBelote stays
// false.
TEST(Bodies, ATappedCardIsSentAsTheEngineCardAskingForBelote)
{
    const Network::Data::PlayCardSendBody body(InterfaceCard(Hearts, Queen));

    EXPECT_EQ(body.playCardAction.Card, EngineCard::GetCard(CardSuit::Heart, CardType::Queen));
    EXPECT_TRUE(body.playCardAction.Belote);
    EXPECT_FALSE(body.playCardAction.ReBelote);
}
