// The gameplay table's frames on SDL's software renderer at 1920 x 1080, in the real game driven
// as a player would drive it: during the deal (the frame with the most cards in flight), during
// a trick (the user's card and the others' flying to the middle) and at rest (the user's turn,
// nothing moving), each frame drawn in full; and the recording that decides whether a frame is
// drawn at all, during the deal and at rest. The animation is held still while a frame is
// measured, so every measured frame draws the same busy scene. Beside the time, each reports
// the heap allocations of the main thread per frame; the idle frame at rest, which draws
// nothing, must make none.
#include "AllocationCounter.h"
#include "HeadlessGame.h"

#include "app/ArtLoader.h"
#include "app/SceneContextInstaller.h"
#include "network/INetworkService.h"
#include "network/data/PlayCardSendBody.h"
#include "network/data/TalkSendBody.h"
#include "network/data/ValidBidsBody.h"
#include "network/data/ValidCardsBody.h"
#include "network/data/WebsocketEvents.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Stage.h"
#include "views/framework/ScreenManager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace
{
using Bench::HeadlessGame;
using Network::Data::WebsocketEvents;
using Platform::Vec2;
using Platform::UI::Node;

constexpr int MeasuredFrames = 400;
constexpr int ScreenFadeFrames = 30;
constexpr double RestSeconds = 6.0;
// The deal of the first five cards, the bidding popup coming up at its end.
constexpr int DealFrames = 5 * 60;

Node* Below(const Node& from, const std::string& path)
{
    const std::size_t slash = path.find('/');
    Node* first = from.FindDescendant(path.substr(0, slash));
    return first && slash != std::string::npos ? first->Find(path.substr(slash + 1)) : first;
}

void Collect(const Node& node, const std::function<bool(const Node&)>& wanted,
             std::vector<const Node*>& found)
{
    if (node.IsDestroyed() || !node.IsVisible())
    {
        return;
    }
    if (wanted(node))
    {
        found.push_back(&node);
    }
    for (const auto& child : node.Children())
    {
        Collect(*child, wanted, found);
    }
}

// The real game at a table of the lobby, answering as a player: it takes at its first bid and
// taps the first playable card of its hand.
class TableDriver
{
public:
    TableDriver() : _game(Bench::BenchFolder("belote-table-bench")) {}

    App::SceneContextInstaller& Scene() const { return _game.app->Scene(); }
    HeadlessGame& Game() { return _game; }

    // From the loading screen to the first deal's GetCards, handled by the table.
    void SitAtTable()
    {
        _game.app->Art().FinishNow();
        Step(6.5);
        Views::BaseScreen* lobby = Scene().Screens().Screen(Views::ScreenManager::ScreenState::Lobby);
        Node* button = lobby ? Below(*lobby, "_lobbyItems[0]/_button") : nullptr;
        if (!button)
        {
            throw std::runtime_error("no table to sit at in the lobby");
        }
        Tap(button->WorldBounds().Center());
        if (!StepUntil([this] { return Has(WebsocketEvents::GetCards); }, 10.0))
        {
            throw std::runtime_error("the table was never dealt");
        }
    }

    // Frames with the game thread given time to answer; false when the condition never held.
    bool StepUntil(const std::function<bool()>& condition, double virtualSeconds)
    {
        const double end = _game.clock.Now() + virtualSeconds;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!condition())
        {
            if (_game.clock.Now() >= end || std::chrono::steady_clock::now() > deadline)
            {
                return false;
            }
            Answer();
            _game.Frame();
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return true;
    }
    void Step(double seconds)
    {
        StepUntil([] { return false; }, seconds);
    }

    // The user no longer bids nor plays: the game waits for them.
    void StopAnswering() { _answering = false; }

    // Plays until the user has tapped a card, then lets the trick run on for a while.
    void PlayIntoATrick(double secondsAfterTheTap)
    {
        if (!StepUntil([this] { return _tapped > 0; }, 60.0))
        {
            throw std::runtime_error("the user was never asked for a card");
        }
        StopAnswering();
        Step(secondsAfterTheTap);
    }

    // Waits until the user may tap a card and nothing moves any more.
    void WaitForTheUsersTurnAtRest()
    {
        StopAnswering();
        if (!StepUntil([this] { return PlayableCards().size() > 0 && !Moving(); }, 30.0))
        {
            throw std::runtime_error("the table never came to rest on the user's turn");
        }
        // The score panels come in 5.2 s after the deal, which the first trick may not have waited for.
        Step(RestSeconds);
        if (Moving())
        {
            throw std::runtime_error("the table still moves on the user's turn");
        }
    }

    // The game thread's last messages taken in, then the animation held still.
    void Settle()
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        _game.Frame(1e-6);
    }

    bool Moving() const { return _game.app->Loop().GetTweens().HasActive(); }
    std::size_t MovingCount() const { return _game.app->Loop().GetTweens().ActiveCount(); }

    std::vector<const Node*> PlayableCards() const
    {
        std::vector<const Node*> found;
        const Node* hand = Scene().ScreensLayer().FindDescendant("PlayerHandView");
        if (hand)
        {
            Collect(
                *hand,
                [](const Node& node)
                {
                    const auto* button = dynamic_cast<const Platform::UI::Button*>(&node);
                    return button && button->IsInteractable() && button->IsInteractableInTree();
                },
                found);
        }
        return found;
    }

private:
    bool Has(WebsocketEvents kind) const
    {
        return Scene().NetworkService().GetStream(kind).Value() != nullptr;
    }

    void Tap(Vec2 point)
    {
        _game.app->Stage().PointerDown(point);
        _game.app->Stage().PointerUp(point);
    }

    void Answer()
    {
        if (!_answering)
        {
            return;
        }
        const auto& bids = Scene().NetworkService().GetStream(WebsocketEvents::ValidBids).Value();
        if (bids && bids != _answeredBids)
        {
            _answeredBids = bids;
            const auto& body = static_cast<const Network::Data::ValidBidsBody&>(*bids);
            if (body.availableBids.size() > 1)
            {
                Scene().NetworkService().Send(std::make_shared<Network::Data::TalkSendBody>(
                    static_cast<Belot::Engine::Game::BidType>(body.availableBids[1])));
            }
        }
        if (TapAPlayableCard())
        {
            _answeredCards = Scene().NetworkService().GetStream(WebsocketEvents::ValidCards).Value();
            return;
        }
        // A turn whose cards the hand never offers (they were still being dealt when the turn
        // came) is played through the network, as the hand would have sent it.
        const auto& valid = Scene().NetworkService().GetStream(WebsocketEvents::ValidCards).Value();
        if (valid && valid != _answeredCards)
        {
            if (valid != _waitingCards)
            {
                _waitingCards = valid;
                _waitingSince = _game.clock.Now();
            }
            const auto& cards = static_cast<const Network::Data::ValidCardsBody&>(*valid).cards;
            if (!cards.empty() && _game.clock.Now() - _waitingSince > StuckTurnSeconds)
            {
                _answeredCards = valid;
                ++_tapped;
                Scene().NetworkService().Send(
                    std::make_shared<Network::Data::PlayCardSendBody>(cards.front()));
            }
        }
    }

    // A card of the hand is tapped where a tap reaches it (its neighbour covers part of it).
    bool TapAPlayableCard()
    {
        for (const Node* card : PlayableCards())
        {
            const Platform::Rect bounds = card->WorldBounds();
            for (float fy : {0.25f, 0.5f})
            {
                for (float fx : {0.15f, 0.3f, 0.5f})
                {
                    const Vec2 point{bounds.X + bounds.W * fx, bounds.Y + bounds.H * fy};
                    if (_game.app->Stage().HitTest(point) == card)
                    {
                        Tap(point);
                        ++_tapped;
                        return true;
                    }
                }
            }
        }
        return false;
    }

    static constexpr double StuckTurnSeconds = 3.0;

    HeadlessGame _game;
    std::shared_ptr<const Network::Data::BaseSocketReceiveBody> _answeredBids;
    std::shared_ptr<const Network::Data::BaseSocketReceiveBody> _answeredCards;
    std::shared_ptr<const Network::Data::BaseSocketReceiveBody> _waitingCards;
    double _waitingSince = 0.0;
    bool _answering = true;
    int _tapped = 0;
};

// The main thread's own CPU time: on a loaded machine it counts what the frame costs, not the
// time other processes took the core away.
double ThreadCpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

// Frames of the held scene, each drawn in full; reports the median frame and the allocations.
void MeasureFrames(benchmark::State& state, TableDriver& driver, bool redraw)
{
    HeadlessGame& game = driver.Game();
    std::vector<double> times;
    std::vector<double> cpuTimes;
    times.reserve(MeasuredFrames + 16);
    cpuTimes.reserve(MeasuredFrames + 16);
    std::size_t allocations = 0;
    const std::uint64_t drawnBefore = game.app->Loop().FramesDrawn();
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ThreadCpuMilliseconds();
        {
            Bench::AllocationCounter counter;
            if (redraw)
            {
                game.app->Loop().RequestRedraw();
                game.Frame(1e-6);
            }
            else
            {
                game.Frame();
            }
            allocations += counter.Count();
        }
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        cpuTimes.push_back(ThreadCpuMilliseconds() - cpuStart);
    }
    std::sort(cpuTimes.begin(), cpuTimes.end());
    state.counters["median_cpu_ms"] = cpuTimes.empty() ? 0.0 : cpuTimes[cpuTimes.size() / 2];
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times.empty() ? 0.0 : times[times.size() / 2];
    state.counters["p95_ms"] = times.empty() ? 0.0 : times[times.size() * 95 / 100];
    state.counters["allocs_per_frame"] =
        times.empty() ? 0.0 : static_cast<double>(allocations) / static_cast<double>(times.size());
    state.counters["tweens"] = static_cast<double>(driver.MovingCount());
    state.counters["drawn_per_frame"] =
        times.empty() ? 0.0
                      : static_cast<double>(game.app->Loop().FramesDrawn() - drawnBefore) /
                            static_cast<double>(times.size());
}

// The recording that decides whether a frame is drawn, of the same held scene: the walk of the
// tree that notes what would be drawn without drawing it. Its cost beside a drawn frame's is
// what every frame that asks for a redraw pays on top.
void MeasureRecords(benchmark::State& state, TableDriver& driver)
{
    HeadlessGame& game = driver.Game();
    Platform::Window& window = game.app->AppWindow();
    game.app->Loop().RequestRedraw();
    game.Frame(1e-6); // every cache of the held scene made
    std::vector<double> times;
    times.reserve(MeasuredFrames + 16);
    bool known = true;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        const auto digest = game.app->Stage().Record(window.Renderer(), window.Transform());
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        known = known && digest.IsKnown();
        benchmark::DoNotOptimize(digest.Value());
    }
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times.empty() ? 0.0 : times[times.size() / 2];
    state.counters["p95_ms"] = times.empty() ? 0.0 : times[times.size() * 95 / 100];
    state.counters["known"] = known ? 1.0 : 0.0;
}

// The frame of the deal with the most cards in flight: one game finds when it comes, a second is
// held there.
int BusiestDealFrame()
{
    TableDriver scout;
    scout.StopAnswering();
    scout.SitAtTable();
    int busiest = 0;
    std::size_t most = 0;
    for (int frame = 0; frame < DealFrames; ++frame)
    {
        scout.Step(HeadlessGame::FrameSeconds);
        if (getenv("BELOTE_BENCH_TRACE"))
        {
            std::fprintf(stderr, "deal frame %d: %zu moving\n", frame, scout.MovingCount());
        }
        // The lobby's fade to the table is over after 0.4 s; what moves later is the deal.
        if (frame >= ScreenFadeFrames && scout.MovingCount() > most)
        {
            most = scout.MovingCount();
            busiest = frame;
        }
    }
    return busiest;
}

// The table held at that frame of the deal.
void HoldAtDealFrame(TableDriver& driver, int busiest)
{
    driver.StopAnswering();
    driver.SitAtTable();
    for (int frame = 0; frame <= busiest; ++frame)
    {
        driver.Step(HeadlessGame::FrameSeconds);
    }
    driver.Settle();
}

// The table held at the user's turn, nothing moving.
void HoldTheUsersTurnAtRest(TableDriver& driver)
{
    driver.SitAtTable();
    driver.PlayIntoATrick(0.0);
    driver.WaitForTheUsersTurnAtRest();
    driver.Settle();
}

void TableFrameDuringTheDeal(benchmark::State& state)
{
    const int busiest = BusiestDealFrame();
    TableDriver driver;
    HoldAtDealFrame(driver, busiest);
    MeasureFrames(state, driver, true);
}
BENCHMARK(TableFrameDuringTheDeal)->Unit(benchmark::kMillisecond)->Iterations(MeasuredFrames);

void TableRecordDuringTheDeal(benchmark::State& state)
{
    const int busiest = BusiestDealFrame();
    TableDriver driver;
    HoldAtDealFrame(driver, busiest);
    MeasureRecords(state, driver);
}
BENCHMARK(TableRecordDuringTheDeal)->Unit(benchmark::kMicrosecond)->Iterations(MeasuredFrames);

void TableFrameDuringATrick(benchmark::State& state)
{
    TableDriver driver;
    driver.SitAtTable();
    driver.PlayIntoATrick(0.3);
    driver.Settle();
    MeasureFrames(state, driver, true);
}
BENCHMARK(TableFrameDuringATrick)->Unit(benchmark::kMillisecond)->Iterations(MeasuredFrames);

void TableFrameAtRest(benchmark::State& state)
{
    TableDriver driver;
    HoldTheUsersTurnAtRest(driver);
    MeasureFrames(state, driver, true);
}
BENCHMARK(TableFrameAtRest)->Unit(benchmark::kMillisecond)->Iterations(MeasuredFrames);

void TableRecordAtRest(benchmark::State& state)
{
    TableDriver driver;
    HoldTheUsersTurnAtRest(driver);
    MeasureRecords(state, driver);
}
BENCHMARK(TableRecordAtRest)->Unit(benchmark::kMicrosecond)->Iterations(MeasuredFrames);

// The loop's frame at rest as the window runs it: nothing has changed, so nothing is drawn.
void TableIdleFrameAtRest(benchmark::State& state)
{
    TableDriver driver;
    HoldTheUsersTurnAtRest(driver);
    driver.Game().Frame();
    MeasureFrames(state, driver, false);
}
BENCHMARK(TableIdleFrameAtRest)->Unit(benchmark::kMicrosecond)->Iterations(MeasuredFrames);
} // namespace
