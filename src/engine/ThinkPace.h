#pragma once

namespace Belot::Engine
{

// The bounds of a think pause in milliseconds: at least Min, less than Max. A game takes its pace
// once, when it starts, so that games running side by side keep their own.
struct ThinkPace
{
    int Min = 0;
    int Max = 0;

    bool operator==(const ThinkPace&) const = default;
};

} // namespace Belot::Engine
