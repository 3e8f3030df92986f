#pragma once

#include "common/CheckedCast.h"
#include "common/MainThreadDispatcher.h"
#include "common/ReactiveProperty.h"
#include "common/Subscription.h"

#include <atomic>
#include <memory>
#include <type_traits>

namespace Common
{

// How every interface controller listens to a stream of bodies: empty values are dropped, each
// other value is posted to the main-thread dispatcher, and the handler runs there when the main
// loop drains it. The current value is replayed the same way, so it too arrives at the next
// drain. Once the returned subscription is disposed the handler never runs again, not even for
// values that were already posted. Values reach the handler in the order they were set.
//
// TBody is the body class the handler wants; by default the stream's own class. When it names a
// derived class, each value is downcast on the main thread and a body of another class fails
// loudly there (WrongBodyClassError). The handler takes either the shared body
// (const std::shared_ptr<const TBody>&), to keep it, or the body itself (const TBody&).
//
// Subscribe and dispose on the main thread; values may be set on any thread. The dispatcher must
// outlive the subscription.
template <typename TBody = void, typename TSource, typename Handler>
[[nodiscard]] Subscription
SubscribeOnMainThread(const IReadOnlyReactiveProperty<std::shared_ptr<const TSource>>& source,
                      MainThreadDispatcher& dispatcher, Handler handler)
{
    using Body = std::conditional_t<std::is_void_v<TBody>, TSource, TBody>;
    using SharedBody = std::shared_ptr<const Body>;
    static_assert(std::is_invocable_v<Handler&, const SharedBody&> ||
                      std::is_invocable_v<Handler&, const Body&>,
                  "the handler takes const std::shared_ptr<const TBody>& or const TBody&");

    struct State
    {
        explicit State(Handler h) : handler(std::move(h)) {}
        std::atomic<bool> alive{true};
        Handler handler;
    };
    auto state = std::make_shared<State>(std::move(handler));

    auto deliver = [state](const std::shared_ptr<const TSource>& value)
    {
        if (!state->alive.load(std::memory_order_acquire))
        {
            return;
        }
        const SharedBody body = CheckedCast<Body>(value);
        if constexpr (std::is_invocable_v<Handler&, const SharedBody&>)
        {
            state->handler(body);
        }
        else
        {
            state->handler(*body);
        }
    };

    auto upstream = std::make_shared<Subscription>(source.Subscribe(
        [state, deliver, &dispatcher](const std::shared_ptr<const TSource>& value)
        {
            if (!value || !state->alive.load(std::memory_order_acquire))
            {
                return;
            }
            dispatcher.Post([deliver, value] { deliver(value); });
        }));

    return Subscription(
        [state, upstream]
        {
            state->alive.store(false, std::memory_order_release);
            upstream->Dispose();
        });
}

} // namespace Common
