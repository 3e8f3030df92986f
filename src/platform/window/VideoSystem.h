#pragma once

#include "platform/graphics/Vec2.h"

namespace Platform
{

// SDL's video and event systems, started before the window so that what the window needs to know
// (the desktop's size) and what SDL's video start does (it may fork a helper to reach D-Bus) come
// first; the window starts them again for itself, which only counts up.
class VideoSystem
{
public:
    // Throws std::runtime_error with SDL's reason when video cannot start.
    VideoSystem();
    ~VideoSystem();
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;

    // The first display's size in pixels; none when SDL cannot say.
    static Vec2 DesktopSize();
};

} // namespace Platform
