/*
 * Checks that Lifecycle passes on changes of state and not repeated reports. The tests subscribe a
 * lambda to a signal, call the matching Notify or Request method as the platform would, and
 * compare what was heard, in order for pause and focus and by count for quit and reload.
 */
#include "platform/system/Lifecycle.h"

#include <gtest/gtest.h>

#include <vector>

using Platform::Lifecycle;

TEST(Lifecycle, APauseReportedTwiceByThePlatformIsToldOnce)
{
    Lifecycle lifecycle;
    std::vector<bool> heard;
    auto subscription = lifecycle.Paused.Subscribe([&](bool paused) { heard.push_back(paused); });

    lifecycle.NotifyPaused(true); // minimised
    lifecycle.NotifyPaused(true); // and sent to the background
    lifecycle.NotifyPaused(false);
    lifecycle.NotifyPaused(false);

    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_FALSE(lifecycle.IsPaused());
}

TEST(Lifecycle, FocusChangesAreToldOnlyWhenTheyChangeSomething)
{
    Lifecycle lifecycle;
    std::vector<bool> heard;
    auto subscription = lifecycle.FocusChanged.Subscribe([&](bool focus) { heard.push_back(focus); });

    // Focus is held from the start, so this report changes nothing and heard begins with false.
    lifecycle.NotifyFocus(true); // the application starts with focus
    lifecycle.NotifyFocus(false);
    lifecycle.NotifyFocus(true);

    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    EXPECT_TRUE(lifecycle.HasFocus());
}

TEST(Lifecycle, QuitAndSceneReloadReachTheirListeners)
{
    Lifecycle lifecycle;
    int quits = 0;
    int reloads = 0;
    auto quitting = lifecycle.Quitting.Subscribe([&] { ++quits; });
    auto reloading = lifecycle.SceneReloadRequested.Subscribe([&] { ++reloads; });

    lifecycle.NotifyQuit();
    lifecycle.RequestSceneReload();
    // A reload is a request and not a state, so the second one is told as well.
    lifecycle.RequestSceneReload();

    EXPECT_EQ(quits, 1);
    EXPECT_EQ(reloads, 2);
}
