/*
 * Drives the real hand view and its controller with scripted server messages and checks what the
 * user sees and what is sent back. A typical test creates the hand, deals to it, steps the scene's
 * clock until the cards settle, then sends more messages or taps. It reads the outcome from the
 * hand's widgets, the controller's state and the bodies the network recorded. Order matters:
 * messages sent before the hand exists play the part of a resumed game, and a card has to have
 * appeared before its widget can be looked up. Timing checks step to just before and just after a
 * moment, so they depend on the hand's own durations.
 */
#include "PlayerHandTestBed.h"

#include "network/data/PlayCardSendBody.h"
#include "platform/ui/Picture.h"
#include "platform/ui/WidgetDump.h"
#include "views/gameplay/CardDeckAsset.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{
using namespace PlayerHandTest;
using Platform::UI::WidgetDump;
using Platform::UI::WidgetRecord;

// Long enough for any deal's cards to appear and the fan (and its trump re-sort) to settle.
constexpr double Settle = 6.0;

class PlayerHandTests : public ::testing::Test, public PlayerHandTestBed
{
protected:
    // Places are given through the loop's transform, the same one TapAt uses to turn a record's
    // centre back into canvas coordinates. The two have to stay in step or taps miss.
    std::vector<WidgetRecord> Dump() const
    {
        return WidgetDump::Collect(scene.stage, scene.loop.Transform());
    }
    // The result points into a static list that the next call refills, so use it before calling
    // again. It is null when no card in the hand shows that text.
    const WidgetRecord* RecordOf(const std::string& cardText) const
    {
        static std::vector<WidgetRecord> records;
        records = Dump();
        const auto found = std::find_if(records.begin(), records.end(),
                                        [&](const WidgetRecord& record) {
                                            // The text alone does not settle it, since a card
                                            // lying on the table can carry a name too. Only paths
                                            // with a "_hand[" part count as the user's cards.
                                            return record.Text == cardText &&
                                                   record.Path.find("_hand[") != std::string::npos;
                                        });
        return found != records.end() ? &*found : nullptr;
    }
    // Taps the middle of the listed rectangle as a real pointer would, so whatever lies on top
    // there gets the tap. Down and up share one point, and the frame afterwards lets the hand
    // react before the test goes on.
    void TapAt(const WidgetRecord& record)
    {
        const Platform::Vec2 centre =
            scene.loop.Transform().PointsToCanvas({record.X + record.W * 0.5f, record.Y + record.H * 0.5f});
        scene.stage.PointerDown(centre);
        scene.stage.PointerUp(centre);
        scene.Frame();
    }
    // Picks the played cards out of everything sent, in sending order, and skips bodies of other
    // kinds. The engine's card is turned into the interface's kind so that it compares with the
    // cards the tests write.
    std::vector<Card> SentCards() const
    {
        std::vector<Card> cards;
        for (const auto& body : network.Sent)
        {
            if (const auto* play = dynamic_cast<const Network::Data::PlayCardSendBody*>(body.get()))
            {
                cards.push_back(Network::Extensions::ToInterfaceCard(*play->playCardAction.Card));
            }
        }
        return cards;
    }
    // World Y grows downwards, so a raised card has a smaller value. Widget throws when the hand
    // does not hold the card, which ends the test with an error instead of a wrong number.
    float WorldY(const Card& card) const { return Widget(card).GetRect()->WorldPosition().Y; }
};

// ---- When the cards appear ----

enum class Deal
{
    // The user's first five cards, with nothing dealt before them.
    First,
    // Five other cards after a first five: a new deal that replaces the old hand.
    Again,
    // The deal is completed to eight after East has bid.
    CompletedAfterComputerTook,
    // The deal is completed to eight after the user has bid and the turned-up card has already
    // joined the hand.
    CompletedAfterUserTook,
};

struct DelayCase
{
    const char* name;
    Deal deal;
    // Seat index counted from the user: 0 is South, 1 is East and 3 is West.
    int firstSeat;
    // Seconds from the deal's message to the cards' appearance, as the controller reports them.
    float expected;
};

// GoogleTest finds this by the argument's namespace and prints the case's name in a failure in
// place of its raw bytes. It has to stay in the same namespace as the type.
void PrintTo(const DelayCase& c, std::ostream* out)
{
    *out << c.name;
}

class PlayerHandDelayTests : public PlayerHandTests, public ::testing::WithParamInterface<DelayCase>
{
};

TEST_P(PlayerHandDelayTests, NewCardsAppearAfterTheDecksAnimationHasDealtThem)
{
    const DelayCase& test = GetParam();
    MakeHand();
    // The delay follows this seat and not the first player named in the message. The case with
    // East first still sends South in its last deal, yet expects the wait for East.
    FirstSeat(test.firstSeat);
    std::size_t before = 0;
    // Inside the fixture a plain Deal is the bed's method, but a name before "::" is looked up
    // only among types and namespaces, so Deal::First still means the enum.
    if (test.deal != Deal::First)
    {
        Deal(FirstFive(), PlayerPosition::East);
        scene.Step(Settle);
        // A repeated deal clears the old five at once, so nothing is in the hand while the new
        // cards are awaited. A completing deal leaves the five in place.
        before = test.deal == Deal::Again ? 0 : 5;
    }
    if (test.deal == Deal::CompletedAfterComputerTook)
    {
        Talked(PlayerPosition::East, BidType::Hearts);
    }
    if (test.deal == Deal::CompletedAfterUserTook)
    {
        // The turned-up card has to be in the room before the bid is heard, because the bid is
        // what brings it into the hand.
        room.SetOpenCard(Card{Hearts, Jack});
        Talked(PlayerPosition::South, BidType::Hearts);
        scene.Frame();
        ASSERT_EQ(hand->Hand().size(), 6u) << "the turned-up card joins the hand at once";
        // Five dealt and the Jack of Hearts make six. AllEight contains that Jack as well, so the
        // completing deal adds only two and ends at eight, not nine.
        before = 6;
    }

    if (test.deal == Deal::First || test.deal == Deal::Again)
    {
        Deal({{Spades, Seven}, {Spades, Eight}, {Spades, Nine}, {Spades, Ten}, {Spades, Jack}});
    }
    else
    {
        Deal(AllEight());
    }
    // The floats are compared exactly, so the sums in the table below are best left in their
    // present order and grouping: adding the same terms differently can change the last bit.
    EXPECT_EQ(hand->Controller().GetDelay(), test.expected);

    // The two steps close in on the moment from both sides. With 1.07 expected, the hand is
    // checked after 1.04 seconds and again after 1.09.
    scene.Step(test.expected - 0.03);
    EXPECT_EQ(hand->Hand().size(), before) << "not yet";
    scene.Step(0.05);
    EXPECT_EQ(hand->Hand().size(), test.deal == Deal::First || test.deal == Deal::Again ? 5u : 8u);
}

INSTANTIATE_TEST_SUITE_P(
    Deals, PlayerHandDelayTests,
    ::testing::Values(DelayCase{"FirstDealSouthFirst", Deal::First, 0, 1.07f},
                      DelayCase{"FirstDealEastFirst", Deal::First, 1, 1.1f + 3 * 0.93f},
                      DelayCase{"FirstDealWestFirst", Deal::First, 3, 1.1f + 1 * 0.93f},
                      DelayCase{"DealtAgainSouthFirst", Deal::Again, 0, 0.6f + 1.07f},
                      DelayCase{"DealtAgainEastFirst", Deal::Again, 1, 0.6f + (1.1f + 3 * 0.93f)},
                      DelayCase{"CompletedEastFirstComputerTook", Deal::CompletedAfterComputerTook, 1,
                                0.88f + 3 * 0.76f + 0.4f + 0.2f - 0.08f},
                      DelayCase{"CompletedEastFirstUserTook", Deal::CompletedAfterUserTook, 1,
                                0.88f + 3 * 0.76f + 0.4f + 0.2f - 0.58f},
                      DelayCase{"CompletedSouthFirstComputerTook", Deal::CompletedAfterComputerTook, 0,
                                1.4499999f - 0.08f}),
    TestSupport::NamedBy([](const DelayCase& c) { return c.name; }));

TEST_F(PlayerHandTests, AResumedHandShowsItsCardsAtOnce)
{
    // This comes before the hand is made, so the hand learns of the reconnect from the replayed
    // message.
    Reconnect();
    MakeHand();
    FirstSeat(1);
    Deal(FirstFive());
    // With East first an ordinary first deal would wait 3.89 seconds. A resumed hand skips the
    // wait altogether.
    EXPECT_EQ(hand->Controller().GetDelay(), 0.0f);
    scene.Step(0.05);
    EXPECT_EQ(hand->Hand().size(), 5u);
}

// ---- Order ----

TEST_F(PlayerHandTests, TenAndKingKeepTheOrderTheyArrivedIn)
{
    // Both orders are tried because a sort that ranked the two cards would pass one of these
    // checks and fail the other.
    const std::vector<Card> tenFirst{{Clubs, Ten}, {Clubs, King}};
    const std::vector<Card> kingFirst{{Clubs, King}, {Clubs, Ten}};
    EXPECT_EQ(PlayerHandController::SortByType(tenFirst), tenFirst);
    EXPECT_EQ(PlayerHandController::SortByType(kingFirst), kingFirst);

    MakeHand();
    Deal({{Hearts, Nine}, {Clubs, King}, {Spades, Ace}, {Clubs, Ten}, {Diamonds, Seven}});
    scene.Step(Settle);
    // Clubs, Diamonds, Spades, Hearts; the King came before the Ten.
    const std::vector<Card> expected{
        {Clubs, King}, {Clubs, Ten}, {Diamonds, Seven}, {Spades, Ace}, {Hearts, Nine}};
    EXPECT_EQ(Shown(), expected);
    // The controller's list and the view's widgets have to agree in order, not just in content.
    EXPECT_EQ(hand->Controller().GetCards(), expected);
}

TEST_F(PlayerHandTests, TheEighthCardTintsTheTrumpsAndPutsTheJackOfTrumpFirst)
{
    MakeHand();
    Deal(FirstFive());
    scene.Step(Settle);
    Talked(PlayerPosition::East, BidType::Hearts);
    // Trump is set before the completing deal, so it is known by the time the eighth card triggers
    // the new order.
    player.SetTrump(Hearts);
    Deal(AllEight());
    scene.Step(Settle);

    const std::vector<Card> shown = Shown();
    ASSERT_EQ(shown.size(), 8u);
    // Hearts normally come last in the hand, but as trump they move to the front. Among them the
    // Jack leads, then the Nine and the Ten, although they were dealt as Nine, Jack, Ten.
    EXPECT_EQ(shown.front(), (Card{Hearts, Jack}));
    EXPECT_EQ(shown[1], (Card{Hearts, Nine}));
    EXPECT_EQ(shown[2], (Card{Hearts, Ten}));
    for (const auto& item : hand->Hand())
    {
        const auto* image = dynamic_cast<Platform::UI::Picture*>(item->GetRect()->FindDescendant("image"));
        ASSERT_NE(image, nullptr);
        const bool trump = item->GetCardData().code.suit == Hearts;
        EXPECT_EQ(image->GetColor() == CardItem::TrumpColor, trump)
            << item->GetButton()->AccessibleText().value();
    }
    // The widgets are drawn and named in the new order, left to right.
    for (std::size_t index = 0; index < 8; ++index)
    {
        // Names follow the position and not the card, so a re-sort has to rename the widgets.
        // Paths in the widget dump rely on this.
        EXPECT_EQ(hand->Hand()[index]->GetRect()->Name(), "_hand[" + std::to_string(index) + "]");
    }
    for (std::size_t index = 1; index < 8; ++index)
    {
        EXPECT_LT(hand->Hand()[index - 1]->GetRect()->WorldPosition().X,
                  hand->Hand()[index]->GetRect()->WorldPosition().X);
        // A later sibling is drawn over an earlier one. Sibling order has to match the order from
        // left to right so that each card overlaps the one on its left.
        EXPECT_LT(hand->Hand()[index - 1]->GetRect()->SiblingIndex(),
                  hand->Hand()[index]->GetRect()->SiblingIndex());
    }
}

// ---- Whose turn ----

TEST_F(PlayerHandTests, OnTheUsersTurnOnlyTheLegalCardsCanBeTappedAndTheOthersAreCovered)
{
    MakeHand();
    Deal(FirstFive());
    scene.Step(Settle);

    // Both cards are in the user's hand, and that is how the hand recognises its own turn: the
    // message names no seat.
    ValidCards({{Clubs, Ten}, {Clubs, King}});
    for (const auto& item : hand->Hand())
    {
        const bool legal = item->GetCardData().code.suit == Clubs;
        EXPECT_EQ(item->GetCardItemState(), legal ? CardItemState::Clickable : CardItemState::Closed);
        EXPECT_EQ(item->GetButton()->IsInteractable(), legal);
        EXPECT_EQ(item->GetRect()->FindDescendant("_cover")->IsVisible(), !legal);
    }
    scene.Step(0.3);
    // The lift moves the card's first child and not its rectangle, so the place in the fan is
    // untouched. The 0.3 seconds let the movement finish, and the minus sign means upwards.
    EXPECT_FLOAT_EQ(Widget({Clubs, Ten}).GetRect()->Child(0)->AnchoredPosition().Y, -CardItem::PlayableLift);
    EXPECT_FLOAT_EQ(Widget({Spades, Ace}).GetRect()->Child(0)->AnchoredPosition().Y, 0.0f);

    // Another seat's turn: its legal cards are none of the user's.
    ValidCards({{Hearts, Ace}, {Hearts, King}});
    // The user holds only the Nine of Hearts, so neither listed card matches. All cards then go
    // back to plain face-up: not tappable, but not covered either.
    for (const auto& item : hand->Hand())
    {
        EXPECT_EQ(item->GetCardItemState(), CardItemState::Opened);
        EXPECT_FALSE(item->GetButton()->IsInteractable());
        EXPECT_FALSE(item->GetRect()->FindDescendant("_cover")->IsVisible());
    }
    scene.Step(0.3);
    EXPECT_FLOAT_EQ(Widget({Clubs, Ten}).GetRect()->Child(0)->AnchoredPosition().Y, 0.0f);
}

TEST_F(PlayerHandTests, CardsArrivingDuringTheUsersTurnCanBePlayedWhenLegal)
{
    // Given the user leads the first trick before the completing deal's cards have appeared
    MakeHand();
    Deal(FirstFive());
    scene.Step(Settle);
    Talked(PlayerPosition::East, BidType::Hearts);
    Deal(AllEight());
    // At this point only five widgets exist, and two of the three legal cards are not among them.
    // The hand has to remember the list and apply it again when the rest appear.
    ValidCards({{Hearts, Jack}, {Hearts, Ten}, {Clubs, Ten}});

    // When the new cards appear
    scene.Step(Settle);

    // Then the legal ones among them take taps like the others, and the rest are covered
    ASSERT_EQ(hand->Hand().size(), 8u);
    for (const auto& item : hand->Hand())
    {
        const bool legal = Card::ExistInList(std::vector<Card>{{Hearts, Jack}, {Hearts, Ten}, {Clubs, Ten}},
                                             item->GetCardData().code);
        EXPECT_EQ(item->GetCardItemState(), legal ? CardItemState::Clickable : CardItemState::Closed)
            << *item->GetButton()->AccessibleText();
    }
}

// ---- Playing ----

TEST_F(PlayerHandTests, ATappedCardIsSentOnceEvenWhenItsPlayedMessageComesBack)
{
    MakeHand();
    Deal(FirstFive());
    scene.Step(Settle);
    ValidCards({{Clubs, Ten}, {Clubs, King}});
    scene.Step(0.3);

    // The tap goes through the widget dump and the stage, so this also covers the path from a
    // pointer to the card's button.
    const WidgetRecord* king = RecordOf("K♣");
    ASSERT_NE(king, nullptr);
    EXPECT_TRUE(king->Interactable);
    TapAt(*king);
    ASSERT_EQ(SentCards(), (std::vector<Card>{{Clubs, King}}));
    EXPECT_EQ(hand->Hand().size(), 4u);
    EXPECT_EQ(room.GetTableCards().size(), 1u) << "the widget lies on the table";
    for (const auto& item : hand->Hand())
    {
        EXPECT_EQ(item->GetCardItemState(), CardItemState::Opened)
            << "nothing is tappable while the card flies";
    }

    // The server reports the user's own card back. The hand already dropped it on the tap, so the
    // echo must not send it, remove another card, record it twice or repeat the sound.
    Played(PlayerPosition::South, {Clubs, King});
    scene.Step(1.0);
    EXPECT_EQ(SentCards().size(), 1u);
    EXPECT_EQ(hand->Hand().size(), 4u);
    EXPECT_EQ(hand->Controller().playedCards, (std::vector<Card>{{Clubs, King}}));
    EXPECT_EQ(CountOf("cardPlace"), 1u);
}

TEST_F(PlayerHandTests, APlayedCardFliesUnderTheDeckRectangleAtTwoThirdsOfItsSize)
{
    MakeHand();
    Deal(FirstFive());
    scene.Step(Settle);
    ValidCards({{Spades, Ace}});
    scene.Step(0.3);
    // Held separately because a played card leaves the hand's list, and Widget could no longer
    // find it while it flies.
    std::shared_ptr<CardItem> ace;
    for (const auto& item : hand->Hand())
    {
        if (item->GetCardData().code == Card{Spades, Ace})
        {
            ace = item;
        }
    }
    hand->PlayCard(ace->GetCardData());
    Platform::UI::Node& rect = *ace->GetRect();
    // The new parent and the upright rotation are in place before any time passes. The scale is
    // checked after 0.05 seconds and the position after 0.8.
    EXPECT_EQ(rect.Parent(), &hand->DeckRect());
    EXPECT_FLOAT_EQ(rect.Rotation(), 0.0f);
    scene.Step(0.05);
    EXPECT_FLOAT_EQ(rect.Scale().X, 0.67f);
    scene.Step(0.75);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().X, PlayerHandView::PlayedCardPosition.X);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().Y, PlayerHandView::PlayedCardPosition.Y);
}

TEST_F(PlayerHandTests, TheLastCardPlaysItselfOneSecondAfterItsTurnCame)
{
    MakeHand();
    Deal(FirstFive());
    scene.Step(Settle);
    for (const Card& card : {Card{Clubs, Ten}, Card{Hearts, Nine}, Card{Clubs, King}, Card{Spades, Ace}})
    {
        // These arrive as reports from the game without a tap, as when the cards were played on
        // the user's behalf. They empty the hand down to one card.
        Played(PlayerPosition::South, card);
    }
    ASSERT_EQ(hand->Hand().size(), 1u);
    EXPECT_TRUE(SentCards().empty()) << "cards the game reports as played are not sent again";

    // Holding one card is not enough to play it; the wait starts when that card becomes legal. It
    // is still unsent after 0.95 seconds and sent after 1.05.
    ValidCards({{Diamonds, Seven}});
    scene.Step(0.95);
    EXPECT_TRUE(SentCards().empty());
    scene.Step(0.1);
    EXPECT_EQ(SentCards(), (std::vector<Card>{{Diamonds, Seven}}));
    EXPECT_TRUE(hand->Hand().empty());
}

// ---- Declarations ----

struct DeclarationCase
{
    const char* name;
    AnnounceType type;
    // The card the declaration is named by. For a sequence it is the highest one: five cards to
    // the King of Hearts run from the Nine up to the King.
    Card card;
    // In dealing order. The first five make up the first deal, and the very first card is the only
    // legal one during the test.
    std::vector<Card> hand;
    // The cards expected to rise. All others in the hand must stay where they are.
    std::vector<Card> raised;
};

void PrintTo(const DeclarationCase& c, std::ostream* out)
{
    *out << c.name;
}

class PlayerHandDeclarationTests : public PlayerHandTests,
                                   public ::testing::WithParamInterface<DeclarationCase>
{
};

TEST_P(PlayerHandDeclarationTests, DeclaredCardsRiseForTwoSecondsInTheSecondTrick)
{
    const DeclarationCase& test = GetParam();
    MakeHand();
    Deal({test.hand.begin(), test.hand.begin() + 5});
    scene.Step(Settle);
    Deal(test.hand);
    scene.Step(Settle);
    // Makes it the user's turn before the declaration, so the test can tell whether the turn's
    // card states come back afterwards. The lift does not disturb the resting heights, since it
    // moves only a child of the measured rectangle.
    ValidCards({test.hand.front()});
    std::vector<float> resting;
    for (const Card& card : test.hand)
    {
        resting.push_back(WorldY(card));
    }

    Declared(1, test.type, test.card);
    scene.Step(0.5);
    for (std::size_t index = 0; index < test.hand.size(); ++index)
    {
        EXPECT_FLOAT_EQ(WorldY(test.hand[index]), resting[index]) << "the first trick only names them";
    }

    Declared(2, test.type, test.card);
    scene.Step(0.45);
    // The division is between integers, so the rise is 98 and not 98.18. With a tolerance of 0.01
    // the difference would show.
    const float rise = static_cast<float>(1080 / 11);
    for (std::size_t index = 0; index < test.hand.size(); ++index)
    {
        const Card& card = test.hand[index];
        const bool raised = Card::ExistInList(test.raised, card);
        EXPECT_NEAR(WorldY(card), resting[index] - (raised ? rise : 0.0f), 0.01f);
        // While the declaration is up, the states follow the raised cards and not the legal ones.
        // The legal Ace of Clubs in the sequence case is covered, and the legal Nine of Clubs in
        // the other is face-up but not tappable.
        EXPECT_EQ(Widget(card).GetCardItemState(), raised ? CardItemState::Opened : CardItemState::Closed);
    }
    EXPECT_TRUE(hand->Controller().isAnnounceShown);

    // Counted from the declaration, the cards are still up after 2.45 seconds and back in place
    // after 2.8.
    scene.Step(2.0);
    EXPECT_TRUE(hand->Controller().isAnnounceShown) << "still up";
    scene.Step(0.35);
    for (std::size_t index = 0; index < test.hand.size(); ++index)
    {
        EXPECT_NEAR(WorldY(test.hand[index]), resting[index], 0.01f);
    }
    EXPECT_FALSE(hand->Controller().isAnnounceShown);
    EXPECT_EQ(Widget(test.hand.front()).GetCardItemState(), CardItemState::Clickable) << "the turn goes on";
}

// In the first case the legal card is not declared, in the second it is, so both ways back to a
// tappable card are covered. The Nine of Spades names the second declaration, but the Nines of all
// four suits rise.
INSTANTIATE_TEST_SUITE_P(
    Declarations, PlayerHandDeclarationTests,
    ::testing::Values(
        DeclarationCase{"SequenceOfFiveToTheKingOfHearts",
                        AnnounceType::SequenceOf5,
                        {Hearts, King},
                        {{Clubs, Ace},
                         {Hearts, Nine},
                         {Hearts, Ten},
                         {Spades, Seven},
                         {Hearts, Jack},
                         {Hearts, Queen},
                         {Hearts, King},
                         {Diamonds, Eight}},
                        {{Hearts, Nine}, {Hearts, Ten}, {Hearts, Jack}, {Hearts, Queen}, {Hearts, King}}},
        DeclarationCase{"FourNines",
                        AnnounceType::FourNines,
                        {Spades, Nine},
                        {{Clubs, Nine},
                         {Diamonds, Nine},
                         {Hearts, Ace},
                         {Spades, Nine},
                         {Clubs, Seven},
                         {Hearts, Nine},
                         {Diamonds, King},
                         {Spades, Eight}},
                        {{Clubs, Nine}, {Diamonds, Nine}, {Hearts, Nine}, {Spades, Nine}}}),
    TestSupport::NamedBy([](const DeclarationCase& c) { return c.name; }));

// ---- Deals again and resumed games ----

TEST_F(PlayerHandTests, WhenEverybodyPassedTheOldCardsGoAtOnceAndTheNewOnesComeLater)
{
    MakeHand();
    Deal(FirstFive());
    scene.Step(Settle);
    ASSERT_EQ(hand->Hand().size(), 5u);
    // A copy of the list keeps the old widgets' objects alive after the hand lets go of them, so
    // they can still be asked whether they were destroyed.
    std::vector<std::shared_ptr<CardItem>> old = hand->Hand();

    const std::vector<Card> again{
        {Spades, Seven}, {Spades, Eight}, {Hearts, Ace}, {Diamonds, Ten}, {Clubs, Jack}};
    Deal(again);
    EXPECT_TRUE(hand->Hand().empty());
    for (const auto& item : old)
    {
        EXPECT_TRUE(item->IsDestroyed());
    }
    // A repeated deal with South first waits 0.6 + 1.07 = 1.67 seconds. The hand is checked after
    // 1.64 and again after 1.69.
    scene.Step(0.6f + 1.07f - 0.03f);
    EXPECT_TRUE(hand->Hand().empty());
    scene.Step(0.05);
    EXPECT_EQ(Shown(), PlayerHandController::SortByType(again));
}

TEST_F(PlayerHandTests, AResumedHandDropsTheCardsAlreadyPlayedFourSecondsAfterReconnect)
{
    // Published before the table existed, as a resumed game's messages are.
    Reconnect();
    auto cards = std::make_shared<Network::Data::GetCardsBody>();
    cards->cards = AllEight();
    network.OnMessage(WebsocketEvents::GetCards, cards);
    auto played = std::make_shared<Network::Data::PlayedCardBody>();
    played->playerPosition = PlayerPosition::South;
    played->card = {Spades, Ace};
    network.OnMessage(WebsocketEvents::Played, played);

    MakeHand();
    scene.Step(0.1);
    // All eight show at first, including the Ace of Spades that was already played. It stays
    // through 3.9 seconds and is gone by 4.1.
    EXPECT_EQ(hand->Hand().size(), 8u);
    scene.Step(3.8);
    EXPECT_EQ(hand->Hand().size(), 8u);
    scene.Step(0.2);
    EXPECT_EQ(hand->Hand().size(), 7u);
    EXPECT_FALSE(Card::ExistInList(Shown(), {Spades, Ace}));
    // Dropping the played cards also ends the resumed state, and it must not look like a play, so
    // nothing is sent.
    EXPECT_FALSE(hand->Controller().IsReconnected());
    EXPECT_TRUE(SentCards().empty());
}

// ---- What the widget dump sees ----

TEST_F(PlayerHandTests, TheDumpNamesFaceUpCardsAndListsWhatATapReaches)
{
    MakeHand();
    Deal(FirstFive());
    scene.Step(Settle);
    Deal(AllEight());
    scene.Step(Settle);
    ValidCards({{Clubs, Ten}, {Hearts, Nine}});
    scene.Step(0.3);

    std::vector<WidgetRecord> cards;
    for (const WidgetRecord& record : Dump())
    {
        // Requiring the path to start with this prefix keeps out the other widgets the dump lists.
        if (record.Path.find("PlayerHandView/_handPanel/_hand[") == 0)
        {
            cards.push_back(record);
        }
    }
    ASSERT_EQ(cards.size(), 8u);
    for (std::size_t index = 0; index < cards.size(); ++index)
    {
        const WidgetRecord& record = cards[index];
        EXPECT_EQ(record.Path, "PlayerHandView/_handPanel/_hand[" + std::to_string(index) + "]/button");
        EXPECT_EQ(record.Text, Widget(hand->Hand()[index]->GetCardData().code).GetButton()->AccessibleText());
        const bool legal = record.Text == "10♣" || record.Text == "9♥";
        EXPECT_EQ(record.Interactable, legal) << record.Text;
        // What is listed is what shows of the card: a tap at its centre reaches it.
        const Platform::Vec2 centre{record.X + record.W * 0.5f, record.Y + record.H * 0.5f};
        EXPECT_EQ(scene.stage.HitTest(centre), hand->Hand()[index]->GetButton()) << record.Text;
        // The last card is left out because no neighbour lies over it and it may show at full
        // width.
        if (index + 1 < cards.size())
        {
            EXPECT_LT(record.W, static_cast<int>(CardItem::Width))
                << "its neighbour covers a part of " << record.Text;
            // One unit of slack allows for rounding in the listed positions and widths.
            EXPECT_LE(record.X + record.W, cards[index + 1].X + 1) << "listed parts do not overlap";
        }
    }

    const WidgetRecord* ten = RecordOf("10♣");
    ASSERT_NE(ten, nullptr);
    TapAt(*ten);
    EXPECT_EQ(SentCards(), (std::vector<Card>{{Clubs, Ten}}));
}

TEST_F(PlayerHandTests, ACardShowsItsNameOnlyWhileItsFaceShows)
{
    auto item = CardItem::Create(scene.context, *screensLayer, "_card");
    item->Initialize(nullptr);
    // Giving the widget its card does not turn it over, which is why its text is still empty at
    // the first check.
    item->SetCardData({nullptr, {Hearts, King}});
    scene.Frame();
    auto textOf = [this]
    {
        for (const WidgetRecord& record : Dump())
        {
            if (record.Path == "_card/button")
            {
                return record.Text;
            }
        }
        // A text of its own for a missing widget, so that an unlisted button cannot pass for a
        // card that shows its back.
        return std::string("(not listed)");
    };
    EXPECT_EQ(textOf(), "");
    item->SetFrontImage(item->GetCardData());
    EXPECT_EQ(textOf(), "K♥");
    // The name follows the face on show and not the stored card: the widget reads as the Ten of
    // Spades while its data remains the King of Hearts, as the last check confirms.
    item->SetFrontImage(Card{Spades, Ten});
    EXPECT_EQ(textOf(), "10♠");
    item->SetDefaultImage();
    EXPECT_EQ(textOf(), "");
    item->Destroy();
    // Destroying gives up the rectangle, but the object itself can still be used for as long as
    // the test holds it.
    EXPECT_EQ(item->GetRect(), nullptr);
    item->SetCardItemState(CardItemState::Clickable); // does nothing once destroyed
    EXPECT_EQ(item->GetCardData().code, (Card{Hearts, King}));
}

TEST(CardDeckAsset, GivesACardBySuitAndRankAndRefusesAnUnknownSuit)
{
    const auto deck = Views::Gameplay::CardDeckAsset::Make(nullptr);
    EXPECT_EQ(deck.GetCard({Views::Gameplay::CardSuit::Hearts, King}).code, (Card{Hearts, King}));
    EXPECT_EQ(deck.GetCard({Views::Gameplay::CardSuit::Clubs, Seven}).code, (Card{Clubs, Seven}));
    try
    {
        // The cast makes a suit the deck does not have. The refusal has to be a logic_error whose
        // text contains the number, so the message is compared as well as the type.
        deck.GetCard({static_cast<Views::Gameplay::CardSuit>(7), 0});
        FAIL() << "an unknown suit is refused";
    }
    catch (const std::logic_error& error)
    {
        EXPECT_STREQ(error.what(), "Deck does not contain such suit : 7. Check invocation parameter");
    }
}

} // namespace
