#pragma once

namespace Views::Popups
{

// Which way a page strip or a choice moves: back to the previous one or on to the next.
enum class MoveDirection
{
    Back = 0,
    Next = 1,
};

} // namespace Views::Popups
