/*
 * Builds the end-of-game card and moves it from the final score to the replay question. The
 * constructor lays out the banner and a clipped strip with two panels of equal size; OnInitialize
 * runs BindViews, which fills in the result, parks the replay panel to the right and wires the
 * buttons. Showing the popup starts a timer that ends in SlideToReplay, where the panels change
 * places. Choices and sounds go through the controller.
 */
#include "views/gameplay/GameResultPopup.h"

#include "localization/LocalizationKeys.h"
#include "localization/widgets/LocalizedText.h"
#include "platform/art/ArtNames.h"
#include "platform/graphics/SpriteRegistry.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "views/gameplay/GameResultBaner.h"
#include "views/popups/PopupParts.h"

#include <string>
#include <utility>

namespace Views::Gameplay
{

namespace
{
namespace Art = Platform::Art::ArtNames;
namespace Keys = Localization::Keys;
using Platform::Color;
using Views::Popups::PopupParts;

constexpr Platform::Vec2 CardSize{1040.0f, 560.0f};
// The strip under the banner where the score and the replay question take turns.
constexpr float StripTop = 150.0f;
// 560 - 150 - 24 = 386, which keeps a margin of 24 under the strip.
constexpr float StripHeight = CardSize.Y - StripTop - 24.0f;
constexpr float Side = 64.0f;
constexpr double SlideDuration = 0.4;
constexpr float FadedAlpha = 0.3f;

// The strip only shows what lies inside it, so the panel waiting beside the score stays unseen.
class ClippedStrip : public Platform::UI::Node
{
public:
    using Node::Node;
    // Both panels are as wide as the strip, so one moved by its full width is cut off entirely.
    bool ClipsChildren() const override { return true; }
};

// Adds a bold, centred text that is looked up by key and shrinks to fit its box. The parent node
// holds it; the returned pointer is only for further changes.
Localization::LocalizedText* AddHeading(Platform::UI::Node& parent, Views::ViewContext& context,
                                        const char* key, const Platform::Rect& box, float size, Color color)
{
    auto* text = parent.Add<Localization::LocalizedText>("", context.Localization, context.Timers(), key);
    text->SetRect(box);
    text->SetFontSize(size);
    text->SetWeight(Platform::FontWeight::Bold);
    text->SetColor(color);
    text->SetAlignment(Platform::HorizontalAlign::Center);
    text->SetFit(Platform::TextFit::Shrink);
    return text;
}
} // namespace

GameResultPopup::GameResultPopup(Views::ViewContext& context,
                                 std::unique_ptr<GameResultPopupController> controller)
    : BasePopup(context, ViewName), _controller(std::move(controller))
{
    auto& card = PopupParts::AddCard(*this, context, CardSize);
    _gameResultBaner = card.Add<GameResultBaner>("_gameResultBaner", context);
    _gameResultBaner->SetPivot({0.5f, 0.0f});
    _gameResultBaner->SetAnchor({0.5f, 0.0f});
    _gameResultBaner->SetAnchoredPosition({0.0f, 40.0f});

    // The strip must exist before the two build methods run, since each finds it by this name and
    // uses the result without a check.
    auto* strip = card.Add<ClippedStrip>("_strip");
    strip->SetRect({0.0f, StripTop, CardSize.X, StripHeight});
    BuildScorePanel(context);
    BuildReplayPanel(context);
    _bindViews.AddAction([this] { BindViews(); });
}

void GameResultPopup::BuildScorePanel(Views::ViewContext& context)
{
    auto* strip = FindDescendant("_strip");
    _scorePanel = strip->Add<Platform::UI::Node>("_scorePanel");
    _scorePanel->SetAnchor({0.0f, 0.0f});
    _scorePanel->SetPivot({0.0f, 0.0f});
    _scorePanel->SetRect({0.0f, 0.0f, CardSize.X, StripHeight});

    // A tinted field behind the totals, split by a bar in the outcome's colour.
    _backgroundImage = _scorePanel->Add<Platform::UI::Picture>("_backgroundImage");
    // The field is 1040 - 2 * 64 = 912 wide.
    _backgroundImage->SetRect({Side, 90.0f, CardSize.X - 2 * Side, 250.0f});
    _backgroundImage->SetSprite(context.Sprites.Find(std::string(Art::PanelTintable)));
    _middleImage = _scorePanel->Add<Platform::UI::Picture>("_middleImage");
    // The bar is 6 wide and starts at 517, so it straddles the card's middle at 520.
    _middleImage->SetRect({CardSize.X / 2 - 3.0f, 120.0f, 6.0f, 190.0f});

    AddHeading(*_scorePanel, context, Keys::GameResultTitle, {Side, 10.0f, CardSize.X - 2 * Side, 60.0f},
               36.0f, PopupParts::MutedText);
    // Each team gets half of the field, 456. The columns start at 64 and 520, and the inset of 24
    // on either side keeps the texts clear of the bar.
    const float half = (CardSize.X - 2 * Side) / 2;
    const std::array<const char*, 2> teams{Keys::ScoreUs, Keys::ScoreThem};
    for (int team = 0; team < 2; ++team)
    {
        const float left = Side + static_cast<float>(team) * half;
        AddHeading(*_scorePanel, context, teams[static_cast<std::size_t>(team)],
                   {left + 24.0f, 110.0f, half - 48.0f, 56.0f}, 36.0f, PopupParts::Text);
        auto* points = _scorePanel->Add<Platform::UI::Label>(team == 0 ? "_usPointsText" : "_themPointsText");
        points->SetRect({left + 24.0f, 180.0f, half - 48.0f, 120.0f});
        points->SetFontSize(60.0f);
        points->SetWeight(Platform::FontWeight::Bold);
        points->SetColor(Color::White());
        points->SetAlignment(Platform::HorizontalAlign::Center);
        points->SetFit(Platform::TextFit::Shrink);
        (team == 0 ? _usPointsText : _themPointsText) = points;
    }
}

void GameResultPopup::BuildReplayPanel(Views::ViewContext& context)
{
    auto* strip = FindDescendant("_strip");
    _replayPanel = strip->Add<Platform::UI::Node>("_replayPanel");
    _replayPanel->SetAnchor({0.0f, 0.0f});
    _replayPanel->SetPivot({0.0f, 0.0f});
    _replayPanel->SetRect({0.0f, 0.0f, CardSize.X, StripHeight});
    // Hidden until SlideToReplay, so the buttons don't come into play while the score stands.
    _replayPanel->SetVisible(false);
    AddHeading(*_replayPanel, context, Keys::GameResultReplayTitle,
               {Side, 60.0f, CardSize.X - 2 * Side, 80.0f}, 48.0f, PopupParts::Gold);
    constexpr float gap = 40.0f;
    // Two buttons of (912 - 40) / 2 = 436 fill the row: replay from 64 to 500, leave from 540 to
    // 976, level with the right margin.
    const float width = (CardSize.X - 2 * Side - gap) / 2;
    _replayButton = PopupParts::AddTextButton(
        *_replayPanel, context,
        {"_replayButton", Keys::GameResultReplay, Art::ButtonStyle::Primary, {Side, 220.0f, width, 96.0f}});
    _leaveButton = PopupParts::AddTextButton(*_replayPanel, context,
                                             {"_leaveButton",
                                              Keys::GameResultLeave,
                                              Art::ButtonStyle::Secondary,
                                              {Side + width + gap, 220.0f, width, 96.0f}});
}

Views::ViewTask GameResultPopup::show(Callback beforeShow, Callback afterShow)
{
    // The wait is counted from the start of the fade, so the score stands at full opacity for
    // about 5.0 - 0.4 = 4.6 seconds. The timer is given the popup's lifetime because its callback
    // uses this.
    Context().Timers().After(ScoreShownFor, GetLifetime(), [this] { SlideToReplay(); });
    return FadeIn(_showHideDuration, std::move(beforeShow), std::move(afterShow), TouchesFrom::Start);
}

Views::ViewTask GameResultPopup::hide(Callback beforeHide, Callback afterHide)
{
    return FadeOut(_showHideDuration, std::move(beforeHide), std::move(afterHide));
}

void GameResultPopup::OnInitialize(const Views::IViewDataContainer*)
{
    _controller->Initialize();
    // BindViews is meant to run once per popup: it plays the outcome sound and may add a won game
    // to the profile, and a second run would repeat both.
    _bindViews.Invoke().Dispose();
}

void GameResultPopup::BindViews()
{
    // The replay question waits beside the score.
    _replayPanel->SetAnchoredPosition({_scorePanel->SizeDelta().X, 0.0f});

    // This getter also plays the win or lose sound, so it is called once and its result kept for
    // both totals.
    const auto& result = _controller->GetGameResults();
    const int us = result ? result->southNorthPoints : 0;
    const int them = result ? result->eastWestPoints : 0;
    // 512 to 480 is a win, 480 to 512 a loss. The flag picks the colours, the banner text and
    // whether the win is counted.
    const bool won = us >= them;
    const Color white = Color::White();
    if (!won)
    {
        _backgroundImage->SetColor(_loseColor.WithAlpha(0.25f));
        _middleImage->SetColor(_loseColor);
        // The lower total is dimmed to 0.3, here ours; after a win it is theirs.
        _usPointsText->SetColor(white.WithAlpha(FadedAlpha));
        _themPointsText->SetColor(white);
    }
    else
    {
        // A tie counts as a game won.
        _controller->AddWonCount();
        _backgroundImage->SetColor(_winColor.WithAlpha(0.25f));
        _middleImage->SetColor(_winColor);
        _usPointsText->SetColor(white);
        _themPointsText->SetColor(white.WithAlpha(FadedAlpha));
    }
    _gameResultBaner->Set(
        _controller->GetLocalizedText(won ? Keys::FinalScoreWonYou : Keys::FinalScoreLoseYou), won);
    _usPointsText->SetText(std::to_string(us));
    _themPointsText->SetText(std::to_string(them));

    _replayButton->OnClick(
        [this]
        {
            // Both buttons are disabled before acting, so a quick second tap can't ask for another
            // game and leave as well.
            DisableButtons({_replayButton, _leaveButton});
            _controller->ReplayGame();
        });
    _leaveButton->OnClick(
        [this]
        {
            DisableButtons({_replayButton, _leaveButton});
            _controller->LeaveGame();
        });
}

void GameResultPopup::SlideToReplay()
{
    Platform::Tweens& tweens = Context().Tweens();
    // Made visible before the move starts, or the panel would slide in unseen.
    _replayPanel->SetVisible(true);
    // The score goes from 0 to -1040 while the question goes from 1040 to 0. Equal distance,
    // duration and easing keep the panels edge to edge, so they move as one; changing only one of
    // them would open a gap or an overlap.
    tweens.AnchorMoveX(*_scorePanel, -_scorePanel->SizeDelta().X, SlideDuration)
        .SetEase(Platform::Ease::OutExpo)
        .OnComplete([this] { _scorePanel->SetVisible(false); });
    tweens.AnchorMoveX(*_replayPanel, 0.0f, SlideDuration).SetEase(Platform::Ease::OutExpo);
    _controller->PlaySwipeSound();
}

} // namespace Views::Gameplay
