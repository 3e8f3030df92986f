/*
 * Checks how the bot values a hand for a trump suit and turns that value into a bid. The points
 * tests call CalculateTrumpBidPoints directly, while the bid tests put a whole question to GetBid,
 * which also weighs the turned-up card and half the declaration points. The expected bids rest on
 * a threshold of 40: a suit worth 40 is bid, one worth 39 is passed. AnnounceEnabled is a static
 * switch that outlives a test, so the BeloteBotBid fixture sets it before and after each of its
 * tests.
 */
#include "ai/bot/BeloteBot.h"

#include "BotTestSupport.h"
#include "engine/EngineSettings.h"
#include "engine/game/Bid.h"
#include "engine/players/PlayerGetBidContext.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Belot::AI::Bot::Tests
{
namespace
{

using Engine::Cards::CardSuit;
using Engine::Game::BidType;

// A bidding question: the hand, the turned-up card, the bids allowed and the turn.
struct BidQuestion
{
    // The context receives the addresses of this object's own members, so a copied question would
    // still point into the first one. Build it in place and keep it alive through GetBid. No bids
    // precede the question: the list stays empty and the contract is a Pass that carries the
    // turned-up card.
    BidQuestion(CardCollection hand, std::string_view turnedUp, BidType allowed, bool firstTurn)
        : cards(hand), contract(PlayerPosition::South, BidType::Pass, C(turnedUp), false)
    {
        context.MyPosition = PlayerPosition::East;
        context.MyCards = &cards;
        context.CurrentContract = &contract;
        context.Bids = &bids;
        context.AvailableBids = allowed;
        // FirstTrick carries the turn of the bidding here, not a trick of the play.
        context.FirstTrick = firstTurn;
    }

    CardCollection cards;
    Engine::Game::Bid contract;
    std::vector<Engine::Game::Bid> bids;
    Engine::Players::PlayerGetBidContext context;
};

// What is on offer in the second turn when a heart was turned up.
constexpr BidType AllButHearts = BidType::Clubs | BidType::Diamonds | BidType::Spades;

class BeloteBotBid : public ::testing::Test
{
protected:
    // Set on both sides of a test, so that neither a value left behind by an earlier test nor one
    // changed in this one decides a later result.
    void SetUp() override { Engine::EngineSettings::AnnounceEnabled = true; }
    void TearDown() override { Engine::EngineSettings::AnnounceEnabled = true; }

    BeloteBot bot;
};

TEST(BeloteBotBidPoints, WorkedExampleScoresHeartsAndSpades)
{
    // Given the Jack, Nine, Ace and Seven of hearts with the Ace and Ten of spades.
    const auto cards = Hand({"JH", "9H", "AH", "7H", "AS", "10S"});

    // Then hearts score 20 + 25 + 31 + 0 + 13 + 12 and spades 11 + 10 + 13.
    EXPECT_EQ(BeloteBot::CalculateTrumpBidPoints(cards, CardSuit::Heart, 0), 101);
    // With spades as trumps the Ace of hearts turns into a side Ace worth 13, while the Jack and
    // Nine of hearts, worth 45 as trumps, add nothing.
    EXPECT_EQ(BeloteBot::CalculateTrumpBidPoints(cards, CardSuit::Spade, 0), 34);
}

struct PointsCase
{
    std::vector<std::string_view> cards;
    // The full declaration points; the score takes half, rounded down, so 25 adds 12.
    int announcePoints;
    int expected;
    // Serves as the row's test name as well, and googletest needs those names to differ within a
    // suite.
    const char* why;
};

// Found by googletest through the argument's type, so a failing row prints its reason instead of
// its raw bytes.
void PrintTo(const PointsCase& c, std::ostream* out)
{
    *out << c.why;
}

class BeloteBotCardPoints : public ::testing::TestWithParam<PointsCase>
{
};

TEST_P(BeloteBotCardPoints, ScoresEachCardWithWhatGoesWithIt)
{
    const auto& row = GetParam();
    CardCollection cards;
    for (auto text : row.cards)
    {
        cards.Add(C(text));
    }
    EXPECT_EQ(BeloteBot::CalculateTrumpBidPoints(cards, CardSuit::Heart, row.announcePoints), row.expected)
        << row.why;
}

// The trump Ace is worth 11, plus 10 for the Jack and 10 for the Nine beside it, which gives 11,
// 21 or 31. The side King brings 15 only in the row with the Eight of trumps: 15 + 13 + 12 + 20 +
// 0 + 21 = 81. The five-trump row adds up to 40: 10 for the Ten, 20 for the Queen with her King
// and 10 for the length.
INSTANTIATE_TEST_SUITE_P(
    HeartsTrump, BeloteBotCardPoints,
    ::testing::Values(
        PointsCase{{"JH"}, 0, 20, "Jack of trumps"},
        PointsCase{{"9H"}, 0, 15, "Nine of trumps without the Jack"},
        PointsCase{{"JH", "9H"}, 0, 45, "Nine of trumps with the Jack"},
        PointsCase{{"AH"}, 0, 11, "Ace of trumps alone"},
        PointsCase{{"AH", "9H"}, 0, 21 + 15, "Ace of trumps with the Nine only"},
        PointsCase{{"AH", "JH"}, 0, 21 + 20, "Ace of trumps with the Jack only"},
        PointsCase{{"10H"}, 0, 10, "Ten of trumps"},
        PointsCase{{"QH"}, 0, 0, "Queen of trumps without the King"},
        PointsCase{{"QH", "KH"}, 0, 20, "Queen of trumps with the King; the King is worth nothing"},
        PointsCase{{"8H", "7H"}, 0, 0, "low trumps"}, PointsCase{{"AC"}, 0, 13, "Ace of a side suit"},
        PointsCase{{"10C", "AC"}, 0, 12 + 13, "side Ten with its Ace"},
        PointsCase{{"10C", "7C"}, 0, 10, "side Ten with one more card of its suit"},
        PointsCase{{"10C"}, 0, 0, "lone side Ten"},
        PointsCase{{"KC", "AC", "10C", "JH", "8H", "AH"},
                   0,
                   15 + 13 + 12 + 20 + 0 + 21,
                   "side King with its Ace and Ten and the Jack, Eight and Ace of trumps"},
        PointsCase{{"KC", "AC", "10C", "JH", "9H", "AH"},
                   0,
                   13 + 12 + 20 + 25 + 31,
                   "side King bonus needs the Eight of trumps, not the Nine"},
        PointsCase{{"QC", "JC", "9C"}, 0, 0, "side Queen, Jack and Nine"},
        PointsCase{{"7C"}, 25, 12, "half the declaration points, rounded down"},
        PointsCase{{"7H", "8H", "10H", "QH", "KH"}, 0, 10 + 20 + 10, "five trumps give 10 more"},
        PointsCase{{"8H", "10H", "QH", "KH"}, 0, 10 + 20, "four trumps give nothing more"}),
    TestSupport::NamedBy([](const PointsCase& c) { return c.why; }));

TEST_F(BeloteBotBid, BidsASuitWorthExactlyTheThreshold)
{
    // Jack and Ten of hearts (20 + 10) and the Ten of clubs with another club (10), Seven of
    // hearts turned up: 40, no declaration.
    BidQuestion question(Hand({"JH", "10H", "10C", "8C", "7D"}), "7H", BidType::Hearts, true);
    // Checks the premise first, with the turned-up Seven added to the hand as the bot counts it.
    // An ASSERT stops the test here, so a change in the scoring is not mistaken for a change in
    // the threshold.
    ASSERT_EQ(
        BeloteBot::CalculateTrumpBidPoints(Hand({"JH", "10H", "10C", "8C", "7D", "7H"}), CardSuit::Heart, 0),
        40);

    const auto decision = bot.GetBid(question.context);

    EXPECT_EQ(decision.Type, BidType::Hearts);
}

// The Eight and the turned-up Seven of hearts are low trumps worth nothing, so 13 + 13 + 13 stays
// one short of 40.
TEST_F(BeloteBotBid, PassesOnePointBelowTheThreshold)
{
    // Three side Aces: 39.
    BidQuestion question(Hand({"AC", "AD", "AS", "8H", "7C"}), "7H", BidType::Hearts, true);

    const auto decision = bot.GetBid(question.context);

    EXPECT_EQ(decision.Type, BidType::Pass);
    EXPECT_FALSE(decision.TakeCard);
}

struct TieCase
{
    std::vector<std::string_view> hand;
    std::string_view turnedUp;
    BidType allowed;
    BidType expected;
};

void PrintTo(const TieCase& c, std::ostream* out)
{
    *out << "hand " + TestSupport::Joined(c.hand) + ", turned up " + std::string(c.turnedUp);
}

class BeloteBotTie : public ::testing::TestWithParam<TieCase>
{
};

TEST_P(BeloteBotTie, EqualPointsGoToTheEarlierSuit)
{
    const auto& row = GetParam();
    CardCollection hand;
    for (auto text : row.hand)
    {
        hand.Add(C(text));
    }
    // The last argument makes this the second turn: in the first only the turned-up suit is
    // weighed, and no two suits could tie.
    BidQuestion question(hand, row.turnedUp, row.allowed, false);
    BeloteBot bot;

    EXPECT_EQ(bot.GetBid(question.context).Type, row.expected);
}

// The first three rows set neighbours in the order clubs, diamonds, hearts, spades against each
// other, and the earlier one wins. In the last row clubs score 20 + 25 and 13 for the side Ace,
// 58, but spades score 20 + 25 + 31 = 76.
INSTANTIATE_TEST_SUITE_P(
    SecondTurn, BeloteBotTie,
    ::testing::Values(
        // Jack and Nine of two suits: 45 each.
        TieCase{{"JC", "9C", "JD", "9D", "7S"}, "8H", AllButHearts, BidType::Clubs},
        TieCase{{"JD", "9D", "JH", "9H", "7C"},
                "8S",
                BidType::Clubs | BidType::Diamonds | BidType::Hearts,
                BidType::Diamonds},
        TieCase{{"JH", "9H", "JS", "9S", "7D"},
                "8C",
                BidType::Diamonds | BidType::Hearts | BidType::Spades,
                BidType::Hearts},
        // A later suit with more points wins over an earlier one.
        TieCase{{"JC", "9C", "JS", "9S", "AS"}, "8H", AllButHearts, BidType::Spades}),
    TestSupport::NamedBy([](const TieCase& c)
                         { return TestSupport::Joined(c.hand) + " turned " + std::string(c.turnedUp); }));

// Clubs would score 20 + 25 + 31 + 10 = 86 as trumps. For hearts the side Ace and Ten give 13 +
// 12, and even half the 20 for Nine, Ten and Jack of clubs brings that only to 35.
TEST_F(BeloteBotBid, FirstTurnEvaluatesOnlyTheTurnedUpSuit)
{
    // Strong in clubs, nothing in hearts, hearts turned up in the first turn.
    BidQuestion question(Hand({"JC", "9C", "AC", "10C", "7D"}), "8H", BidType::Hearts, true);

    EXPECT_EQ(bot.GetBid(question.context).Type, BidType::Pass);
}

TEST_F(BeloteBotBid, FirstTurnNeverAsksForTheTurnedUpCard)
{
    // The turned-up Ten of hearts completes Eight, Nine, Ten.
    BidQuestion question(Hand({"8H", "9H", "7C", "8D", "7S"}), "10H", BidType::Hearts, true);

    EXPECT_FALSE(bot.GetBid(question.context).TakeCard);
}

// Uses the hand and turned-up card of the first-turn test, so the changed answer comes from the
// turn and the allowed bids. TakeCard is answered apart from the bid type.
TEST_F(BeloteBotBid, SecondTurnAsksForATurnedUpCardThatCompletesASequenceEvenWhenPassing)
{
    BidQuestion question(Hand({"8H", "9H", "7C", "8D", "7S"}), "10H", AllButHearts, false);

    const auto decision = bot.GetBid(question.context);

    EXPECT_EQ(decision.Type, BidType::Pass);
    EXPECT_TRUE(decision.TakeCard);
}

// Eight, Ten and Jack of hearts lack the Nine between them, so no sequence of three forms.
TEST_F(BeloteBotBid, SecondTurnDoesNotAskForATurnedUpCardThatAddsNoDeclaration)
{
    BidQuestion question(Hand({"8H", "JH", "7C", "8D", "7S"}), "10H", AllButHearts, false);

    EXPECT_FALSE(bot.GetBid(question.context).TakeCard);
}

TEST_F(BeloteBotBid, TurnedUpCardCountsAsTheFifthTrump)
{
    // Ten, Queen and King of hearts with the Eight and Seven, the Queen turned up: 10 + 20 + 10.
    BidQuestion fiveTrumps(Hand({"7H", "8H", "10H", "KH", "7C"}), "QH", BidType::Hearts, true);
    // The same without the Seven of hearts: four trumps, 30.
    BidQuestion fourTrumps(Hand({"7D", "8H", "10H", "KH", "7C"}), "QH", BidType::Hearts, true);

    // The hand alone would give only 10 for the Ten: the turned-up Queen brings both the 20 with
    // her King and the fifth trump.
    EXPECT_EQ(bot.GetBid(fiveTrumps.context).Type, BidType::Hearts);
    EXPECT_EQ(bot.GetBid(fourTrumps.context).Type, BidType::Pass);
}

TEST_F(BeloteBotBid, DeclarationsWithTheTurnedUpCardAddHalfTheirValue)
{
    // The Nine of clubs (15), the Ace of spades (13) and the Ten of diamonds with another diamond
    // (10) make 38; the turned-up Nine of clubs completes Seven, Eight, Nine, worth 20, of which half
    // is added: 48 with declarations, 38 without them.
    BidQuestion question(Hand({"7C", "8C", "AS", "10D", "7D"}), "9C", BidType::Clubs, true);

    EXPECT_EQ(bot.GetBid(question.context).Type, BidType::Clubs);
    // The same question is asked again with only the switch changed, so the lost 10 points alone
    // turn the bid into a pass.
    Engine::EngineSettings::AnnounceEnabled = false;
    EXPECT_EQ(bot.GetBid(question.context).Type, BidType::Pass);
}

TEST_F(BeloteBotBid, RaisesItsBidQuestionEventFirst)
{
    BidQuestion question(Hand({"JH", "10H", "10C", "8C", "7D"}), "7H", BidType::Hearts, true);
    const void* sender = nullptr;
    const Engine::Players::PlayerGetBidContext* seen = nullptr;
    auto subscription = bot.InfoChangedInGetBid.Subscribe(
        [&](const void* from, const Engine::Players::PlayerGetBidContext& context)
        {
            sender = from;
            seen = &context;
        });

    bot.GetBid(question.context);

    // Addresses are compared, so the handler must get the bot itself and the very context given to
    // GetBid, not a copy.
    EXPECT_EQ(sender, &bot);
    EXPECT_EQ(seen, &question.context);
}

} // namespace
} // namespace Belot::AI::Bot::Tests
