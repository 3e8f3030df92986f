#pragma once

#include "platform/graphics/Sprite.h"
#include "platform/ui/Node.h"

#include <array>
#include <memory>

namespace Platform::UI
{
class Label;
class Picture;
} // namespace Platform::UI

namespace Views
{
struct ViewContext;
}

namespace Views::Gameplay
{

// The ribbon the result banners are made of: a centre plate with the main text, a wing folded
// behind each end and a swallowtail beyond each wing (the right-hand pieces are the left ones
// mirrored). It unrolls when shown: the plate widens from its centre, then the wings and the
// tails fill outwards.
class ResultBannerRibbon : public Platform::UI::Node
{
public:
    static constexpr float Height = 96.0f;

    ResultBannerRibbon(std::string name, Views::ViewContext& context, float plateWidth,
                       double animationSpeed);

    Platform::UI::Label& MainText() const { return *_mainText; }

protected:
    // The won look (sprites 0, 2, 2, 4, 4) or the lost one (1, 3, 3, 5, 5), then the unrolling.
    void ShowRibbon(bool lostLook);

private:
    Views::ViewContext& _context;
    Platform::UI::Label* _mainText = nullptr;
    // Plate, left wing, right wing, left tail, right tail.
    std::array<Platform::UI::Picture*, 5> _banerImages{};
    std::array<std::shared_ptr<const Platform::Sprite>, 6> _banerSprites;
    double _animationSpeed;
    float _plateWidth;
};

} // namespace Views::Gameplay
