#pragma once

#include "platform/graphics/CanvasTransform.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Fonts.h"
#include "platform/ui/DrawContext.h"
#include "platform/ui/FrameDigest.h"
#include "platform/ui/Node.h"
#include "platform/ui/NodeHandle.h"

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace Platform::UI
{

class TextInput;

// The interface tree on the canvas: its root, drawing, the routing of touches and typed text,
// the focused text input, and the frame's safe point where destroyed nodes are freed. Positions
// given to it are canvas units (the frame loop converts the window's).
class Stage
{
public:
    static constexpr float DragThreshold = 12.0f; // units a press moves before it becomes a drag
    static constexpr Color LetterboxColor = Color::Hex(0x0E3B27);

    explicit Stage(Fonts* fonts = nullptr, Vec2 canvasSize = CanvasTransform::DefaultCanvasSize);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    Node& Root() const { return *_root; }
    Vec2 CanvasSize() const { return _canvasSize; }
    Fonts* GetFonts() const { return _fonts; }

    // Redrawing happens only after something visible changed.
    void Invalidate();
    bool NeedsRedraw() const { return _needsRedraw; }
    std::uint64_t Revision() const { return _revision; }
    // Draws the tree; returns the digest of the pixels drawn.
    FrameDigest Draw(SDL_Renderer* renderer, const CanvasTransform& transform);
    // The digest of what Draw would draw now, with nothing drawn and no cache made or freed: a
    // change that leaves it equal to the last drawn frame's changed nothing on the window.
    FrameDigest Record(SDL_Renderer* renderer, const CanvasTransform& transform) const;
    // The redraw asked for is not needed: the window already shows what it would draw.
    void SkipRedraw() { _needsRedraw = false; }

    // Touches (one pointer: a mouse or the first finger), the wheel, keys and typed text.
    void PointerDown(Vec2 position);
    void PointerMove(Vec2 position);
    void PointerUp(Vec2 position);
    void PointerCancel();
    void Wheel(Vec2 position, float amount);
    void KeyDown(SDL_Keycode key, std::uint16_t modifiers);
    void TextEntered(std::string_view text);
    // The node a tap at this point reaches (null when none catches it).
    Node* HitTest(Vec2 position) const;

    // The text input that receives typing (null: none, the system keyboard is closed).
    TextInput* FocusedInput() const;
    void SetFocus(TextInput* input);

    // The safe point: frees every node destroyed since the last call.
    void FreeDestroyedNodes();
    bool HasDestroyedNodes() const { return !_destroyed.empty(); }

    // Walks every node that is drawn, in drawing order, with its canvas transform and the clip
    // (canvas units) that its scrolling ancestors impose.
    using Visitor = std::function<void(const Node& node, const Affine& world, const Rect& clip)>;
    void VisitDrawn(const Visitor& visitor) const;
    // Whether a drawn node's own painting, with its canvas transform and the opacity of its
    // groups, hides every pixel of an area (canvas units): what lies beneath it is not on screen.
    bool PaintsOpaquely(const Node& node, const Affine& world, const Rect& area) const;

private:
    void QueueDestruction(Node& node);
    FrameDigest Walk(SDL_Renderer* renderer, const CanvasTransform& transform, DrawPass pass) const;
    void DrawNode(const Node& node, DrawContext& context, const Affine& parentTransform, Vec2 parentSize,
                  float alpha) const;
    // A node's own drawing and its children's, once its transform and size are known.
    void DrawNodeWithin(const Node& node, DrawContext& context, const Affine& transform, Vec2 size,
                        float alpha) const;
    // A node's own painting widened, on each side that reaches the canvas's edge, to the window's.
    void DrawOverBars(const Node& node, DrawContext& context, const Affine& transform, Vec2 size) const;
    // Whether the first node drawn paints the whole canvas opaquely (then clearing it is wasted).
    Coverage FirstCoverage(const Node& node, const Affine& parentTransform, Vec2 parentSize, float alpha,
                           const Rect& canvasPixels) const;
    // The last node, in drawing order, whose own painting hides the whole window: nothing drawn
    // before it shows (the lobby beneath the loading screen). Null when there is none.
    const Node* LastCover(const Node& node, const Affine& parentTransform, Vec2 parentSize, float alpha,
                          const Rect& canvasPixels, const Rect& windowPixels) const;
    const Node* HitNode(const Node& node, const Affine& parentWorld, Vec2 parentSize, Vec2 point) const;
    void VisitNode(const Node& node, const Affine& parentWorld, Vec2 parentSize, const Rect& clip,
                   float alpha, const Visitor& visitor) const;
    Node* DragTargetFor(Node* node) const;
    bool IsLiveHere(const Node* node) const;

    Fonts* _fonts;
    Vec2 _canvasSize;
    std::unique_ptr<Node> _root;
    bool _needsRedraw = true;
    // While a frame is drawn: the cover whose own painting is the first to show (see LastCover).
    mutable const Node* _hiddenUntil = nullptr;
    std::uint64_t _revision = 0;
    std::vector<NodeHandle<Node>> _destroyed;

    // The pointer's state between a press and its release.
    bool _pointerDown = false;
    bool _dragging = false;
    Vec2 _pressPosition;
    Vec2 _lastPosition;
    NodeHandle<Node> _pressed;
    NodeHandle<Node> _dragTarget;
    NodeHandle<TextInput> _focused;

    friend class Node;
};

} // namespace Platform::UI
