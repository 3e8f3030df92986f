/*
 * Builds one lobby card as a tree of child nodes and connects its tap to a controller. The
 * constructor creates the shadow, the button and the pictures and texts on it, then stores the
 * binding step without running it. Initialize runs that step, which fills in the target score and
 * attaches the click handler, so a card must be initialised before it shows a score or reacts to a
 * tap. The gameID given at construction selects the badge, name, description and score, and goes
 * to the controller on a tap.
 */
#include "views/screens/LobbyItem.h"

#include "localization/LocalizationKeys.h"
#include "platform/art/ArtNames.h"
#include "platform/graphics/SpriteRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "services/OBStatic.h"
#include "views/framework/ViewContext.h"
#include "views/screens/ScreenWidgets.h"

#include <array>

namespace Views::Screens
{

namespace Art = Platform::Art::ArtNames;
namespace Keys = Localization::Keys;

namespace
{
// Indexed by gameID, so the order has to follow the table numbers: 0 micro, 1 classic, 2
// professional.
constexpr std::array<const char*, Services::OBStatic::TableCount> DescriptionKeys = {
    Keys::LobbyMicroTableDescription, Keys::LobbyClassicTableDescription,
    Keys::LobbyProfessionalTableDescription};

constexpr float BadgeSize = 120.0f;
constexpr float Padding = 32.0f;
constexpr float PillWidth = 320.0f;
constexpr float PillHeight = 88.0f;
} // namespace

LobbyItem::LobbyItem(std::string name, ViewContext& context, int gameID,
                     std::unique_ptr<LobbyItemController> controller)
    : Node(std::move(name)), _gameID(gameID), _controller(std::move(controller))
{
    SetSizeDelta({Width, Height});
    BuildTemplate(context);
    // Bound once, at the first initialisation.
    _bindViews.AddAction(
        [this]
        {
            // BuildTemplate creates this label without text, so the number appears only once this
            // step has run.
            _maxScoreText->SetText(std::to_string(Services::OBStatic::GetScoreByID(_gameID)));
            _button->OnClick([this] { _controller->ButtonClickHandler(_gameID); });
        });
}

void LobbyItem::BuildTemplate(ViewContext& context)
{
    const float margin = static_cast<float>(Art::PanelShadowMargin);
    // The shadow grows by the margin on each side and moves 10 units down: a margin of 20 would
    // give {-20, -10, 520, 680} around the 480 by 640 card.
    auto* shadow =
        ScreenWidgets::AddPicture(*this, context, {}, Art::PanelShadow,
                                  {-margin, -margin + 10.0f, Width + 2.0f * margin, Height + 2.0f * margin});
    // With no shadow sprite the node is hidden, whereas the card and the pill fall back to a plain
    // colour.
    shadow->SetVisible(shadow->GetSprite() != nullptr);

    // The whole card is the button; what is drawn on it lets the tap through to it.
    _button = Add<Platform::UI::Button>("_button");
    _button->SetRect({0.0f, 0.0f, Width, Height});
    _button->SetSprite(context.Sprites.Find(std::string(Art::PanelPopup)));
    if (!_button->GetSprite())
    {
        _button->SetColor(ScreenWidgets::PanelColor.WithAlpha(0.92f));
    }

    auto* badge = ScreenWidgets::AddPicture(*_button, context, "_badge", Art::TableBadge(_gameID),
                                            {(Width - BadgeSize) * 0.5f, 32.0f, BadgeSize, BadgeSize});
    badge->SetPreserveAspect(true);
    auto name = ScreenWidgets::Heading();
    name.Align = Platform::HorizontalAlign::Center;
    ScreenWidgets::AddText(*_button, context, "_tableName", Services::OBStatic::GetTableMarkKey(_gameID),
                           {Padding, 166.0f, Width - 2.0f * Padding, 56.0f}, name);

    _maxScoreText = ScreenWidgets::AddLabel(
        *_button, "_maxScoreText", {Padding, 224.0f, Width - 2.0f * Padding, 116.0f},
        {112.0f, Platform::FontWeight::Bold, ScreenWidgets::Gold, Platform::HorizontalAlign::Center});
    auto points = ScreenWidgets::Caption();
    points.Size = 28.0f;
    points.Align = Platform::HorizontalAlign::Center;
    ScreenWidgets::AddText(*_button, context, "_pointsText", Keys::LobbyTablePoints,
                           {Padding, 336.0f, Width - 2.0f * Padding, 40.0f}, points);

    auto description = ScreenWidgets::Body();
    description.Size = 28.0f;
    description.Align = Platform::HorizontalAlign::Center;
    description.Wrap = Platform::TextWrap::Wrap;
    // The array access has no range check, so gameID must lie between 0 and TableCount - 1, as it
    // does in the loop of LobbyScreen.
    ScreenWidgets::AddText(*_button, context, "_description",
                           DescriptionKeys[static_cast<std::size_t>(_gameID)],
                           {Padding, 390.0f, Width - 2.0f * Padding, 88.0f}, description);

    // The play pill: drawn like a button, but the tap belongs to the card.
    const Platform::Rect pillRect{(Width - PillWidth) * 0.5f, Height - PillHeight - 36.0f, PillWidth,
                                  PillHeight};
    // The pill starts at x = (480 - 320) / 2 = 80 and y = 640 - 88 - 36 = 516, which leaves 38
    // units under the description ending at 478.
    auto* pill =
        ScreenWidgets::AddPicture(*_button, context, "_playPill",
                                  Art::Button(Art::ButtonStyle::Primary, Art::ButtonLook::Normal), pillRect);
    if (!pill->GetSprite())
    {
        pill->SetColor(Platform::Color::Hex(0x2E9E5B));
    }
    ScreenWidgets::AddText(*pill, context, "_text", Keys::LobbyTablePlay,
                           {16.0f, 0.0f, PillWidth - 32.0f, PillHeight},
                           {ScreenWidgets::BodySize, Platform::FontWeight::Bold, Platform::Color::White(),
                            Platform::HorizontalAlign::Center});
}

void LobbyItem::Initialize()
{
    _bindViews.Invoke().Dispose();
}

} // namespace Views::Screens
