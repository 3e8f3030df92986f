#pragma once

#include "common/ReactiveProperty.h"
#include "common/Subscription.h"
#include "platform/graphics/Vec2.h"
#include "platform/loop/Lifetime.h"
#include "platform/loop/Timers.h"
#include "platform/tween/TweenHandle.h"

#include <functional>
#include <memory>
#include <string>

namespace Platform
{
class Sprite;
class Tweens;
namespace UI
{
class Label;
class Picture;
} // namespace UI
} // namespace Platform

namespace Views
{

// Small helpers of the interface: binding a label or an image to a stream, waiting before a
// callback, counting a number up on a label, and the fan of a hand of cards.
class MorrowExtensions
{
public:
    using SpritePtr = std::shared_ptr<const Platform::Sprite>;

    // A label that shows every value of a stream (a number as its decimal digits), and an image
    // that shows every picture of one (null leaves the image as it is). The label or image is
    // skipped once destroyed; keep the subscription in the view's disposables.
    [[nodiscard]] static Common::Subscription
    SubscribeTo(Platform::UI::Label& label, const Common::IReadOnlyReactiveProperty<std::string>& source);
    [[nodiscard]] static Common::Subscription
    SubscribeTo(Platform::UI::Label& label, const Common::IReadOnlyReactiveProperty<int>& source);
    [[nodiscard]] static Common::Subscription
    SubscribeTo(Platform::UI::Picture& image, const Common::IReadOnlyReactiveProperty<SpritePtr>& source);

    // Waiting on the frame loop's clock: seconds, or whole frames (0 runs at the next frame).
    // Both die with the owner.
    static Platform::TimerHandle WaitSeconds(Platform::Timers& timers, const Platform::Lifetime& owner,
                                             double seconds, std::function<void()> callback);
    static void WaitFrames(Platform::Timers& timers, const Platform::Lifetime& owner, int frames,
                           std::function<void()> callback);

    // Counts a whole number from one value to another on a label over the duration (the label
    // shows each step as decimal digits, or as format makes it).
    static Platform::TweenHandle AnimateNumber(Platform::Tweens& tweens, Platform::UI::Label& label, int from,
                                               int to, double duration,
                                               std::function<std::string(int)> format = {});

    // The fan of a hand of count cards, angle degrees apart: card index turns about the pivot by
    // FanAngle (positive turns anticlockwise on screen, so card 0 ends up at the left end),
    // starting from the resting point. FanPlacement gives where its pivot goes on the canvas and
    // the node rotation (clockwise degrees) that leans it accordingly.
    struct FanPlacement
    {
        Platform::Vec2 Position;
        float Rotation = 0.0f;
    };
    static float FanAngle(int index, int count, float angle);
    static FanPlacement Fan(int index, int count, float angle, Platform::Vec2 pivot,
                            Platform::Vec2 restingPoint);
};

} // namespace Views
