/*
 * Pins down how Event and its Subscription handles behave: the order of calls, the end of a
 * subscription with its handle, and what handlers may do to the event during a raise. The last
 * test raises and subscribes on two threads at once.
 */
#include "common/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

using Common::Event;
using Common::Subscription;

TEST(Event, EverySubscriberHearsARaiseInSubscriptionOrder)
{
    Event<int> event;
    std::vector<std::string> heard;
    // The handles must be kept, since dropping one would unsubscribe its handler before the raise.
    auto first = event.Subscribe([&](int value) { heard.push_back("first " + std::to_string(value)); });
    auto second = event.Subscribe([&](int value) { heard.push_back("second " + std::to_string(value)); });

    event.Raise(7);

    EXPECT_EQ(heard, (std::vector<std::string>{"first 7", "second 7"}));
    EXPECT_TRUE(event.HasSubscribers());
}

TEST(Event, DestroyingTheHandleUnsubscribes)
{
    Event<> event;
    int calls = 0;
    {
        auto subscription = event.Subscribe([&] { ++calls; });
        event.Raise();
    }
    event.Raise();

    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(event.HasSubscribers());
}

// The first handler ends its own subscription while it is running and the second's before its
// turn, so the second raise reaches nobody.
TEST(Event, AHandlerMayUnsubscribeItselfAndALaterHandlerWhileRaising)
{
    Event<> event;
    Subscription first;
    Subscription second;
    int firstCalls = 0;
    int secondCalls = 0;
    first = event.Subscribe(
        [&]
        {
            ++firstCalls;
            first.Dispose();
            second.Dispose();
        });
    second = event.Subscribe([&] { ++secondCalls; });

    event.Raise();
    event.Raise();

    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(secondCalls, 0) << "a handler unsubscribed before its turn is skipped";
}

TEST(Event, AHandlerMayDestroyTheEventItIsRaisedFrom)
{
    auto event = std::make_unique<Event<>>();
    // The handler frees the event in the middle of Raise, so Raise must not touch the event's own
    // members once the handler returns.
    Subscription subscription = event->Subscribe([&] { event.reset(); });

    event->Raise();

    EXPECT_EQ(event, nullptr);
    subscription.Dispose(); // the event is gone: disposing must be harmless
}

TEST(Event, ASubscriberAddedDuringARaiseHearsOnlyTheNextOne)
{
    Event<> event;
    int lateCalls = 0;
    Subscription late;
    auto first = event.Subscribe(
        [&]
        {
            // Without this check the second raise would replace the late subscription while it is
            // due to be called.
            if (!late.IsActive())
            {
                late = event.Subscribe([&] { ++lateCalls; });
            }
        });

    event.Raise();
    EXPECT_EQ(lateCalls, 0);
    event.Raise();
    EXPECT_EQ(lateCalls, 1);
}

// The total is not checked, because how many raises meet a live subscription depends on timing. It
// is atomic because the handlers run on the raising thread.
TEST(Event, RaisingOnOneThreadWhileAnotherSubscribesIsSafe)
{
    Event<int> event;
    std::atomic<int> total{0};
    std::jthread raiser(
        [&]
        {
            for (int i = 0; i < 2000; ++i)
            {
                event.Raise(1);
            }
        });
    for (int i = 0; i < 200; ++i)
    {
        auto subscription = event.Subscribe([&](int value) { total += value; });
    }
    raiser.join();
    EXPECT_FALSE(event.HasSubscribers());
}
