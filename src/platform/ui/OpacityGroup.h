#pragma once

#include "platform/ui/Node.h"

namespace Platform::UI
{

// A group whose alpha multiplies its whole subtree, which can switch the subtree's buttons off
// (Interactable) or let touches pass through it (BlocksTouches false). A screen fades with one;
// a full-screen dimmer is a group holding a picture that catches touches.
class OpacityGroup : public Node
{
public:
    explicit OpacityGroup(std::string name = {});

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    bool BlocksTouches() const { return _blocksTouches; }
    void SetBlocksTouches(bool blocks);

    float GroupAlpha() const override { return _alpha; }
    bool GroupInteractable() const override { return _interactable; }
    bool GroupBlocksTouches() const override { return _blocksTouches; }

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksTouches = true;
};

} // namespace Platform::UI
