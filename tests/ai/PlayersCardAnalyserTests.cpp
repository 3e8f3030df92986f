#include "ai/bot/PlayersCardAnalyser.h"

#include "BotTestSupport.h"
#include "engine/cards/CardExtensions.h"
#include "engine/game/AnnounceType.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace Belot::AI::Bot::Tests
{
namespace
{

using Engine::Cards::CardExtensions;
using Engine::Cards::CardSuit;
using Engine::Cards::CardType;
using Engine::Game::AnnounceType;
using Engine::Game::BidType;
constexpr auto South = PlayerPosition::South;
constexpr auto East = PlayerPosition::East;
constexpr auto North = PlayerPosition::North;
constexpr auto West = PlayerPosition::West;

std::vector<std::pair<CardSuit, int>> SuitEntries(const PredictableSuitInfo& info)
{
    std::vector<std::pair<CardSuit, int>> entries;
    for (const auto& entry : info.Suit)
    {
        entries.emplace_back(entry.Suit, entry.Value);
    }
    return entries;
}

std::vector<std::pair<CardSuit, CardType>> MaxEntries(const PredictableSuitInfo& info)
{
    std::vector<std::pair<CardSuit, CardType>> entries;
    for (const auto& entry : info.MaxCards)
    {
        entries.emplace_back(entry.Suit, entry.Value);
    }
    return entries;
}

using SuitList = std::vector<std::pair<CardSuit, int>>;
using MaxList = std::vector<std::pair<CardSuit, CardType>>;

TEST(PlayersCardAnalyser, LeadingTheFirstTrickKnowsOnlyTheUnseenCardsAndMasters)
{
    // Given South to lead the first trick, hearts trump.
    const auto hand = Hand({"JH", "9H", "AC", "10C", "KD", "7S", "8S", "QS"});
    PlayTable table(South, South, BidType::Hearts, hand);

    // When analysing.
    const PlayersCardAnalyser analyser(table.Context(), std::nullopt);

    // Then nothing is known of the others, and the masters are the highest unseen card of each suit
    // (trump order for hearts, where the Ace outranks the Ten).
    for (const auto seat : {East, North, West})
    {
        EXPECT_TRUE(analyser.GetPlayerPredict(seat).Suit.IsEmpty());
        EXPECT_TRUE(analyser.GetPlayerPredict(seat).Cards.IsEmpty());
        EXPECT_TRUE(analyser.GetPlayerPredict(seat).MaxCards.IsEmpty());
    }
    const auto& own = analyser.GetPlayerPredict(South);
    EXPECT_EQ(own.Cards, hand);
    EXPECT_EQ(own.AllCards.Mask(), ~hand.Mask());
    EXPECT_EQ(MaxEntries(own), (MaxList{{CardSuit::Club, CardType::King},
                                        {CardSuit::Diamond, CardType::Ace},
                                        {CardSuit::Heart, CardType::Ace},
                                        {CardSuit::Spade, CardType::Ace}}));
}

TEST(PlayersCardAnalyser, ASuitWithNoUnseenCardIsLackedByEveryOtherSeat)
{
    // Given every spade played but the Seven, which South holds.
    PlayTable table(South, South, BidType::Hearts, Hand({"7S", "AC", "KC", "QC", "JC", "10D"}));
    table.Trick({{East, "10S"}, {North, "JS"}, {West, "QS"}, {South, "9S"}})
        .Trick({{East, "KS"}, {North, "AS"}, {West, "7D"}, {South, "8S"}});

    const PlayersCardAnalyser analyser(table.Context(), std::nullopt);

    // Then the three others lack spades, recorded before anything the tricks teach (West's
    // discard under North's Ace also shows him out of trumps), and South has no spade master.
    EXPECT_EQ(SuitEntries(analyser.GetPlayerPredict(East)), (SuitList{{CardSuit::Spade, 0}}));
    EXPECT_EQ(SuitEntries(analyser.GetPlayerPredict(North)), (SuitList{{CardSuit::Spade, 0}}));
    EXPECT_EQ(SuitEntries(analyser.GetPlayerPredict(West)),
              (SuitList{{CardSuit::Spade, 0}, {CardSuit::Heart, 0}}));
    EXPECT_FALSE(analyser.GetPlayerPredict(South).MaxCards.Contains(CardSuit::Spade));
}

TEST(PlayersCardAnalyser, DiscardingUnderAnOpponentsWinningSideCardShowsNoTrumps)
{
    // Given East leading the Ace of clubs and North discarding a diamond.
    PlayTable table(South, East, BidType::Hearts, Hand({"7C", "8C", "JH", "9S", "10S", "KD", "7S", "8S"}));
    table.OnTable({{East, "AC"}, {North, "7D"}, {West, "QC"}});

    const PlayersCardAnalyser analyser(table.Context(), std::nullopt);

    EXPECT_EQ(SuitEntries(analyser.GetPlayerPredict(North)),
              (SuitList{{CardSuit::Club, 0}, {CardSuit::Heart, 0}}));
    EXPECT_TRUE(analyser.GetPlayerPredict(East).Suit.IsEmpty());
}

TEST(PlayersCardAnalyser, DiscardingWhileThePartnerWinsShowsOnlyTheLedSuitVoid)
{
    // Given West leading the Ace of clubs and his partner East discarding.
    PlayTable table(South, East, BidType::Hearts, Hand({"JH", "9S", "10S", "KD", "7S", "8S", "QD"}));
    table.Trick({{West, "AC"}, {South, "7C"}, {East, "8D"}, {North, "8C"}});

    const PlayersCardAnalyser analyser(table.Context(), std::nullopt);

    EXPECT_EQ(SuitEntries(analyser.GetPlayerPredict(East)), (SuitList{{CardSuit::Club, 0}}));
    EXPECT_TRUE(analyser.GetPlayerPredict(East).MaxCards.IsEmpty());
}

TEST(PlayersCardAnalyser, DiscardingOverAnOpponentsTrumpBoundsTheTrumpsByTheUnseenOnesBelowIt)
{
    // Given West leading clubs, South trumping with the Nine and East discarding; South keeps the
    // Jack, so the unseen trumps below the Nine are the Ace, Ten, King, Queen, Eight and Seven.
    PlayTable table(South, North, BidType::Hearts, Hand({"JH", "9S", "10S", "KD", "7S", "8S", "QD"}));
    table.OnTable({{West, "AC"}, {South, "9H"}, {East, "7D"}});

    const PlayersCardAnalyser analyser(table.Context(), std::nullopt);

    const auto& east = analyser.GetPlayerPredict(East);
    EXPECT_EQ(SuitEntries(east), (SuitList{{CardSuit::Club, 0}}));
    EXPECT_EQ(MaxEntries(east), (MaxList{{CardSuit::Heart, CardType::Ace}}));
    // The bot's own cards teach it nothing.
    EXPECT_TRUE(analyser.GetPlayerPredict(South).Suit.IsEmpty());
}

TEST(PlayersCardAnalyser, DiscardingOverTheLowestTrumpShowsNoTrumps)
{
    PlayTable table(South, North, BidType::Hearts, Hand({"JH", "9S", "10S", "KD", "7S", "8S", "QD"}));
    table.OnTable({{West, "AC"}, {South, "7H"}, {East, "7D"}});

    const PlayersCardAnalyser analyser(table.Context(), std::nullopt);

    const auto& east = analyser.GetPlayerPredict(East);
    EXPECT_EQ(SuitEntries(east), (SuitList{{CardSuit::Club, 0}, {CardSuit::Heart, 0}}));
    EXPECT_TRUE(east.MaxCards.IsEmpty());
}

// Two trump tricks in which East plays under the winning trump: under North's Nine (the unseen
// trumps below it are the Ace and the Seven) and under West's Ten (only the Seven is below it).
const std::vector<Play> UnderTheNine{{North, "9H"}, {West, "QH"}, {South, "JD"}, {East, "8H"}};
const std::vector<Play> UnderTheTen{{West, "10H"}, {South, "8D"}, {East, "KH"}, {North, "7C"}};

struct TrumpBoundCase
{
    std::vector<std::vector<Play>> tricks;
    CardType expected;
};

// The tricks by the trump each one was led with: "9H then 10H".
std::string TrumpTricks(const TrumpBoundCase& c)
{
    std::vector<std::string_view> led;
    for (const auto& trick : c.tricks)
    {
        led.push_back(trick.front().second);
    }
    return TestSupport::Joined(led, " then ");
}

void PrintTo(const TrumpBoundCase& c, std::ostream* out)
{
    *out << "trump tricks " + TrumpTricks(c) + ", bound " + CardExtensions::Name(c.expected);
}

class PlayersCardAnalyserTrumpBound : public ::testing::TestWithParam<TrumpBoundCase>
{
};

TEST_P(PlayersCardAnalyserTrumpBound, OnlyEverGoesDown)
{
    PlayTable table(South, North, BidType::Hearts, Hand({"7S", "8S", "9S", "10S", "AD", "KD"}));
    for (const auto& trick : GetParam().tricks)
    {
        table.Trick({trick[0], trick[1], trick[2], trick[3]});
    }
    // The unseen trumps are the same in every case: the Seven, Jack and Ace.
    table.OnTable({{North, "9C"}});

    const PlayersCardAnalyser analyser(table.Context(), std::nullopt);

    EXPECT_EQ(MaxEntries(analyser.GetPlayerPredict(East)), (MaxList{{CardSuit::Heart, GetParam().expected}}));
}

INSTANTIATE_TEST_SUITE_P(TrumpsLed, PlayersCardAnalyserTrumpBound,
                         ::testing::Values(TrumpBoundCase{{UnderTheNine}, CardType::Ace},
                                           TrumpBoundCase{{UnderTheNine, UnderTheTen}, CardType::Seven},
                                           TrumpBoundCase{{UnderTheTen, UnderTheNine}, CardType::Seven}),
                         TestSupport::NamedBy([](const TrumpBoundCase& c) { return TrumpTricks(c); }));

TEST(PlayersCardAnalyser, TwoOtherSeatsVoidGiveTheThirdEveryUnseenCardOfTheSuit)
{
    // Given East leading the Ace of diamonds, North discarding under it (void in diamonds and,
    // with an opponent's side card winning, in trumps) and West discarding under his partner.
    PlayTable table(South, East, BidType::Hearts, Hand({"8D", "JH", "9S", "10S", "7S", "8S", "QC"}));
    table.Trick({{East, "AD"}, {North, "7C"}, {West, "8C"}, {South, "7D"}});

    const PlayersCardAnalyser analyser(table.Context(), std::nullopt);

    // Then East holds the five unseen diamonds.
    const auto& east = analyser.GetPlayerPredict(East);
    EXPECT_EQ(SuitEntries(east), (SuitList{{CardSuit::Diamond, 5}}));
    EXPECT_EQ(east.Cards, Hand({"9D", "10D", "JD", "QD", "KD"}));
    // Only North lacks trumps: nobody is credited with them.
    EXPECT_EQ(SuitEntries(analyser.GetPlayerPredict(North)),
              (SuitList{{CardSuit::Diamond, 0}, {CardSuit::Heart, 0}}));
    EXPECT_TRUE(analyser.GetPlayerPredict(West).Cards.IsEmpty());
}

TEST(PlayersCardAnalyser, UnseenCardsOfACountingDeclarationAreTheDeclarersOnly)
{
    // Given East's counting sequence King, Queen, Jack of spades, whose Jack is already played,
    // and West's sequence that does not count.
    PlayTable table(South, East, BidType::Hearts, Hand({"7C", "8C", "JH", "9D", "10D", "KD", "7S"}));
    table.Declared(AnnounceType::SequenceOf3, "KS", East, true)
        .Declared(AnnounceType::SequenceOf3, "QD", West, false)
        .Trick({{East, "JS"}, {North, "9S"}, {West, "10S"}, {South, "8S"}});

    const PlayersCardAnalyser analyser(table.Context(), std::nullopt);

    EXPECT_EQ(analyser.GetPlayerPredict(East).Cards, Hand({"KS", "QS"}));
    EXPECT_TRUE(analyser.GetPlayerPredict(West).Cards.IsEmpty());
}

TEST(PlayersCardAnalyser, VoidSuitsKeepTheOrderInWhichTheyWereFound)
{
    // Given East out of spades in the first trick and out of clubs in the second, each time under
    // his partner's winning card.
    PlayTable table(South, West, BidType::Hearts, Hand({"JH", "9D", "10D", "KD", "7D", "8D"}));
    table.Trick({{West, "AS"}, {South, "8S"}, {East, "QD"}, {North, "7S"}})
        .Trick({{West, "AC"}, {South, "8C"}, {East, "JD"}, {North, "7C"}});

    const PlayersCardAnalyser analyser(table.Context(), std::nullopt);

    EXPECT_EQ(SuitEntries(analyser.GetPlayerPredict(East)),
              (SuitList{{CardSuit::Spade, 0}, {CardSuit::Club, 0}}));
}

TEST(PlayersCardAnalyser, AnUnreadableContextKeepsWhatWasDeducedBeforeIt)
{
    // Given every spade but South's Seven played, and a context without its declarations list.
    PlayTable table(South, South, BidType::Hearts, Hand({"7S", "AC", "KC", "QC", "JC", "10D"}));
    table.Trick({{East, "10S"}, {North, "JS"}, {West, "QS"}, {South, "9S"}})
        .Trick({{East, "KS"}, {North, "AS"}, {West, "7D"}, {South, "8S"}});
    auto context = table.Context();
    context.Announces = nullptr;

    const PlayersCardAnalyser analyser(context, std::nullopt);

    // Then the unseen cards, the hand and the exhausted suit are known, nothing after them.
    const auto& own = analyser.GetPlayerPredict(South);
    EXPECT_EQ(own.Cards, table.myCards);
    EXPECT_EQ(own.AllCards.Count(), 32 - 8 - 6);
    EXPECT_TRUE(own.MaxCards.IsEmpty());
    EXPECT_EQ(SuitEntries(analyser.GetPlayerPredict(West)), (SuitList{{CardSuit::Spade, 0}}));
}

TEST(PredictableSuitInfo, UpdateMaxCardStoresAnyFirstBoundAndLowersOnlyTrumps)
{
    PredictableSuitInfo info;

    info.UpdateMaxCard(*C("10C"), false);
    info.UpdateMaxCard(*C("7C"), false);
    info.UpdateMaxCard(*C("AH"), true);
    info.UpdateMaxCard(*C("JH"), true);
    info.UpdateMaxCard(*C("KH"), true);

    EXPECT_EQ(MaxEntries(info),
              (MaxList{{CardSuit::Club, CardType::Ten}, {CardSuit::Heart, CardType::King}}));
    info.RemoveMaxCard(CardSuit::Club);
    info.RemoveMaxCard(CardSuit::Diamond);
    EXPECT_EQ(MaxEntries(info), (MaxList{{CardSuit::Heart, CardType::King}}));
}

TEST(PlayersCardAnalyser, DumpListsEverySeatsKnowledge)
{
    // Given South holding every club, to lead the first trick with hearts trump.
    PlayTable table(South, South, BidType::Hearts, Hand({"7C", "8C", "9C", "10C", "JC", "QC", "KC", "AC"}));

    const PlayersCardAnalyser analyser(table.Context(), std::nullopt);

    const std::string dashes(48, '-');
    const std::string expectedSouth =
        dashes + "\n---------------South---------------\n" + dashes +
        "\n"
        "----------Avaliable suits----------\n"
        "---------------Cards---------------\n"
        "7\u2663\n8\u2663\n9\u2663\n10\u2663\nJ\u2663\nQ\u2663\nK\u2663\nA\u2663\n"
        "----------MaxCards suits----------\n"
        "Diamond\t\tAce\n"
        "Heart\t\tJack\n"
        "Spade\t\tAce\n"
        "\n";
    std::string expected = expectedSouth;
    for (const char* seat : {"East", "North", "West"})
    {
        expected += dashes + "\n---------------" + seat + "---------------\n" + dashes +
                    "\n"
                    "----------Avaliable suits----------\n"
                    "Club\t\t0\n"
                    "---------------Cards---------------\n"
                    "----------MaxCards suits----------\n"
                    "\n";
    }
    EXPECT_EQ(analyser.ToString(), expected);
}

} // namespace
} // namespace Belot::AI::Bot::Tests
