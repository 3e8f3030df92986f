#include "platform/loop/Lifetime.h"

#include <utility>

namespace Platform
{

Lifetime::Lifetime() : _state(std::make_shared<State>())
{
}

Lifetime::~Lifetime()
{
    // Tokens expire first, then the subscriptions end: a handler reached while they are disposed
    // already sees the owner as gone.
    auto state = std::move(_state);
    auto subscriptions = std::move(state->Subscriptions);
    state.reset();
    subscriptions.clear();
}

void Lifetime::Own(Common::Subscription subscription)
{
    _state->Subscriptions.push_back(std::move(subscription));
}

void Lifetime::End()
{
    auto old = std::exchange(_state, std::make_shared<State>());
    auto subscriptions = std::move(old->Subscriptions);
    old.reset();
    subscriptions.clear();
}

LifetimeToken Lifetime::Token() const
{
    return LifetimeToken(std::weak_ptr<void>(_state));
}

} // namespace Platform
