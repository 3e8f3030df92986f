/*
 * Adds two stars to the ribbon banner and, through Set, gives the text and both stars one colour
 * chosen by the outcome.
 */
#include "views/gameplay/GameResultBaner.h"

#include "platform/art/ArtNames.h"
#include "platform/graphics/SpriteRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "views/framework/ViewContext.h"

namespace Views::Gameplay
{

namespace
{
constexpr float StarSize = 64.0f;
} // namespace

GameResultBaner::GameResultBaner(std::string name, Views::ViewContext& context)
    : ResultBannerRibbon(std::move(name), context, PlateWidth, AnimationSpeed)
{
    const auto star = context.Sprites.Find(std::string(Platform::Art::ArtNames::BannerStar));
    // The base constructor must have sized the banner by now. At a width of 640 the stars start at
    // 20 and 640 - 20 - 64 = 556.
    const float width = SizeDelta().X;
    // Above the ribbon's tails, one on each side.
    const std::array<float, 2> xs{20.0f, width - 20.0f - StarSize};
    for (std::size_t i = 0; i < _starsImages.size(); ++i)
    {
        _starsImages[i] = Add<Platform::UI::Picture>();
        // A top of -64 + 6 = -58 leaves only the star's lowest 6 units overlapping the banner.
        _starsImages[i]->SetRect({xs[i], -StarSize + 6.0f, StarSize, StarSize});
        _starsImages[i]->SetSprite(star);
    }
    MainText().SetFontSize(52.0f);
}

void GameResultBaner::Set(const std::string& winnerText, bool isWin)
{
    MainText().SetText(winnerText);
    const Platform::Color color = isWin ? _wonColor : _lostColor;
    MainText().SetColor(color);
    for (auto* star : _starsImages)
    {
        star->SetColor(color);
    }
    // The flag is inverted: the ribbon is told true for a loss.
    ShowRibbon(!isWin);
}

} // namespace Views::Gameplay
