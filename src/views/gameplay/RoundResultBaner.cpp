/*
 * Gives the shared ribbon its plate width and fill duration, and sets the text before the
 * unrolling starts in the look matching the result.
 */
#include "views/gameplay/RoundResultBaner.h"

#include "platform/ui/Label.h"

namespace Views::Gameplay
{

RoundResultBaner::RoundResultBaner(std::string name, Views::ViewContext& context)
    : ResultBannerRibbon(std::move(name), context, PlateWidth, AnimationSpeed)
{
}

void RoundResultBaner::Set(const std::string& banerText, WinLoseState winLoseState)
{
    MainText().SetText(banerText);
    ShowRibbon(IsLostLook(winLoseState));
}

} // namespace Views::Gameplay
