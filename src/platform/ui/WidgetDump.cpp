#include "platform/ui/WidgetDump.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Stage.h"
#include "platform/ui/TextInput.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace Platform::UI
{

namespace
{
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

template <typename T>
const T* EnclosingOf(const Node& node)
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

bool TapReaches(const Stage& stage, const Node& target, Vec2 point)
{
    return stage.HitTest(point) == &target;
}
} // namespace

std::vector<WidgetRecord> WidgetDump::Collect(const Stage& stage, const CanvasTransform& transform)
{
    std::vector<WidgetRecord> records;
    const Rect canvas{0.0f, 0.0f, stage.CanvasSize().X, stage.CanvasSize().Y};
    stage.VisitDrawn([&](const Node& node, const Affine& world, const Rect& clip) {
        const auto* button = dynamic_cast<const Button*>(&node);
        const auto* input = dynamic_cast<const TextInput*>(&node);
        const auto* label = dynamic_cast<const Label*>(&node);
        if ((!button && !input && !label) || (label && EnclosingOf<TextInput>(node)))
        {
            return;
        }
        const Vec2 size = node.Size();
        const Rect bounds = world.Bounds({0.0f, 0.0f, size.X, size.Y});
        const Rect shown = bounds.Intersection(clip).Intersection(canvas);
        if (shown.IsEmpty())
        {
            return;
        }
        WidgetRecord record;
        record.Path = PathOf(node);
        const Vec2 centre = world.Apply({size.X * 0.5f, size.Y * 0.5f});
        if (button)
        {
            record.Text = CaptionOf(node);
            record.Interactable = button->IsInteractable() && button->IsInteractableInTree() &&
                                  shown.Contains(centre) && TapReaches(stage, node, centre);
        }
        else if (input)
        {
            record.Text = input->Text();
            record.Interactable = input->IsInteractableInTree() && shown.Contains(centre) && TapReaches(stage, node, centre);
        }
        else
        {
            record.Text = label->PlainText();
            const Button* owner = EnclosingOf<Button>(node);
            record.Interactable = owner && owner->IsInteractable() && owner->IsInteractableInTree() &&
                                  shown.Contains(centre) && TapReaches(stage, *owner, centre);
        }
        const Vec2 topLeft = transform.CanvasToPoints(bounds.Position());
        const Vec2 bottomRight = transform.CanvasToPoints({bounds.Right(), bounds.Bottom()});
        record.X = static_cast<int>(std::lround(topLeft.X));
        record.Y = static_cast<int>(std::lround(topLeft.Y));
        record.W = static_cast<int>(std::lround(bottomRight.X - topLeft.X));
        record.H = static_cast<int>(std::lround(bottomRight.Y - topLeft.Y));
        records.push_back(std::move(record));
    });
    return records;
}

std::string WidgetDump::ToJson(std::uint64_t frame, const std::vector<WidgetRecord>& records)
{
    nlohmann::json nodes = nlohmann::json::array();
    for (const WidgetRecord& record : records)
    {
        nodes.push_back({{"path", record.Path},
                         {"text", record.Text},
                         {"rect", {record.X, record.Y, record.W, record.H}},
                         {"interactable", record.Interactable}});
    }
    return nlohmann::json{{"frame", frame}, {"nodes", nodes}}.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace Platform::UI
