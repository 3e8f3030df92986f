#include "common/Subscription.h"

#include <utility>

namespace Common
{

Subscription::Subscription(std::function<void()> unsubscribe) : _unsubscribe(std::move(unsubscribe))
{
}

Subscription::~Subscription()
{
    Dispose();
}

Subscription::Subscription(Subscription&& other) noexcept
    : _unsubscribe(std::exchange(other._unsubscribe, nullptr))
{
}

Subscription& Subscription::operator=(Subscription&& other) noexcept
{
    if (this != &other)
    {
        Dispose();
        _unsubscribe = std::exchange(other._unsubscribe, nullptr);
    }
    return *this;
}

void Subscription::Dispose()
{
    // Taken out first so that an unsubscribe that destroys this handle cannot run twice.
    auto unsubscribe = std::exchange(_unsubscribe, nullptr);
    if (unsubscribe)
    {
        unsubscribe();
    }
}

} // namespace Common
