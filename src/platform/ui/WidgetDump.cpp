/*
 * Turns the drawn node tree into a flat list of widgets and writes that list as JSON. Collect
 * first records the visited nodes in paint order, then goes through them again, because whether a
 * widget is covered depends on what comes after it. For each button, input or label it clips the
 * box, drops it if hidden, and asks the stage's hit test whether a tap at the centre would arrive.
 * Geometry stays in canvas units until the last step converts it to window points.
 */
#include "platform/ui/WidgetDump.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Stage.h"
#include "platform/ui/TextInput.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace Platform::UI
{

namespace
{
// Climbs from the node and joins the names in reverse. The topmost node is left out, named or not:
// "play" in an unnamed group in "menu" under the root gives "menu/play".
std::string PathOf(const Node& node)
{
    std::vector<const std::string*> names;
    for (const Node* at = &node; at && at->Parent(); at = at->Parent())
    {
        if (!at->Name().empty())
        {
            names.push_back(&at->Name());
        }
    }
    std::string path;
    for (auto name = names.rbegin(); name != names.rend(); ++name)
    {
        if (!path.empty())
        {
            path += '/';
        }
        path += **name;
    }
    return path;
}

// The search starts at the parent, so a node is never its own encloser, and the nearest match
// wins.
template <typename T> const T* EnclosingOf(const Node& node)
{
    for (const Node* at = node.Parent(); at; at = at->Parent())
    {
        if (const auto* found = dynamic_cast<const T*>(at))
        {
            return found;
        }
    }
    return nullptr;
}

// The text of the first label drawn on a button.
std::string CaptionOf(const Node& node)
{
    for (const auto& child : node.Children())
    {
        if (!child->IsVisible())
        {
            continue;
        }
        if (const auto* label = dynamic_cast<const Label*>(child.get()))
        {
            // A direct label ends the search here even if its text is empty, while an empty result
            // from a nested call lets the next sibling be tried.
            return label->PlainText();
        }
        std::string caption = CaptionOf(*child);
        if (!caption.empty())
        {
            return caption;
        }
    }
    return {};
}

// The hit must be the target itself; a tap taken by one of its children does not count.
bool TapReaches(const Stage& stage, const Node& target, Vec2 point)
{
    return stage.HitTest(point) == &target;
}

bool IsWithin(const Node& node, const Node& ancestor)
{
    for (const Node* at = &node; at; at = at->Parent())
    {
        if (at == &ancestor)
        {
            return true;
        }
    }
    return false;
}

// The largest upright rectangle of the box, on a grid of samples, on which every tap reaches the
// node: what shows of a card that its neighbours in a fan partly cover. Empty when none does.
Rect ReachablePart(const Stage& stage, const Node& target, const Rect& box)
{
    constexpr int Samples = 32;
    const float stepX = box.W / Samples;
    // Cells are sampled at their centres: a box of 320 by 640 has cells of 10 by 20, the first
    // tested at (5, 10) from its corner. This costs 1024 hit tests a call, and a gap or cover that
    // falls between samples goes unnoticed.
    const float stepY = box.H / Samples;
    // heights[column]: how many cells up from the current row reach the node without a break.
    std::vector<int> heights(Samples, 0);
    Rect best{};
    float bestArea = 0.0f;
    for (int row = 0; row < Samples; ++row)
    {
        for (int column = 0; column < Samples; ++column)
        {
            const Vec2 point{box.X + (column + 0.5f) * stepX, box.Y + (row + 0.5f) * stepY};
            heights[column] = TapReaches(stage, target, point) ? heights[column] + 1 : 0;
        }
        // The largest rectangle under this row's histogram.
        for (int column = 0; column < Samples; ++column)
        {
            int height = Samples;
            // Widens the rectangle from `column` to the right, as high as the lowest column so
            // far, until a blocked one. Heights 3 and 2 give 3 cells, then 2 x 2 = 4, which wins;
            // at row 4 its top is at row 3. Area is counted in cells, which ranks the same because
            // they are equal in size, and a tie keeps the earlier find.
            for (int end = column; end < Samples && heights[end] > 0; ++end)
            {
                height = std::min(height, heights[end]);
                const float area = static_cast<float>((end - column + 1) * height);
                if (area > bestArea)
                {
                    bestArea = area;
                    best = {box.X + column * stepX, box.Y + (row + 1 - height) * stepY,
                            (end - column + 1) * stepX, height * stepY};
                }
            }
        }
    }
    return best;
}

// A visited node with its local-to-canvas transform and its clip. The pointer is borrowed from the
// stage, so the list must not outlive a change to the tree.
struct DrawnNode
{
    const Node* Drawn;
    Affine World;
    Rect Clip;
};

// Whether something drawn later, and not part of the widget, paints over all of what shows of it
// (a screen's opaque felt over the screen beneath it, a table slid over its closed menu).
bool HiddenBeneath(const Stage& stage, const std::vector<DrawnNode>& drawn, std::size_t widget,
                   const Rect& shown)
{
    const Node& own = *drawn[widget].Drawn;
    for (std::size_t later = widget + 1; later < drawn.size(); ++later)
    {
        const DrawnNode& above = drawn[later];
        const Rect& clip = above.Clip;
        // Each later node is judged alone and must cover the whole shown part; two that cover half
        // each do not hide the widget.
        const bool unclipped = clip.X <= shown.X && clip.Y <= shown.Y && clip.Right() >= shown.Right() &&
                               clip.Bottom() >= shown.Bottom();
        if (unclipped && stage.PaintsOpaquely(*above.Drawn, above.World, shown) &&
            !IsWithin(*above.Drawn, own))
        {
            return true;
        }
    }
    return false;
}
} // namespace

std::vector<WidgetRecord> WidgetDump::Collect(const Stage& stage, const CanvasTransform& transform)
{
    std::vector<DrawnNode> drawn;
    stage.VisitDrawn(
        [&](const Node& node, const Affine& world, const Rect& clip) {
            drawn.push_back({&node, world, clip});
        });

    std::vector<WidgetRecord> records;
    const Rect canvas{0.0f, 0.0f, stage.CanvasSize().X, stage.CanvasSize().Y};
    for (std::size_t index = 0; index < drawn.size(); ++index)
    {
        const Node& node = *drawn[index].Drawn;
        const Affine& world = drawn[index].World;
        const auto* button = dynamic_cast<const Button*>(&node);
        const auto* input = dynamic_cast<const TextInput*>(&node);
        const auto* label = dynamic_cast<const Label*>(&node);
        // An input's record already carries its text, so labels inside one are skipped. Labels
        // inside a button get a record of their own beside the button's.
        if ((!button && !input && !label) || (label && EnclosingOf<TextInput>(node)))
        {
            continue;
        }
        const Vec2 size = node.Size();
        const Rect bounds = world.Bounds({0.0f, 0.0f, size.X, size.Y});
        Rect shown = bounds.Intersection(drawn[index].Clip).Intersection(canvas);
        if (shown.IsEmpty() || HiddenBeneath(stage, drawn, index, shown))
        {
            continue;
        }
        WidgetRecord record;
        record.Path = PathOf(node);
        // The centre is that of the whole node, not of the part that shows. A widget whose middle
        // is clipped away is still listed, but not as interactable.
        Vec2 centre = world.Apply({size.X * 0.5f, size.Y * 0.5f});
        Rect listed = bounds;
        if (button && button->ListsReachablePart())
        {
            const Rect part = ReachablePart(stage, node, shown);
            // With no sample reachable the button gets no record at all, rather than one that is
            // not interactable.
            if (part.IsEmpty())
            {
                continue;
            }
            listed = part;
            shown = part;
            centre = {part.X + part.W * 0.5f, part.Y + part.H * 0.5f};
        }
        if (button)
        {
            record.Text = button->AccessibleText() ? *button->AccessibleText() : CaptionOf(node);
            record.Interactable = button->IsInteractable() && button->IsInteractableInTree() &&
                                  shown.Contains(centre) && TapReaches(stage, node, centre);
        }
        else if (input)
        {
            record.Text = input->Text();
            record.Interactable =
                input->IsInteractableInTree() && shown.Contains(centre) && TapReaches(stage, node, centre);
        }
        else
        {
            record.Text = label->PlainText();
            const Button* owner = EnclosingOf<Button>(node);
            // The tap has to land on the enclosing button, not on the label; a label outside any
            // button is never interactable.
            record.Interactable = owner && owner->IsInteractable() && owner->IsInteractableInTree() &&
                                  shown.Contains(centre) && TapReaches(stage, *owner, centre);
        }
        const Vec2 topLeft = transform.CanvasToPoints(listed.Position());
        const Vec2 bottomRight = transform.CanvasToPoints({listed.Right(), listed.Bottom()});
        record.X = static_cast<int>(std::lround(topLeft.X));
        record.Y = static_cast<int>(std::lround(topLeft.Y));
        // The size is rounded from the exact corners, not from the rounded ones: edges at 10.4 and
        // 20.6 give X 10 and W 10, although the right edge alone would round to 21.
        record.W = static_cast<int>(std::lround(bottomRight.X - topLeft.X));
        record.H = static_cast<int>(std::lround(bottomRight.Y - topLeft.Y));
        records.push_back(std::move(record));
    }
    return records;
}

std::string WidgetDump::ToJson(std::uint64_t frame, const std::vector<WidgetRecord>& records)
{
    // Starts as an explicit array so that no records give [] and not null.
    nlohmann::json nodes = nlohmann::json::array();
    for (const WidgetRecord& record : records)
    {
        nodes.push_back({{"path", record.Path},
                         {"text", record.Text},
                         {"rect", {record.X, record.Y, record.W, record.H}},
                         {"interactable", record.Interactable}});
    }
    // With `replace`, invalid UTF-8 in a name or text becomes the replacement character; the
    // default handler would throw.
    return nlohmann::json{{"frame", frame}, {"nodes", nodes}}.dump(1, ' ', false,
                                                                   nlohmann::json::error_handler_t::replace);
}

} // namespace Platform::UI
