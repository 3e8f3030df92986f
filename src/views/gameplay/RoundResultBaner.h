#pragma once

#include "views/gameplay/ResultBannerRibbon.h"
#include "views/gameplay/WinLoseState.h"

#include <string>

namespace Views::Gameplay
{

// The round result's banner: the outcome on a green ribbon, or on a red one when our contract
// failed.
class RoundResultBaner : public ResultBannerRibbon
{
public:
    static constexpr float PlateWidth = 560.0f;
    static constexpr double AnimationSpeed = 0.1;

    RoundResultBaner(std::string name, Views::ViewContext& context);

    void Set(const std::string& banerText, WinLoseState winLoseState);
};

} // namespace Views::Gameplay
