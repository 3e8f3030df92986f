/*
 * Keeps messages received during a test, each kind together with its body, so one thread can add
 * while another reads. One mutex guards the list, and readers work on a copy taken by Entries, so
 * a later Add or Clear does not change what they hold.
 */
#pragma once

#include "network/data/BaseSocketReceiveBody.h"
#include "network/data/WebsocketEvents.h"

#include <memory>
#include <mutex>
#include <vector>

namespace NetworkTests
{

// The messages a subscriber received, in order, from any thread.
class MessageLog
{
public:
    using Body = std::shared_ptr<const Network::Data::BaseSocketReceiveBody>;
    struct Entry
    {
        Network::Data::WebsocketEvents kind;
        Body body;
    };

    void Add(Network::Data::WebsocketEvents kind, const Body& body)
    {
        std::lock_guard lock(_mutex);
        _entries.push_back({kind, body});
    }

    std::vector<Entry> Entries() const
    {
        std::lock_guard lock(_mutex);
        return _entries;
    }

    // Takes no lock of its own: Entries locks, and a std::mutex must not be locked twice by one
    // thread.
    std::vector<Network::Data::WebsocketEvents> Kinds() const
    {
        std::vector<Network::Data::WebsocketEvents> kinds;
        for (const auto& entry : Entries())
        {
            kinds.push_back(entry.kind);
        }
        return kinds;
    }

    // Searches from the newest entry back and stops at the first one of this kind. If that body is
    // not a TBody the cast gives null, and older entries are not tried; null also means that the
    // kind was not found.
    template <typename TBody> std::shared_ptr<const TBody> Last(Network::Data::WebsocketEvents kind) const
    {
        const auto entries = Entries();
        for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
        {
            if (entry->kind == kind)
            {
                return std::dynamic_pointer_cast<const TBody>(entry->body);
            }
        }
        return nullptr;
    }

    void Clear()
    {
        std::lock_guard lock(_mutex);
        _entries.clear();
    }

private:
    mutable std::mutex _mutex;
    std::vector<Entry> _entries;
};

} // namespace NetworkTests
