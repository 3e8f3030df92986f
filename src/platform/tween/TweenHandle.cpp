/*
 * Lets callers adjust or end a tween through a weak pointer to its state, and holds the finishing
 * step that Kill shares with the runner. Once the state is gone, calls fall through without
 * effect.
 */
#include "platform/tween/TweenHandle.h"

#include "platform/tween/TweenState.h"

namespace Platform
{

void FinishTween(TweenState& state, bool callBack)
{
    if (state.Finished || state.Killed)
    {
        return;
    }
    // Set before any callback runs, so a Kill made from inside one returns early instead of
    // finishing the tween twice.
    state.Finished = true;
    if (!state.OwnersAlive())
    {
        return;
    }
    state.Apply(Evaluate(state.Curve, 1.0f));
    auto completed = std::move(state.Completed);
    state.Apply = nullptr;
    // The owners are checked again because applying the end value may itself have ended one of
    // them.
    if (callBack && completed && state.OwnersAlive())
    {
        completed();
    }
}

TweenHandle& TweenHandle::SetEase(Ease ease)
{
    if (auto state = _state.lock())
    {
        state->Curve = ease;
    }
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback)
{
    if (auto state = _state.lock(); state && !state->Finished && !state->Killed)
    {
        state->Completed = std::move(callback);
    }
    return *this;
}

TweenHandle& TweenHandle::SetOwner(const Lifetime& owner)
{
    if (auto state = _state.lock())
    {
        state->Owners.push_back(owner.Token());
    }
    return *this;
}

void TweenHandle::Kill(TweenKill how)
{
    auto state = _state.lock();
    if (!state || !state->IsActive())
    {
        return;
    }
    if (how == TweenKill::Complete)
    {
        FinishTween(*state, true);
        return;
    }
    state->Killed = true;
    state->Apply = nullptr;
    state->Completed = nullptr;
}

bool TweenHandle::IsActive() const
{
    auto state = _state.lock();
    return state && state->IsActive();
}

double TweenHandle::Duration() const
{
    auto state = _state.lock();
    return state ? state->Duration : 0.0;
}

} // namespace Platform
