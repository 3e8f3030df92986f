#include "views/gameplay/GamePointsView.h"
#include "views/gameplay/LastHandView.h"
#include "views/gameplay/RoundPointsView.h"

#include "views/framework/SceneTestBed.h"

#include "network/data/GetCardsBody.h"
#include "network/data/ReconnectBody.h"
#include "network/data/RoundResultBody.h"
#include "network/data/TrickEndBody.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "services/OBStatic.h"
#include "services/RoomService.h"
#include "views/framework/ControllerServices.h"
#include "views/gameplay/CardItem.h"
#include "views/gameplay/GameplayPopupsManager.h"
#include "views/gameplay/TableServices.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using Network::Data::WebsocketEvents;
using Views::Gameplay::CardItem;
using Views::Gameplay::GamePointsView;
using Views::Gameplay::GamePointsViewController;
using Views::Gameplay::LastHandView;
using Views::Gameplay::LastHandViewController;
using Views::Gameplay::RoundPointsView;
using Views::Gameplay::RoundPointsViewController;
using Views::Gameplay::Data::Card;

constexpr int Clubs = 0;
constexpr int Diamonds = 1;
constexpr int Hearts = 2;
constexpr int Spades = 3;

// One table's services over the scene's bed: its room state and popup manager, the bed's network
// service that the test fills as the server would.
class ScorePanelsTest : public ::testing::Test
{
protected:
    ScorePanelsTest()
        : room(bed.preferences, 7), tablePopups(bed.scene.templates, bed.scene.stage.Root(), bed.eventSystem),
          app{bed.network,
              bed.scene.dispatcher,
              bed.player,
              bed.sound,
              *bed.scene.localization,
              *bed.screens,
              *bed.popups,
              *bed.panels,
              bed.scene.loop.GetTimers(),
              {}},
          table{app, room, tablePopups}
    {
        Services::OBStatic::ResetToInitialState();
    }
    ~ScorePanelsTest() override { Services::OBStatic::ResetToInitialState(); }

    // Each panel as the table makes it: the round points listen from their creation, the others
    // from their initialisation.
    RoundPointsView& MakeRoundPoints()
    {
        return *bed.screensLayer->Add<RoundPointsView>(bed.scene.context,
                                                       std::make_unique<RoundPointsViewController>(table));
    }
    GamePointsView& MakeGamePoints()
    {
        auto* view = bed.screensLayer->Add<GamePointsView>(bed.scene.context,
                                                           std::make_unique<GamePointsViewController>(table));
        view->Initialize(nullptr);
        return *view;
    }
    LastHandView& MakeLastHand()
    {
        auto* view = bed.screensLayer->Add<LastHandView>(bed.scene.context,
                                                         std::make_unique<LastHandViewController>(table));
        view->Initialize(nullptr);
        return *view;
    }

    void Deal(std::size_t cardCount)
    {
        auto body = std::make_shared<Network::Data::GetCardsBody>();
        for (std::size_t index = 0; index < cardCount; ++index)
        {
            body->cards.emplace_back(static_cast<int>(index % 4), static_cast<int>(index % 8));
        }
        bed.network.OnMessage(WebsocketEvents::GetCards, body);
    }
    // A trick's end as the server sends it: four bodies of equal contents.
    void EndTrick(int trickNumber, int southNorth, int eastWest)
    {
        for (int seat = 0; seat < 4; ++seat)
        {
            auto body = std::make_shared<Network::Data::TrickEndBody>();
            body->trickNumber = trickNumber;
            body->southNorthPoints = southNorth;
            body->eastWestPoints = eastWest;
            bed.network.OnMessage(WebsocketEvents::TrickEnd, body);
        }
    }
    // A round scored: the table controller stores the result first, then the four bodies come.
    void EndRound(int southNorth, int eastWest)
    {
        auto body = std::make_shared<Network::Data::RoundResultBody>();
        body->southNorthPoints = southNorth;
        body->eastWestPoints = eastWest;
        room.SetRoundResults(body);
        for (int seat = 0; seat < 4; ++seat)
        {
            bed.network.OnMessage(WebsocketEvents::RoundEnd,
                                  std::make_shared<Network::Data::RoundResultBody>(*body));
        }
    }

    static std::string TextOf(const Platform::UI::Node& view, const std::string& field)
    {
        return view.Find<Platform::UI::Label>(field)->Text();
    }

    ViewTest::SceneTestBed bed;
    Services::RoomService room;
    Views::Gameplay::GameplayPopupsManager tablePopups;
    Views::ControllerServices app;
    Views::Gameplay::TableServices table;
};

TEST_F(ScorePanelsTest, FourEndsOfOneTrickAddItsPointsOnce)
{
    // Given the round points of a round being played
    RoundPointsView& view = MakeRoundPoints();
    Deal(8);
    bed.scene.Step(0.1);

    // When trick 3 ends (four equal bodies), then trick 4
    EndTrick(3, 24, 0);
    bed.scene.Step(0.1);
    EXPECT_EQ(view.UsPoints(), 24);
    EXPECT_EQ(view.ThemPoints(), 0);
    EndTrick(4, 0, 31);
    bed.scene.Step(0.1);

    // Then each trick counted once
    EXPECT_EQ(view.UsPoints(), 24);
    EXPECT_EQ(view.ThemPoints(), 31);
    EXPECT_EQ(TextOf(view, "_usPointsText"), "24");
    EXPECT_EQ(TextOf(view, "_themPointsText"), "31");
}

TEST_F(ScorePanelsTest, RoundPointsStartFromZeroAtEachContractAndComeAndGoWithTheRound)
{
    // Given a round played to its end
    RoundPointsView& view = MakeRoundPoints();
    bed.scene.Step(0.6);
    const float outside = view.Size().X;
    EXPECT_FLOAT_EQ(view.AnchoredPosition().X, outside) << "the panel waits off the table";
    EXPECT_FALSE(view.IsVisible()) << "hidden, so that the screen's menu never shows it";
    Deal(8);
    bed.scene.Step(5.0);
    EXPECT_FLOAT_EQ(view.AnchoredPosition().X, outside) << "the last cards are still being dealt";
    bed.scene.Step(0.8);
    EXPECT_FLOAT_EQ(view.AnchoredPosition().X, 0.0f);
    EXPECT_TRUE(view.IsVisible());
    EndTrick(1, 30, 0);
    EndTrick(2, 0, 12);
    EndRound(90, 72);
    bed.scene.Step(2.9);
    EXPECT_FLOAT_EQ(view.AnchoredPosition().X, 0.0f);
    bed.scene.Step(0.7);
    EXPECT_FLOAT_EQ(view.AnchoredPosition().X, outside) << "gone 3 s after the round's end";

    // When the next round's first five cards come, then its contract is made
    Deal(5);
    bed.scene.Step(0.1);
    EXPECT_EQ(view.UsPoints(), 30) << "a five-card deal is no contract yet";
    Deal(8);
    bed.scene.Step(0.1);

    // Then the totals begin again at 0; the new round's tricks add from there
    EXPECT_EQ(view.UsPoints(), 0);
    EXPECT_EQ(TextOf(view, "_usPointsText"), "0");
    EXPECT_EQ(TextOf(view, "_themPointsText"), "0");
    EndTrick(1, 0, 20);
    bed.scene.Step(0.1);
    EXPECT_EQ(view.ThemPoints(), 20)
        << "trick 1 of the new round counts although it has a number seen before";
}

TEST_F(ScorePanelsTest, LastTrickShowsTheTakenCardsWithTheTrumpsTinted)
{
    // Given the hearts contract's round under way, the panel showing backs
    bed.player.SetTrump(Hearts);
    LastHandView& view = MakeLastHand();
    Deal(8);
    bed.scene.Step(0.1);
    for (const auto& card : view.CardItems())
    {
        EXPECT_FALSE(card->IsFaceShown());
    }

    // When a trick is taken: the deck hands the table's four cards over on the first of the four
    // ends, and finds the table empty on the other three
    const std::vector<Card> trick{{Spades, 7}, {Hearts, 2}, {Spades, 3}, {Hearts, 7}};
    for (const Card& played : trick)
    {
        auto item = CardItem::Create(bed.scene.context, *bed.screensLayer, "played");
        item->SetCardData({nullptr, played});
        item->SetFrontImage(played);
        room.AddToTableCardsList(item);
    }
    for (int seat = 0; seat < 4; ++seat)
    {
        room.GetTableCards();
        bed.network.OnMessage(WebsocketEvents::TrickEnd, std::make_shared<Network::Data::TrickEndBody>());
        bed.scene.Frame();
    }
    bed.scene.Step(0.6);

    // Then the four small cards show that trick in playing order, the hearts tinted
    ASSERT_EQ(view.CardItems().size(), 4u);
    for (std::size_t index = 0; index < trick.size(); ++index)
    {
        const CardItem& card = *view.CardItems()[index];
        SCOPED_TRACE(index);
        EXPECT_TRUE(card.IsFaceShown());
        const auto* image =
            dynamic_cast<const Platform::UI::Picture*>(card.GetRect()->FindDescendant("image"));
        ASSERT_NE(image, nullptr);
        const bool tinted = image->GetColor() == CardItem::TrumpColor;
        EXPECT_EQ(tinted, trick[index].suit == Hearts);
        EXPECT_FLOAT_EQ(card.GetRect()->Scale().X, 0.5f) << "a small card, 90 x 130";
    }
    EXPECT_FLOAT_EQ(view.Find("_cardsWindow/_cardsPanel")->AnchoredPosition().Y, 0.0f)
        << "the cards have risen";
}

TEST_F(ScorePanelsTest, AResumedRoundShowsItsLastTakenTrickFaceUp)
{
    // Given a spades contract resumed after two tricks and one card of the third, its eight-card
    // deal and latest trick end replayed to the new table, which has none of those widgets
    const std::vector<Card> played{{Clubs, 7},  {Clubs, 3},  {Clubs, 0},  {Clubs, 1},   {Hearts, 2},
                                   {Spades, 4}, {Hearts, 7}, {Hearts, 0}, {Diamonds, 5}};
    auto reconnect = std::make_shared<Network::Data::ReconnectBody>();
    reconnect->active = true;
    reconnect->contract = Belot::Engine::Game::Bid(Belot::Engine::Players::PlayerPosition::East,
                                                   Belot::Engine::Game::BidType::Spades, nullptr, false);
    for (const Card& card : played)
    {
        reconnect->playedCards.push_back({Belot::Engine::Players::PlayerPosition::South, card});
    }
    bed.network.OnMessage(WebsocketEvents::Reconnect, reconnect);
    Deal(8);
    bed.network.OnMessage(WebsocketEvents::TrickEnd, std::make_shared<Network::Data::TrickEndBody>());

    // When the panel starts
    LastHandView& view = MakeLastHand();
    bed.scene.Step(0.6);

    // Then it shows the second trick's faces, the spade tinted as trump
    ASSERT_EQ(view.CardItems().size(), 4u);
    for (std::size_t index = 0; index < 4; ++index)
    {
        const CardItem& card = *view.CardItems()[index];
        SCOPED_TRACE(index);
        EXPECT_TRUE(card.IsFaceShown());
        const auto* image =
            dynamic_cast<const Platform::UI::Picture*>(card.GetRect()->FindDescendant("image"));
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->GetColor() == CardItem::TrumpColor, played[4 + index].suit == Spades);
    }
}

TEST_F(ScorePanelsTest, LastTrickComesAfterTheDealAndGoesAfterTheRound)
{
    LastHandView& view = MakeLastHand();
    const float resting = view.AnchoredPosition().Y;
    bed.scene.Step(0.6);
    EXPECT_FLOAT_EQ(view.AnchoredPosition().Y, -resting) << "above the canvas until the round starts";
    Deal(8);
    bed.scene.Step(5.8);
    EXPECT_FLOAT_EQ(view.AnchoredPosition().Y, resting);
    EndRound(90, 72);
    bed.scene.Step(3.6);
    EXPECT_FLOAT_EQ(view.AnchoredPosition().Y, -resting);
}

TEST_F(ScorePanelsTest, AResumedGameStartsFromItsSavedTotalsTwoSecondsAfterTheTableIsMade)
{
    // Given a game resumed with 120 to 80, announced before the table existed
    auto reconnect = std::make_shared<Network::Data::ReconnectBody>();
    reconnect->active = true;
    reconnect->southNorthPoints = 120;
    reconnect->eastWestPoints = 80;
    bed.network.OnMessage(WebsocketEvents::Reconnect, reconnect);

    // When the game points panel starts
    GamePointsView& view = MakeGamePoints();
    bed.scene.Step(1.9);
    EXPECT_EQ(TextOf(view, "_usPointsText"), "0");
    EXPECT_EQ(TextOf(view, "_themPointsText"), "0");

    // Then 2 s later the saved totals count up, and are shown once the count is over
    bed.scene.Step(0.6);
    const int midway = std::stoi(TextOf(view, "_usPointsText"));
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 120);
    bed.scene.Step(1.0);
    EXPECT_EQ(TextOf(view, "_usPointsText"), "120");
    EXPECT_EQ(TextOf(view, "_themPointsText"), "80");
    EXPECT_EQ(view.UsPoints(), 120);
}

TEST_F(ScorePanelsTest, GamePointsCountUpToEachRoundResultOnce)
{
    // Given a new game's panel, 0 to 0
    bed.network.OnMessage(WebsocketEvents::Reconnect, std::make_shared<Network::Data::ReconnectBody>());
    GamePointsView& view = MakeGamePoints();
    Deal(8);
    bed.scene.Step(3.5);

    // When a round is scored 90 to 72 (four bodies)
    EndRound(90, 72);
    bed.scene.Step(1.9);
    EXPECT_EQ(TextOf(view, "_usPointsText"), "0") << "the count waits 2 s";
    bed.scene.Step(1.2);

    // Then the totals have counted up to the round's points, once
    EXPECT_EQ(TextOf(view, "_usPointsText"), "90");
    EXPECT_EQ(TextOf(view, "_themPointsText"), "72");

    // And the next round adds to them
    Deal(5);
    Deal(8);
    bed.scene.Step(0.1);
    EndRound(16, 146);
    bed.scene.Step(3.2);
    EXPECT_EQ(TextOf(view, "_usPointsText"), "106");
    EXPECT_EQ(TextOf(view, "_themPointsText"), "218");
    EXPECT_EQ(view.ThemPoints(), 218);
}

TEST_F(ScorePanelsTest, GamePointsShowTheTargetOfTheGame)
{
    Services::OBStatic::SetMaxScore(1);
    GamePointsView& view = MakeGamePoints();
    const float resting = view.AnchoredPosition().Y;
    bed.scene.Step(1.1);
    EXPECT_FLOAT_EQ(view.AnchoredPosition().Y, -resting) << "the panel steps aside as the table starts";
    bed.scene.Step(3.0);
    EXPECT_FLOAT_EQ(view.AnchoredPosition().Y, resting) << "and is back 3 s later";
    EXPECT_EQ(TextOf(view, "_maxUsPointsText"), "/ 501");
    EXPECT_EQ(TextOf(view, "_maxThemPointsText"), "/ 501");
    EXPECT_EQ(view.Find<Platform::UI::Label>("_maxUsPointsText")->GetColor(), Platform::Color::Hex(0xA9BDB2));
}

} // namespace
