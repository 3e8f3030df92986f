/*
 * Builds two alternative score sheets up front and, once the controller is initialised, hides one
 * and fills the other. BuildSheet lays out both from row tables and records the labels by
 * AnnounceEntry, so FillSheet can write the controller's texts without knowing which sheet it has.
 * Showing the popup also starts the timer that asks the controller to close it.
 */
#include "views/gameplay/RoundResultPopup.h"

#include "localization/LocalizationKeys.h"
#include "localization/widgets/LocalizedText.h"
#include "platform/art/ArtNames.h"
#include "platform/graphics/SpriteRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "views/gameplay/RoundResultBaner.h"
#include "views/popups/PopupParts.h"

#include <utility>

namespace Views::Gameplay
{

namespace
{
namespace Art = Platform::Art::ArtNames;
namespace Keys = Localization::Keys;
using Entry = RoundResultPopupController::AnnounceEntry;
using Views::Popups::PopupParts;

// Narrow enough to stay clear of the score panels down both sides of the table, which stay on
// screen for a while after the round ends.
constexpr float CardWidth = 840.0f;
constexpr float Side = 64.0f;
constexpr float ColumnWidth = 200.0f;
constexpr float ColumnGap = 32.0f;
constexpr float HeaderTop = 140.0f;
constexpr float RowsTop = 214.0f;
constexpr float RowHeight = 64.0f;
constexpr float TrumpSize = 56.0f;

// Ties an entry, which indexes the label arrays, to the localisation key of its name and the stem
// of its labels' node names.
struct Row
{
    Entry Kind;
    const char* Key;
    const char* Field;
};
// The rows of each sheet, top to bottom; the total closes both.
constexpr std::array<Row, 5> FullRows{{{Entry::Taken, Keys::RoundResultTaken, "_taken"},
                                       {Entry::Belote, Keys::RoundResultBelote, "_belote"},
                                       {Entry::FourOfAKind, Keys::RoundResultFourOfAKind, "_carre"},
                                       {Entry::Sequences, Keys::RoundResultSequences, "_sequence"},
                                       {Entry::Capot, Keys::RoundResultCapot, "_capot"}}};
// Four of a kind and sequences are left out, so their slots in the short sheet's label arrays stay
// null.
constexpr std::array<Row, 3> MiniRows{{{Entry::Taken, Keys::RoundResultTaken, "_taken"},
                                       {Entry::Belote, Keys::RoundResultBelote, "_belote"},
                                       {Entry::Capot, Keys::RoundResultCapot, "_capot"}}};

// Columns are measured back from the card's right side: column 0 starts at 840 - 64 - 400 - 32 =
// 344 and column 1 at 840 - 64 - 200 = 576. Column 1 thus ends at 776, leaving the side margin of
// 64.
float ColumnLeft(int column)
{
    return CardWidth - Side - static_cast<float>(2 - column) * ColumnWidth -
           static_cast<float>(1 - column) * ColumnGap;
}

Platform::UI::Label* AddNumber(Platform::UI::Node& card, const std::string& name, float left, float top,
                               bool total)
{
    auto* label = card.Add<Platform::UI::Label>(name);
    label->SetRect({left, top, ColumnWidth, RowHeight});
    label->SetFontSize(total ? 44.0f : 36.0f);
    label->SetWeight(Platform::FontWeight::Bold);
    label->SetColor(PopupParts::Text);
    label->SetAlignment(Platform::HorizontalAlign::Right);
    label->SetFit(Platform::TextFit::Shrink);
    return label;
}

Localization::LocalizedText* AddRowName(Platform::UI::Node& card, Views::ViewContext& context,
                                        const char* key, float top, bool total)
{
    auto* name = card.Add<Localization::LocalizedText>("", context.Localization, context.Timers(), key);
    // The name gets what is left before the first column less a gap of 24: 344 - 64 - 24 = 256.
    // Longer translations shrink to fit.
    name->SetRect({Side, top, ColumnLeft(0) - Side - 24.0f, RowHeight});
    name->SetFontSize(total ? 40.0f : 34.0f);
    name->SetWeight(total ? Platform::FontWeight::Bold : Platform::FontWeight::Regular);
    name->SetColor(total ? PopupParts::Gold : PopupParts::Text);
    name->SetAlignment(Platform::HorizontalAlign::Left);
    name->SetFit(Platform::TextFit::Shrink);
    return name;
}
} // namespace

RoundResultPopup::RoundResultPopup(Views::ViewContext& context,
                                   std::unique_ptr<RoundResultPopupController> controller)
    : BasePopup(context, ViewName), _controller(std::move(controller))
{
    // Which sheet applies is not asked until BindViews, after the controller's Initialize, so both
    // are built here.
    _fullPanel = BuildSheet(context, true);
    _miniPanel = BuildSheet(context, false);
    _bindViews.AddAction([this] { BindViews(); });
}

RoundResultPopup::Sheet RoundResultPopup::BuildSheet(Views::ViewContext& context, bool withDeclarations)
{
    // Keeps node names distinct between the sheets, as in _takenUsText and _takenUsTextMini.
    const std::string suffix = withDeclarations ? "" : "Mini";
    const std::size_t rowCount = withDeclarations ? FullRows.size() : MiniRows.size();
    // The card's height follows its row count. Five rows put the total at 214 + 320 + 16 = 550 and
    // make the card 654 high; three rows give 422 and 526.
    const float totalTop = RowsTop + static_cast<float>(rowCount) * RowHeight + 16.0f;
    const float height = totalTop + RowHeight + 40.0f;

    Sheet sheet;
    // Everything AddCard puts directly on the popup is recorded, not just the card it returns, so
    // hiding the sheet leaves none of it behind.
    const std::size_t before = ChildCount();
    auto& card = PopupParts::AddCard(*this, context, {CardWidth, height});
    card.SetName(withDeclarations ? "_fullPanel" : "_miniPanel");
    for (std::size_t i = before; i < ChildCount(); ++i)
    {
        sheet.Nodes.push_back(Child(i));
    }

    sheet.Baner =
        card.Add<RoundResultBaner>(withDeclarations ? "_roundResultBaner" : "_roundResultBanerMini", context);
    // Pivot and anchor at the top centre keep the banner centred on the card. It spans 28 to 124
    // vertically, which clears the headers at 140.
    sheet.Baner->SetPivot({0.5f, 0.0f});
    sheet.Baner->SetAnchor({0.5f, 0.0f});
    sheet.Baner->SetAnchoredPosition({0.0f, 28.0f});

    // The team headers, with the trump beside the takers' name.
    const std::array<const char*, 2> teams{Keys::ScoreUs, Keys::ScoreThem};
    for (int column = 0; column < 2; ++column)
    {
        auto* header = card.Add<Localization::LocalizedText>("", context.Localization, context.Timers(),
                                                             teams[static_cast<std::size_t>(column)]);
        // The header gives up 56 + 8 of its column to the trump picture: in column 0 the text
        // spans 344 to 480 and the picture 488 to 544, flush with the numbers' right edge.
        header->SetRect({ColumnLeft(column), HeaderTop, ColumnWidth - TrumpSize - 8.0f, RowHeight});
        header->SetFontSize(32.0f);
        header->SetWeight(Platform::FontWeight::Bold);
        header->SetColor(PopupParts::Gold);
        header->SetAlignment(Platform::HorizontalAlign::Right);
        header->SetFit(Platform::TextFit::Shrink);
        auto* trump = card.Add<Platform::UI::Picture>(column == 0 ? "_trumpUsImage" + suffix
                                                                  : "_trumpThemImage" + suffix);
        trump->SetRect({ColumnLeft(column) + ColumnWidth - TrumpSize, HeaderTop + (RowHeight - TrumpSize) / 2,
                        TrumpSize, TrumpSize});
        // Hidden until FillSheet knows the suit and which team it belongs to.
        trump->SetVisible(false);
        (column == 0 ? sheet.TrumpUs : sheet.TrumpThem) = trump;
    }
    auto* rule = card.Add<Platform::UI::Picture>();
    rule->SetRect({Side, RowsTop - 6.0f, CardWidth - 2 * Side, 2.0f});
    rule->SetColor(Platform::Color::Hex(0x2F5A45));

    auto addRow = [&](const Row& row, float top)
    {
        AddRowName(card, context, row.Key, top, false);
        // The entry's value is the slot in Us and Them, and FillSheet reads the controller's texts
        // by the same index. Reordering the row tables is therefore harmless, but the entry values
        // must stay below six.
        const auto kind = static_cast<std::size_t>(row.Kind);
        sheet.Us[kind] =
            AddNumber(card, std::string(row.Field) + "UsText" + suffix, ColumnLeft(0), top, false);
        sheet.Them[kind] =
            AddNumber(card, std::string(row.Field) + "ThemText" + suffix, ColumnLeft(1), top, false);
    };
    for (std::size_t i = 0; i < rowCount; ++i)
    {
        addRow(withDeclarations ? FullRows[i] : MiniRows[i], RowsTop + static_cast<float>(i) * RowHeight);
    }

    auto* totalRule = card.Add<Platform::UI::Picture>();
    // The line falls in the middle of the 16 units left between the last row and the total.
    totalRule->SetRect({Side, totalTop - 8.0f, CardWidth - 2 * Side, 2.0f});
    totalRule->SetColor(PopupParts::Gold.WithAlpha(0.6f));
    AddRowName(card, context, Keys::RoundResultTotal, totalTop, true);
    sheet.Us[Entry::Total] = AddNumber(card, "_totalUsText" + suffix, ColumnLeft(0), totalTop, true);
    sheet.Them[Entry::Total] = AddNumber(card, "_totalThemText" + suffix, ColumnLeft(1), totalTop, true);
    return sheet;
}

Views::ViewTask RoundResultPopup::show(Callback beforeShow, Callback afterShow)
{
    // It reads for a while, then goes by itself.
    Context().Timers().After(_hidePeriod + _showHideDuration, GetLifetime(),
                             [this] { _controller->ClosePopup(); });
    // The fade starts together with the timer above, whose 5.0 + 0.4 = 5.4 therefore leaves the
    // full reading period after the fade has ended.
    return FadeIn(_showHideDuration, std::move(beforeShow), std::move(afterShow), TouchesFrom::Start);
}

Views::ViewTask RoundResultPopup::hide(Callback beforeHide, Callback afterHide)
{
    return FadeOut(_showHideDuration, std::move(beforeHide), std::move(afterHide));
}

void RoundResultPopup::OnInitialize(const Views::IViewDataContainer*)
{
    // The controller has to be initialised first, because BindViews asks it for the mode, the
    // winner and the points. The binding is invoked a single time and then disposed.
    _controller->Initialize();
    _bindViews.Invoke().Dispose();
}

void RoundResultPopup::BindViews()
{
    const bool withDeclarations = _controller->IsGameWithDeclarations();
    // The unused sheet's nodes are hidden one by one, since both sheets sit directly on the same
    // popup and would overlap.
    for (Platform::UI::Node* node : (withDeclarations ? _miniPanel : _fullPanel).Nodes)
    {
        node->SetVisible(false);
    }
    FillSheet(withDeclarations ? _fullPanel : _miniPanel);
}

void RoundResultPopup::FillSheet(Sheet& sheet)
{
    // The same result picks both the banner's text and its look, so the two cannot disagree.
    const WinLoseState winner = _controller->GetWinner();
    sheet.Baner->Set(_controller->GetLocalizedTextByKey(RoundResultPopupController::BannerKey(winner)),
                     winner);

    const auto trump = _controller->GetTrumpInfo();
    // A negative suit means there is no trump to show: the sprite stays null and both pictures are
    // hidden.
    const auto suitSprite = trump.Suit >= 0 ? Context().Sprites.Find(Art::SuitChip(trump.Suit)) : nullptr;
    sheet.TrumpUs->SetSprite(suitSprite);
    sheet.TrumpThem->SetSprite(suitSprite);
    // At most one picture shows, the one beside the team the trump info names; a null sprite hides
    // that one too.
    sheet.TrumpUs->SetVisible(trump.IsOurTeam && suitSprite);
    sheet.TrumpThem->SetVisible(!trump.IsOurTeam && suitSprite);

    auto fill = [](const std::array<Platform::UI::Label*, 6>& labels,
                   const RoundResultPopupController::TeamTexts& texts)
    {
        for (std::size_t i = 0; i < labels.size(); ++i)
        {
            // A row this sheet lacks has no label, though the controller's texts still carry an
            // entry for it.
            if (!labels[i])
            {
                continue;
            }
            labels[i]->SetText(texts[i]);
            // Nothing of that kind: the dash stays in the background.
            labels[i]->SetColor(texts[i] == "-" ? PopupParts::MutedText : PopupParts::Text);
        }
    };
    fill(sheet.Us, _controller->GetAnnounces(true));
    fill(sheet.Them, _controller->GetAnnounces(false));
}

} // namespace Views::Gameplay
