#pragma once

#include "platform/loop/Lifetime.h"
#include "platform/tween/Ease.h"

#include <functional>
#include <memory>

namespace Platform
{

struct TweenState;

// What happens to a tween that is killed before its end.
enum class TweenKill
{
    Stop,     // stays where it is; no completion callback
    Complete, // jumps to its end value and calls its completion callback
};

// A running tween, to shape it right after creation (easing, completion, an extra owner) or to
// stop it. A handle to a finished or killed tween does nothing.
class TweenHandle
{
public:
    TweenHandle() = default;

    TweenHandle& SetEase(Ease ease);
    // Runs once, after the end value is set, unless the tween's owners are gone.
    TweenHandle& OnComplete(std::function<void()> callback);
    // The tween also dies with this owner (a controller whose callback it runs).
    TweenHandle& SetOwner(const Lifetime& owner);

    void Kill(TweenKill how = TweenKill::Stop);
    bool IsActive() const;
    double Duration() const;

private:
    explicit TweenHandle(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}
    std::weak_ptr<TweenState> _state;

    friend class Tweens;
};

} // namespace Platform
