/*
 * Keeps a tree of nodes, each child owned by its parent, and works out where a node lies and how
 * large it is. Matrices are computed on demand from anchors, pivot, position, rotation and scale
 * up the chain of parents, so moving an ancestor needs no update below it. Setters store their
 * value and invalidate the stage, whose pointer is handed down the subtree on attaching and
 * cleared on detaching. Destruction has two steps: the subtree is marked at once, then the node is
 * queued with the stage.
 */
#include "platform/ui/Node.h"

#include "platform/ui/Stage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Platform::UI
{

Node::Node(std::string name) : _name(std::move(name))
{
}

Node::~Node()
{
    // Children first, while this node still exists for them to look at.
    _children.clear();
}

// Hands ownership to the caller, or returns null for a node without a parent, which no other node
// owns.
std::unique_ptr<Node> Node::Detach()
{
    if (!_parent)
    {
        return nullptr;
    }
    // Has to precede SetStage(nullptr) below, after which there is no stage left to tell.
    Invalidate();
    auto& siblings = _parent->_children;
    const auto found = std::find_if(siblings.begin(), siblings.end(),
                                    [this](const auto& child) { return child.get() == this; });
    // Moved out before the erase, which would otherwise destroy this node while its own method
    // runs.
    std::unique_ptr<Node> self = std::move(*found);
    siblings.erase(found);
    _parent = nullptr;
    SetStage(nullptr);
    return self;
}

void Node::SetParent(Node& parent, Reparent mode)
{
    // Such a move would close the chain of parents into a loop, and walks such as WorldMatrix
    // would not end. It is refused before anything changes.
    if (&parent == this || IsAncestorOf(parent))
    {
        throw std::invalid_argument("A node cannot move under itself or one of its descendants");
    }
    // Both are read before Detach, since without the old parent the world placement can no longer
    // be worked out.
    const Affine world = WorldMatrix();
    const Vec2 worldPivot = WorldPosition();
    auto self = _parent ? Detach() : nullptr;
    if (!self)
    {
        throw std::logic_error("Only a node with a parent can move to another parent");
    }
    parent.AttachChild(std::move(self));
    if (mode == Reparent::KeepWorld)
    {
        const Affine parentWorld = parent.WorldMatrix();
        const float worldAngle = std::atan2(world.B, world.A) * 180.0f / std::numbers::pi_v<float>;
        const float parentAngle =
            std::atan2(parentWorld.B, parentWorld.A) * 180.0f / std::numbers::pi_v<float>;
        // The lengths of the transformed X and Y axes are the scales. A world scale of 3 under a
        // parent scale of 2 leaves 1.5 for the node; a parent scale of 0 gives 1 instead of a
        // division by zero.
        const Vec2 worldScale{std::hypot(world.A, world.B), std::hypot(world.C, world.D)};
        const Vec2 parentScale{std::hypot(parentWorld.A, parentWorld.B),
                               std::hypot(parentWorld.C, parentWorld.D)};
        _rotation = worldAngle - parentAngle;
        // The node's own scale was folded into the world matrix with its size; only the scale is kept here.
        _scale = {parentScale.X > 0 ? worldScale.X / parentScale.X : 1.0f,
                  parentScale.Y > 0 ? worldScale.Y / parentScale.Y : 1.0f};
        // Rotation and scale act about the pivot and leave it in place, so only the position
        // remains to be restored.
        SetWorldPosition(worldPivot);
    }
    Invalidate();
}

bool Node::IsAncestorOf(const Node& other) const
{
    for (const Node* node = other._parent; node; node = node->_parent)
    {
        if (node == this)
        {
            return true;
        }
    }
    return false;
}

// Goes down one level per name between slashes: "a/b" takes the first child named a, then its
// first child named b, without trying a second a if that fails. An empty path gives null, and a
// trailing slash makes no difference.
Node* Node::Find(std::string_view path) const
{
    const Node* node = this;
    while (!path.empty() && node)
    {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Node* next = nullptr;
        for (const auto& child : node->_children)
        {
            if (child->_name == name)
            {
                next = child.get();
                break;
            }
        }
        node = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Node*>(node == this ? nullptr : node);
}

// Direct children are compared before any subtree is entered. After that each child's subtree is
// searched in full, so a deep match under the first child wins over a shallower one under the
// second.
Node* Node::FindDescendant(std::string_view name) const
{
    for (const auto& child : _children)
    {
        if (child->_name == name)
        {
            return child.get();
        }
    }
    for (const auto& child : _children)
    {
        if (Node* found = child->FindDescendant(name))
        {
            return found;
        }
    }
    return nullptr;
}

std::size_t Node::SiblingIndex() const
{
    if (!_parent)
    {
        return 0;
    }
    const auto& siblings = _parent->_children;
    return static_cast<std::size_t>(std::find_if(siblings.begin(), siblings.end(),
                                                 [this](const auto& child) { return child.get() == this; }) -
                                    siblings.begin());
}

void Node::SetSiblingIndex(std::size_t index)
{
    if (!_parent)
    {
        return;
    }
    auto& siblings = _parent->_children;
    const std::size_t current = SiblingIndex();
    // The list holds at least this node, so size() - 1 cannot wrap around.
    index = std::min(index, siblings.size() - 1);
    if (index == current)
    {
        return;
    }
    std::unique_ptr<Node> self = std::move(siblings[current]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(current));
    // The index counts places after the removal, so it is the node's final place: moving A to 2 in
    // A B C D gives B C A D.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
    Invalidate();
}

void Node::MoveToFront()
{
    if (_parent)
    {
        SetSiblingIndex(_parent->_children.size() - 1);
    }
}

void Node::MoveToBack()
{
    SetSiblingIndex(0);
}

void Node::SetAnchorMin(Vec2 anchor)
{
    _anchorMin = anchor;
    Invalidate();
}

void Node::SetAnchorMax(Vec2 anchor)
{
    _anchorMax = anchor;
    Invalidate();
}

void Node::SetAnchor(Vec2 anchor)
{
    _anchorMin = _anchorMax = anchor;
    Invalidate();
}

void Node::SetPivot(Vec2 pivot)
{
    _pivot = pivot;
    Invalidate();
}

void Node::SetAnchoredPosition(Vec2 position)
{
    if (position == _anchoredPosition)
    {
        return;
    }
    _anchoredPosition = position;
    Invalidate();
}

void Node::SetSizeDelta(Vec2 sizeDelta)
{
    if (sizeDelta == _sizeDelta)
    {
        return;
    }
    _sizeDelta = sizeDelta;
    Invalidate();
}

Vec2 Node::Size() const
{
    return SizeWithin(ParentSize());
}

void Node::SetSize(Vec2 size)
{
    // The anchors' span already supplies part of the size. With anchors 0 and 0.5 in a parent 400
    // wide, a width of 300 needs a delta of 100.
    SetSizeDelta(size - (_anchorMax - _anchorMin).Scaled(ParentSize()));
}

void Node::SetRect(const Rect& rect)
{
    _anchorMin = _anchorMax = {0.0f, 0.0f};
    _sizeDelta = rect.Size();
    // The position is that of the pivot, not the corner: x 10, width 100 and pivot 0.5 give 60.
    _anchoredPosition = rect.Position() + rect.Size().Scaled(_pivot);
    Invalidate();
}

void Node::Place(Vec2 anchor, Vec2 position, Vec2 size)
{
    _anchorMin = _anchorMax = anchor;
    _anchoredPosition = position;
    _sizeDelta = size;
    Invalidate();
}

void Node::Stretch(Insets margins)
{
    _anchorMin = {0.0f, 0.0f};
    _anchorMax = {1.0f, 1.0f};
    _sizeDelta = {-(margins.Left + margins.Right), -(margins.Top + margins.Bottom)};
    // Margins of 10 left and 30 right make the delta -40, and with pivot 0.5 the position is 10 -
    // 20 = -10. In a parent 200 wide the pivot then lies at 90 and the left edge at 10.
    _anchoredPosition = {margins.Left + _pivot.X * _sizeDelta.X, margins.Top + _pivot.Y * _sizeDelta.Y};
    Invalidate();
}

void Node::SetRotation(float degrees)
{
    if (degrees == _rotation)
    {
        return;
    }
    _rotation = degrees;
    Invalidate();
}

void Node::SetScale(Vec2 scale)
{
    if (scale == _scale)
    {
        return;
    }
    _scale = scale;
    Invalidate();
}

// The product applies from right to left: the pivot is shifted to the origin, then scale, rotation
// and the move to the pivot's place in the parent follow. This order makes the node turn and scale
// about its pivot.
Affine Node::LocalMatrixWithin(Vec2 parentSize) const
{
    const Vec2 size = SizeWithin(parentSize);
    // The pivot also picks the point between the two anchors: anchors 0 and 1, pivot 0.25 and a
    // parent 200 wide give 50.
    const Vec2 anchorReference = parentSize.Scaled(_anchorMin + (_anchorMax - _anchorMin).Scaled(_pivot));
    const Vec2 offset = _parent ? _parent->ChildOffset() : Vec2{};
    const Vec2 pivotPoint = anchorReference + _anchoredPosition + offset;
    Affine matrix = Affine::Translation(pivotPoint);
    if (_rotation != 0.0f)
    {
        matrix = matrix * Affine::Rotation(_rotation);
    }
    if (_scale.X != 1.0f || _scale.Y != 1.0f)
    {
        matrix = matrix * Affine::Scaling(_scale);
    }
    return matrix * Affine::Translation(size.Scaled(_pivot) * -1.0f);
}

Affine Node::LocalMatrix() const
{
    return LocalMatrixWithin(ParentSize());
}

Affine Node::WorldMatrix() const
{
    Affine matrix = LocalMatrix();
    for (const Node* node = _parent; node; node = node->_parent)
    {
        // Each ancestor multiplies from the left, so a point passes through the nearest parent
        // first and the root last.
        matrix = node->LocalMatrix() * matrix;
    }
    return matrix;
}

Vec2 Node::WorldPosition() const
{
    return LocalToWorld(Size().Scaled(_pivot));
}

void Node::SetWorldPosition(Vec2 position)
{
    const Vec2 current = WorldPosition();
    const Affine parentInverse = _parent ? _parent->WorldMatrix().Inverse() : Affine{};
    // Both points are brought into the parent's units before subtracting, because the anchored
    // position is measured there. Under a parent scaled by 2, a move of 10 on the canvas adds 5.
    const Vec2 delta = parentInverse.Apply(position) - parentInverse.Apply(current);
    SetAnchoredPosition(_anchoredPosition + delta);
}

Rect Node::WorldBounds() const
{
    // The upright box around the node, larger than the node itself when it is rotated.
    return WorldMatrix().Bounds(LocalRect());
}

Vec2 Node::WorldToLocal(Vec2 canvasPoint) const
{
    return WorldMatrix().Inverse().Apply(canvasPoint);
}

Vec2 Node::LocalToWorld(Vec2 localPoint) const
{
    return WorldMatrix().Apply(localPoint);
}

bool Node::ContainsWorldPoint(Vec2 canvasPoint) const
{
    // Tested in local units, so a rotated node is hit on its real shape and not on its bounding
    // box.
    return LocalRect().Contains(WorldToLocal(canvasPoint));
}

void Node::SetVisible(bool visible)
{
    if (visible == _visible)
    {
        return;
    }
    _visible = visible;
    // Also when hiding: the stage may have to forget a press on it.
    if (_stage)
    {
        _stage->Invalidate();
    }
}

bool Node::IsVisibleInTree() const
{
    for (const Node* node = this; node; node = node->_parent)
    {
        // A destroyed node counts as hidden even while it is still linked into the tree.
        if (!node->_visible || node->_destroyed)
        {
            return false;
        }
    }
    return true;
}

bool Node::IsInteractableInTree() const
{
    for (const Node* node = this; node; node = node->_parent)
    {
        if (!node->GroupInteractable())
        {
            return false;
        }
    }
    return true;
}

void Node::Destroy()
{
    if (_destroyed)
    {
        return;
    }
    Invalidate();
    MarkDestroyed();
    // Without a stage the node only stays marked; SetStage queues it if it is attached to one
    // later.
    if (_stage)
    {
        _stage->QueueDestruction(*this);
    }
}

void Node::MarkDestroyed()
{
    if (_destroyed)
    {
        return;
    }
    // Set before OnDestroy, so that a call to Destroy from inside it returns at once.
    _destroyed = true;
    OnDestroy();
    _lifetime.End();
    // Children may change while a view de-initialises; walk a snapshot.
    std::vector<NodeHandle<Node>> children;
    std::vector<Node*> raw;
    for (const auto& child : _children)
    {
        raw.push_back(child.get());
    }
    for (Node* child : raw)
    {
        NodeHandle<Node> handle(child);
        children.push_back(handle);
    }
    for (const auto& child : children)
    {
        // Asked again for each child, since an earlier child's OnDestroy may have removed a later
        // one.
        if (Node* node = child.Raw())
        {
            node->MarkDestroyed();
        }
    }
}

void Node::Invalidate() const
{
    if (_stage)
    {
        _stage->Invalidate();
    }
}

void Node::Draw(DrawContext&) const
{
}

Coverage Node::DrawnCoverage(const Affine&, float, const Rect&) const
{
    return Coverage::Nothing;
}

void Node::AttachChild(std::unique_ptr<Node> child)
{
    if (!child)
    {
        throw std::invalid_argument("Cannot add a null node");
    }
    if (child->_parent)
    {
        throw std::logic_error("A node that has a parent cannot be added again; use SetParent");
    }
    child->_parent = this;
    Node* raw = child.get();
    _children.push_back(std::move(child));
    // Done once the child is linked both ways, so its OnStageChanged already finds it in the tree.
    // The raw pointer is needed because the unique_ptr has been moved from.
    raw->SetStage(_stage);
    Invalidate();
}

void Node::SetStage(Stage* stage)
{
    // Stopping here skips the whole subtree, which relies on children having the same stage as
    // their parent.
    if (_stage == stage)
    {
        return;
    }
    _stage = stage;
    // Catches a node destroyed while it had no stage, which Destroy could not queue.
    if (_stage && _destroyed)
    {
        _stage->QueueDestruction(*this);
    }
    OnStageChanged();
    for (const auto& child : _children)
    {
        child->SetStage(stage);
    }
}

} // namespace Platform::UI
