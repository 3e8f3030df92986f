#include "ai/bot/strategies/TrumpOursContractStrategy.h"
#include "ai/bot/strategies/TrumpTheirsContractStrategy.h"

#include "BotTestSupport.h"
#include "engine/game/AnnounceType.h"

#include <gtest/gtest.h>

namespace Belot::AI::Bot::Tests
{
namespace
{

using Engine::Game::AnnounceType;
using Engine::Game::BidType;
using Strategies::TrumpOursContractStrategy;
using Strategies::TrumpTheirsContractStrategy;
constexpr auto South = PlayerPosition::South;
constexpr auto East = PlayerPosition::East;
constexpr auto North = PlayerPosition::North;
constexpr auto West = PlayerPosition::West;

const Card* LeadOurs(PlayTable& table)
{
    return TrumpOursContractStrategy().PlayFirst(table.Context(), table.PlayedCards()).Card;
}

const Card* LeadTheirs(PlayTable& table)
{
    return TrumpTheirsContractStrategy().PlayFirst(table.Context(), table.PlayedCards()).Card;
}

// The first trick of a hearts contract taken by South's team: South led the Ace of clubs and both
// opponents discarded under it, so both are known to lack clubs and trumps.
PlayTable OpponentsOutOfClubsAndTrumps(CardCollection hand)
{
    PlayTable table(South, South, BidType::Hearts, hand);
    table.Trick({{South, "AC"}, {East, "7D"}, {North, "7C"}, {West, "8D"}});
    return table;
}

TEST(TrumpOursLead, DrawsTrumpsWithTheMasterTrump)
{
    PlayTable table(South, South, BidType::Hearts, Hand({"JH", "9H", "AC", "10C", "KD", "7S", "8S", "QS"}));

    EXPECT_EQ(LeadOurs(table), C("JH"));
}

TEST(TrumpOursLead, DrawsTrumpsWithTheMiddleTrumpWhenTheMasterIsUnseen)
{
    PlayTable three(South, North, BidType::Hearts, Hand({"AH", "KH", "7H", "7C", "8C", "9D", "7S", "8S"}));
    PlayTable two(South, North, BidType::Hearts, Hand({"QH", "8H", "7C", "8C", "9D", "7S", "8S", "10D"}));

    // Ace, King, Seven: position 1 of three; Queen, Eight: position 1 of two.
    EXPECT_EQ(LeadOurs(three), C("KH"));
    EXPECT_EQ(LeadOurs(two), C("8H"));
}

TEST(TrumpOursLead, DoesNotDrawTrumpsThatAreAllKnownToBeThePartners)
{
    // Given North's counting declaration Ace, King, Queen of hearts, the only unseen trumps.
    const auto hand = Hand({"JH", "10H", "9H", "8H", "7H", "AC", "7D"});
    PlayTable counting(South, South, BidType::Hearts, hand);
    counting.Declared(AnnounceType::SequenceOf3, "AH", North, true)
        .Trick({{North, "8S"}, {West, "JS"}, {South, "AS"}, {East, "9S"}});
    PlayTable notCounting(South, South, BidType::Hearts, hand);
    notCounting.Declared(AnnounceType::SequenceOf3, "AH", North, false)
        .Trick({{North, "8S"}, {West, "JS"}, {South, "AS"}, {East, "9S"}});

    // Then the bot cashes its Ace of clubs instead; without the counting declaration it draws trumps.
    EXPECT_EQ(LeadOurs(counting), C("AC"));
    EXPECT_EQ(LeadOurs(notCounting), C("JH"));
}

TEST(TrumpOursLead, LeadsTheLowestCardOfASuitBothOpponentsLack)
{
    auto table = OpponentsOutOfClubsAndTrumps(Hand({"KC", "9C", "8C", "JH", "9H", "10S", "9S"}));

    EXPECT_EQ(LeadOurs(table), C("8C"));
}

TEST(TrumpOursLead, LeadsTheLowestTrumpWhenOnlyTrumpsAreLeftAndTheOpponentsHaveNone)
{
    auto table = OpponentsOutOfClubsAndTrumps(Hand({"JH", "9H", "AH", "10H", "KH", "QH", "7H"}));

    EXPECT_EQ(LeadOurs(table), C("7H"));
}

TEST(TrumpOursLead, LeadsTheLowestCardOfASuitTheNextOpponentLacks)
{
    // Given East out of spades (under his partner's Ace); South's Ten of spades would be a master.
    PlayTable table(South, South, BidType::Hearts, Hand({"10S", "9S", "KC", "8C", "9D", "8D", "QD"}));
    table.Trick({{West, "AS"}, {South, "7S"}, {East, "7D"}, {North, "8S"}});

    EXPECT_EQ(LeadOurs(table), C("9S"));
}

TEST(TrumpOursLead, LeadsTheFirstMasterInCardOrder)
{
    // Given the King of clubs played: the Ace and the Ten both rank above every unseen club.
    PlayTable table(South, South, BidType::Hearts, Hand({"AC", "10C", "8D", "9D", "7S", "8S", "QS"}));
    table.Trick({{North, "KC"}, {West, "7C"}, {South, "8C"}, {East, "9C"}});

    EXPECT_EQ(LeadOurs(table), C("10C"));
}

TEST(TrumpOursLead, LeadsTheHighestCardOfTheMostPlayedSuit)
{
    // Given five spades and three diamonds played, no master and no known void of East.
    PlayTable table(South, South, BidType::Hearts, Hand({"KS", "10S", "10D", "8C", "9C", "KC"}));
    table.Trick({{South, "7D"}, {East, "8D"}, {North, "9D"}, {West, "7S"}})
        .Trick({{West, "8S"}, {South, "9S"}, {East, "JS"}, {North, "QS"}});

    // Then it leads its highest spade by plain order: the Ten, not the King.
    EXPECT_EQ(LeadOurs(table), C("10S"));
}

TEST(TrumpOursLead, OtherwiseLeadsItsWeakestCardAPlainOneBeforeAnyTrump)
{
    auto table = OpponentsOutOfClubsAndTrumps(Hand({"JH", "9H", "AH", "10H", "QH", "8S", "9S"}));

    EXPECT_EQ(LeadOurs(table), C("8S"));
}

TEST(TrumpTheirsLead, CashesAMasterOutsideTrumps)
{
    // Spades trump, taken by East; the Ace of hearts is unseen, so the Ten of hearts is no master.
    PlayTable table(South, East, BidType::Spades, Hand({"10H", "AC", "7D", "8D", "9S", "8C", "7H", "QD"}));

    EXPECT_EQ(LeadTheirs(table), C("AC"));
}

// Spades trump taken by East, three tricks of hearts and spades played; South keeps the Ten and
// Seven of hearts, the Jack and Nine of spades and the Seven of clubs.
PlayTable ThreeTricksOfHeartsAndSpades(std::string_view eastThirdCard)
{
    PlayTable table(South, East, BidType::Spades, Hand({"10H", "7H", "JS", "9S", "7C"}));
    table.Trick({{East, "AS"}, {North, "7S"}, {West, "KS"}, {South, "8S"}})
        .Trick({{East, "AH"}, {North, "KH"}, {West, "QH"}, {South, "9H"}})
        .Trick({{East, eastThirdCard}, {North, "JH"}, {West, "8H"}, {South, "QS"}});
    return table;
}

TEST(TrumpTheirsLead, LeadsASideCardNothingUnplayedCanBeatOnceNoOtherSeatHoldsATrump)
{
    // Every other heart and every other trump has been played.
    auto table = ThreeTricksOfHeartsAndSpades("10S");

    // Then the Ten of hearts leads; the Seven does not qualify while the Ten is unplayed.
    EXPECT_EQ(LeadTheirs(table), C("10H"));
}

TEST(TrumpTheirsLead, KeepsItsSideCardsWhileAnotherTrumpIsUnseen)
{
    // The Ten of spades is still unseen.
    auto table = ThreeTricksOfHeartsAndSpades("7D");

    // Then it leads its weakest card, the first Seven in card order.
    EXPECT_EQ(LeadTheirs(table), C("7C"));
}

TEST(TrumpTheirsLead, OtherwiseLeadsItsWeakestCard)
{
    PlayTable table(South, West, BidType::Spades, Hand({"KC", "9D", "8D", "10H", "QH", "9S", "7S", "JC"}));

    EXPECT_EQ(LeadTheirs(table), C("8D"));
}

} // namespace
} // namespace Belot::AI::Bot::Tests
