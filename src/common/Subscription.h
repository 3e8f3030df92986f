#pragma once

#include <functional>

namespace Common
{

// A handle on one subscription: destroying or disposing it unsubscribes. Move-only, so that a
// subscription has exactly one owner (a controller's disposal set, a view, a relay).
class Subscription
{
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> unsubscribe);
    ~Subscription();

    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    // Ends the subscription now; later calls do nothing.
    void Dispose();
    bool IsActive() const { return static_cast<bool>(_unsubscribe); }

private:
    std::function<void()> _unsubscribe;
};

} // namespace Common
