#pragma once

#include "platform/graphics/Rect.h"
#include "platform/ui/Node.h"

#include <string>

namespace UiTest
{

inline std::string FontDirectory()
{
    return std::string(BELOTE_ASSET_DIR) + "/fonts";
}

// A child of type T at a fixed rectangle of its parent (pivot in the middle).
template <typename T> T* AddAt(Platform::UI::Node& parent, std::string name, Platform::Rect rect)
{
    T* node = parent.Add<T>(std::move(name));
    node->SetRect(rect);
    return node;
}

} // namespace UiTest
