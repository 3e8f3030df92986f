/*
 * Binds labels and pictures to reactive values, delays callbacks on the frame loop's timers,
 * counts numbers on a label and places cards in a fan. The bindings and the counter reach their
 * widget through a weak handle, since a callback can arrive after the widget is destroyed. The
 * waits are tied to an owner's lifetime instead. Fan builds on FanAngle and turns the angle into a
 * position and a rotation.
 */
#include "views/framework/MorrowExtensions.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/NodeHandle.h"
#include "platform/ui/Picture.h"

#include <cmath>
#include <numbers>

namespace Views
{

Common::Subscription
MorrowExtensions::SubscribeTo(Platform::UI::Label& label,
                              const Common::IReadOnlyReactiveProperty<std::string>& source)
{
    Platform::UI::NodeHandle<Platform::UI::Label> target(&label);
    return source.Subscribe(
        [target](const std::string& text)
        {
            if (Platform::UI::Label* shown = target.Get())
            {
                shown->SetText(text);
            }
        });
}

Common::Subscription MorrowExtensions::SubscribeTo(Platform::UI::Label& label,
                                                   const Common::IReadOnlyReactiveProperty<int>& source)
{
    Platform::UI::NodeHandle<Platform::UI::Label> target(&label);
    return source.Subscribe(
        [target](const int& number)
        {
            if (Platform::UI::Label* shown = target.Get())
            {
                shown->SetText(std::to_string(number));
            }
        });
}

Common::Subscription MorrowExtensions::SubscribeTo(Platform::UI::Picture& image,
                                                   const Common::IReadOnlyReactiveProperty<SpritePtr>& source)
{
    Platform::UI::NodeHandle<Platform::UI::Picture> target(&image);
    return source.Subscribe(
        [target](const SpritePtr& sprite)
        {
            Platform::UI::Picture* shown = target.Get();
            // A null sprite is skipped, so the last picture stays until a real one arrives.
            if (shown && sprite)
            {
                shown->SetSprite(sprite);
            }
        });
}

Platform::TimerHandle MorrowExtensions::WaitSeconds(Platform::Timers& timers, const Platform::Lifetime& owner,
                                                    double seconds, std::function<void()> callback)
{
    return timers.After(seconds, owner, std::move(callback));
}

// Counts down by rescheduling itself: 3 waits one frame and calls again with 2, then with 1, which
// hands the callback to the third frame. Values of 1 or less, negatives included, all mean the
// next frame.
void MorrowExtensions::WaitFrames(Platform::Timers& timers, const Platform::Lifetime& owner, int frames,
                                  std::function<void()> callback)
{
    if (frames <= 1)
    {
        timers.NextFrame(owner, std::move(callback));
        return;
    }
    // Each frame schedules the next wait; the owner's token guards the reference.
    const Platform::LifetimeToken token = owner.Token();
    // The lambda is mutable so that the callback can be moved on to the next wait; in a const
    // lambda the same std::move would copy it.
    timers.NextFrame(owner,
                     [&timers, &owner, token, frames, callback = std::move(callback)]() mutable
                     {
                         if (token.IsAlive())
                         {
                             WaitFrames(timers, owner, frames - 1, std::move(callback));
                         }
                     });
}

Platform::TweenHandle MorrowExtensions::AnimateNumber(Platform::Tweens& tweens, Platform::UI::Label& label,
                                                      int from, int to, double duration,
                                                      std::function<std::string(int)> format)
{
    Platform::UI::NodeHandle<Platform::UI::Label> target(&label);
    const auto show = [target, format = std::move(format)](float value)
    {
        if (Platform::UI::Label* shown = target.Get())
        {
            // The tween runs on floats, so each value is rounded to the nearest whole number: 2.6
            // shows as 3, where a plain cast would show 2.
            const int number = static_cast<int>(std::lround(value));
            // Calling an empty std::function throws, so the plain digits are used when no format
            // was given.
            shown->SetText(format ? format(number) : std::to_string(number));
        }
    };
    // Puts the starting number on the label at once, without waiting for the tween's first update.
    show(static_cast<float>(from));
    return tweens.Value(label.GetLifetime(), static_cast<float>(from), static_cast<float>(to), duration,
                        show);
}

float MorrowExtensions::FanAngle(int index, int count, float angle)
{
    // An even count has no middle card, so the fan shifts by half a step to stay centred. Five
    // cards at 10 degrees get 20, 10, 0, -10, -20; four get 15, 5, -5, -15.
    const float evenOffset = count % 2 == 1 ? 0.0f : angle * 0.5f;
    return -evenOffset + static_cast<float>(count / 2) * angle - static_cast<float>(index) * angle;
}

MorrowExtensions::FanPlacement MorrowExtensions::Fan(int index, int count, float angle, Platform::Vec2 pivot,
                                                     Platform::Vec2 restingPoint)
{
    const float theta = FanAngle(index, count, angle);
    const float radians = theta * std::numbers::pi_v<float> / 180.0f;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    // The vector from pivot to card is what turns. An arm of (0, -100), straight up on screen,
    // turned by 90 degrees becomes (-100, 0), to the left, and the node rotation is then -90.
    const Platform::Vec2 arm = restingPoint - pivot;
    // Anticlockwise on a canvas whose y points down.
    const Platform::Vec2 turned{arm.X * cosine + arm.Y * sine, -arm.X * sine + arm.Y * cosine};
    return {pivot + turned, -theta};
}

} // namespace Views
