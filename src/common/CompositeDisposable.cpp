#include "common/CompositeDisposable.h"

namespace Common
{

CompositeDisposable::~CompositeDisposable()
{
    Dispose();
}

void CompositeDisposable::Add(Subscription subscription)
{
    std::lock_guard lock(_mutex);
    _subscriptions.push_back(std::move(subscription));
}

CompositeDisposable& CompositeDisposable::operator+=(Subscription subscription)
{
    Add(std::move(subscription));
    return *this;
}

void CompositeDisposable::Dispose()
{
    // Disposed outside the lock: an unsubscription may run code that adds to this set again.
    std::vector<Subscription> ending;
    {
        std::lock_guard lock(_mutex);
        ending.swap(_subscriptions);
    }
    ending.clear();
}

std::size_t CompositeDisposable::Count() const
{
    std::lock_guard lock(_mutex);
    return _subscriptions.size();
}

} // namespace Common
