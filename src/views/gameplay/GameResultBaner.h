#pragma once

#include "platform/graphics/Color.h"
#include "views/gameplay/ResultBannerRibbon.h"

#include <array>
#include <string>

namespace Platform::UI
{
class Picture;
}

namespace Views::Gameplay
{

// The game result's large banner: the outcome on a ribbon between two stars, green and gold when
// our team won, red when it lost.
class GameResultBaner : public ResultBannerRibbon
{
public:
    static constexpr float PlateWidth = 640.0f;
    static constexpr double AnimationSpeed = 0.12;

    GameResultBaner(std::string name, Views::ViewContext& context);

    void Set(const std::string& winnerText, bool isWin);

private:
    std::array<Platform::UI::Picture*, 2> _starsImages{};
    Platform::Color _wonColor = Platform::Color::Hex(0xFFE7A0);
    Platform::Color _lostColor = Platform::Color::Hex(0xF5F3EE);
};

} // namespace Views::Gameplay
