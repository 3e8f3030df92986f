/*
 * Builds the whole guide once in the constructor, two strips of pages behind one clipping window,
 * and afterwards works on those same nodes. The controller decides which tab and page are current:
 * a tap asks it first, then the popup reads the answer back to place a strip, refresh the counter
 * and show or hide the page buttons. A slide is a shared matter: the controller refuses another
 * page while one runs, and a timer here reports its end. On opening, the controller must be
 * initialized first, since the first tab, page and counter are read from it.
 */
#include "views/popups/RulesPopup.h"

#include "localization/LocalizationKeys.h"
#include "localization/widgets/LocalizedText.h"
#include "platform/graphics/SpriteRegistry.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "views/popups/PopupParts.h"
#include "views/popups/RulesIllustrations.h"
#include "views/widgets/ClipArea.h"
#include "views/widgets/LocalizedParagraphs.h"

#include <span>
#include <string>
#include <utility>

namespace Views::Popups
{

namespace Art = Platform::Art::ArtNames;
namespace Keys = Localization::Keys;
using Platform::Color;
using Platform::Rect;
using Platform::Vec2;

namespace
{
// The vertical layout is fixed against this height: tabs from 136 to 212, the window from 232 to
// 804, the footer from 830 to 926 of 960. Changing one of them means checking its neighbours.
constexpr Vec2 CardSize{1560.0f, 960.0f};
// Its size is also the size of one page, so the slide distance (1460 per page) follows from it.
constexpr Rect WindowBox{50.0f, 232.0f, 1460.0f, 572.0f};
constexpr float IllustrationWidth = 460.0f;
constexpr float FooterTop = 830.0f;
constexpr float PageButtonWidth = 340.0f;
constexpr Vec2 TabSize{400.0f, 76.0f};
constexpr Color TabEnabledText = PopupParts::DarkText;
constexpr Color TabDisabledText = PopupParts::MutedText;

// The span views the key tables, whose order is the page order. The controller counts its pages
// from the same tables, so its page numbers and the nodes built here agree. A panel other than
// Rules gets the declarations.
std::span<const Keys::RulesPageKeys> PagesOf(TipsPanels panel)
{
    if (panel == TipsPanels::Rules)
    {
        return Keys::RulesPages;
    }
    return Keys::DeclarationsPages;
}
} // namespace

// The controller is only stored here, not asked for anything. Tab colours, the visible strip and
// the counter text stay unset until OnInitialize calls ShowPanel.
RulesPopup::RulesPopup(Views::ViewContext& context, std::unique_ptr<RulesPopupController> controller)
    : BasePopup(context, ViewName), _controller(std::move(controller))
{
    Platform::UI::Node& card = PopupParts::AddCard(*this, context, CardSize);
    PopupParts::AddTitle(card, context, Keys::RulesTitle, 40.0f);
    _closeButton = PopupParts::AddCloseButton(card, context, "_closeButton");
    BuildTabs(card);

    // Both strips go into this one window and start at the same corner, so they overlap; ShowPanel
    // keeps just one of them visible.
    auto* window = card.Add<Widgets::ClipArea>();
    window->SetRect(WindowBox);
    _rulesContainer = BuildStrip(*window, "_rulesContainer", TipsPanels::Rules, _rulesPanels);
    _declarationsContainer =
        BuildStrip(*window, "_declarationsContainer", TipsPanels::Declarations, _declarationsPanels);

    _backButton = BuildPageButton(card, "_backButton", MoveDirection::Back);
    _nextButton = BuildPageButton(card, "_nextButton", MoveDirection::Next);
    _pagesText = card.Add<Platform::UI::Label>("_pagesText");
    _pagesText->SetRect({CardSize.X / 2 - 260.0f, FooterTop, 520.0f, 96.0f});
    _pagesText->SetFontSize(34.0f);
    _pagesText->SetWeight(Platform::FontWeight::Bold);
    _pagesText->SetColor(PopupParts::MutedText);
    _pagesText->SetAlignment(Platform::HorizontalAlign::Center);

    // Only registered here. OnInitialize invokes it after the controller is initialized, and
    // disposes of the event straight after.
    _bindViews.AddAction([this] { BindViews(); });
}

Views::ViewTask RulesPopup::show(Callback beforeShow, Callback afterShow)
{
    return FadeIn(_showHideDuration, std::move(beforeShow), std::move(afterShow), TouchesFrom::Start);
}

Views::ViewTask RulesPopup::hide(Callback beforeHide, Callback afterHide)
{
    return FadeOut(_showHideDuration, std::move(beforeHide), std::move(afterHide));
}

void RulesPopup::OnInitialize(const Views::IViewDataContainer*)
{
    _controller->Initialize();
    _bindViews.Invoke().Dispose();
    // Each strip lays its pages side by side, one page width apart.
    for (auto* panels : {&_rulesPanels, &_declarationsPanels})
    {
        // The first page speaks for its strip because BuildStrip gives every page the window's
        // size; a tab without pages would break this. With a width of 1460 the pages start at 0,
        // 1460, 2920 and so on.
        const float width = panels->front()->SizeDelta().X;
        for (std::size_t index = 0; index < panels->size(); ++index)
        {
            (*panels)[index]->SetAnchoredPosition({static_cast<float>(index) * width, 0.0f});
        }
    }
    ShowPanel();
    if (!_controller->IsOpenedInLobby())
    {
        // Until that frame the popup stands on the first rules page set by ShowPanel above; the
        // callback then replaces it. It is tied to the popup's lifetime because it captures this.
        Context().Timers().NextFrame(GetLifetime(), [this] { OpenLastDeclarationsPage(); });
    }
}

void RulesPopup::OnDeInitialize()
{
    _controller->DeInitialize();
}

void RulesPopup::BuildTabs(Platform::UI::Node& card)
{
    Views::ViewContext& context = Context();
    // Makes one tab and hands its picture and caption back through the reference parameters, so
    // that ShowPanel can recolour them later. The button's own colour stays clear: the visible
    // plate is the child picture, and a press only lays a faint black over the tab.
    const auto tab = [&](const char* name, const char* key, float x, Platform::UI::Picture*& image,
                         Platform::UI::Label*& caption)
    {
        auto* button = card.Add<Platform::UI::Button>(name);
        button->SetRect({x, 136.0f, TabSize.X, TabSize.Y});
        button->SetColor(Color::Clear());
        button->SetLook(Platform::UI::ButtonState::Pressed, {nullptr, Color::Black().WithAlpha(0.12f)});
        button->SetLook(Platform::UI::ButtonState::Disabled, {nullptr, Color::Clear()});
        // The comparison is made on a std::string so that it compares the text; two const char
        // pointers would compare addresses.
        image = button->Add<Platform::UI::Picture>(
            name == std::string("_rulesButton") ? "_rulesImage" : "_declarationsImage");
        image->Stretch();
        image->SetSprite(context.Sprites.Find(std::string(Art::PanelTintable)));
        auto* text =
            button->Add<Localization::LocalizedText>("_text", context.Localization, context.Timers(), key);
        text->Stretch({20.0f, 0.0f, 20.0f, 0.0f});
        text->SetFontSize(34.0f);
        text->SetWeight(Platform::FontWeight::Bold);
        text->SetAlignment(Platform::HorizontalAlign::Center);
        text->SetFit(Platform::TextFit::Shrink);
        caption = text;
        return button;
    };
    // The tabs stand either side of the card's middle with 24 between them: the left one runs from
    // 368 to 768, the right one from 792 to 1192.
    const float left = CardSize.X / 2 - TabSize.X - 12.0f;
    _rulesButton = tab("_rulesButton", Keys::RulesTabRules, left, _rulesImage, _rulesCaption);
    _declarationsButton = tab("_declarationsButton", Keys::RulesTabDeclarations, CardSize.X / 2 + 12.0f,
                              _declarationsImage, _declarationsCaption);
}

// Creates one page for each entry of the panel's table and appends it to panels in the same order,
// so a page number from the controller is also an index into that vector. The pages get no
// horizontal place here; OnInitialize spreads them out.
Platform::UI::Node* RulesPopup::BuildStrip(Platform::UI::Node& window, const char* name, TipsPanels panel,
                                           std::vector<Platform::UI::Node*>& panels)
{
    Views::ViewContext& context = Context();
    const auto& pages = PagesOf(panel);
    const Vec2 pageSize = WindowBox.Size();
    auto* strip = window.Add<Platform::UI::Node>(name);
    strip->SetAnchor({0.0f, 0.0f});
    strip->SetPivot({0.0f, 0.0f});
    // The strip is as wide as all its pages together and hangs from its top left corner, so moving
    // it by minus one page width brings the next page into the window. Three pages make it 4380
    // wide.
    strip->SetSizeDelta({pageSize.X * static_cast<float>(pages.size()), pageSize.Y});
    const std::string field = panel == TipsPanels::Rules ? "_rulesPanels[" : "_declarationsPanels[";
    for (std::size_t index = 0; index < pages.size(); ++index)
    {
        // Each page clips its own picture, so that nothing of it shows on the page beside.
        auto* page = strip->Add<Widgets::ClipArea>(field + std::to_string(index) + "]");
        page->SetAnchor({0.0f, 0.0f});
        page->SetPivot({0.0f, 0.0f});
        page->SetSizeDelta(pageSize);

        auto* frame = PopupParts::AddPicture(*page, context, std::string(Art::PanelInset),
                                             {14.0f, 14.0f, IllustrationWidth - 28.0f, pageSize.Y - 28.0f});
        // The inset art is stretched to the 432 by 544 box, whatever the proportions of the
        // sprite.
        frame->SetPreserveAspect(false);
        frame->SetColor(Color::White().WithAlpha(0.55f));
        auto* illustration = page->Add<Platform::UI::Node>();
        illustration->SetRect({0.0f, 0.0f, IllustrationWidth, pageSize.Y});
        RulesIllustrations::Build(*illustration, context, panel, static_cast<int>(index));

        // The text column begins 44 after the picture and ends 24 before the page's edge: from
        // 504, 932 wide, on a page of 1460.
        const float textLeft = IllustrationWidth + 44.0f;
        const float textWidth = pageSize.X - textLeft - 24.0f;
        auto* title = page->Add<Localization::LocalizedText>("_title", context.Localization, context.Timers(),
                                                             pages[index].Title);
        title->SetRect({textLeft, 14.0f, textWidth, 60.0f});
        title->SetFontSize(44.0f);
        title->SetWeight(Platform::FontWeight::Bold);
        title->SetColor(PopupParts::Gold);
        title->SetAlignment(Platform::HorizontalAlign::Left);
        title->SetFit(Platform::TextFit::Shrink);
        auto* rule = page->Add<Platform::UI::Picture>();
        rule->SetRect({textLeft, 84.0f, 96.0f, 4.0f});
        rule->SetColor(PopupParts::Gold.WithAlpha(0.8f));

        Platform::TextStyle style;
        style.Size = 31.0f;
        style.Tint = PopupParts::Text;
        style.Horizontal = Platform::HorizontalAlign::Left;
        style.LineSpacing = 1.1f;
        auto* text = page->Add<Widgets::LocalizedParagraphs>("_text", context.Localization, context.Timers(),
                                                             pages[index].Text, style, 16.0f);
        text->SetRect({textLeft, 108.0f, textWidth, pageSize.Y - 120.0f});
        panels.push_back(page);
    }
    return strip;
}

Platform::UI::Button* RulesPopup::BuildPageButton(Platform::UI::Node& card, const char* name,
                                                  MoveDirection direction)
{
    const bool next = direction == MoveDirection::Next;
    Views::ViewContext& context = Context();
    // The buttons mirror each other, 60 from either edge of the card: back covers 60 to 400, next
    // 1160 to 1500. The counter, from 520 to 1040, fits between them.
    const float x = next ? CardSize.X - 60.0f - PageButtonWidth : 60.0f;
    auto* button = PopupParts::AddTextButton(card, context,
                                             {name,
                                              next ? Keys::RulesNext : Keys::RulesBack,
                                              next ? Art::ButtonStyle::Primary : Art::ButtonStyle::Secondary,
                                              {x, FooterTop, PageButtonWidth, 96.0f}});
    // An arrow on the outer side, the caption beside it.
    const float arrowX = next ? PageButtonWidth - 30.0f - 44.0f : 30.0f;
    auto* arrow = PopupParts::AddPicture(
        *button, context, Art::Icon(next ? Art::IconKind::ArrowRight : Art::IconKind::ArrowLeft),
        {arrowX, 22.0f, 44.0f, 44.0f});
    arrow->SetColor(Color::White());
    // The caption is made inside AddTextButton and is found by its name; without a match the
    // button keeps its default layout. The inset of 84 on the arrow's side is the margin of 30,
    // the arrow's 44 and a gap of 10.
    if (auto* caption = button->FindDescendant("_text"))
    {
        caption->Stretch(next ? Platform::Insets{28.0f, 0.0f, 84.0f, 8.0f}
                              : Platform::Insets{84.0f, 0.0f, 28.0f, 8.0f});
    }
    return button;
}

void RulesPopup::BindViews()
{
    _closeButton->OnClick([this] { _controller->ClosePopup(); });
    _rulesButton->OnClick([this] { SwitchPanels(TipsPanels::Rules); });
    _declarationsButton->OnClick([this] { SwitchPanels(TipsPanels::Declarations); });
    _nextButton->OnClick([this] { ChangePanel(MoveDirection::Next); });
    _backButton->OnClick([this] { ChangePanel(MoveDirection::Back); });
}

// The controller must switch first, because ShowPanel takes the tab and the page from it. Tapping
// the tab already shown also goes through here and returns it to its first page.
void RulesPopup::SwitchPanels(TipsPanels panel)
{
    _controller->SwitchPanels(panel);
    ShowPanel();
}

// Brings the view in line with the controller after a tab change or on opening. It cancels the
// timer that would have called FinishMove, so the controller must have ended the move itself; its
// Initialize and SwitchPanels both do.
void RulesPopup::ShowPanel()
{
    const bool rules = _controller->CurrentPanel() == TipsPanels::Rules;
    _rulesImage->SetColor(rules ? _enabledColor : _disabledColor);
    _declarationsImage->SetColor(rules ? _disabledColor : _enabledColor);
    _rulesCaption->SetColor(rules ? TabEnabledText : TabDisabledText);
    _declarationsCaption->SetColor(rules ? TabDisabledText : TabEnabledText);
    _rulesContainer->SetVisible(rules);
    _declarationsContainer->SetVisible(!rules);
    _container = rules ? _rulesContainer : _declarationsContainer;
    // A move under way is over: both strips are back at their first page.
    _moveFinished.Cancel();
    for (Platform::UI::Node* strip : {_rulesContainer, _declarationsContainer})
    {
        // The tween is killed before the position is set, or a running slide would carry the strip
        // away from its start again. The hidden strip is reset too, so it is on its first page
        // when its tab comes back.
        Context().Tweens().Kill(*strip);
        strip->SetAnchoredPosition({0.0f, 0.0f});
    }
    RefreshCounter();
}

void RulesPopup::RefreshCounter()
{
    _backButton->SetVisible(_controller->IsBackVisible());
    _nextButton->SetVisible(_controller->IsNextVisible());
    _pagesText->SetText(_controller->CounterText());
}

// The controller has the last word: when it refuses, because a slide is running or there is no
// page that way, nothing on screen changes.
void RulesPopup::ChangePanel(MoveDirection direction)
{
    if (!_controller->ChangePanel(direction))
    {
        return;
    }
    // The counter and the buttons show the new page at once, before the strip arrives there.
    RefreshCounter();
    const float width = _rulesPanels.front()->SizeDelta().X;
    // The page number is already the new one. The strip moves left as it grows: page index 2 puts
    // it at -2920, index 0 back at 0. The rules page's width serves both tabs, as all pages are
    // equally wide.
    const float target = -width * static_cast<float>(_controller->PanelNumber());
    Context().Tweens().AnchorMoveX(*_container, target, MoveDuration).SetEase(Platform::Ease::OutExpo);
    // The timer runs as long as the tween and unlocks the controller for the next page. Its handle
    // is kept so that ShowPanel can cancel it when a tab change cuts the slide short; a late call
    // could otherwise end a newer move too early.
    _moveFinished =
        Context().Timers().After(MoveDuration, GetLifetime(), [this] { _controller->FinishMove(); });
}

void RulesPopup::OpenLastDeclarationsPage()
{
    // ShowPanel has to come between this call and the placing of the strip: it selects the
    // declarations strip as _container, but also puts it back at 0.
    _controller->ShowLastDeclarationsPage();
    ShowPanel();
    // At once: the popup opens on that page.
    const float width = _rulesPanels.front()->SizeDelta().X;
    _container->SetAnchoredPosition({-width * static_cast<float>(_controller->PanelNumber()), 0.0f});
}

} // namespace Views::Popups
