#pragma once

#include "common/Subscription.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Common
{

// A multicast event. Subscribing returns a handle that unsubscribes when destroyed. Raising works
// on a snapshot of the subscriber list, so a handler may unsubscribe itself or others, subscribe
// new handlers (they hear the next raise) or destroy the event's owner while it runs. A handler
// unsubscribed before its turn in a raise is skipped. Subscribing, unsubscribing and raising are
// safe from any thread; a raise in progress on another thread is not waited for.
template <typename... Args> class Event
{
public:
    using Handler = std::function<void(Args...)>;

    Event() : _state(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(Handler handler)
    {
        auto entry = std::make_shared<Entry>(std::move(handler));
        {
            std::lock_guard lock(_state->mutex);
            auto entries = std::make_shared<Entries>(*_state->entries);
            entries->push_back(entry);
            _state->entries = std::move(entries);
            _state->count.store(_state->entries->size(), std::memory_order_release);
        }
        std::weak_ptr<State> weakState = _state;
        std::weak_ptr<Entry> weakEntry = entry;
        return Subscription([weakState, weakEntry] { Unsubscribe(weakState, weakEntry); });
    }

    void Raise(Args... args) const
    {
        std::shared_ptr<const Entries> snapshot;
        {
            std::lock_guard lock(_state->mutex);
            snapshot = _state->entries;
        }
        for (const auto& entry : *snapshot)
        {
            if (entry->active.load(std::memory_order_acquire))
            {
                entry->handler(args...);
            }
        }
    }

    // Cheap enough to test before building an argument that nobody would hear.
    bool HasSubscribers() const { return _state->count.load(std::memory_order_acquire) > 0; }

    // Drops every subscriber; their handles become inert.
    void Clear()
    {
        std::lock_guard lock(_state->mutex);
        for (const auto& entry : *_state->entries)
        {
            entry->active.store(false, std::memory_order_release);
        }
        _state->entries = std::make_shared<Entries>();
        _state->count.store(0, std::memory_order_release);
    }

private:
    struct Entry
    {
        explicit Entry(Handler h) : handler(std::move(h)) {}
        Handler handler;
        std::atomic<bool> active{true};
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;
    struct State
    {
        std::mutex mutex;
        std::shared_ptr<const Entries> entries = std::make_shared<Entries>();
        std::atomic<std::size_t> count{0};
    };

    static void Unsubscribe(const std::weak_ptr<State>& weakState, const std::weak_ptr<Entry>& weakEntry)
    {
        auto state = weakState.lock();
        auto entry = weakEntry.lock();
        if (!state || !entry)
        {
            return;
        }
        std::lock_guard lock(state->mutex);
        entry->active.store(false, std::memory_order_release);
        auto entries = std::make_shared<Entries>();
        entries->reserve(state->entries->size());
        for (const auto& other : *state->entries)
        {
            if (other != entry)
            {
                entries->push_back(other);
            }
        }
        state->entries = std::move(entries);
        state->count.store(state->entries->size(), std::memory_order_release);
    }

    std::shared_ptr<State> _state;
};

} // namespace Common
