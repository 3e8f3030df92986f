/*
 * Checks an event that calls its added actions in order until it is disposed, after which it stays
 * silent for good. Invoke returns something that can be chained, so a caller can invoke and
 * dispose in one expression. The last tests change the event from inside a running action.
 */
#include "common/SelfDestructiveEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Common::SelfDestructiveEvent;

// The second Invoke is made on a disposed event and must be a harmless no-op, leaving the count at
// 1.
TEST(SelfDestructiveEvent, BindsExactlyOnceWhenInvokedThenDisposed)
{
    SelfDestructiveEvent<> bindViews;
    int bindings = 0;
    bindViews.AddAction([&] { ++bindings; });

    bindViews.Invoke().Dispose();
    bindViews.Invoke();

    EXPECT_EQ(bindings, 1);
    EXPECT_TRUE(bindViews.IsDisposed());
}

TEST(SelfDestructiveEvent, TheOneArgumentFormPassesItsArgumentInOrderOfAdding)
{
    SelfDestructiveEvent<int> chosen;
    std::vector<std::string> heard;
    chosen.AddAction([&](int index) { heard.push_back("first " + std::to_string(index)); });
    chosen.AddAction([&](int index) { heard.push_back("second " + std::to_string(index)); });

    chosen.Invoke(7).Invoke(8);

    EXPECT_EQ(heard, (std::vector<std::string>{"first 7", "second 7", "first 8", "second 8"}));
}

// The two actions add different amounts so the sum tells them apart: 11 would mean nothing was
// removed, 1 that the wrong one was.
TEST(SelfDestructiveEvent, ARemovedActionIsNotCalled)
{
    SelfDestructiveEvent<> event;
    int calls = 0;
    const auto id = event.AddAction([&] { ++calls; });
    event.AddAction([&] { calls += 10; });

    event.RemoveAction(id);
    event.Invoke();

    EXPECT_EQ(calls, 10);
}

TEST(SelfDestructiveEvent, DisposingInsideAnActionStopsTheRestOfTheInvoke)
{
    SelfDestructiveEvent<> event;
    std::vector<int> calls;
    event.AddAction(
        [&]
        {
            calls.push_back(1);
            // Disposes the event while Invoke is still going through the actions, so the second
            // action must be skipped although it was present at the start.
            event.Dispose();
        });
    event.AddAction([&] { calls.push_back(2); });

    event.Invoke();
    event.AddAction([&] { calls.push_back(3); });
    event.Invoke();

    EXPECT_EQ(calls, (std::vector<int>{1})) << "a disposed event calls nothing, not even actions added later";
}

TEST(SelfDestructiveEvent, AnActionAddedDuringAnInvokeWaitsForTheNextOne)
{
    SelfDestructiveEvent<> event;
    int lateCalls = 0;
    bool added = false;
    event.AddAction(
        [&]
        {
            // Keeps the second Invoke from adding another copy.
            if (!added)
            {
                added = true;
                event.AddAction([&] { ++lateCalls; });
            }
        });

    event.Invoke();
    EXPECT_EQ(lateCalls, 0);
    // The action added during the first Invoke was not called then; now it runs once.
    event.Invoke();
    EXPECT_EQ(lateCalls, 1);
}
