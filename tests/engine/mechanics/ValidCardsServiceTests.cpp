/*
 * Checks which cards ValidCardsService lets a player put on the current trick. A table of small
 * positions covers each rule and exception, and a second test goes through the whole trump order
 * by calculation. The service receives the hand, the contract and the cards already on the table,
 * but not the seat that is to play, so partnership has to follow from the trick itself. Hearts are
 * trumps throughout.
 */
#include "engine/mechanics/ValidCardsService.h"

#include "TestCards.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

using namespace Belot::Engine;
using Belot::Engine::Tests::Hand;
using Belot::Engine::Tests::Trick;
using Game::BidType;
using GameMechanics::ValidCardsService;
using Players::PlayerPosition;

namespace
{

constexpr auto S = PlayerPosition::South;
constexpr auto E = PlayerPosition::East;
constexpr auto N = PlayerPosition::North;
constexpr auto W = PlayerPosition::West;

// The partner's card is the one laid two before the player's turn: North's in a trick of West,
// North, East, and nobody's when a single card lies there.
struct LegalCase
{
    const char* name;
    Cards::CardCollection hand;
    BidType contract;
    std::vector<Game::PlayCardAction> trick;
    Cards::CardCollection legal;
};

void PrintTo(const LegalCase& testCase, std::ostream* stream)
{
    *stream << testCase.name;
}

class LegalCards : public testing::TestWithParam<LegalCase>
{
};

} // namespace

TEST_P(LegalCards, FollowTheRules)
{
    const auto& param = GetParam();
    const ValidCardsService service;
    // Compares whole sets, so a legal card that is missing fails just like an illegal one that is
    // offered.
    EXPECT_EQ(service.GetValidCards(param.hand, param.contract, param.trick), param.legal);
}

// In trumps the order is J 9 A 10 K Q 8 7. Against a led 9H, a hand of JH and AH may play only the
// Jack, while AH and 10H are both legal because neither beats it. A void player must trump a plain
// suit unless the partner holds the trick: after N AS and E 7S any card goes, but once N 7H has
// beaten partner E's AS, the 8H is forced. Trumps too low to win must still be played, as 7H and
// 8H under the Jack.
INSTANTIATE_TEST_SUITE_P(
    Rules, LegalCards,
    testing::Values(
        LegalCase{"LeadingAnyCard", Hand({"7C", "AH", "JS"}), BidType::Hearts, {}, Hand({"7C", "AH", "JS"})},
        LegalCase{"OneCardHandBreaksSuit", Hand({"7C"}), BidType::Hearts, Trick({{E, "AS"}}), Hand({"7C"})},
        LegalCase{"MustFollowAPlainSuitWithoutBeating", Hand({"7S", "8S", "JH"}), BidType::Hearts,
                  Trick({{E, "AS"}}), Hand({"7S", "8S"})},
        LegalCase{"VoidAndPartnerNotYetPlayedMustTrumpWithAnyTrump", Hand({"JH", "7H", "10C"}),
                  BidType::Hearts, Trick({{E, "AS"}}), Hand({"JH", "7H"})},
        LegalCase{"OvertrumpWhenThePartnersCardIsNoLongerBest", Hand({"8H", "10C"}), BidType::Hearts,
                  Trick({{E, "AS"}, {N, "7H"}}), Hand({"8H"})},
        LegalCase{"PartnerHoldsTheTrickAnyCard", Hand({"JH", "7D", "10C"}), BidType::Hearts,
                  Trick({{N, "AS"}, {E, "7S"}}), Hand({"JH", "7D", "10C"})},
        LegalCase{"PartnerTrumpedAndHoldsTheTrickAnyCard", Hand({"JH", "7D"}), BidType::Hearts,
                  Trick({{W, "AS"}, {N, "9H"}, {E, "10S"}}), Hand({"JH", "7D"})},
        LegalCase{"MustUndertrumpWhenUnableToBeat", Hand({"7H", "8H", "AD"}), BidType::Hearts,
                  Trick({{W, "AS"}, {N, "KS"}, {E, "JH"}}), Hand({"7H", "8H"})},
        LegalCase{"VoidWithoutTrumpsAnyCard", Hand({"7D", "10C"}), BidType::Hearts,
                  Trick({{E, "AS"}, {N, "JH"}}), Hand({"7D", "10C"})},
        LegalCase{"TrumpsLedOnlyHigherTrumps", Hand({"JH", "AH", "7C"}), BidType::Hearts, Trick({{E, "9H"}}),
                  Hand({"JH"})},
        LegalCase{"TrumpsLedNoHigherTrumpAnyTrump", Hand({"AH", "10H", "7C"}), BidType::Hearts,
                  Trick({{E, "9H"}}), Hand({"AH", "10H"})},
        LegalCase{"TrumpsLedVoidAnyCard", Hand({"7C", "AS"}), BidType::Hearts, Trick({{E, "9H"}}),
                  Hand({"7C", "AS"})},
        LegalCase{"TrumpsLedBeatTheBestTrumpNotTheFirst", Hand({"AH", "QH"}), BidType::Hearts,
                  Trick({{E, "7H"}, {N, "9H"}}), Hand({"AH", "QH"})},
        LegalCase{"APlainCardOfAThirdSuitNeverHoldsTheTrick", Hand({"7H", "9C"}), BidType::Hearts,
                  Trick({{S, "8S"}, {E, "AD"}}), Hand({"7H", "9C"})},
        LegalCase{"APartnerBeatenByAHigherCardOfTheLedSuitMustBeTrumped", Hand({"7H", "9C"}), BidType::Hearts,
                  Trick({{W, "8S"}, {N, "10S"}, {E, "AS"}}), Hand({"7H"})}),
    TestSupport::NamedBy([](const LegalCase& c) { return c.name; }));

TEST(ValidCardsService, OvertrumpingFollowsTheTrumpOrderOfEveryRank)
{
    // For every trump already in the trick, a hand holding all the other trumps may play exactly
    // those that are stronger.
    const ValidCardsService service;
    for (const Cards::Card* best :
         Cards::CardCollection(Cards::CardCollection::SuitMask(Cards::CardSuit::Heart)))
    {
        // Rebuilt for each card, since the hand loses a different trump every time.
        auto hand = Cards::CardCollection(Cards::CardCollection::SuitMask(Cards::CardSuit::Heart));
        hand.Remove(best);
        Cards::CardCollection stronger;
        for (const Cards::Card* card : hand)
        {
            // With the Nine on the table only the Jack is stronger; with the Seven there, all
            // seven others are.
            if (card->TrumpOrder > best->TrumpOrder)
            {
                stronger.Add(card);
            }
        }
        std::vector<Game::PlayCardAction> trick{Game::PlayCardAction(best, false)};
        // The constructor takes only the card and the flag, so the seat is set separately.
        trick[0].Player = E;
        const auto legal = service.GetValidCards(hand, BidType::Hearts, trick);
        // Nothing beats the Jack, and in that round the player may use any of the seven trumps
        // left.
        EXPECT_EQ(legal, stronger.IsEmpty() ? hand : stronger) << best->ToString();
    }
}
