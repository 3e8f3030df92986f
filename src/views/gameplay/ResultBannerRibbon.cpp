/*
 * Lays out a five-piece ribbon from overlapping pictures in the constructor and replays its
 * unrolling whenever ShowRibbon is called. The pictures sit in _banerImages in a fixed order,
 * which ShowRibbon relies on both to pick sprites and to sequence the tweens. Completion callbacks
 * chain the stages: the plate widens, then the wings fill, then the tails.
 */
#include "views/gameplay/ResultBannerRibbon.h"

#include "platform/art/ArtNames.h"
#include "platform/graphics/SpriteRegistry.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "views/framework/ViewContext.h"

namespace Views::Gameplay
{

namespace
{
namespace Art = Platform::Art::ArtNames;
using Platform::UI::FillMethod;
using Platform::UI::FillOrigin;
using Platform::UI::Picture;

constexpr float WingWidth = 64.0f;
constexpr float TailWidth = 80.0f;
// How far each piece tucks under the one nearer the centre.
constexpr float WingTuck = 12.0f;
constexpr float TailTuck = 20.0f;
constexpr double PlateDuration = 0.24;
} // namespace

ResultBannerRibbon::ResultBannerRibbon(std::string name, Views::ViewContext& context, float plateWidth,
                                       double animationSpeed)
    : Node(std::move(name)), _context(context), _animationSpeed(animationSpeed), _plateWidth(plateWidth)
{
    // _banerSprites has six slots, so BannerSpriteCount must not exceed six.
    for (int index = 0; index < Art::BannerSpriteCount; ++index)
    {
        _banerSprites[static_cast<std::size_t>(index)] = context.Sprites.Find(Art::BannerSprite(index));
    }
    // A wing reaches 64 - 12 = 52 past the plate and a tail 80 - 20 = 60 past the wing, so the
    // plate starts at 112 and a 560 plate makes the node 784 wide.
    const float wingReach = WingWidth - WingTuck;
    const float tailReach = TailWidth - TailTuck;
    const float width = plateWidth + 2 * (wingReach + tailReach);
    SetSizeDelta({width, Height});
    const float plateLeft = wingReach + tailReach;

    // Drawn from the back: tails, wings, plate, text.
    auto piece = [this](const Platform::Rect& box, bool mirrored)
    {
        auto* picture = Add<Picture>();
        picture->SetPivot({0.5f, 0.5f});
        picture->SetRect(box);
        // A left piece fills from its inner edge outwards. The mirroring scale flips that for a
        // right piece, and the centred pivot keeps the flipped picture inside its box.
        picture->SetFill(FillMethod::Horizontal, FillOrigin::End);
        if (mirrored)
        {
            picture->SetScale({-1.0f, 1.0f});
        }
        return picture;
    };
    _banerImages[3] = piece({0.0f, 0.0f, TailWidth, Height}, false);
    _banerImages[4] = piece({width - TailWidth, 0.0f, TailWidth, Height}, true);
    _banerImages[1] = piece({plateLeft - wingReach, 0.0f, WingWidth, Height}, false);
    _banerImages[2] = piece({plateLeft + plateWidth - WingTuck, 0.0f, WingWidth, Height}, true);
    _banerImages[0] = Add<Picture>();
    _banerImages[0]->SetPivot({0.5f, 0.5f});
    _banerImages[0]->SetRect({plateLeft, 0.0f, plateWidth, Height});

    _mainText = Add<Platform::UI::Label>("_mainText");
    // On the ribbon's band, clear of its gold edges.
    _mainText->SetRect({plateLeft + 16.0f, 12.0f, plateWidth - 32.0f, 68.0f});
    _mainText->SetFontSize(44.0f);
    _mainText->SetWeight(Platform::FontWeight::Bold);
    _mainText->SetColor(Platform::Color::White());
    _mainText->SetAlignment(Platform::HorizontalAlign::Center);
    _mainText->SetFit(Platform::TextFit::Shrink);
}

void ResultBannerRibbon::ShowRibbon(bool lostLook)
{
    const int look = lostLook ? 1 : 0;
    // Base sprite per picture, in the order of _banerImages. The lost look is one index higher, so
    // a tail takes 4 or 5.
    constexpr std::array<int, 5> pieces{0, 2, 2, 4, 4};
    for (std::size_t i = 0; i < _banerImages.size(); ++i)
    {
        _banerImages[i]->SetSprite(_banerSprites[static_cast<std::size_t>(pieces[i] + look)]);
    }

    Platform::Tweens& tweens = _context.Tweens();
    // A ribbon shown again while still unrolling starts from nothing; tweens left running would
    // pull against the new ones.
    for (std::size_t i = 1; i < _banerImages.size(); ++i)
    {
        tweens.Kill(*_banerImages[i]);
        _banerImages[i]->SetFillAmount(0.0f);
    }
    Picture& plate = *_banerImages[0];
    tweens.Kill(plate);
    plate.SetSizeDelta({0.0f, Height});
    tweens.Size(plate, {_plateWidth, Height}, PlateDuration)
        .OnComplete(
            [this]
            {
                Platform::Tweens& fills = _context.Tweens();
                fills.Fill(*_banerImages[1], 1.0f, _animationSpeed);
                // Both wings take equally long, so the right one's completion alone starts the
                // tails. _animationSpeed is used as a duration: at 0.1 the stages add up to 0.24 +
                // 0.1 + 0.1 = 0.44.
                fills.Fill(*_banerImages[2], 1.0f, _animationSpeed)
                    .OnComplete(
                        [this]
                        {
                            for (std::size_t i : {3u, 4u})
                            {
                                _context.Tweens()
                                    .Fill(*_banerImages[i], 1.0f, _animationSpeed)
                                    .SetEase(Platform::Ease::OutBack);
                            }
                        });
            });
}

} // namespace Views::Gameplay
