#include "DeckTestBed.h"

#include "engine/players/PlayerPositionExtensions.h"

#include "platform/graphics/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Picture.h"
#include "platform/ui/WidgetDump.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace DeckTest;

namespace
{
class OpponentHandTest : public ::testing::Test, public DeckTestBed
{
protected:
    // The widgets the seat's hand put on the table, in play order.
    std::vector<std::shared_ptr<CardItem>> TableCards() const
    {
        Services::RoomService copy = room;
        return copy.GetTableCards();
    }
    static std::string TextOf(const CardItem& card)
    {
        return card.GetButton() ? card.GetButton()->AccessibleText().value_or("") : std::string();
    }
    // The declared cards fanned out beside a seat (they lie in front of the table).
    std::vector<Platform::UI::Node*> Fanned() const
    {
        std::vector<Platform::UI::Node*> found;
        for (const auto& child : table->Children())
        {
            if (child->Name().rfind("_announce[", 0) == 0 && !child->IsDestroyed())
            {
                found.push_back(child.get());
            }
        }
        return found;
    }
};

struct PlayCase
{
    const char* name;
    PlayerPosition seat;
    double seconds;
    float rotation;
};

void PrintTo(const PlayCase& c, std::ostream* out)
{
    *out << c.name;
}

class PlayedCardLanding : public OpponentHandTest, public ::testing::WithParamInterface<PlayCase>
{
};
} // namespace

TEST_P(PlayedCardLanding, APlayedCardFliesFaceUpToTheSeatsPlaceInTheTrick)
{
    // Given a dealt table with Spades as trump
    Start();
    FirstDealDone(PlayerPosition::South);
    player.SetTrump(3);
    const int seat = Belot::Engine::Players::PlayerPositionExtensions::Index(GetParam().seat);
    OpponentHandView& opponent = Hand(seat);
    ASSERT_EQ(opponent.ClosedCardCount(), 5);

    // When the seat plays the Ace of Spades
    Played(GetParam().seat, Card{3, 7});

    // Then it leaves the closed hand, shows its face at once and joins the table's cards
    EXPECT_EQ(opponent.ClosedCardCount(), 4);
    EXPECT_EQ(CountOf("cardPlace"), 1u);
    auto cards = TableCards();
    ASSERT_EQ(cards.size(), 1u);
    CardItem& card = *cards.front();
    EXPECT_TRUE(card.IsFaceShown());
    EXPECT_EQ(TextOf(card), "A♠");
    EXPECT_EQ(card.GetRect()->Parent(), &deck->TableCardsRect());
    EXPECT_EQ(opponent.PlayCardSeconds(), GetParam().seconds);

    // And it lands, turned towards its seat, at the seat's place in the loose cross
    scene.Step(GetParam().seconds + 0.05);
    const Platform::Vec2 place = card.GetRect()->AnchoredPosition();
    const Platform::Vec2 wanted = opponent.PlayedCardPosition();
    EXPECT_NEAR(place.X, wanted.X, 0.5f);
    EXPECT_NEAR(place.Y, wanted.Y, 0.5f);
    EXPECT_FLOAT_EQ(card.GetRect()->Rotation(), GetParam().rotation);
    EXPECT_NEAR(card.GetRect()->Scale().X, 0.8f, 1e-4f);
    EXPECT_EQ(card.GetCardData().code, (Card{3, 7}));
    const auto* image = dynamic_cast<const Platform::UI::Picture*>(card.GetRect()->FindDescendant("image"));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetColor(), CardItem::TrumpColor) << "a trump card is tinted";

    // And it lies within a card's reach of the middle of the table
    const Platform::Vec2 world = card.GetRect()->WorldPosition();
    EXPECT_LT(std::abs(world.X - 960.0f), 180.0f);
    EXPECT_LT(std::abs(world.Y - 520.0f), 120.0f);
}

INSTANTIATE_TEST_SUITE_P(OpponentHand, PlayedCardLanding,
                         ::testing::Values(PlayCase{"East", PlayerPosition::East, 1.0, -90.0f},
                                           PlayCase{"North", PlayerPosition::North, 0.75, 0.0f},
                                           PlayCase{"West", PlayerPosition::West, 1.0, 90.0f}),
                         TestSupport::NamedBy([](const PlayCase& c) { return c.name; }));

TEST_F(OpponentHandTest, TheLatestCardPlayedLiesOnTop)
{
    Start();
    FirstDealDone(PlayerPosition::West);
    Played(PlayerPosition::West, Card{0, 1});
    Played(PlayerPosition::North, Card{0, 2});
    Played(PlayerPosition::East, Card{0, 3});
    auto cards = TableCards();
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_LT(cards[0]->GetRect()->SiblingIndex(), cards[1]->GetRect()->SiblingIndex());
    EXPECT_LT(cards[1]->GetRect()->SiblingIndex(), cards[2]->GetRect()->SiblingIndex());
    EXPECT_EQ(Hand(1).ClosedCardCount(), 4);
}

TEST_F(OpponentHandTest, AnotherSeatsCardLeavesThisHandAlone)
{
    Start();
    FirstDealDone(PlayerPosition::East);
    Played(PlayerPosition::South, Card{0, 1});
    Played(PlayerPosition::North, Card{0, 2});
    EXPECT_EQ(Hand(1).ClosedCardCount(), 5);
    EXPECT_EQ(Hand(3).ClosedCardCount(), 5);
    EXPECT_EQ(TableCards().size(), 1u) << "the user's card is the user's hand's to lay";
}

TEST_F(OpponentHandTest, DeclaredCardsFanOutInTheSecondTrickAndGo)
{
    // Given a table in its first trick, Hearts trump
    Start();
    player.SetTrump(2);

    // When East declares a sequence of three to the Jack of Hearts in the first trick, nothing shows
    Declared(1, AnnounceType::SequenceOf3, Card{2, 4}, PlayerPosition::East);
    EXPECT_TRUE(Fanned().empty());

    // When it does in the second trick
    Declared(2, AnnounceType::SequenceOf3, Card{2, 4}, PlayerPosition::East);

    // Then the Nine, Ten and Jack of Hearts come face up, once with one sound
    auto fan = Fanned();
    ASSERT_EQ(fan.size(), 3u);
    EXPECT_EQ(CountOf("cardPlace"), 1u);
    const std::vector<std::string> names{"9♥", "10♥", "J♥"};
    for (std::size_t index = 0; index < fan.size(); ++index)
    {
        const auto* button = dynamic_cast<const Platform::UI::Button*>(fan[index]->FindDescendant("button"));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->AccessibleText().value_or(""), names[index]);
    }

    // And they come beside East and fan out 22, 7 and -8 degrees from East's angle
    scene.Step(1.05);
    const float base = 90.0f;
    const std::vector<float> fanAngles{22.0f, 7.0f, -8.0f};
    for (std::size_t index = 0; index < fan.size(); ++index)
    {
        EXPECT_NEAR(fan[index]->Rotation(), base - fanAngles[index], 0.01f) << index;
        EXPECT_NEAR(fan[index]->WorldPosition().X, Hand(1).AnnouncementPosition().X, 1.0f);
        EXPECT_GT(fan[index]->WorldPosition().X, 1500.0f) << "beside East";
    }

    // And fold back and fly off by 3.7 seconds
    scene.Step(1.6);
    EXPECT_NEAR(fan[0]->Rotation(), base, 0.01f);
    scene.Step(1.2);
    EXPECT_TRUE(Fanned().empty());
}

TEST_F(OpponentHandTest, FourNinesOfNorthShowTheFourNinesWithTheTrumpTinted)
{
    Start();
    player.SetTrump(1);
    Declared(2, AnnounceType::FourNines, Card{3, 2}, PlayerPosition::North);
    auto fan = Fanned();
    ASSERT_EQ(fan.size(), 4u);
    for (std::size_t suit = 0; suit < fan.size(); ++suit)
    {
        const auto* image = dynamic_cast<const Platform::UI::Picture*>(fan[suit]->FindDescendant("image"));
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->GetColor() == CardItem::TrumpColor, suit == 1) << suit;
    }
    scene.Step(1.05);
    EXPECT_GT(fan[0]->WorldPosition().Y, 0.0f);
    EXPECT_LT(fan[0]->WorldPosition().Y, 300.0f) << "beside North";
}

TEST_F(OpponentHandTest, TheWidgetDumpListsClosedBacksWithoutTextAndPlayedFacesByName)
{
    // Given the closed hands dealt and East's Ace of Spades on the table
    Start();
    Deal(5, PlayerPosition::North);
    OpenCard(Card{2, 6});
    scene.Step(1.5);
    auto records = Platform::UI::WidgetDump::Collect(scene.stage, scene.window.Transform());
    std::size_t flying = 0;
    for (const auto& record : records)
    {
        if (record.Path.find("DeckView/_cardsList/") != std::string::npos)
        {
            ++flying;
            EXPECT_EQ(record.Text, "") << "a dealt card shows its back";
        }
    }
    EXPECT_GT(flying, 0u);
    scene.Step(4.5);
    Played(PlayerPosition::East, Card{3, 7});
    scene.Step(1.05);

    // When a tool lists what is on screen
    records = Platform::UI::WidgetDump::Collect(scene.stage, scene.window.Transform());

    // Then every closed card is listed without text, and the played card by its name
    int backs = 0;
    bool playedListed = false;
    for (const auto& record : records)
    {
        if (record.Path.rfind("TableView/OpponentHandView/_handPanel/_hand[", 0) == 0)
        {
            ++backs;
            EXPECT_EQ(record.Text, "") << record.Path;
        }
        if (record.Path == "TableView/DeckView/_tableCards/_eastCard/button")
        {
            playedListed = true;
            EXPECT_EQ(record.Text, "A♠");
            EXPECT_FALSE(record.Interactable);
        }
    }
    EXPECT_TRUE(playedListed);
    EXPECT_GE(backs, 3 * 4) << "each seat's closed cards show at least in part";
    for (int seat = 1; seat <= 3; ++seat)
    {
        for (const auto& card : Hand(seat).Hand())
        {
            EXPECT_FALSE(card->IsFaceShown());
        }
    }
}

TEST_F(OpponentHandTest, AResumedRoundsClosedHandsLackTheCardsPlayedBeforeTheGameWasStored)
{
    // Given a stored round in which East played two cards and North one, announced at start-up
    // before any table existed, with East's second card the latest the table can still hear
    auto reconnect = std::make_shared<Network::Data::ReconnectBody>();
    reconnect->active = true;
    reconnect->playedCards = {{PlayerPosition::East, Card{0, 7}},
                              {PlayerPosition::North, Card{0, 1}},
                              {PlayerPosition::West, Card{1, 1}},
                              {PlayerPosition::South, Card{0, 3}},
                              {PlayerPosition::East, Card{3, 7}}};
    network.OnMessage(WebsocketEvents::Reconnect, reconnect);
    Played(PlayerPosition::East, Card{3, 7});

    // When the table is made and the round's completed hands are dealt to it
    Start();
    Deal(8, PlayerPosition::East);
    scene.Step(8.0);

    // Then each closed hand holds eight less what its seat played, the replayed card counted once
    EXPECT_EQ(Hand(1).ClosedCardCount(), 6);
    EXPECT_EQ(Hand(2).ClosedCardCount(), 7);
    EXPECT_EQ(Hand(3).ClosedCardCount(), 7);

    // And a card played from then on leaves the hand as usual
    Played(PlayerPosition::North, Card{2, 2});
    scene.Step(1.5);
    EXPECT_EQ(Hand(2).ClosedCardCount(), 6);
}
