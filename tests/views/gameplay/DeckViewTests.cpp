#include "DeckTestBed.h"

#include "platform/ui/Button.h"
#include "platform/ui/Picture.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace DeckTest;

namespace
{
class DeckViewTest : public ::testing::Test, public DeckTestBed
{
protected:
    void OnBuilt() override
    {
        batchLog = deck->OnBatchDealt.Subscribe([this](int seat, int, int count)
                                                { batches.emplace_back(seat, count); });
        openCardLog = deck->OnOpenCardDealt.Subscribe([this](int seat) { openCardTo.push_back(seat); });
    }

    std::vector<int> BatchSeats() const
    {
        std::vector<int> seats;
        for (const auto& batch : batches)
        {
            seats.push_back(batch.first);
        }
        return seats;
    }
    std::string OpenedCardText() const
    {
        return deck->OpenedCard().GetButton()->AccessibleText().value_or("");
    }

    std::vector<std::pair<int, int>> batches;
    std::vector<int> openCardTo;
    Common::Subscription batchLog;
    Common::Subscription openCardLog;
};

struct DealOrderCase
{
    const char* name;
    PlayerPosition first;
    std::vector<int> seats;
};

void PrintTo(const DealOrderCase& c, std::ostream* out)
{
    *out << c.name;
}

class DealOrder : public DeckViewTest, public ::testing::WithParamInterface<DealOrderCase>
{
};
} // namespace

TEST_P(DealOrder, TheFirstDealGoesSeatBySeatFromTheFirstPlayer)
{
    // Given a table
    Start();

    // When five cards are dealt in a round that the case's seat leads
    Deal(5, GetParam().first);
    scene.Step(4.6);

    // Then every seat gets five cards, from the first player round the table, and the deck is
    // told the round's first seat
    EXPECT_EQ(BatchSeats(), GetParam().seats);
    for (const auto& batch : batches)
    {
        EXPECT_EQ(batch.second, 5);
    }
    EXPECT_EQ(room.GetDealOrder(), GetParam().seats.front());
    EXPECT_EQ(CountOf("cardShuffle"), 4u);
}

INSTANTIATE_TEST_SUITE_P(DeckView, DealOrder,
                         ::testing::Values(DealOrderCase{"South", PlayerPosition::South, {0, 1, 2, 3}},
                                           DealOrderCase{"East", PlayerPosition::East, {1, 2, 3, 0}},
                                           DealOrderCase{"North", PlayerPosition::North, {2, 3, 0, 1}},
                                           DealOrderCase{"West", PlayerPosition::West, {3, 0, 1, 2}}),
                         TestSupport::NamedBy([](const DealOrderCase& c) { return c.name; }));

TEST_F(DeckViewTest, TheTurnedUpCardShowsFaceUpOnceKnownAndTheDealersCardsGoToTheirHands)
{
    // Given a first deal led by East whose turned-up card comes late
    Start();
    Deal(5, PlayerPosition::East);
    scene.Step(5.5);
    EXPECT_FALSE(deck->IsOpenedCardShown()) << "the card waits for the turned-up card to be known";

    // When the turned-up card is told
    OpenCard(Card{2, 6});
    scene.Step(1.0);

    // Then it lies face up on the table, the flying cards are gone and each computer seat holds five
    EXPECT_TRUE(deck->IsOpenedCardShown());
    EXPECT_EQ(OpenedCardText(), "K♥");
    EXPECT_EQ(deck->FlyingCardCount(), 0u);
    for (int seat = 1; seat <= 3; ++seat)
    {
        EXPECT_EQ(Hand(seat).ClosedCardCount(), 5) << "seat " << seat;
    }
}

TEST_F(DeckViewTest, ATakeSendsTheTurnedUpCardToTheTakerSetsTheTrumpAndTheTakerGetsTwoCards)
{
    // Given a first deal led by West, over, with the King of Hearts turned up
    Start();
    FirstDealDone(PlayerPosition::West);
    batches.clear();

    // When East takes and the completing deal comes
    Talked(PlayerPosition::East, BidType::Hearts);
    EXPECT_EQ(player.Trump(), 2);
    EXPECT_EQ(deck->TakerPosition(), 1);
    Deal(8, PlayerPosition::West);
    scene.Step(0.8);

    // Then the turned-up card flies to East before any batch, face down
    EXPECT_EQ(openCardTo, std::vector<int>{1});
    EXPECT_FALSE(deck->IsOpenedCardShown());
    EXPECT_TRUE(batches.empty());
    scene.Step(4.0);

    // And East's batch has two cards, the others three, the deck is used up
    EXPECT_EQ(BatchSeats(), (std::vector<int>{3, 0, 1, 2}));
    EXPECT_EQ(batches[2].second, 2);
    EXPECT_EQ(batches[0].second, 3);
    EXPECT_EQ(batches[3].second, 3);
    EXPECT_FALSE(deck->DeckImage().IsVisible()) << "the eleventh card is the deck's last";
    EXPECT_EQ(deck->TakerPosition(), -1);
    EXPECT_EQ(Hand(1).ClosedCardCount(), 8);
    EXPECT_EQ(Hand(2).ClosedCardCount(), 8);
}

TEST_F(DeckViewTest, WhenTheUserTakesTheTurnedUpCardVanishesAtOnceAndSouthGetsTwo)
{
    Start();
    FirstDealDone(PlayerPosition::South);
    batches.clear();

    Talked(PlayerPosition::South, BidType::Hearts);
    EXPECT_FALSE(deck->IsOpenedCardShown()) << "the user's hand shows the card from now on";

    Deal(8, PlayerPosition::South);
    scene.Step(5.0);
    ASSERT_EQ(batches.size(), 4u);
    EXPECT_EQ(batches[0], (std::pair<int, int>{0, 2}));
    EXPECT_TRUE(openCardTo.empty());
}

TEST_F(DeckViewTest, ATakeBeforeTheCardIsTurnedUpIsNotRecordedAndEverySeatGetsThree)
{
    Start();
    Deal(5, PlayerPosition::East);
    OpenCard(Card{2, 6});
    scene.Step(1.0);
    // A computer seat bids while the deal is still going on.
    Talked(PlayerPosition::North, BidType::Hearts);
    EXPECT_EQ(deck->TakerPosition(), -1);
    scene.Step(5.0);
    batches.clear();

    Deal(8, PlayerPosition::East);
    scene.Step(5.0);
    ASSERT_EQ(batches.size(), 4u);
    for (const auto& batch : batches)
    {
        EXPECT_EQ(batch.second, 3);
    }
    EXPECT_TRUE(openCardTo.empty()) << "the card went back to the deck";
}

TEST_F(DeckViewTest, TheTurnedUpCardShrinksWhileTheBiddingPopupIsUpAndComesBackAfterTheBid)
{
    // Given the turned-up card on the table
    Start();
    FirstDealDone(PlayerPosition::East);
    Platform::UI::Node& card = *deck->OpenedCard().GetRect();
    ASSERT_FLOAT_EQ(card.Scale().X, 1.0f);

    // When the user's bidding popup shows it, the table's copy scales away
    PopupState(true);
    scene.Step(0.3);
    EXPECT_FLOAT_EQ(card.Scale().X, 0.0f);
    EXPECT_EQ(player.GetStreams(Network::Data::PlayerEvents::TrumpPopupState).Value(), nullptr)
        << "the state is consumed, so a late listener does not shrink the card again";

    // And when the user has bid, it comes back
    PopupState(false);
    scene.Step(0.3);
    EXPECT_FLOAT_EQ(card.Scale().X, 1.0f);
    EXPECT_FLOAT_EQ(card.Scale().Y, 1.0f);
}

TEST_F(DeckViewTest, TheTrickIsSweptToItsWinnerOnceForTheFourTrickEnds)
{
    // Given a trick of four cards on the table
    Start();
    for (auto seat : {PlayerPosition::East, PlayerPosition::North, PlayerPosition::West})
    {
        Played(seat, Card{1, static_cast<int>(seat) % 8});
    }
    auto south = CardItem::Create(scene.context, deck->TableCardsRect(), "_southCard");
    room.AddToTableCardsList(south);
    scene.Step(1.1);
    int sweeps = 0;
    auto counting = deck->Controller()->OnMoveToHeap.Subscribe(
        [&sweeps](const std::vector<std::shared_ptr<CardItem>>& cards, int)
        { sweeps += cards.empty() ? 0 : 1; });

    // When North wins it and TrickEnd comes four times
    TrickEnd(PlayerPosition::North);

    // Then the four cards are handed over once, wait, slide straight up towards North and go
    EXPECT_EQ(sweeps, 1);
    EXPECT_TRUE(room.GetTableCards().empty());
    const float southX = south->GetRect()->WorldPosition().X;
    scene.Step(0.45);
    EXPECT_FLOAT_EQ(south->GetRect()->WorldPosition().X, southX);
    scene.Step(0.25);
    ASSERT_NE(south->GetRect(), nullptr);
    EXPECT_FLOAT_EQ(south->GetRect()->WorldPosition().X, southX) << "North's trick slides along y only";
    EXPECT_LT(south->GetRect()->WorldPosition().Y, DeckView::TableCardsPoint.Y);
    scene.Step(0.3);
    EXPECT_TRUE(south->IsDestroyed());
    EXPECT_EQ(deck->TableCardsRect().ChildCount(), 0u);
}

TEST_F(DeckViewTest, AfterTheGameEndsADealReplayedToTheTableDealsNothing)
{
    Start();
    GameEnd();
    Deal(5, PlayerPosition::East);
    scene.Step(5.0);
    EXPECT_TRUE(batches.empty());
    EXPECT_EQ(CountOf("cardShuffle"), 0u);
    EXPECT_FALSE(deck->DeckImage().IsVisible());
}

TEST_F(DeckViewTest, ARedealAfterFourPassesEmptiesTheClosedHandsAndDealsFiveAgain)
{
    Start();
    FirstDealDone(PlayerPosition::North);
    ASSERT_EQ(Hand(3).ClosedCardCount(), 5);

    Deal(5, PlayerPosition::West);
    EXPECT_EQ(Hand(3).ClosedCardCount(), 0);
    EXPECT_FALSE(room.GetOpenCard().has_value()) << "the new deal's turned-up card is not known yet";
    scene.Step(6.0);
    EXPECT_EQ(Hand(3).ClosedCardCount(), 5);
    EXPECT_EQ(room.GetDealOrder(), 3);
}

namespace
{
struct OverlapCase
{
    const char* name;
    bool openCardKnown;
    double completingAfter;
};

void PrintTo(const OverlapCase& c, std::ostream* out)
{
    *out << c.name;
}

class OverlappingDeals : public DeckViewTest, public ::testing::WithParamInterface<OverlapCase>
{
};
} // namespace

// The completing deal can start while the first deal's animation still runs (a fast take); the
// first deal's cards, the turned-up card flying to its place among them, still go when the deals end.
TEST_P(OverlappingDeals, NoDealtCardStaysOnTheTableOnceTheDealsAreOver)
{
    Start();
    Deal(5, PlayerPosition::East);
    if (GetParam().openCardKnown)
    {
        OpenCard(Card{2, 6});
    }
    scene.Step(GetParam().completingAfter);
    Deal(8, PlayerPosition::East);
    scene.Step(8.0);

    const Platform::UI::Node* flying = deck->Find("_cardsList");
    ASSERT_NE(flying, nullptr);
    EXPECT_EQ(flying->ChildCount(), 0u);
    EXPECT_EQ(deck->FlyingCardCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(DeckView, OverlappingDeals,
                         ::testing::Values(OverlapCase{"WhileTheFirstDealGoesRound", true, 1.0},
                                           OverlapCase{"WhileTheTurnedUpCardWaits", true, 4.2},
                                           OverlapCase{"BeforeTheTurnedUpCardIsKnown", false, 4.6}),
                         TestSupport::NamedBy([](const OverlapCase& c) { return c.name; }));
