/*
 * Tests the three jobs of ValidAnnouncesService: finding the declarations in a hand, deciding
 * which of the declared ones count, and telling whether a played card makes a Belote. The finder
 * runs over a table of hands through Find, which reduces each announce to its type and card. The
 * decision is tested on lists built with Made, whose players are set and whose IsActive is still
 * empty, as it is when the finder returns them. The service changes such a list in place, and the
 * tests read the flags by index afterwards.
 */
#include "engine/mechanics/ValidAnnouncesService.h"

#include "engine/EngineSettings.h"

#include "TestCards.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

using namespace Belot::Engine;
using Belot::Engine::Tests::C;
using Belot::Engine::Tests::Hand;
using Cards::CardSuit;
using Game::Announce;
using Game::AnnounceType;
using Game::BidType;
using GameMechanics::ValidAnnouncesService;
using Players::PlayerPosition;

namespace
{

// The part of an announce that the finder is responsible for; the player and the active flag are
// left out of the comparison.
struct Found
{
    AnnounceType type;
    const Cards::Card* card;
    // Cards are compared by address, which works because there is one object for each card, and C
    // returns that same object.
    bool operator==(const Found& other) const = default;
};

// GoogleTest uses this operator to print both lists when they differ.
std::ostream& operator<<(std::ostream& stream, const Found& found)
{
    return stream << Announce::Name(found.type) << " " << found.card->ToString();
}

// Also checks on the way that the finder does not say who declared or whether it counts: the
// player stays Unknown and IsActive stays empty. These are EXPECTs because an ASSERT cannot be
// used in a function that returns a value.
std::vector<Found> Find(const Cards::CardCollection& hand)
{
    std::vector<Found> found;
    for (const auto& announce : ValidAnnouncesService().GetAvailableAnnouncesV2(hand))
    {
        EXPECT_EQ(announce.Player, PlayerPosition::Unknown);
        EXPECT_FALSE(announce.IsActive.has_value());
        found.push_back({announce.Type, announce.Card});
    }
    return found;
}

// A hand may have any size here, from four cards to nine in the table below, so each case holds
// little beyond the cards its rule needs.
struct FinderCase
{
    // Becomes part of the test's name, so it must be unique within the table and made of letters
    // and digits.
    const char* name;
    Cards::CardCollection hand;
    std::vector<Found> expected;
};

// Without this GoogleTest would print the case as raw bytes.
void PrintTo(const FinderCase& testCase, std::ostream* stream)
{
    *stream << testCase.name;
}

class DeclarationFinder : public testing::TestWithParam<FinderCase>
{
};

// Builds an announce as if the player had declared it. The card is the highest of a sequence, or
// the one that stands for a four of a kind.
Announce Made(AnnounceType type, const char* card, PlayerPosition player)
{
    Announce announce(type, C(card));
    announce.Player = player;
    return announce;
}

} // namespace

TEST_P(DeclarationFinder, FindsEachDeclarationOnce)
{
    // The vectors are compared in order, so the sequence of the declarations is tested along with
    // their content.
    EXPECT_EQ(Find(GetParam().hand), GetParam().expected);
}

// Fours are taken out first and their cards are then gone: with four Kings, KH QH JH keeps only
// two cards and gives nothing. Eights and Sevens are not declared as fours, so the 8H still serves
// in 8H 9H 10H. Runs are cut from the top into at most five cards: eight Hearts give A to 10 and
// then 9 to 7, while K to 8 gives K to 9 and leaves a single Eight. Sequences follow the fours,
// longer ones first.
INSTANTIATE_TEST_SUITE_P(
    Hands, DeclarationFinder,
    testing::Values(FinderCase{"Nothing", Hand({"7C", "9C", "JD", "KH", "AS", "8S", "10H", "QC"}), {}},
                    FinderCase{"FourNinesThenFourJacksAndNoSequence",
                               Hand({"9C", "9D", "9H", "9S", "JC", "JD", "JH", "JS"}),
                               {{AnnounceType::FourNines, C("9S")}, {AnnounceType::FourJacks, C("JS")}}},
                    FinderCase{"FourEightsAreNotDeclaredAndStillMakeASequence",
                               Hand({"8C", "8D", "8H", "8S", "9H", "10H"}),
                               {{AnnounceType::SequenceOf3, C("10H")}}},
                    FinderCase{"FourSevensAreNotDeclared", Hand({"7C", "7D", "7H", "7S"}), {}},
                    FinderCase{"FourQueensAreAFourOfAKindShownByTheSpade",
                               Hand({"QC", "QD", "QH", "QS", "7D"}),
                               {{AnnounceType::FourOfAKind, C("QS")}}},
                    FinderCase{"AllEightHeartsAreAQuinteAndATierce",
                               Hand({"7H", "8H", "9H", "10H", "JH", "QH", "KH", "AH"}),
                               {{AnnounceType::SequenceOf5, C("AH")}, {AnnounceType::SequenceOf3, C("9H")}}},
                    FinderCase{"AQuarteToTheAceAndATierceToTheNine",
                               Hand({"AD", "KD", "QD", "JD", "9D", "8D", "7D"}),
                               {{AnnounceType::SequenceOf4, C("AD")}, {AnnounceType::SequenceOf3, C("9D")}}},
                    FinderCase{"TwoTiercesAroundAGap",
                               Hand({"KS", "QS", "JS", "9S", "8S", "7S"}),
                               {{AnnounceType::SequenceOf3, C("KS")}, {AnnounceType::SequenceOf3, C("9S")}}},
                    FinderCase{"ASixCardRunIsAQuinteToItsTop",
                               Hand({"KC", "QC", "JC", "10C", "9C", "8C"}),
                               {{AnnounceType::SequenceOf5, C("KC")}}},
                    FinderCase{"SequencesComeInSuitOrderAfterTheFours",
                               Hand({"AS", "KS", "QS", "AC", "AD", "AH", "JC", "10C", "9C"}),
                               {{AnnounceType::FourOfAKind, C("AS")}, {AnnounceType::SequenceOf3, C("JC")}}},
                    FinderCase{"ACardOfAFourDoesNotServeInASequence",
                               Hand({"KH", "QH", "JH", "KC", "KD", "KS"}),
                               {{AnnounceType::FourOfAKind, C("KS")}}},
                    FinderCase{"LongerSequencesFirstAcrossSuits",
                               Hand({"7C", "8C", "9C", "QD", "KD", "AD", "JD"}),
                               {{AnnounceType::SequenceOf4, C("AD")}, {AnnounceType::SequenceOf3, C("9C")}}}),
    TestSupport::NamedBy([](const FinderCase& c) { return c.name; }));

TEST(ValidAnnouncesService, DeclarationsSwitchedOffFindNothing)
{
    // This test has no fixture to reset the setting, so it is switched back by hand right after
    // the call, before the result is judged.
    EngineSettings::AnnounceEnabled = false;
    // With declarations on, this hand would give four Jacks and a tierce to the Nine of Hearts.
    const auto found = Find(Hand({"JC", "JD", "JH", "JS", "7H", "8H", "9H"}));
    EngineSettings::AnnounceEnabled = true;

    EXPECT_TRUE(found.empty());
}

TEST(ValidAnnouncesService, TheTrumpSuitBreaksATieBetweenEqualSequences)
{
    // East holds a tierce to the King of Spades, South one to the King of Hearts, Hearts trump.
    std::vector<Announce> announces{Made(AnnounceType::SequenceOf3, "KS", PlayerPosition::East),
                                    Made(AnnounceType::SequenceOf3, "KH", PlayerPosition::South)};

    // East is also the first player, so the seat order alone would favour East's Spades. South
    // winning shows that trumps are considered before the seat.
    ValidAnnouncesService().UpdateActiveAnnouncesV2(announces, CardSuit::Heart, PlayerPosition::East);

    EXPECT_EQ(announces[0].IsActive, false);
    EXPECT_EQ(announces[1].IsActive, true);
}

TEST(ValidAnnouncesService, TheSeatNearerTheFirstPlayerBreaksAFullTie)
{
    std::vector<Announce> announces{Made(AnnounceType::SequenceOf3, "QC", PlayerPosition::North),
                                    Made(AnnounceType::SequenceOf3, "QD", PlayerPosition::East)};

    // Both tierces end in a Queen and neither is in trumps. East leads and is 0 seats away, North
    // is 1 away, so East wins although it stands second in the list.
    ValidAnnouncesService().UpdateActiveAnnouncesV2(announces, CardSuit::Heart, PlayerPosition::East);

    EXPECT_EQ(announces[0].IsActive, false);
    EXPECT_EQ(announces[1].IsActive, true);
}

// Covers the team rule with all four seats: North has the best declaration, which makes South's
// weaker tierce count and cancels those of East and West. East's Belote stays outside this contest
// and counts although its team has lost it.
TEST(ValidAnnouncesService, TheBestDeclarationMakesItsWholeTeamCountAndBeloteAlwaysCounts)
{
    std::vector<Announce> announces{Made(AnnounceType::SequenceOf5, "AH", PlayerPosition::West),
                                    Made(AnnounceType::FourOfAKind, "10S", PlayerPosition::North),
                                    Made(AnnounceType::SequenceOf3, "9C", PlayerPosition::South),
                                    Made(AnnounceType::Belot, "QD", PlayerPosition::East),
                                    Made(AnnounceType::SequenceOf4, "KD", PlayerPosition::East)};

    // West is the first player, so if type did not come before the seat, West's quinte would win
    // the tie in value.
    ValidAnnouncesService().UpdateActiveAnnouncesV2(announces, CardSuit::Diamond, PlayerPosition::West);

    // The four of a kind beats the quinte of equal value by its type.
    EXPECT_EQ(announces[0].IsActive, false);
    EXPECT_EQ(announces[1].IsActive, true);
    EXPECT_EQ(announces[2].IsActive, true);
    // The same player can have one announce that counts and one that does not: East keeps the
    // Belote here and loses the quarte below.
    EXPECT_EQ(announces[3].IsActive, true);
    EXPECT_EQ(announces[4].IsActive, false);
}

TEST(ValidAnnouncesService, AHigherRankBeatsTrumpAndSeat)
{
    std::vector<Announce> announces{Made(AnnounceType::SequenceOf3, "QH", PlayerPosition::South),
                                    Made(AnnounceType::SequenceOf3, "KC", PlayerPosition::West)};

    // South has both other advantages, the trump suit and the lead, and still loses to a King
    // against a Queen. Rank is therefore compared before trumps, and trumps before the seat.
    ValidAnnouncesService().UpdateActiveAnnouncesV2(announces, CardSuit::Heart, PlayerPosition::South);

    EXPECT_EQ(announces[0].IsActive, false);
    EXPECT_EQ(announces[1].IsActive, true);
}

TEST(ValidAnnouncesService, ABeloteAloneDecidesForItsTeamOnly)
{
    std::vector<Announce> announces{Made(AnnounceType::Belot, "QH", PlayerPosition::West)};
    // There is no other declaration to choose a winning team, and the Belote must still be
    // switched on.
    ValidAnnouncesService().UpdateActiveAnnouncesV2(announces, CardSuit::Heart, PlayerPosition::South);
    EXPECT_EQ(announces[0].IsActive, true);

    // An empty list has no best declaration; the call must accept it and leave it empty.
    std::vector<Announce> none;
    ValidAnnouncesService().UpdateActiveAnnouncesV2(none, CardSuit::Heart, PlayerPosition::South);
    EXPECT_TRUE(none.empty());
}

// The second argument is the seat counted from, and play goes South, East, North, West and round
// again. From East to South the steps are North, West, South, which makes 3; from West to South it
// is 1.
TEST(ValidAnnouncesService, ShiftPlayerCountsSeatsInTurnOrder)
{
    EXPECT_EQ(ValidAnnouncesService::ShiftPlayer(PlayerPosition::East, PlayerPosition::East), 0);
    EXPECT_EQ(ValidAnnouncesService::ShiftPlayer(PlayerPosition::North, PlayerPosition::East), 1);
    EXPECT_EQ(ValidAnnouncesService::ShiftPlayer(PlayerPosition::South, PlayerPosition::East), 3);
    EXPECT_EQ(ValidAnnouncesService::ShiftPlayer(PlayerPosition::West, PlayerPosition::South), 3);
    EXPECT_EQ(ValidAnnouncesService::ShiftPlayer(PlayerPosition::South, PlayerPosition::West), 1);
}

// The hand is passed with the played card still in it, and the question is whether its partner in
// the pair is there too. King and Queen are treated alike, so either may be played first.
TEST(ValidAnnouncesService, BeloteNeedsTheOtherCardOfTheTrumpPairInHand)
{
    const ValidAnnouncesService service;
    const auto both = Hand({"QH", "KH", "7C"});

    EXPECT_TRUE(service.IsBeloteAllowed(both, BidType::Hearts, {}, C("QH")));
    EXPECT_TRUE(service.IsBeloteAllowed(both, BidType::Hearts, {}, C("KH")));
    // The same pair is worth nothing when Hearts are not trumps, and a Pass contract has no trumps
    // at all.
    EXPECT_FALSE(service.IsBeloteAllowed(both, BidType::Spades, {}, C("QH")));
    EXPECT_FALSE(service.IsBeloteAllowed(both, BidType::Pass, {}, C("QH")));
    // The Queen was played earlier and is no longer in the hand.
    EXPECT_FALSE(service.IsBeloteAllowed(Hand({"KH", "7C"}), BidType::Hearts, {}, C("KH")));
    // Holding the pair is not enough: the card played must itself be the Queen or the King.
    EXPECT_FALSE(service.IsBeloteAllowed(Hand({"QH", "KH", "JH"}), BidType::Hearts, {}, C("JH")));
    // A seat may send no card at all, and the service has to answer false instead of reading it.
    EXPECT_FALSE(service.IsBeloteAllowed(both, BidType::Hearts, {}, nullptr));
}
