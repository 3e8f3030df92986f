/*
 * Drives a FrameLoop frame by frame on clocks moved by hand, so that timing is exact and no test
 * waits for real time to pass. Input comes as SDL events pushed on the queue, or as raised
 * signals, and the next RunFrame turns it into clicks, text, lifecycle notices or a quit. The
 * tests then look at frames drawn, the delay until the next wake and what subscribers heard. The
 * last part runs a WidgetDumpWriter on a loop without a window and reads its JSON file back.
 */
#include "common/MainThreadDispatcher.h"
#include "platform/graphics/Fonts.h"
#include "platform/loop/FrameLoop.h"
#include "platform/loop/VirtualClock.h"
#include "platform/loop/WidgetDumpWriter.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/Lifecycle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UiTestSupport.h"
#include "platform/window/Window.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include <csignal>
#include <cstring>

using namespace Platform;
using namespace Platform::UI;

namespace
{
// Hidden and drawn in software, so no test needs a visible window or a graphics card; without
// VSync a frame does not wait for the display.
WindowOptions HeadlessWindow()
{
    WindowOptions options;
    options.Title = "Belote tests";
    options.Width = 1280;
    options.Height = 720;
    options.Mode = WindowMode::Hidden;
    options.Renderer = RendererChoice::Software;
    options.VSync = false;
    return options;
}

struct Looping : ::testing::Test
{
    VirtualClock clock;
    Fonts fonts{UiTest::FontDirectory()};
    Stage stage{&fonts};
    Lifecycle lifecycle;
    Common::MainThreadDispatcher dispatcher;
    Window window{HeadlessWindow()};
    // Declared last because it is built from the members above: they exist before it and are
    // destroyed after it.
    FrameLoop loop{FrameLoopParts{clock, stage, lifecycle, dispatcher, &window}};

    void SetUp() override
    {
        // Whatever the system queued while the window opened is not part of the test.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        // Gets the first frame out of the way, so that the tests count draws from a settled loop.
        loop.RunFrame();
    }
    void Step(double seconds = 1.0 / 60.0)
    {
        // The clock moves first, so the frame already sees the new time. Nothing else advances it.
        clock.Advance(seconds);
        loop.RunFrame();
    }
    // SDL returns 1 when the event was queued, 0 when a filter dropped it and a negative number on
    // failure.
    void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    void PushWindowEvent(SDL_WindowEventID id)
    {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = window.Id();
        event.window.event = static_cast<Uint8>(id);
        Push(event);
    }
};
} // namespace

TEST_F(Looping, AnIdleTableIsNotRedrawnAndTheLoopWouldSleep)
{
    UiTest::AddAt<Label>(stage.Root(), "Label", {100.0f, 100.0f, 400.0f, 80.0f})->SetText("Belote");
    Step();
    // The step before has drawn the new label, so any later rise in this count is a needless
    // redraw.
    const auto drawn = loop.FramesDrawn();

    for (int frame = 0; frame < 10; ++frame)
    {
        Step();
    }

    EXPECT_EQ(loop.FramesDrawn(), drawn);
    EXPECT_EQ(loop.NextWakeDelay(), FrameLoop::NoDeadline);
}

TEST_F(Looping, AChangeIsDrawnOnceAndAnAnimationUntilItEnds)
{
    Label* label = UiTest::AddAt<Label>(stage.Root(), "Label", {100.0f, 100.0f, 400.0f, 80.0f});
    Step();
    auto drawn = loop.FramesDrawn();

    label->SetText("Rebelote");
    // A waiting change asks for a frame at once; a positive delay would leave it unseen while the
    // loop slept.
    EXPECT_EQ(loop.NextWakeDelay(), 0.0);
    Step();
    // The second step has nothing new to show, so the two steps make one draw.
    Step();
    EXPECT_EQ(loop.FramesDrawn(), drawn + 1);

    drawn = loop.FramesDrawn();
    loop.GetTweens().AnchorMoveX(*label, 600.0f, 0.1);
    for (int frame = 0; frame < 6; ++frame) // the tween takes 6 frames at 60 per second
    {
        EXPECT_EQ(loop.NextWakeDelay(), 0.0);
        Step();
    }
    // One draw for each of the six steps. The tween is over after the last, and the seventh step
    // adds none.
    EXPECT_EQ(loop.FramesDrawn(), drawn + 6);
    EXPECT_FALSE(loop.GetTweens().HasActive());
    Step();
    EXPECT_EQ(loop.FramesDrawn(), drawn + 6);
}

TEST_F(Looping, APendingTimerSetsTheSleepButDrawsNothing)
{
    Lifetime owner;
    bool fired = false;
    loop.GetTimers().After(2.0, owner, [&] { fired = true; });
    EXPECT_NEAR(loop.NextWakeDelay(), 2.0, 1e-9);
    const auto drawn = loop.FramesDrawn();
    Step(1.5);
    // The delay counts down with the clock: 2.0 - 1.5 = 0.5. The step after it lands exactly on
    // the due time and fires the timer.
    EXPECT_NEAR(loop.NextWakeDelay(), 0.5, 1e-9);
    Step(0.5);
    EXPECT_TRUE(fired);
    // Frames ran, but the callback touched no widget, so there was nothing to draw.
    EXPECT_EQ(loop.FramesDrawn(), drawn);
}

TEST_F(Looping, WorkPostedFromTheGameThreadWakesTheLoopAndRunsOnTheMainThread)
{
    const auto mainThread = std::this_thread::get_id();
    std::thread::id ranOn;
    std::thread game([&] { dispatcher.Post([&] { ranOn = std::this_thread::get_id(); }); });
    // Joining first makes sure the post has happened before the queue is looked at. The wait below
    // passes a null event, which leaves the event in the queue for the loop.
    game.join();

    // A sleeping loop would wake: an event is waiting
    EXPECT_EQ(SDL_WaitEventTimeout(nullptr, 1000), 1);
    Step();
    EXPECT_EQ(ranOn, mainThread);
}

TEST_F(Looping, WindowEventsBecomeLifecycleNotifications)
{
    std::vector<std::string> log;
    // All the subscribers write to one log, so the order between the different notices is checked
    // too.
    auto paused =
        lifecycle.Paused.Subscribe([&](bool value) { log.push_back(value ? "paused" : "resumed"); });
    auto focus =
        lifecycle.FocusChanged.Subscribe([&](bool value) { log.push_back(value ? "focus" : "no focus"); });
    auto quitting = lifecycle.Quitting.Subscribe([&] { log.push_back("quit"); });

    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    Step();
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    Step();
    // The mobile route into the background: it must give the same paused and resumed notices as
    // minimizing and restoring, without a change of focus.
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    Push(background);
    Step();
    background.type = SDL_APP_DIDENTERFOREGROUND;
    Push(background);
    // The close request and SDL_QUIT arrive in the same frame, yet the log must end with a single
    // quit.
    PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    Step();

    EXPECT_EQ(log, (std::vector<std::string>{"no focus", "paused", "resumed", "focus", "paused", "resumed",
                                             "quit"}));
    EXPECT_TRUE(loop.IsQuitting());
}

TEST_F(Looping, AChangeOfTheDevicesLanguagesIsAnnouncedOnce)
{
    int changes = 0;
    auto changed = loop.LocaleChanged.Subscribe([&] { ++changes; });

    SDL_Event locale{};
    locale.type = SDL_LOCALECHANGED;
    Push(locale);
    Step();
    // A second frame without a new event shows that the notice is not repeated.
    Step();

    EXPECT_EQ(changes, 1);
}

TEST_F(Looping, TheBackKeyIsReleasedForExactlyOneFrame)
{
    for (const SDL_Scancode key : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_AC_BACK})
    {
        SDL_Event event{};
        // Only the release is sent, with no press before it, for that is what the loop reports.
        event.type = SDL_KEYUP;
        event.key.keysym.scancode = key;
        Push(event);
        Step();
        EXPECT_TRUE(loop.GetInput().BackReleased());
        // A frame without events must clear the flag, or one press would go back twice.
        Step();
        EXPECT_FALSE(loop.GetInput().BackReleased());
    }
}

TEST_F(Looping, ClicksAndTouchesAreMappedFromTheWindowIntoCanvasUnits)
{
    // The 1280 x 720 window shows the canvas at two thirds
    Button* centre = UiTest::AddAt<Button>(stage.Root(), "Centre", {910.0f, 490.0f, 100.0f, 100.0f});
    Button* left = UiTest::AddAt<Button>(stage.Root(), "Left", {430.0f, 490.0f, 100.0f, 100.0f});
    int centreClicks = 0, leftClicks = 0;
    centre->OnClick([&] { ++centreClicks; });
    left->OnClick([&] { ++leftClicks; });

    SDL_Event mouse{};
    mouse.button.windowID = window.Id();
    mouse.button.button = SDL_BUTTON_LEFT;
    // Divided by two thirds, window point 640, 360 becomes canvas point 960, 540, the middle of
    // the first button, which spans 910 to 1010 and 490 to 590.
    mouse.button.x = 640;
    mouse.button.y = 360;
    mouse.type = SDL_MOUSEBUTTONDOWN;
    Push(mouse);
    // SDL_Event is a union whose type sits at the start of each member, so changing it keeps the
    // button and position set above.
    mouse.type = SDL_MOUSEBUTTONUP;
    Push(mouse);
    Step();
    EXPECT_EQ(centreClicks, 1);

    // A finger at a quarter of the width is at canvas x 480
    SDL_Event finger{};
    finger.tfinger.fingerId = 7;
    // SDL gives finger positions as fractions of the window, not in pixels.
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.5f;
    finger.type = SDL_FINGERDOWN;
    Push(finger);
    finger.type = SDL_FINGERUP;
    Push(finger);
    // and the mouse copy SDL makes of a touch is not a second tap
    mouse.button.which = SDL_TOUCH_MOUSEID;
    // The copy lands where the finger did, 320 / (2/3) = 480, so counting it as well would make
    // leftClicks 2.
    mouse.button.x = 320;
    mouse.type = SDL_MOUSEBUTTONDOWN;
    Push(mouse);
    mouse.type = SDL_MOUSEBUTTONUP;
    Push(mouse);
    Step();
    EXPECT_EQ(leftClicks, 1);
}

TEST_F(Looping, TypedTextReachesTheFocusedInput)
{
    TextInput* input = UiTest::AddAt<TextInput>(stage.Root(), "Input", {100.0f, 100.0f, 600.0f, 90.0f});
    input->Focus();
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    text.text.windowID = window.Id();
    // The text field is an array of fixed size; snprintf keeps within it and ends it with a zero.
    // The accented letter checks that text beyond ASCII arrives whole.
    std::snprintf(text.text.text, sizeof(text.text.text), "%s", "Léa");
    Push(text);
    Step();
    EXPECT_EQ(input->Text(), "Léa");
}

TEST_F(Looping, RunEndsWhenQuitIsCalledAndTellsTheLifecycleOnce)
{
    int quits = 0;
    auto quitting = lifecycle.Quitting.Subscribe([&] { ++quits; });
    Lifetime owner;
    // Run does not return until the loop quits, so the call to Quit has to be arranged beforehand.
    loop.GetTimers().NextFrame(owner, [&] { loop.Quit(); });
    loop.Run();
    // Quitting again after the end must not notify the subscribers a second time.
    loop.Quit();
    EXPECT_EQ(quits, 1);
}

// Every ordinary way of closing the game is a quit that stores it: the terminal closing (SIGHUP)
// and SIGQUIT as much as SIGTERM and SIGINT.
TEST_F(Looping, SignalsThatCloseTheGameAreAQuit)
{
    for (const int signal : {SIGHUP, SIGQUIT, SIGTERM, SIGINT})
    {
        // Each signal gets a new loop and lifecycle, since a loop that is already quitting could
        // not show that the next signal works.
        VirtualClock ownClock;
        Lifecycle ownLifecycle;
        FrameLoop ownLoop{FrameLoopParts{ownClock, stage, ownLifecycle, dispatcher, &window}};
        int quits = 0;
        auto quitting = ownLifecycle.Quitting.Subscribe([&] { ++quits; });

        // raise returns only after the handler has run, so the frame below finds the signal noted.
        // Without a handler the default action would end the test process.
        ASSERT_EQ(::raise(signal), 0);
        ownLoop.RunFrame();

        EXPECT_TRUE(ownLoop.IsQuitting()) << strsignal(signal);
        EXPECT_EQ(quits, 1) << strsignal(signal);
    }
}

TEST(WidgetDumpWriter, RewritesTheFileAtomicallyOnlyWhenTheListChangesAndAtMostFourTimesASecond)
{
    VirtualClock clock;
    Stage stage;
    Lifecycle lifecycle;
    Common::MainThreadDispatcher dispatcher;
    FrameLoop loop(FrameLoopParts{clock, stage, lifecycle, dispatcher, nullptr});
    const std::string path = std::string(BELOTE_TEST_OUTPUT_DIR) + "/widget-dump-writer.json";
    // A file left by an earlier run must not pass for this one's output.
    std::filesystem::remove(path);
    WidgetDumpWriter writer(loop, path);
    Button* button = UiTest::AddAt<Button>(stage.Root(), "_yesButton", {100.0f, 100.0f, 200.0f, 100.0f});
    // Reads from disk at each call, so a check sees the latest write.
    auto read = [&]
    {
        std::ifstream file(path);
        return nlohmann::json::parse(file);
    };

    loop.RunFrame();
    ASSERT_EQ(writer.WriteCount(), 1u);
    EXPECT_EQ(read().at("nodes").at(0).at("path"), "_yesButton");
    EXPECT_TRUE(read().at("nodes").at(0).at("interactable"));

    // A redraw that changes nothing in the list does not rewrite
    clock.Advance(1.0);
    // The clock has moved a full second, so the interval is not what holds the write back: a
    // colour is simply not part of the list.
    button->SetColor(Color::Hex(0x247E49));
    loop.RunFrame();
    EXPECT_EQ(writer.WriteCount(), 1u);

    // A change soon after a write waits for the interval, and the loop wakes for it
    button->SetInteractable(false);
    // The clock reaches 1.1, long after the first write at 0, so this change is written at once.
    clock.Advance(0.1);
    loop.RunFrame();
    EXPECT_EQ(writer.WriteCount(), 2u);
    button->SetInteractable(true);
    // Now at 1.2, only 0.1 after the last write. With a quarter of a second between writes the
    // next is due at 1.35, which leaves the 0.15 expected below.
    clock.Advance(0.1);
    loop.RunFrame();
    EXPECT_EQ(writer.WriteCount(), 2u);
    EXPECT_NEAR(loop.NextWakeDelay(), 0.15, 1e-6);
    clock.Advance(0.15);
    loop.RunFrame();
    EXPECT_EQ(writer.WriteCount(), 3u);
    EXPECT_TRUE(read().at("nodes").at(0).at("interactable"));
    EXPECT_EQ(read().at("frame"), loop.FrameNumber());
    // The temporary file used for the atomic write must be gone once the new content is in place.
    EXPECT_FALSE(std::filesystem::exists(AtomicFile(path).TemporaryPath()));
}

namespace
{
// The clock of `--time-scale 4`, moved by hand: four clock seconds pass in each real second.
class FastClock final : public IClock
{
public:
    double Now() const override { return now; }
    // At this scale a quarter of a real second is one whole clock second.
    double TimeScale() const override { return 4.0; }

    double now = 0.0;
};
} // namespace

TEST(WidgetDumpWriter, AFasterClockDoesNotRewriteTheFileMoreOftenInRealTime)
{
    // Given a game whose interface clock runs four times faster than real time
    FastClock clock;
    Stage stage;
    Lifecycle lifecycle;
    Common::MainThreadDispatcher dispatcher;
    FrameLoop loop(FrameLoopParts{clock, stage, lifecycle, dispatcher, nullptr});
    const std::string path = std::string(BELOTE_TEST_OUTPUT_DIR) + "/widget-dump-writer-fast.json";
    std::filesystem::remove(path);
    WidgetDumpWriter writer(loop, path);
    Button* button = UiTest::AddAt<Button>(stage.Root(), "_yesButton", {100.0f, 100.0f, 200.0f, 100.0f});
    loop.RunFrame();
    ASSERT_EQ(writer.WriteCount(), 1u);

    // When the list changes half a clock second (an eighth of a real second) after the write
    button->SetInteractable(false);
    clock.now += 0.5;
    loop.RunFrame();

    // Then the change waits until a quarter of a real second has gone by
    EXPECT_EQ(writer.WriteCount(), 1u);
    // The delay is in clock seconds: the write is due at 1.0 and the clock stands at 0.5.
    EXPECT_NEAR(loop.NextWakeDelay(), 0.5, 1e-6);
    clock.now += 0.5;
    loop.RunFrame();
    EXPECT_EQ(writer.WriteCount(), 2u);
}
