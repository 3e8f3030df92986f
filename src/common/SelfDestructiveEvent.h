#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace Common
{

// A list of callbacks that fires until it is disposed. A view binds its widgets exactly once
// with it: add the binding step, invoke, dispose; a later invoke (a second initialisation)
// then does nothing. Comes with no argument or with arguments (SelfDestructiveEvent<int>).
// Main thread only, like the views that use it.
template <typename... Args> class SelfDestructiveEvent
{
public:
    using Action = std::function<void(Args...)>;
    using ActionId = std::size_t;

    // Adding and removing callbacks; adding to a disposed event does nothing.
    ActionId AddAction(Action action)
    {
        const ActionId id = ++_lastId;
        if (!_disposed)
        {
            _actions.push_back({id, std::move(action)});
        }
        return id;
    }
    void RemoveAction(ActionId id)
    {
        std::erase_if(_actions, [id](const Entry& entry) { return entry.id == id; });
    }

    // Calls the callbacks in the order they were added, unless disposed. A callback may add or
    // remove callbacks or dispose the event: the ones removed, or all once disposed, are not
    // called any more; the ones added wait for the next invoke.
    SelfDestructiveEvent& Invoke(Args... args)
    {
        const auto snapshot = _actions;
        for (const auto& entry : snapshot)
        {
            if (_disposed)
            {
                break;
            }
            if (IsPresent(entry.id))
            {
                entry.action(args...);
            }
        }
        return *this;
    }

    // Drops the callbacks for good.
    void Dispose()
    {
        _disposed = true;
        _actions.clear();
    }

    bool IsDisposed() const { return _disposed; }

private:
    struct Entry
    {
        ActionId id;
        Action action;
    };

    bool IsPresent(ActionId id) const
    {
        for (const auto& entry : _actions)
        {
            if (entry.id == id)
            {
                return true;
            }
        }
        return false;
    }

    std::vector<Entry> _actions;
    ActionId _lastId = 0;
    bool _disposed = false;
};

} // namespace Common
