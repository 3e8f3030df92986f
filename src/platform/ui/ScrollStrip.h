#pragma once

#include "platform/ui/Node.h"

namespace Platform::UI
{

// A horizontally scrolling strip: a viewport (this node, which clips) over a content row wider
// than itself. The position is normalized, 0 showing the left end and 1 the right end, so it can
// be tweened; dragging or the mouse wheel scrolls it too.
class ScrollStrip : public Node
{
public:
    explicit ScrollStrip(std::string name = {});

    // Put the scrolled children here; its width is the content's width.
    Node& Content() const { return *_content; }
    float ContentWidth() const { return _content->SizeDelta().X; }
    void SetContentWidth(float width);

    float HorizontalPosition() const { return _position; }
    void SetHorizontalPosition(float position);
    // How far the content can move, in units (0 when it fits in the viewport).
    float ScrollRange() const;

protected:
    Vec2 ChildOffset() const override;
    bool ClipsChildren() const override { return true; }
    bool CanDrag() const override { return true; }
    void OnDrag(Vec2 delta) override;
    void OnWheel(float amount) override;

private:
    Node* _content;
    float _position = 0.0f;
};

} // namespace Platform::UI
