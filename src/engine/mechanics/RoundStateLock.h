#pragma once

#include <mutex>

namespace Belot::Engine::GameMechanics
{

// The lock under which the game thread changes the round state, when a host reads that state from
// another thread (to save it while the game runs). Without a mutex it locks nothing, so a headless
// game pays nothing for it.
class RoundStateLock
{
public:
    void Use(std::mutex* stateMutex) { mutex = stateMutex; }
    std::unique_lock<std::mutex> Hold() const
    {
        return mutex != nullptr ? std::unique_lock<std::mutex>(*mutex) : std::unique_lock<std::mutex>();
    }

private:
    std::mutex* mutex = nullptr;
};

} // namespace Belot::Engine::GameMechanics
