#pragma once

#include "common/Subscription.h"

#include <mutex>
#include <vector>

namespace Common
{

// A disposal set: a controller keeps its subscriptions here and ends them all at once when it
// is de-initialised (or destroyed).
class CompositeDisposable
{
public:
    CompositeDisposable() = default;
    ~CompositeDisposable();
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;

    void Add(Subscription subscription);
    CompositeDisposable& operator+=(Subscription subscription);

    // Ends every subscription held so far; the set can be filled again afterwards.
    void Dispose();
    std::size_t Count() const;

private:
    mutable std::mutex _mutex;
    std::vector<Subscription> _subscriptions;
};

} // namespace Common
