#pragma once

#include "common/Subscription.h"

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Common
{

// The read side of a reactive value holder: the current value, and a subscription that hands
// the current value to the new subscriber at once and then every change.
template <typename T> class IReadOnlyReactiveProperty
{
public:
    using Handler = std::function<void(const T&)>;
    virtual ~IReadOnlyReactiveProperty() = default;

    virtual T Value() const = 0;
    [[nodiscard]] virtual Subscription Subscribe(Handler handler) const = 0;
};

// A value holder that notifies its subscribers synchronously, on the thread that sets it, and
// only when the new value differs from the current one by ==. For shared pointers that is the
// identity of the object, so setting the same body twice notifies once and null over null
// notifies nobody. Setting from one thread while another subscribes is safe: deliveries to one
// subscriber never overlap and arrive in the order the values were set. Handlers run under the
// holder's own (recursive) lock, so they may set or subscribe to this holder again but must not
// wait for another thread that uses it.
template <typename T> class ReactiveProperty final : public IReadOnlyReactiveProperty<T>
{
public:
    using Handler = typename IReadOnlyReactiveProperty<T>::Handler;

    explicit ReactiveProperty(T initial = T{}) : _state(std::make_shared<State>(std::move(initial))) {}
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    T Value() const override
    {
        std::lock_guard lock(_state->mutex);
        return _state->value;
    }

    void SetValue(T value)
    {
        std::lock_guard lock(_state->mutex);
        if (_state->value == value)
        {
            return;
        }
        _state->value = std::move(value);
        const T current = _state->value;
        const auto snapshot = _state->subscribers;
        for (const auto& subscriber : snapshot)
        {
            if (subscriber->active)
            {
                subscriber->handler(current);
            }
        }
    }

    [[nodiscard]] Subscription Subscribe(Handler handler) const override
    {
        std::lock_guard lock(_state->mutex);
        auto subscriber = std::make_shared<Subscriber>(std::move(handler));
        _state->subscribers.push_back(subscriber);
        const T current = _state->value;
        subscriber->handler(current);

        std::weak_ptr<State> weakState = _state;
        std::weak_ptr<Subscriber> weakSubscriber = subscriber;
        return Subscription(
            [weakState, weakSubscriber]
            {
                auto state = weakState.lock();
                auto ending = weakSubscriber.lock();
                if (!state || !ending)
                {
                    return;
                }
                std::lock_guard innerLock(state->mutex);
                ending->active = false;
                std::erase(state->subscribers, ending);
            });
    }

    std::size_t SubscriberCount() const
    {
        std::lock_guard lock(_state->mutex);
        return _state->subscribers.size();
    }

private:
    struct Subscriber
    {
        explicit Subscriber(Handler h) : handler(std::move(h)) {}
        Handler handler;
        bool active = true;
    };
    struct State
    {
        explicit State(T initial) : value(std::move(initial)) {}
        std::recursive_mutex mutex;
        T value;
        std::vector<std::shared_ptr<Subscriber>> subscribers;
    };

    std::shared_ptr<State> _state;
};

} // namespace Common
