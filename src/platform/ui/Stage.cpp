/*
 * Draws a node tree and routes pointer, wheel, key and text input into it. Drawing and recording
 * share one walk: it settles how much background to clear, finds the last node that hides the
 * whole window, then goes down the tree combining transforms and opacity. Hit testing goes through
 * the children in the opposite order, so the topmost node answers. A press, its moves and its
 * release share the pressed node, the drag target and the dragging flag. Destroyed nodes wait in a
 * queue until FreeDestroyedNodes detaches them.
 */
#include "platform/ui/Stage.h"

#include "platform/ui/DrawContext.h"
#include "platform/ui/TextInput.h"

#include <algorithm>

namespace Platform::UI
{

namespace
{
// Below this a subtree is invisible and is not drawn at all.
constexpr float InvisibleAlpha = 0.002f;
} // namespace

Stage::Stage(Fonts* fonts, Vec2 canvasSize)
    : _fonts(fonts), _canvasSize(canvasSize), _root(std::make_unique<Node>())
{
    // The walks give the root a parent size of zero, so its size comes from the size delta alone,
    // not from anchors.
    _root->SetAnchor({0.0f, 0.0f});
    _root->SetPivot({0.0f, 0.0f});
    _root->SetSizeDelta(canvasSize);
    _root->SetStage(this);
}

Stage::~Stage()
{
    // Views de-initialise while the whole tree still exists; then it goes.
    SetFocus(nullptr);
    for (const auto& child : _root->Children())
    {
        child->MarkDestroyed();
    }
    // The queue is dropped instead of being worked through, as resetting the root takes the whole
    // tree with it.
    _destroyed.clear();
    _root.reset();
}

void Stage::Invalidate()
{
    // A draw clears the flag but leaves the revision as it is, so a caller can compare revisions
    // to learn whether anything was invalidated in between.
    _needsRedraw = true;
    ++_revision;
}

FrameDigest Stage::Draw(SDL_Renderer* renderer, const CanvasTransform& transform)
{
    if (!renderer)
    {
        // A loop without a window: nothing to draw on, but the frame counts as drawn.
        _needsRedraw = false;
        FrameDigest nothing;
        nothing.MarkUnknown();
        return nothing;
    }
    FrameDigest digest = Walk(renderer, transform, DrawPass::Draw);
    _needsRedraw = false;
    return digest;
}

FrameDigest Stage::Record(SDL_Renderer* renderer, const CanvasTransform& transform) const
{
    if (!renderer)
    {
        FrameDigest nothing;
        nothing.MarkUnknown();
        return nothing;
    }
    return Walk(renderer, transform, DrawPass::Record);
}

// Both passes take the same decisions here, so a recorded digest can be compared with a drawn one.
// Direct renderer calls that paint or change its state must stay behind the drawing flag; the
// context is told the pass for the rest.
FrameDigest Stage::Walk(SDL_Renderer* renderer, const CanvasTransform& transform, DrawPass pass) const
{
    const bool drawing = pass == DrawPass::Draw;
    FrameDigest digest;
    if (drawing)
    {
        // The bar fills below obey the clip rectangle, so one left on the renderer would cut them
        // short.
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, LetterboxColor.R8(), LetterboxColor.G8(), LetterboxColor.B8(), 255);
    }
    const Rect canvas = transform.CanvasPixelRect();
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    const float right = static_cast<float>(width), bottom = static_cast<float>(height);
    const bool barsOnly =
        FirstCoverage(*_root, transform.CanvasToPixels(), {}, 1.0f, canvas) == Coverage::Whole;
    // The background: the window's size, the canvas's place on it, and whether it is cleared.
    digest.Add(SDL_Rect{0, 0, width, height});
    digest.Add(SDL_FRect{canvas.X, canvas.Y, canvas.W, canvas.H});
    digest.Add(barsOnly);
    if (drawing && barsOnly)
    {
        // Only the letterbox bars: the first picture paints the whole canvas anyway.
        const SDL_FRect bars[] = {{0.0f, 0.0f, canvas.X, bottom},
                                  {canvas.Right(), 0.0f, right - canvas.Right(), bottom},
                                  {0.0f, 0.0f, right, canvas.Y},
                                  {0.0f, canvas.Bottom(), right, bottom - canvas.Bottom()}};
        for (const SDL_FRect& bar : bars)
        {
            // With a 2000 by 1000 output and an 1800 by 1000 canvas at x 100, the side bars are
            // 100 wide, while the top and bottom ones have no height and are skipped.
            if (bar.w >= 0.5f && bar.h >= 0.5f)
            {
                SDL_RenderFillRectF(renderer, &bar);
            }
        }
    }
    else if (drawing)
    {
        SDL_RenderClear(renderer);
    }
    DrawContext context(renderer, _fonts, transform.Scale, transform.CanvasPixelRect(), &digest, pass);
    context.SetWindowPixels({0.0f, 0.0f, right, bottom});
    // This has to be known before the tree is walked: DrawNodeWithin holds back each node's own
    // painting until it meets this node and clears the pointer. Null lets painting start at the
    // root.
    _hiddenUntil =
        LastCover(*_root, transform.CanvasToPixels(), {}, 1.0f, canvas, {0.0f, 0.0f, right, bottom});
    DrawNode(*_root, context, transform.CanvasToPixels(), {}, 1.0f);
    _hiddenUntil = nullptr;
    if (drawing)
    {
        SDL_RenderSetClipRect(renderer, nullptr);
    }
    return digest;
}

void Stage::DrawNode(const Node& node, DrawContext& context, const Affine& parentTransform, Vec2 parentSize,
                     float alpha) const
{
    if (!node._visible || node._destroyed)
    {
        return;
    }
    alpha *= node.GroupAlpha();
    // Opacity multiplies down the tree, so two nested groups at 0.04 give 0.0016 and the inner
    // subtree is dropped, though neither group is below the limit alone.
    if (alpha < InvisibleAlpha)
    {
        return;
    }
    const Affine transform = parentTransform * node.LocalMatrixWithin(parentSize);
    const Vec2 size = node.SizeWithin(parentSize);
    // When the window clip is not pushed the node falls through to the ordinary drawing, so
    // PopClip matches only a push that succeeded.
    if (node._drawsOverBars && context.PushWindowClip())
    {
        // The same drawing with the window, not the canvas, as its bounds.
        DrawNodeWithin(node, context, transform, size, alpha);
        context.PopClip();
        return;
    }
    DrawNodeWithin(node, context, transform, size, alpha);
}

void Stage::DrawNodeWithin(const Node& node, DrawContext& context, const Affine& transform, Vec2 size,
                           float alpha) const
{
    // The context holds one node's transform and opacity at a time and the children set their own,
    // so the node has to paint before them.
    context.SetNode(transform, alpha);
    if (_hiddenUntil == &node)
    {
        _hiddenUntil = nullptr;
    }
    // A node painted over by the cover draws nothing; its children are still gone through, as
    // the cover may be one of them.
    if (!_hiddenUntil)
    {
        if (node._fillsWindow)
        {
            DrawOverBars(node, context, transform, size);
        }
        else
        {
            node.Draw(context);
        }
    }
    if (node._children.empty())
    {
        return;
    }
    const bool clips = node.ClipsChildren();
    if (clips)
    {
        // The clip is the bounding box of the transformed rectangle, so a turned node clips more
        // loosely than its own outline.
        context.PushClip(transform.Bounds({0.0f, 0.0f, size.X, size.Y}));
    }
    for (const auto& child : node._children)
    {
        DrawNode(*child, context, transform, size, alpha);
    }
    if (clips)
    {
        context.PopClip();
    }
}

void Stage::DrawOverBars(const Node& node, DrawContext& context, const Affine& transform, Vec2 size) const
{
    const Rect canvas = context.CanvasPixels();
    const Rect window = context.WindowPixels();
    // Widening needs an axis-aligned transform and a size that can be divided by. Without them, or
    // with no bars to cover, the node paints as it stands. The clip is pushed as the last
    // condition, so an earlier one that ends the test leaves nothing to pop.
    if (window == canvas || !transform.IsAxisAligned() || size.X <= 0.0f || size.Y <= 0.0f ||
        !context.PushWindowClip())
    {
        node.Draw(context);
        return;
    }
    // Half a pixel short of the canvas's edge still counts as reaching it.
    constexpr float Reach = 0.5f;
    const Rect drawn = transform.Bounds({0.0f, 0.0f, size.X, size.Y});
    // With a canvas from 100 to 1900 in a window from 0 to 2000, a node drawn from 100.3 to 1900
    // is widened to 0 and 2000, while one that starts at 300 keeps its left edge.
    const float left = drawn.X <= canvas.X + Reach ? std::min(drawn.X, window.X) : drawn.X;
    const float top = drawn.Y <= canvas.Y + Reach ? std::min(drawn.Y, window.Y) : drawn.Y;
    const float right =
        drawn.Right() >= canvas.Right() - Reach ? std::max(drawn.Right(), window.Right()) : drawn.Right();
    const float bottom = drawn.Bottom() >= canvas.Bottom() - Reach ? std::max(drawn.Bottom(), window.Bottom())
                                                                   : drawn.Bottom();
    const float alpha = context.Alpha();
    // The node still draws in its own units: a width of 500 spread over 2000 pixels becomes a
    // scale of 4. The caller's transform is put back afterwards.
    context.SetNode(Affine::Translation({left, top}) *
                        Affine::Scaling({(right - left) / size.X, (bottom - top) / size.Y}),
                    alpha);
    node.Draw(context);
    context.PopClip();
    context.SetNode(transform, alpha);
}

void Stage::PointerDown(Vec2 position)
{
    // A press that arrives while another is held ends the earlier one first, so its node still
    // gets a release.
    PointerCancel();
    _pointerDown = true;
    _pressPosition = _lastPosition = position;
    Node* hit = HitTest(position);
    if (TextInput* focused = FocusedInput(); focused && hit != focused)
    {
        SetFocus(nullptr);
    }
    if (hit && hit->AcceptsPress())
    {
        _pressed = hit;
        hit->OnPress(position);
    }
    // The search starts at the hit node and goes up, so a button inside a strip can be pressed
    // while the strip stands ready to be dragged.
    _dragTarget = DragTargetFor(hit);
}

void Stage::PointerMove(Vec2 position)
{
    if (!_pointerDown)
    {
        _lastPosition = position;
        return;
    }
    Node* dragTarget = _dragTarget.Get();
    if (_dragging && dragTarget && IsLiveHere(dragTarget))
    {
        dragTarget->OnDrag(position - _lastPosition);
    }
    else if (!_dragging && dragTarget && IsLiveHere(dragTarget) &&
             (position - _pressPosition).Length() > DragThreshold)
    {
        // The press turns into a scroll: the button under it is not tapped.
        _dragging = true;
        if (Node* pressed = _pressed.Get())
        {
            pressed->OnPressMoved(false);
            pressed->OnRelease(false);
        }
        _pressed.Reset();
        dragTarget->OnDragBegin();
        // With the threshold at 12, a press at x 100 moved to 108 stays a press. Moved to 115 it
        // becomes a drag whose first step is the full 15, so the content catches up with the
        // pointer; later steps count from the last position.
        dragTarget->OnDrag(position - _pressPosition);
    }
    else if (Node* pressed = _pressed.Get(); pressed && IsLiveHere(pressed))
    {
        pressed->OnPressMoved(HitTest(position) == pressed);
    }
    _lastPosition = position;
}

void Stage::PointerUp(Vec2 position)
{
    if (!_pointerDown)
    {
        return;
    }
    // The final position is handled as a move first, so a release far from the press can still
    // become a drag instead of a tap.
    PointerMove(position);
    _pointerDown = false;
    if (_dragging)
    {
        if (Node* target = _dragTarget.Get())
        {
            target->OnDragEnd();
        }
    }
    else if (Node* pressed = _pressed.Get(); pressed && IsLiveHere(pressed))
    {
        // A tap lands only if the node is still what the finger is on, and still takes taps.
        const bool inside = HitTest(position) == pressed && pressed->AcceptsPress();
        // Cleared before the callback, so a handler that cancels the pointer does not release this
        // node a second time.
        _pressed.Reset();
        pressed->OnRelease(inside);
    }
    _pressed.Reset();
    _dragTarget.Reset();
    _dragging = false;
}

void Stage::PointerCancel()
{
    // A held press ends with OnRelease(false), and OnDragEnd is sent only if the drag had begun,
    // so a node does not get an end without a beginning.
    if (Node* pressed = _pressed.Get())
    {
        pressed->OnRelease(false);
    }
    if (Node* target = _dragTarget.Get(); target && _dragging)
    {
        target->OnDragEnd();
    }
    _pressed.Reset();
    _dragTarget.Reset();
    _pointerDown = false;
    _dragging = false;
}

void Stage::Wheel(Vec2 position, float amount)
{
    if (Node* target = DragTargetFor(HitTest(position)))
    {
        target->OnWheel(amount);
    }
}

void Stage::KeyDown(SDL_Keycode key, std::uint16_t modifiers)
{
    if (TextInput* input = FocusedInput())
    {
        input->HandleKey(key, modifiers);
    }
}

void Stage::TextEntered(std::string_view text)
{
    if (TextInput* input = FocusedInput())
    {
        input->InsertText(text);
    }
}

Node* Stage::HitTest(Vec2 position) const
{
    // The tree is owned through a pointer to non-const nodes, so the cast only gives back the
    // access they already have.
    return const_cast<Node*>(HitNode(*_root, Affine{}, {}, position));
}

// Finds the first node in drawing order that paints something and reports how much of the canvas
// it covers. Nothing means the search goes on; Partial ends it, even if a later node would cover
// the canvas.
Coverage Stage::FirstCoverage(const Node& node, const Affine& parentTransform, Vec2 parentSize, float alpha,
                              const Rect& canvasPixels) const
{
    if (!node._visible || node._destroyed)
    {
        return Coverage::Nothing;
    }
    alpha *= node.GroupAlpha();
    if (alpha < InvisibleAlpha)
    {
        return Coverage::Nothing;
    }
    const Affine transform = parentTransform * node.LocalMatrixWithin(parentSize);
    const Coverage own = node.DrawnCoverage(transform, alpha, canvasPixels);
    if (own != Coverage::Nothing)
    {
        return own;
    }
    if (node.ClipsChildren())
    {
        // A clip may cut what the children paint, so they are not examined: having children is
        // enough to count as partial.
        return node._children.empty() ? Coverage::Nothing : Coverage::Partial;
    }
    const Vec2 size = node.SizeWithin(parentSize);
    for (const auto& child : node._children)
    {
        const Coverage first = FirstCoverage(*child, transform, size, alpha, canvasPixels);
        if (first != Coverage::Nothing)
        {
            return first;
        }
    }
    return Coverage::Nothing;
}

const Node* Stage::LastCover(const Node& node, const Affine& parentTransform, Vec2 parentSize, float alpha,
                             const Rect& canvasPixels, const Rect& windowPixels) const
{
    // These visibility and opacity tests must match those in DrawNode, which waits for the node
    // returned here: if it skipped that node, the rest of the frame would paint nothing.
    if (!node._visible || node._destroyed)
    {
        return nullptr;
    }
    alpha *= node.GroupAlpha();
    if (alpha < InvisibleAlpha)
    {
        return nullptr;
    }
    const Affine transform = parentTransform * node.LocalMatrixWithin(parentSize);
    // A node that fills the window is widened over the bars once it reaches the canvas's edges.
    const Rect& reach = node._fillsWindow ? canvasPixels : windowPixels;
    const Node* cover = node.DrawnCoverage(transform, alpha, reach) == Coverage::Whole ? &node : nullptr;
    // What a clipping node holds may be cut short of the window: it hides nothing for sure.
    if (node.ClipsChildren())
    {
        return cover;
    }
    const Vec2 size = node.SizeWithin(parentSize);
    for (const auto& child : node._children)
    {
        // Children are drawn after their parent and in list order, so a cover found later replaces
        // the one found before.
        if (const Node* later = LastCover(*child, transform, size, alpha, canvasPixels, windowPixels))
        {
            cover = later;
        }
    }
    return cover;
}

const Node* Stage::HitNode(const Node& node, const Affine& parentWorld, Vec2 parentSize, Vec2 point) const
{
    if (!node._visible || node._destroyed || !node.GroupBlocksTouches())
    {
        return nullptr;
    }
    const Affine world = parentWorld * node.LocalMatrixWithin(parentSize);
    const Vec2 size = node.SizeWithin(parentSize);
    // Taking the point into the node's own units lets turned and scaled nodes be tested against a
    // plain rectangle.
    const Vec2 local = world.Inverse().Apply(point);
    const bool inside = Rect{0.0f, 0.0f, size.X, size.Y}.Contains(local);
    // Children may stick out of a node that does not clip, so they are tried even when the point
    // is outside it. In a clipping node the parts cut away cannot be hit.
    if (!node.ClipsChildren() || inside)
    {
        for (auto child = node._children.rbegin(); child != node._children.rend(); ++child)
        {
            if (const Node* hit = HitNode(**child, world, size, point))
            {
                return hit;
            }
        }
    }
    return inside && node._catchesTouches ? &node : nullptr;
}

TextInput* Stage::FocusedInput() const
{
    // A hidden input gets no typing but stays in the handle, so typing reaches it again once it is
    // shown.
    TextInput* input = _focused.Get();
    return input && IsLiveHere(input) && input->IsVisibleInTree() ? input : nullptr;
}

void Stage::SetFocus(TextInput* input)
{
    // This reads the handle, not FocusedInput, so an input that is hidden at the moment is still
    // told that it lost the focus.
    TextInput* current = _focused.Get();
    if (current == input)
    {
        return;
    }
    if (current)
    {
        current->SetFocused(false);
    }
    _focused = input;
    if (input)
    {
        input->SetFocused(true);
        SDL_StartTextInput();
    }
    else
    {
        SDL_StopTextInput();
    }
}

void Stage::FreeDestroyedNodes()
{
    // Nodes destroyed while others are freed wait for the next safe point.
    std::vector<NodeHandle<Node>> batch;
    batch.swap(_destroyed);
    for (const auto& handle : batch)
    {
        // Freeing a queued parent takes its descendants along, so each node is looked up through
        // its handle and skipped when gone. One that has since lost its parent or left this stage
        // is also passed over.
        Node* node = handle.Raw();
        if (node && node->_parent && node->_stage == this)
        {
            node->Detach();
        }
    }
    // The focused input itself was destroyed. SetFocus(nullptr) would not do here: it would find
    // no current input, take that as no change and return before text input is stopped.
    if (_focused.Exists() && !_focused.Get())
    {
        _focused.Reset();
        SDL_StopTextInput();
    }
}

void Stage::VisitDrawn(const Visitor& visitor) const
{
    VisitNode(*_root, Affine{}, {}, {0.0f, 0.0f, _canvasSize.X, _canvasSize.Y}, 1.0f, visitor);
}

bool Stage::PaintsOpaquely(const Node& node, const Affine& world, const Rect& area) const
{
    float alpha = 1.0f;
    // The product is the same going up as the one the drawing walk builds going down: a node at
    // 0.5 in a group at 0.5 gives 0.25.
    for (const Node* at = &node; at; at = at->Parent())
    {
        alpha *= at->GroupAlpha();
    }
    return node.DrawnCoverage(world, alpha, area) == Coverage::Whole;
}

void Stage::VisitNode(const Node& node, const Affine& parentWorld, Vec2 parentSize, const Rect& clip,
                      float alpha, const Visitor& visitor) const
{
    if (!node._visible || node._destroyed)
    {
        return;
    }
    alpha *= node.GroupAlpha();
    if (alpha < InvisibleAlpha)
    {
        return;
    }
    const Affine world = parentWorld * node.LocalMatrixWithin(parentSize);
    const Vec2 size = node.SizeWithin(parentSize);
    visitor(node, world, clip);
    // The visitor has already received the clip without this node's own; only the children get the
    // narrower one. A clip from 0 to 1000 and a strip from 800 to 1200 leave them 800 to 1000.
    const Rect childClip =
        node.ClipsChildren() ? clip.Intersection(world.Bounds({0.0f, 0.0f, size.X, size.Y})) : clip;
    for (const auto& child : node._children)
    {
        VisitNode(*child, world, size, childClip, alpha, visitor);
    }
}

void Stage::QueueDestruction(Node& node)
{
    _destroyed.emplace_back(&node);
}

Node* Stage::DragTargetFor(Node* node) const
{
    for (; node; node = node->_parent)
    {
        if (node->CanDrag() && node->IsInteractableInTree())
        {
            return node;
        }
    }
    return nullptr;
}

bool Stage::IsLiveHere(const Node* node) const
{
    // A node may be hidden or moved to another stage between a press and its release, so pointer
    // handlers ask again before sending it events.
    return node && node->_stage == this && node->IsVisibleInTree();
}

} // namespace Platform::UI
