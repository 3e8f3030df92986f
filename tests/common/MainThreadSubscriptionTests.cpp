/*
 * Checks that values set on a ReactiveProperty reach a handler through a MainThreadDispatcher, and
 * only while Drain runs. A test subscribes with SubscribeOnMainThread, sets bodies on the stream,
 * drains, and compares what the handler stored with what was set. Setting a value merely posts
 * work, so an expectation on the results has to come after a Drain. The later tests add disposal
 * at awkward moments, a body of an unexpected class, and a second thread that sets values while
 * the test's own thread drains.
 */
#include "common/MainThreadSubscription.h"

#include "common/CompositeDisposable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

using Common::CompositeDisposable;
using Common::MainThreadDispatcher;
using Common::ReactiveProperty;
using Common::SubscribeOnMainThread;
using Common::Subscription;

namespace
{
// The virtual destructor makes the type polymorphic; without it a dynamic_cast from this base down
// to CardsBody would not compile.
struct BaseBody
{
    virtual ~BaseBody() = default;
};
struct CardsBody : BaseBody
{
    explicit CardsBody(int n) : count(n) {}
    int count;
};
// A sibling of CardsBody, so it fits the stream's pointer type but can never be a CardsBody.
struct BidsBody : BaseBody
{
};

using BasePtr = std::shared_ptr<const BaseBody>;
using CardsPtr = std::shared_ptr<const CardsBody>;

// Each call makes a new object, so two calls with the same count still give different pointers.
BasePtr Cards(int count)
{
    return std::make_shared<const CardsBody>(count);
}

// googletest builds a new fixture for each test. Its members outlive the locals of the test body,
// so a subscription held in a local is destroyed before the stream and dispatcher it refers to.
class MainThreadSubscription : public ::testing::Test
{
protected:
    // Starts out holding null, which a new subscription meets as its first value.
    ReactiveProperty<BasePtr> stream;
    MainThreadDispatcher dispatcher;
    // Needs no lock as long as handlers run inside Drain, on the same thread that reads it.
    std::vector<int> delivered;
};
} // namespace

TEST_F(MainThreadSubscription, TheReplayedValueAndLaterValuesArriveOnlyWhenTheMainThreadDrains)
{
    // Set before subscribing, so the 5 can only arrive as the replay of the current value.
    stream.SetValue(Cards(5));

    auto subscription = SubscribeOnMainThread<CardsBody>(
        stream, dispatcher, [&](const CardsBody& body) { delivered.push_back(body.count); });
    stream.SetValue(Cards(8));
    EXPECT_TRUE(delivered.empty()) << "nothing is delivered on the setting thread";

    dispatcher.Drain();

    EXPECT_EQ(delivered, (std::vector<int>{5, 8}));
}

TEST_F(MainThreadSubscription, EmptyValuesAreDroppedIncludingTheInitialOne)
{
    auto subscription = SubscribeOnMainThread<CardsBody>(
        stream, dispatcher, [&](const CardsBody& body) { delivered.push_back(body.count); });
    stream.SetValue(Cards(5));
    stream.SetValue(nullptr);
    stream.SetValue(Cards(3));

    // Of four candidates, the initial null, 5, null and 3, the nulls must not even be queued.
    // Filtering them later, inside Drain, would raise the count to 4.
    const auto ran = dispatcher.Drain();

    EXPECT_EQ(ran, 2u) << "only the two bodies were posted";
    EXPECT_EQ(delivered, (std::vector<int>{5, 3}));
}

TEST_F(MainThreadSubscription, AHandlerCanKeepTheSharedBody)
{
    const BasePtr body = Cards(5);
    stream.SetValue(body);
    CardsPtr kept;

    // This handler takes the shared pointer instead of a reference to the body, which lets it
    // extend the body's lifetime beyond the call.
    auto subscription =
        SubscribeOnMainThread<CardsBody>(stream, dispatcher, [&](const CardsPtr& shared) { kept = shared; });
    dispatcher.Drain();

    EXPECT_EQ(kept.get(), body.get()) << "the subscriber receives the very body that was set, not a copy";
}

TEST_F(MainThreadSubscription, DisposingDropsDeliveriesAlreadyPosted)
{
    auto subscription = SubscribeOnMainThread<CardsBody>(
        stream, dispatcher, [&](const CardsBody& body) { delivered.push_back(body.count); });
    stream.SetValue(Cards(5));
    stream.SetValue(Cards(8));

    // Both deliveries are already queued here, so leaving the stream is not enough: each queued
    // one must find the subscription disposed when it runs.
    subscription.Dispose();
    dispatcher.Drain();
    // Covers the other half, a value set after disposal.
    stream.SetValue(Cards(3));
    dispatcher.Drain();

    EXPECT_TRUE(delivered.empty());
    EXPECT_EQ(stream.SubscriberCount(), 0u);
}

TEST_F(MainThreadSubscription, AHandlerThatDisposesItsOwnSubscriptionHearsNothingMore)
{
    // Declared before it is assigned because the handler captures it by reference and needs a live
    // object to dispose.
    Subscription subscription;
    subscription = SubscribeOnMainThread<CardsBody>(stream, dispatcher,
                                                    [&](const CardsBody& body)
                                                    {
                                                        delivered.push_back(body.count);
                                                        subscription.Dispose();
                                                    });
    stream.SetValue(Cards(5));
    stream.SetValue(Cards(8));

    // 5 and 8 are both queued. The call for 5 disposes the subscription, so the 8 is skipped
    // within the same Drain.
    dispatcher.Drain();

    EXPECT_EQ(delivered, (std::vector<int>{5}));
}

TEST_F(MainThreadSubscription, ADisposalSetEndsEveryDelivery)
{
    CompositeDisposable disposables;
    disposables += SubscribeOnMainThread<CardsBody>(
        stream, dispatcher, [&](const CardsBody& body) { delivered.push_back(body.count); });
    // Without a template argument the handler takes the stream's base class. The -1 would show
    // which of the two subscriptions leaked a delivery.
    disposables +=
        SubscribeOnMainThread(stream, dispatcher, [&](const BaseBody&) { delivered.push_back(-1); });
    stream.SetValue(Cards(5));

    disposables.Dispose();
    dispatcher.Drain();

    EXPECT_TRUE(delivered.empty());
}

TEST_F(MainThreadSubscription, ABodyOfTheWrongClassFailsLoudlyOnTheMainThread)
{
    auto subscription = SubscribeOnMainThread<CardsBody>(
        stream, dispatcher, [&](const CardsBody& body) { delivered.push_back(body.count); });

    // Stands outside the try block: setting the wrong class must succeed, and the error has to
    // surface from Drain.
    stream.SetValue(std::make_shared<const BidsBody>());

    try
    {
        dispatcher.Drain();
        FAIL() << "a BidsBody on a stream of CardsBody must not pass";
    }
    catch (const Common::WrongBodyClassError& error)
    {
        // Searches for the two class names only, leaving the rest of the wording free to change.
        const std::string message = error.what();
        EXPECT_NE(message.find("BidsBody"), std::string::npos) << message;
        EXPECT_NE(message.find("CardsBody"), std::string::npos) << message;
    }
    EXPECT_TRUE(delivered.empty());
}

TEST_F(MainThreadSubscription, ValuesSetOnTheGameThreadAreDeliveredOnTheMainThreadInOrder)
{
    constexpr int last = 2000;
    const auto mainThread = std::this_thread::get_id();
    bool allOnMainThread = true;
    auto subscription =
        SubscribeOnMainThread<CardsBody>(stream, dispatcher,
                                         [&](const CardsBody& body)
                                         {
                                             allOnMainThread =
                                                 allOnMainThread && std::this_thread::get_id() == mainThread;
                                             delivered.push_back(body.count);
                                         });

    std::jthread gameThread(
        [&]
        {
            for (int i = 1; i <= last; ++i)
            {
                stream.SetValue(Cards(i));
                if (i % 100 == 0)
                {
                    stream.SetValue(nullptr); // a cleared stream in between
                }
            }
        });
    // Drains while the other thread is still setting values, so posting and draining overlap. The
    // loop ends once 2000 has arrived.
    while (delivered.empty() || delivered.back() != last)
    {
        dispatcher.Drain();
        std::this_thread::yield();
    }
    gameThread.join();
    // Picks up anything still queued after the last value, so a surplus delivery would show in the
    // size check.
    dispatcher.Drain();

    ASSERT_EQ(delivered.size(), static_cast<std::size_t>(last));
    for (int i = 0; i < last; ++i)
    {
        ASSERT_EQ(delivered[i], i + 1);
    }
    EXPECT_TRUE(allOnMainThread);
}

TEST_F(MainThreadSubscription, DisposingWhileTheGameThreadSetsValuesStopsDeliveryAtOnce)
{
    // Atomic because the two threads share it; the plain variables below are touched only by the
    // draining thread.
    std::atomic<bool> stop{false};
    int deliveredAfterDisposal = 0;
    bool disposed = false;
    auto subscription = SubscribeOnMainThread<CardsBody>(stream, dispatcher,
                                                         [&](const CardsBody& body)
                                                         {
                                                             delivered.push_back(body.count);
                                                             deliveredAfterDisposal += disposed ? 1 : 0;
                                                         });
    std::jthread gameThread(
        [&]
        {
            for (int i = 1; !stop.load(); ++i)
            {
                stream.SetValue(Cards(i));
            }
        });
    // Waits until deliveries are really flowing, so the disposal lands in the middle of a busy
    // stream.
    while (delivered.size() < 50)
    {
        dispatcher.Drain();
    }

    subscription.Dispose();
    disposed = true;
    for (int i = 0; i < 20; ++i)
    {
        dispatcher.Drain();
    }
    // Must come before the join, since the setting loop has no other end.
    stop = true;
    gameThread.join();
    dispatcher.Drain();

    EXPECT_EQ(deliveredAfterDisposal, 0);
}
