/*
 * Plays a real game into its second round, then checks the score panels and the last trick panel
 * in several window sizes and languages. RoundPlayer acts as the user: it watches the network
 * streams, answers bids and taps cards, stepping the harness until the wanted trick has been
 * taken. The test then waits for the panels, collects their nodes once and, for each language,
 * measures the texts and positions and saves a picture. Playing comes first because the panels are
 * checked with the content the game has given them.
 */
#include "GameplayAppSupport.h"

#include "app/ArtLoader.h"
#include "localization/LocalizationController.h"
#include "localization/LocalizationLanguage.h"
#include "network/data/PlayCardSendBody.h"
#include "network/data/TalkSendBody.h"
#include "network/data/TrickEndBody.h"
#include "network/data/ValidBidsBody.h"
#include "network/data/ValidCardsBody.h"
#include "platform/ui/Label.h"
#include "views/gameplay/CardItem.h"
#include "views/gameplay/GamePointsView.h"
#include "views/gameplay/LastHandView.h"
#include "views/gameplay/RoundPointsView.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>
#include <string>
#include <vector>

using namespace GameplayApp;

namespace
{
struct WindowCase
{
    const char* name;
    int width;
    int height;
};

// GoogleTest finds this overload by the argument's type and prints the case by its name instead of
// its raw bytes.
void PrintTo(const WindowCase& c, std::ostream* out)
{
    *out << c.name;
}

// A player at the table who takes at the first bid offered and taps the first card that a tap
// reaches, until the round has seen that many tricks.
class RoundPlayer
{
public:
    // Keeps a reference, so the harness must outlive the player.
    explicit RoundPlayer(AppTest::AppHarness& harness) : _harness(harness) {}

    // Plays the first round to its end, then the second one to that trick.
    bool PlayIntoTheSecondRound(int trickNumber)
    {
        const Network::INetworkService& network = _harness.Scene().NetworkService();
        // The TrickEnd stream still holds the first round's last trick when the round ends, and
        // its number may already satisfy the request. Remembering that body lets the loop wait for
        // a different one.
        std::shared_ptr<const Network::Data::BaseSocketReceiveBody> trickBeforeTheRoundEnd;
        bool roundEnded = false;
        // Two limits end a stuck game: 120 s of real time and 240 s on the harness clock.
        // Whichever comes first makes the method return false.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        const double end = _harness.clock.Now() + 240.0;
        while (_harness.clock.Now() < end && std::chrono::steady_clock::now() < deadline)
        {
            Answer();
            const auto& trick = network.GetStream(WebsocketEvents::TrickEnd).Value();
            if (!roundEnded && network.GetStream(WebsocketEvents::RoundEnd).Value())
            {
                roundEnded = true;
                trickBeforeTheRoundEnd = trick;
            }
            // With trickNumber 3, a second-round body numbered 3 ends the loop, and so does 4 if
            // the third was replaced before this loop looked.
            if (roundEnded && trick && trick != trickBeforeTheRoundEnd &&
                static_cast<const Network::Data::TrickEndBody&>(*trick).trickNumber >= trickNumber)
            {
                return true;
            }
            _harness.Step(AppTest::AppHarness::FrameSeconds);
            // A short real sleep per frame gives other threads time to work; otherwise simulated
            // seconds would pass as fast as frames can be computed.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return false;
    }

private:
    // Runs once per frame: first a bid, then a tap on a card, and the network as a last resort.
    // The streams keep their last value, so remembered bodies prevent the same turn from being
    // answered again.
    void Answer()
    {
        App::SceneContextInstaller& scene = _harness.Scene();
        const auto& bids = scene.NetworkService().GetStream(WebsocketEvents::ValidBids).Value();
        if (bids && bids != _answeredBids)
        {
            _answeredBids = bids;
            const auto& body = static_cast<const Network::Data::ValidBidsBody&>(*bids);
            // Takes the entry at index 1. A list with a single entry is marked as answered and
            // nothing is sent.
            if (body.availableBids.size() > 1)
            {
                scene.NetworkService().Send(std::make_shared<Network::Data::TalkSendBody>(
                    static_cast<Belot::Engine::Game::BidType>(body.availableBids[1])));
            }
        }
        const Platform::UI::Node* hand = scene.ScreensLayer().FindDescendant("PlayerHandView");
        if (hand && TapAPlayableCard(*hand))
        {
            // Marks the turn as played by the tap, so that the fallback below does not send a
            // second card for it.
            _answeredCards = scene.NetworkService().GetStream(WebsocketEvents::ValidCards).Value();
            return;
        }
        // A turn whose cards the hand never offers (they were still being dealt when the turn
        // came) is played through the network, as the hand would have sent it.
        const auto& valid = scene.NetworkService().GetStream(WebsocketEvents::ValidCards).Value();
        if (valid && valid != _answeredCards)
        {
            // The wait starts when a body is first seen. If that is at 20.0 s, the first listed
            // card is sent on the first frame later than 23.0 s, unless a tap has been made by
            // then.
            if (valid != _waitingCards)
            {
                _waitingCards = valid;
                _waitingSince = _harness.clock.Now();
            }
            const auto& cards = static_cast<const Network::Data::ValidCardsBody&>(*valid).cards;
            if (!cards.empty() && _harness.clock.Now() - _waitingSince > StuckTurnSeconds)
            {
                _answeredCards = valid;
                scene.NetworkService().Send(std::make_shared<Network::Data::PlayCardSendBody>(cards.front()));
            }
        }
    }

    // Searches depth first and stops at the first tap, so one call plays at most one card. A
    // hidden or destroyed node rules out its whole subtree.
    bool TapAPlayableCard(const Platform::UI::Node& node)
    {
        if (node.IsDestroyed() || !node.IsVisible())
        {
            return false;
        }
        const auto* button = dynamic_cast<const Platform::UI::Button*>(&node);
        if (button && button->IsInteractable() && button->IsInteractableInTree())
        {
            const Platform::Rect bounds = node.WorldBounds();
            // Another widget may cover part of a card, so three points are tried, left to centre.
            // For a card at X 100 and 200 wide they are 130, 160 and 200, at 30% of its height. A
            // point counts if the hit test returns this node.
            for (float fx : {0.15f, 0.3f, 0.5f})
            {
                const Platform::Vec2 point{bounds.X + bounds.W * fx, bounds.Y + bounds.H * 0.3f};
                if (_harness.App().Stage().HitTest(point) == &node)
                {
                    _harness.App().Stage().PointerDown(point);
                    _harness.App().Stage().PointerUp(point);
                    return true;
                }
            }
        }
        for (const auto& child : node.Children())
        {
            if (TapAPlayableCard(*child))
            {
                return true;
            }
        }
        return false;
    }

    static constexpr double StuckTurnSeconds = 3.0;

    AppTest::AppHarness& _harness;
    // Bodies are compared by pointer. Holding them as shared pointers keeps an old one alive, so a
    // new body cannot reuse its address and look answered.
    std::shared_ptr<const Network::Data::BaseSocketReceiveBody> _answeredBids;
    std::shared_ptr<const Network::Data::BaseSocketReceiveBody> _answeredCards;
    std::shared_ptr<const Network::Data::BaseSocketReceiveBody> _waitingCards;
    double _waitingSince = 0.0;
};

// Every text of the panel shows in full without shrinking below three quarters of its size.
void ExpectTextsFit(const AppTest::AppHarness& harness, const Platform::UI::Node& view)
{
    Platform::Fonts& fonts = *harness.App().Stage().GetFonts();
    // A std::function, because the lambda has to call itself by name for the children.
    std::function<void(const Platform::UI::Node&)> visit = [&](const Platform::UI::Node& node)
    {
        if (const auto* label = dynamic_cast<const Platform::UI::Label*>(&node);
            label && !label->Text().empty())
        {
            const Platform::Vec2 wanted = label->PreferredSize(fonts);
            // A text that wants 200 units passes in a label 150 wide and fails in a narrower one.
            // EXPECT lets the walk go on, so one run reports each text that is too long.
            EXPECT_LE(wanted.X * 0.75f, label->Size().X) << node.Name() << " \"" << label->Text() << "\"";
        }
        for (const auto& child : node.Children())
        {
            visit(*child);
        }
    };
    visit(view);
}

// The panel lies whole inside the canvas, clear of the safe margin.
void ExpectOnTheCanvas(const Platform::UI::Node& view)
{
    // The limits are in canvas units, 1920 by 1080, whatever the window size. With the margin of
    // 40 and half a unit for rounding, the panel must lie between 39.5 and 1880.5 across and
    // between 39.5 and 1040.5 down.
    const Platform::Rect bounds = At(view, "_panel").WorldBounds();
    EXPECT_GE(bounds.X, 40.0f - 0.5f) << view.Name();
    EXPECT_GE(bounds.Y, 40.0f - 0.5f) << view.Name();
    EXPECT_LE(bounds.X + bounds.W, 1920.0f - 40.0f + 0.5f) << view.Name();
    EXPECT_LE(bounds.Y + bounds.H, 1080.0f - 40.0f + 0.5f) << view.Name();
}

class ScorePanelsLook : public ::testing::TestWithParam<WindowCase>
{
};

TEST_P(ScorePanelsLook, TheScoresAndTheLastTrickMidRoundInEveryLanguage)
{
    // Given the second round under way at the 501 table, three of its tricks taken
    App::AppOptions options = AppTest::HeadlessOptions();
    options.Windowed = App::AppOptions::WindowSize{GetParam().width, GetParam().height};
    AppTest::AppHarness harness(options);
    harness.App().Art().FinishNow();
    harness.Step(6.4);
    App::SceneContextInstaller& scene = harness.Scene();
    Tap(harness, At(*LobbyScreenOf(scene), "_lobbyItems[1]/_button"));
    RoundPlayer player(harness);
    if (!player.PlayIntoTheSecondRound(3))
    {
        // Saves the table as it stood when play stopped, before FAIL leaves the test. In the
        // message, 99 means that no valid cards body had arrived.
        harness.Screenshot(std::string("score-panels-") + GetParam().name + "-stuck.png");
        const auto& valid = scene.NetworkService().GetStream(WebsocketEvents::ValidCards).Value();
        FAIL() << "the second round's third trick was not played; valid cards "
               << (valid ? static_cast<const Network::Data::ValidCardsBody&>(*valid).cards.size() : 99);
    }
    // The panels come in 5.2 s after the deal; the computer players may have been quicker.
    harness.Step(Views::Gameplay::RoundPointsView::ShowDelay + 0.6);

    // Then the three panels are in place and readable in each language
    const Platform::UI::Node& layer = scene.ScreensLayer();
    // The order matters, as the checks below use index 0 for the game points and index 2 for the
    // last hand.
    std::vector<const Platform::UI::Node*> panels;
    for (const char* name :
         {Views::Gameplay::GamePointsView::ViewName, Views::Gameplay::RoundPointsView::ViewName,
          Views::Gameplay::LastHandView::ViewName})
    {
        const Platform::UI::Node* view = layer.FindDescendant(name);
        ASSERT_NE(view, nullptr) << name;
        panels.push_back(view);
    }
    EXPECT_EQ(dynamic_cast<const Platform::UI::Label&>(At(*panels[0], "_maxUsPointsText")).Text(), "/ 501");
    for (const auto& card : dynamic_cast<const Views::Gameplay::LastHandView&>(*panels[2]).CardItems())
    {
        EXPECT_TRUE(card->IsFaceShown()) << "the last trick shows its four cards";
    }
    for (Localization::LocalizationLanguage language : Localization::AllLocalizationLanguages)
    {
        const std::string languageName(Localization::LocalizationLanguageName(language));
        // Adds the language to any failure reported from the helpers, which know only the node.
        SCOPED_TRACE(languageName);
        scene.Localization().SetLocalizationLanguage(language);
        // Gives the panels a moment to take the new texts before they are measured. The same nodes
        // are reused, so the panels must survive a language change.
        harness.Step(0.2);
        for (const Platform::UI::Node* panel : panels)
        {
            ExpectTextsFit(harness, *panel);
            ExpectOnTheCanvas(*panel);
        }
        harness.Screenshot(std::string("score-panels-") + GetParam().name + "-" + languageName + ".png");
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, ScorePanelsLook,
                         ::testing::Values(WindowCase{"1920x1080", 1920, 1080}, WindowCase{"4x3", 1440, 1080},
                                           WindowCase{"800x450", 800, 450}),
                         TestSupport::NamedBy([](const WindowCase& c)
                                              { return std::string("Window ") + c.name; }));

} // namespace
