/*
 * Holds what the runner needs to advance a tween and decide whether it still counts, with flags
 * that handles also set.
 */
#pragma once

#include "platform/loop/Lifetime.h"
#include "platform/tween/Ease.h"

#include <functional>
#include <vector>

namespace Platform
{

// One tween's bookkeeping, shared by the runner and its handles.
struct TweenState
{
    // Compared by address only, never dereferenced; null for a tween that Tweens::Value starts.
    const void* Target = nullptr;
    std::vector<LifetimeToken> Owners;
    double Start = 0.0;
    double Duration = 0.0;
    Ease Curve = Ease::OutQuad;
    std::function<void(float)> Apply;
    std::function<void()> Completed;
    bool Finished = false;
    bool Killed = false;

    bool OwnersAlive() const
    {
        for (const LifetimeToken& owner : Owners)
        {
            if (!owner.IsAlive())
            {
                return false;
            }
        }
        return true;
    }
    bool IsActive() const { return !Finished && !Killed && OwnersAlive(); }
};

} // namespace Platform
