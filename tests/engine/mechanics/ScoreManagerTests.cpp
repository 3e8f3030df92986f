/*
 * Checks how ScoreManager turns the teams' cards, the declarations, the carried points and the
 * winner of the last trick into round totals and credited points. Most cases split the 32 cards
 * with CardsWorth so that one side holds an exact card total with Hearts as trump, then name a
 * taker and read the result. All cards together count 152 and the last trick adds 10, so a round
 * without extras shares out 162.
 */
#include "engine/mechanics/ScoreManager.h"

#include "engine/cards/CardExtensions.h"

#include "TestCards.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Belot::Engine;
using Belot::Engine::Tests::C;
using Belot::Engine::Tests::Hand;
using Cards::CardCollection;
using Game::Announce;
using Game::AnnounceType;
using Game::Bid;
using Game::BidType;
using GameMechanics::ScoreManager;
using Players::PlayerPosition;

namespace
{

// With Hearts trump: all Hearts (62) plus the Ace, Ten and Jack of Clubs (23) = 85; the same
// without the Jack of Clubs = 83, and so on, so a team's cards can be given any card total.
CardCollection CardsWorth(int points, CardCollection& rest)
{
    // Greedy over the cards from the most valuable down; the table of values makes every total
    // from 0 to 152 except a few reachable, and the tests only ask for reachable ones.
    CardCollection taken;
    // For 80 the walk takes the trump Jack and Nine (34) and the four Aces (78), skips the Tens,
    // Kings and Queens, which would overshoot, and reaches 80 with a plain Jack. Cards worth
    // nothing still fit, so they all go to this side.
    int total = 0;
    std::vector<const Cards::Card*> cards(rest.begin(), rest.end());
    std::sort(cards.begin(), cards.end(),
              [](const Cards::Card* left, const Cards::Card* right)
              {
                  return Cards::CardExtensions::GetValue(*left, BidType::Hearts) >
                         Cards::CardExtensions::GetValue(*right, BidType::Hearts);
              });
    for (const Cards::Card* card : cards)
    {
        const int value = Cards::CardExtensions::GetValue(*card, BidType::Hearts);
        if (total + value <= points)
        {
            taken.Add(card);
            total += value;
        }
    }
    // Reports a total that the greedy walk cannot reach, as the caller's expected figures would no
    // longer apply.
    EXPECT_EQ(total, points);
    // The taken cards leave the caller's collection, so rest can serve as the other team's cards
    // with none counted twice.
    for (const Cards::Card* card : taken)
    {
        rest.Remove(card);
    }
    return taken;
}

Announce Counting(AnnounceType type, const char* card, PlayerPosition player, bool active = true)
{
    Announce announce(type, C(card));
    announce.Player = player;
    announce.IsActive = active;
    return announce;
}

} // namespace

TEST(ScoreManager, AFailedContractGivesEverythingToTheDefenders)
{
    CardCollection rest(0xFFFFFFFFu);
    const auto southNorth = CardsWorth(80, rest);
    const Bid contract(PlayerPosition::South, BidType::Hearts, nullptr, true);

    // The cards split 80 to 72 and East's last trick makes it 82. The taker's 80 is lower, so the
    // defenders get 80 + 82 = 162.
    const auto result =
        ScoreManager().GetScore(contract, southNorth, rest, {}, 0, PlayerPosition::East, true);

    EXPECT_EQ(result.SouthNorthTotalInRoundPoints, 80);
    EXPECT_EQ(result.EastWestTotalInRoundPoints, 82);
    EXPECT_EQ(result.SouthNorthPoints, 0);
    EXPECT_EQ(result.EastWestPoints, 162);
    EXPECT_EQ(result.HangingPoints, 0);
}

TEST(ScoreManager, ATieCreditsEachTeamItsOwnTotalAndTheCarriedPointsToNobody)
{
    CardCollection rest(0xFFFFFFFFu);
    const auto southNorth = CardsWorth(81, rest);
    const Bid contract(PlayerPosition::South, BidType::Hearts, nullptr, true);

    // 81 in cards meets 71 plus West's 10, an exact tie. Neither total is strictly higher, so the
    // 30 carried points show up in neither team's points.
    const auto result =
        ScoreManager().GetScore(contract, southNorth, rest, {}, 30, PlayerPosition::West, true);

    EXPECT_EQ(result.SouthNorthTotalInRoundPoints, 81);
    EXPECT_EQ(result.EastWestTotalInRoundPoints, 81);
    EXPECT_EQ(result.SouthNorthPoints, 81);
    EXPECT_EQ(result.EastWestPoints, 81);
}

TEST(ScoreManager, TheCarriedPointsGoToTheStrictlyHigherTotal)
{
    CardCollection rest(0xFFFFFFFFu);
    const auto southNorth = CardsWorth(100, rest);
    const Bid contract(PlayerPosition::North, BidType::Hearts, nullptr, true);

    // 100 plus North's 10 beats 52, and the 40 carried points lift 110 to 150.
    const auto result =
        ScoreManager().GetScore(contract, southNorth, rest, {}, 40, PlayerPosition::North, true);

    EXPECT_EQ(result.SouthNorthPoints, 150);
    EXPECT_EQ(result.EastWestPoints, 52);
}

TEST(ScoreManager, ACapotIsWorth90MoreAndIsFlagged)
{
    const Bid contract(PlayerPosition::South, BidType::Hearts, nullptr, true);

    // 152 in cards, 10 for the last trick and 90 for the capot make 252.
    const auto result = ScoreManager().GetScore(contract, CardCollection(0xFFFFFFFFu), CardCollection(), {},
                                                0, PlayerPosition::North, true);

    EXPECT_EQ(result.SouthNorthTotalInRoundPoints, 252);
    EXPECT_EQ(result.SouthNorthPoints, 252);
    EXPECT_EQ(result.SouthNorthCapot, 90);
    EXPECT_EQ(result.EastWestCapot, 0);
    EXPECT_TRUE(result.NoTricksForOneOfTheTeams);
    EXPECT_EQ(result.EastWestPoints, 0);
}

TEST(ScoreManager, TheDefendersDeclarationsCountAgainstACapotUnlessTheyTook)
{
    const std::vector<Announce> announces{Counting(AnnounceType::SequenceOf4, "KD", PlayerPosition::East)};
    const ScoreManager scoring;

    // South's side makes its contract with 252 against 50, and the defenders keep their declared
    // 50 without having won a trick.
    const auto southTook = scoring.GetScore(Bid(PlayerPosition::South, BidType::Hearts, nullptr, true),
                                            CardCollection(0xFFFFFFFFu), CardCollection(), announces, 0,
                                            PlayerPosition::South, true);
    // With East as taker the same cards mean a failed contract, so the 50 changes sides as well:
    // 252 + 50 = 302.
    const auto eastTook = scoring.GetScore(Bid(PlayerPosition::East, BidType::Hearts, nullptr, true),
                                           CardCollection(0xFFFFFFFFu), CardCollection(), announces, 0,
                                           PlayerPosition::South, true);

    EXPECT_EQ(southTook.SouthNorthPoints, 252);
    EXPECT_EQ(southTook.EastWestPoints, 50);
    EXPECT_EQ(southTook.EastWestAnnounce.size(), 1u);
    EXPECT_EQ(eastTook.SouthNorthPoints, 302);
    EXPECT_EQ(eastTook.EastWestPoints, 0);
}

TEST(ScoreManager, OnlyActiveDeclarationsCountAndBeloteGoesWithAFailedContract)
{
    CardCollection rest(0xFFFFFFFFu);
    const auto southNorth = CardsWorth(70, rest);
    // Only the Belot entry counts. The second is inactive, and the third keeps the constructor's
    // defaults and is credited to neither team.
    const std::vector<Announce> announces{
        Counting(AnnounceType::Belot, "QH", PlayerPosition::North),
        Counting(AnnounceType::SequenceOf3, "9C", PlayerPosition::South, false),
        Announce(AnnounceType::SequenceOf5, C("AS"))};

    const auto result = ScoreManager().GetScore(Bid(PlayerPosition::North, BidType::Hearts, nullptr, true),
                                                southNorth, rest, announces, 0, PlayerPosition::West, true);

    // 70 in cards plus 20 for the Belot entry stay below 82 + 10, so North's side fails by two
    // points. Its 20 go over with the rest: 90 + 92 = 182.
    EXPECT_EQ(result.SouthNorthTotalInRoundPoints, 90);
    EXPECT_EQ(result.EastWestTotalInRoundPoints, 92);
    EXPECT_EQ(result.SouthNorthAnnounce.size(), 1u);
    EXPECT_TRUE(result.EastWestAnnounce.empty());
    EXPECT_EQ(result.EastWestPoints, 182);
    EXPECT_EQ(result.SouthNorthPoints, 0);
}

TEST(ScoreManager, ASingleTrickIsWorthItsCardsAndTheLastTrickBonus)
{
    const auto trick = Hand({"7C", "8C", "7D", "8S"});
    const Bid contract(PlayerPosition::South, BidType::Hearts, nullptr, true);

    // These four cards are worth nothing with Hearts as trump, which leaves only the bonus: 0
    // without a last-trick winner, 10 with East.
    const auto third = ScoreManager().GetScore(contract, CardCollection(), trick, {}, 0, std::nullopt, false);
    const auto eighth =
        ScoreManager().GetScore(contract, CardCollection(), trick, {}, 0, PlayerPosition::East, false);

    EXPECT_EQ(third.SouthNorthTotalInRoundPoints, 0);
    EXPECT_EQ(third.EastWestTotalInRoundPoints, 0);
    EXPECT_EQ(eighth.EastWestTotalInRoundPoints, 10);
    // South and North hold no cards, yet no capot is given, because the last argument is false
    // here and true in the full-round cases.
    EXPECT_EQ(eighth.SouthNorthCapot + eighth.EastWestCapot, 0);
}
