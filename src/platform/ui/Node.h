#pragma once

#include "common/Subscription.h"
#include "platform/graphics/Affine.h"
#include "platform/graphics/Insets.h"
#include "platform/graphics/Rect.h"
#include "platform/graphics/Vec2.h"
#include "platform/loop/Lifetime.h"
#include "platform/ui/NodeHandle.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::UI
{

class DrawContext;
class Stage;

// How much of the output a node's own drawing covers with opaque pixels: the stage skips clearing
// the canvas when the first thing drawn covers all of it (the table's felt).
enum class Coverage
{
    Nothing, // the node draws nothing itself
    Partial, // it draws, but leaves pixels through or beside it
    Whole,   // it paints every pixel of the given rectangle opaquely
};

// How a node keeps its place when it moves to another parent.
enum class Reparent
{
    KeepLocal, // same anchored position, rotation and scale under the new parent
    KeepWorld, // same place, angle and size on screen
};

// One element of the interface tree: an anchored rectangle with a pivot, a rotation and a scale,
// drawn after its parent and in sibling order (the last child on top). Coordinates are canvas
// units with y pointing down; rotations are degrees, clockwise on screen.
//
// Layout follows the usual anchored-rectangle rules: the anchors (0..1 in the parent's rectangle)
// give a reference point or, when min and max differ, a stretched area; the size is SizeDelta
// plus the stretched part; AnchoredPosition is where the pivot sits relative to the anchors.
//
// A node owns its children. Destroy() is how a node leaves: its timers, tweens and subscriptions
// end at once, it stops drawing and taking touches, and its memory goes at the frame's safe point,
// so a node may destroy itself (or its view) from inside its own callback.
class Node
{
public:
    explicit Node(std::string name = {});
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Identity: the widget dump joins names from the root ("LobbyScreen/_lobbyItems[0]").
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // Children. Add<T>(name, args...) makes a child of type T and returns it.
    template <typename T = Node, typename... Args> T* Add(Args&&... args)
    {
        return Adopt(std::make_unique<T>(std::forward<Args>(args)...));
    }
    template <typename T> T* Adopt(std::unique_ptr<T> child)
    {
        T* raw = child.get();
        AttachChild(std::move(child));
        return raw;
    }
    // Takes the node out of its parent and hands it over (its timers and tweens go on).
    std::unique_ptr<Node> Detach();
    // Moves the node under another parent, as its last child.
    void SetParent(Node& parent, Reparent mode = Reparent::KeepLocal);
    Node* Parent() const { return _parent; }
    std::size_t ChildCount() const { return _children.size(); }
    Node* Child(std::size_t index) const { return _children.at(index).get(); }
    const std::vector<std::unique_ptr<Node>>& Children() const { return _children; }
    bool IsAncestorOf(const Node& other) const;

    // Finding: a path of child names separated by "/", or the first descendant with a name.
    Node* Find(std::string_view path) const;
    Node* FindDescendant(std::string_view name) const;
    template <typename T> T* Find(std::string_view path) const { return dynamic_cast<T*>(Find(path)); }

    // Drawing order among siblings: a higher index draws on top.
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void MoveToFront();
    void MoveToBack();

    // Anchored layout, in the parent's units.
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(Vec2 anchor);
    void SetAnchorMax(Vec2 anchor);
    void SetAnchor(Vec2 anchor); // both corners at one point: the node keeps its own size
    void SetPivot(Vec2 pivot);
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 sizeDelta);
    // The real size, and a setter that accounts for stretched anchors.
    Vec2 Size() const;
    void SetSize(Vec2 size);
    // Short forms: a fixed rectangle from the parent's top-left corner (pivot kept), a point
    // anchor with a position and size, or a stretch to the parent with margins.
    void SetRect(const Rect& rect);
    void Place(Vec2 anchor, Vec2 position, Vec2 size);
    void Stretch(Insets margins = {});

    // Rotation (degrees, clockwise) and scale about the pivot.
    float Rotation() const { return _rotation; }
    void SetRotation(float degrees);
    Vec2 Scale() const { return _scale; }
    void SetScale(Vec2 scale);
    void SetScale(float scale) { SetScale(Vec2{scale, scale}); }

    // Canvas space.
    Affine LocalMatrix() const; // node-local units to the parent's
    Affine WorldMatrix() const; // node-local units to the canvas
    Rect LocalRect() const { return {0.0f, 0.0f, Size().X, Size().Y}; }
    Vec2 WorldPosition() const; // the pivot on the canvas
    void SetWorldPosition(Vec2 position);
    Rect WorldBounds() const; // the box around the node on the canvas
    Vec2 WorldToLocal(Vec2 canvasPoint) const;
    Vec2 LocalToWorld(Vec2 localPoint) const;
    bool ContainsWorldPoint(Vec2 canvasPoint) const;

    // Visibility and touches. A hidden node and its subtree neither draw nor take touches.
    bool IsVisible() const { return _visible; }
    void SetVisible(bool visible);
    bool IsVisibleInTree() const;
    // A node that catches touches stops a tap from reaching what lies beneath (a full-screen
    // dimmer, a panel's background). Buttons, text inputs and scroll strips catch by default.
    bool CatchesTouches() const { return _catchesTouches; }
    void SetCatchesTouches(bool catches) { _catchesTouches = catches; }
    // A backdrop (the felt, a dimmer) that reaches an edge of the canvas is drawn on to the
    // window's edge, over the letterbox bars, so that they look like it instead of staying bare.
    bool FillsWindow() const { return _fillsWindow; }
    void SetFillsWindow(bool fills) { _fillsWindow = fills; }
    // A piece that runs off an edge of the canvas (the user's hand of cards at the bottom) is drawn
    // on over the letterbox bars, with its subtree, instead of being cut at the canvas's edge.
    bool DrawsOverBars() const { return _drawsOverBars; }
    void SetDrawsOverBars(bool draws) { _drawsOverBars = draws; }
    // False when an enclosing opacity group switches interaction off.
    bool IsInteractableInTree() const;

    // Lifetime: what the node owns ends with it.
    Lifetime& GetLifetime() { return _lifetime; }
    const Lifetime& GetLifetime() const { return _lifetime; }
    void Own(Common::Subscription subscription) { _lifetime.Own(std::move(subscription)); }
    void Destroy();
    bool IsDestroyed() const { return _destroyed; }
    std::weak_ptr<const int> AliveToken() const { return _alive; }

    // The stage the node is on (null while detached), and a redraw request.
    Stage* GetStage() const { return _stage; }
    void Invalidate() const;

    // Opacity-group behaviour; plain nodes leave everything as it is.
    virtual float GroupAlpha() const { return 1.0f; }
    virtual bool GroupInteractable() const { return true; }
    virtual bool GroupBlocksTouches() const { return true; }

protected:
    // Drawing of this node alone, in its local units; children are drawn afterwards.
    virtual void Draw(DrawContext& context) const;
    // What Draw would cover of the output rectangle (pixels) under that transform and opacity.
    virtual Coverage DrawnCoverage(const Affine& world, float alpha, const Rect& outputPixels) const;
    // Runs once when Destroy() reaches the node (a parent before its children).
    virtual void OnDestroy() {}
    // Touch handling, called by the stage (positions in canvas units).
    virtual bool AcceptsPress() const { return false; }
    virtual void OnPress(Vec2) {}
    virtual void OnPressMoved(bool /*inside*/) {}
    virtual void OnRelease(bool /*inside*/) {}
    virtual bool CanDrag() const { return false; }
    virtual void OnDragBegin() {}
    virtual void OnDrag(Vec2 /*delta*/) {}
    virtual void OnDragEnd() {}
    virtual void OnWheel(float /*amount*/) {}
    // A scrolling node shifts its children and clips them to its rectangle.
    virtual Vec2 ChildOffset() const { return {}; }
    virtual bool ClipsChildren() const { return false; }
    virtual void OnStageChanged() {}

    Affine LocalMatrixWithin(Vec2 parentSize) const;
    Vec2 SizeWithin(Vec2 parentSize) const
    {
        return _sizeDelta + (_anchorMax - _anchorMin).Scaled(parentSize);
    }

private:
    void AttachChild(std::unique_ptr<Node> child);
    void SetStage(Stage* stage);
    void MarkDestroyed();
    Vec2 ParentSize() const { return _parent ? _parent->Size() : Vec2{}; }

    std::string _name;
    Node* _parent = nullptr;
    Stage* _stage = nullptr;
    std::vector<std::unique_ptr<Node>> _children;

    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _anchoredPosition;
    Vec2 _sizeDelta{100.0f, 100.0f};
    float _rotation = 0.0f;
    Vec2 _scale{1.0f, 1.0f};

    bool _visible = true;
    bool _catchesTouches = false;
    bool _fillsWindow = false;
    bool _drawsOverBars = false;
    bool _destroyed = false;
    Lifetime _lifetime;
    std::shared_ptr<const int> _alive = std::make_shared<const int>(0);

    friend class Stage;
};

} // namespace Platform::UI
