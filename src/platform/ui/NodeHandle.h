#pragma once

#include <memory>

namespace Platform::UI
{

// A weak reference to a node: Get() gives null once the node has been destroyed (from the moment
// Destroy() is called, although its memory goes only at the frame's safe point).
template <typename T> class NodeHandle
{
public:
    NodeHandle() = default;
    NodeHandle(T* node) : _node(node), _alive(node ? node->AliveToken() : std::weak_ptr<const int>{}) {}

    T* Get() const { return (!_alive.expired() && !_node->IsDestroyed()) ? _node : nullptr; }
    // True while the memory exists, also after Destroy() (the stage uses this at the safe point).
    bool Exists() const { return !_alive.expired(); }
    T* Raw() const { return Exists() ? _node : nullptr; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = NodeHandle(); }

private:
    T* _node = nullptr;
    std::weak_ptr<const int> _alive;
};

} // namespace Platform::UI
