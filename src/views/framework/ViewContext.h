#pragma once

#include "platform/loop/FrameLoop.h"

namespace Platform
{
class Lifecycle;
class SpriteRegistry;
class Vibrator;
namespace UI
{
class TemplateRegistry;
}
} // namespace Platform

namespace Localization
{
class ILocalizationProvider;
}

namespace Views
{

// What every view works with, handed to it when its template builds it: the frame loop (timers,
// tweens, the back key, the stage), the view templates, the art, the words, the application's
// lifecycle and the device's vibration (null where there is none). One per scene.
struct ViewContext
{
    Platform::FrameLoop& Loop;
    Platform::UI::TemplateRegistry& Templates;
    Platform::SpriteRegistry& Sprites;
    Localization::ILocalizationProvider& Localization;
    Platform::Lifecycle& AppLifecycle;
    Platform::Vibrator* Vibration = nullptr;

    Platform::Timers& Timers() const { return Loop.GetTimers(); }
    Platform::Tweens& Tweens() const { return Loop.GetTweens(); }
    const Platform::Input& Input() const { return Loop.GetInput(); }
};

} // namespace Views
