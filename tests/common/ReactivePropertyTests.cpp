/*
 * Checks how ReactiveProperty stores a value and notifies its subscribers directly, with no
 * dispatcher in between. Subscribing delivers the current value at once, and SetValue then
 * notifies only when the new value differs from the stored one. Expected counts therefore include
 * one initial delivery per subscription. Disposal, setting from inside a handler and setting from
 * another thread are covered as well.
 */
#include "common/CompositeDisposable.h"
#include "common/ReactiveProperty.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

using Common::CompositeDisposable;
using Common::ReactiveProperty;

namespace
{
struct Body
{
    int number = 0;
};
using BodyPtr = std::shared_ptr<const Body>;
} // namespace

// "Player" is replaced before anyone subscribes, so it is never heard: only the current value is
// replayed, not the history.
TEST(ReactiveProperty, ANewSubscriberGetsTheCurrentValueAtOnceThenEveryChange)
{
    ReactiveProperty<std::string> name("Player");
    name.SetValue("Anna");
    std::vector<std::string> seen;

    auto subscription = name.Subscribe([&](const std::string& value) { seen.push_back(value); });
    name.SetValue("Bruno");

    EXPECT_EQ(seen, (std::vector<std::string>{"Anna", "Bruno"}));
}

TEST(ReactiveProperty, TheSameObjectSetTwiceNotifiesOnce)
{
    ReactiveProperty<BodyPtr> stream;
    int notified = 0;
    auto subscription = stream.Subscribe([&](const BodyPtr&) { ++notified; });
    auto body = std::make_shared<const Body>();

    stream.SetValue(body);
    stream.SetValue(body);

    EXPECT_EQ(notified, 2) << "the initial null, then the body once";
}

// shared_ptr compares addresses, not contents. Two bodies with number 0 are therefore different
// values, giving null, first and second, three deliveries in all.
TEST(ReactiveProperty, EqualButDistinctBodiesBothNotify)
{
    ReactiveProperty<BodyPtr> stream;
    std::vector<BodyPtr> seen;
    auto subscription = stream.Subscribe([&](const BodyPtr& body) { seen.push_back(body); });

    stream.SetValue(std::make_shared<const Body>());
    stream.SetValue(std::make_shared<const Body>());

    EXPECT_EQ(seen.size(), 3u);
}

// Setting null over null counts as no change, so the count stays at the 1 from subscribing.
TEST(ReactiveProperty, NullOverNullNotifiesNobody)
{
    ReactiveProperty<BodyPtr> stream;
    int notified = 0;
    auto subscription = stream.Subscribe([&](const BodyPtr&) { ++notified; });

    stream.SetValue(nullptr);

    EXPECT_EQ(notified, 1) << "only the delivery of the current null at subscription";
}

// Each subscription adds one initial delivery, making 2; the values set after disposal would have
// raised it to 4.
TEST(ReactiveProperty, DisposalEndsDeliveryAndADisposalSetEndsAll)
{
    ReactiveProperty<int> first(0);
    ReactiveProperty<int> second(0);
    int heard = 0;
    CompositeDisposable disposables;
    disposables += first.Subscribe([&](const int&) { ++heard; });
    disposables += second.Subscribe([&](const int&) { ++heard; });

    disposables.Dispose();
    first.SetValue(1);
    second.SetValue(1);

    EXPECT_EQ(heard, 2) << "only the two initial deliveries";
    EXPECT_EQ(first.SubscriberCount(), 0u);
}

TEST(ReactiveProperty, AHandlerMaySetTheHolderAgain)
{
    ReactiveProperty<int> counter(0);
    std::vector<int> seen;
    auto subscription = counter.Subscribe(
        [&](const int& value)
        {
            seen.push_back(value);
            // Limits the nested call to one level. Setting 1 delivers 1, the handler sets 2, and
            // the delivery of 2 sets nothing further.
            if (value == 1)
            {
                counter.SetValue(2);
            }
        });

    counter.SetValue(1);

    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(counter.Value(), 2);
}

TEST(ReactiveProperty, ValuesSetOnAnotherThreadReachASubscriberInOrderWithoutLoss)
{
    ReactiveProperty<int> stream(0);
    constexpr int last = 5000;
    std::jthread setter(
        [&]
        {
            for (int i = 1; i <= last; ++i)
            {
                stream.SetValue(i);
            }
        });
    std::vector<int> seen;
    // The setter is already running, so the first value seen may be anything from 0 to 5000.
    // Whatever it is, no later value may be missing or repeated, including those set while the
    // subscription is being made.
    auto subscription = stream.Subscribe([&](const int& value) { seen.push_back(value); });
    // The handler may run on the setter's thread, so seen must not be read before this join.
    setter.join();

    ASSERT_FALSE(seen.empty());
    for (std::size_t i = 1; i < seen.size(); ++i)
    {
        ASSERT_EQ(seen[i], seen[i - 1] + 1)
            << "a subscriber sees every value from its first one on, in order";
    }
    EXPECT_EQ(seen.back(), last);
}
