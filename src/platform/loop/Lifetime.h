#pragma once

#include "common/Subscription.h"

#include <memory>
#include <vector>

namespace Platform
{

class LifetimeToken;

// What timers, tweens and subscriptions belong to: every node has one and a controller keeps one
// as a member. When it ends (destroyed, or End()), every timer and tween it owns is cancelled and
// its subscriptions are disposed, so no callback runs on an object that is gone.
class Lifetime
{
public:
    Lifetime();
    ~Lifetime();
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    // Keeps a subscription until the lifetime ends.
    void Own(Common::Subscription subscription);
    // Ends everything owned so far; the lifetime can own new things afterwards.
    void End();

    LifetimeToken Token() const;

private:
    struct State
    {
        std::vector<Common::Subscription> Subscriptions;
    };
    std::shared_ptr<State> _state;

    friend class LifetimeToken;
};

// A weak view of a lifetime, kept by whatever must check before calling back.
class LifetimeToken
{
public:
    LifetimeToken() = default;
    bool IsAlive() const { return !_state.expired(); }

private:
    explicit LifetimeToken(std::weak_ptr<void> state) : _state(std::move(state)) {}
    std::weak_ptr<void> _state;

    friend class Lifetime;
};

} // namespace Platform
