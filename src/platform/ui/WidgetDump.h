#pragma once

#include "platform/graphics/CanvasTransform.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Platform::UI
{

class Stage;

// One visible button, text input or label as tests and accessibility tools see it.
struct WidgetRecord
{
    std::string Path; // node names from the root, joined with "/" (unnamed nodes are skipped)
    std::string
        Text;  // what is written on it: a label's text without tags, a button's first label, an input's text
    int X = 0; // the box around it, in window points
    int Y = 0;
    int W = 0;
    int H = 0;
    bool Interactable = false; // a tap at its centre would reach it (for a label: the button it sits on)

    bool operator==(const WidgetRecord&) const = default;
};

// Lists what is on screen, in drawing order: nothing faded out, outside the canvas or its strip,
// or hidden beneath something opaque drawn over it.
class WidgetDump
{
public:
    static std::vector<WidgetRecord> Collect(const Stage& stage, const CanvasTransform& transform);
    // {"frame": N, "nodes": [{"path": ..., "text": ..., "rect": [x, y, w, h], "interactable": ...}, ...]}
    static std::string ToJson(std::uint64_t frame, const std::vector<WidgetRecord>& records);
};

} // namespace Platform::UI
