/*
 * Shows one localized text as a column of labels, shrinking them together until the column fits
 * the box. Refresh fetches the text, splits it, fills the labels and calls Layout at falling
 * sizes; Layout places the labels and reports their total height. The language follower calls
 * Refresh, and owners may call it directly. Labels are kept between refreshes, and _shown tells
 * how many of them currently hold text.
 */
#include "views/widgets/LocalizedParagraphs.h"

#include "localization/ILocalizationProvider.h"
#include "log/Log.h"
#include "platform/ui/Label.h"
#include "platform/ui/Stage.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace Views::Widgets
{

namespace
{
// Blank lines leave no paragraph: "a\n\nb" gives "a" and "b", and an empty text gives none.
std::vector<std::string> Split(const std::string& text)
{
    std::vector<std::string> paragraphs;
    std::size_t start = 0;
    // The bound includes size() itself: after a trailing break start equals the size, substr
    // returns an empty string there, and the loop ends.
    while (start <= text.size())
    {
        const std::size_t end = text.find('\n', start);
        std::string paragraph =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!paragraph.empty())
        {
            paragraphs.push_back(std::move(paragraph));
        }
        if (end == std::string::npos)
        {
            break;
        }
        start = end + 1;
    }
    return paragraphs;
}
} // namespace

LocalizedParagraphs::LocalizedParagraphs(std::string name,
                                         Localization::ILocalizationProvider& localizationProvider,
                                         Platform::Timers& timers, std::string localizationKey,
                                         const Platform::TextStyle& style, float paragraphGap)
    : Node(std::move(name)), _localizationProvider(localizationProvider),
      _localizationKey(std::move(localizationKey)), _style(style), _paragraphGap(paragraphGap),
      _textSize(style.Size), _follower(localizationProvider, timers, [this] { Refresh(); })
{
    // These three override the caller's style: height is controlled by the shared size, so a label
    // must wrap and not shrink by itself.
    _style.Wrap = Platform::TextWrap::Wrap;
    _style.Vertical = Platform::VerticalAlign::Top;
    _style.Fit = Platform::TextFit::Overflow;
}

void LocalizedParagraphs::Refresh()
{
    std::vector<std::string> paragraphs;
    try
    {
        paragraphs = Split(_localizationProvider.GetLocalizedTextByKey(_localizationKey));
    }
    catch (const std::invalid_argument& error)
    {
        // A text missing from a table must not take the interface down with it.
        Log::Error("{}: {}", Name(), error.what());
        // Leaves the labels, the size and the height from the last successful refresh as they
        // were.
        return;
    }
    // The list only grows; labels beyond the current paragraphs are hidden below and reused when a
    // longer text comes.
    while (_labels.size() < paragraphs.size())
    {
        _labels.push_back(Add<Platform::UI::Label>("_paragraphs[" + std::to_string(_labels.size()) + "]"));
    }
    for (std::size_t index = 0; index < _labels.size(); ++index)
    {
        _labels[index]->SetVisible(index < paragraphs.size());
        if (index < paragraphs.size())
        {
            _labels[index]->SetText(paragraphs[index]);
        }
    }
    // Has to be set before Layout, which places just the first _shown labels.
    _shown = paragraphs.size();

    // The largest size, a unit at a time, at which everything fits.
    const float height = Size().Y;
    // A style size of 33 gives floor(23.1) = 23, so sizes 33, 32 and so on down to 23 are tried.
    // Text still too tall at 23 stays at that size and runs past the box.
    const float smallest = std::floor(_style.Size * SmallestScale);
    float size = _style.Size;
    _contentHeight = Layout(size);
    while (_contentHeight > height && size > smallest)
    {
        size -= 1.0f;
        _contentHeight = Layout(size);
    }
    _textSize = size;
}

std::vector<std::string> LocalizedParagraphs::Paragraphs() const
{
    std::vector<std::string> paragraphs;
    for (std::size_t index = 0; index < _shown; ++index)
    {
        paragraphs.push_back(_labels[index]->Text());
    }
    return paragraphs;
}

void LocalizedParagraphs::OnStageChanged()
{
    Node::OnStageChanged();
    _follower.StageChanged(*this);
}

void LocalizedParagraphs::OnDestroy()
{
    // The follower's callback refreshes this node, so it is stopped before the node is torn down.
    _follower.Stop();
    Node::OnDestroy();
}

float LocalizedParagraphs::Layout(float size)
{
    Platform::TextStyle style = _style;
    style.Size = size;
    const float width = Size().X;
    Platform::Fonts* fonts = GetStage() ? GetStage()->GetFonts() : nullptr;
    float top = 0.0f;
    for (std::size_t index = 0; index < _shown; ++index)
    {
        Platform::UI::Label& label = *_labels[index];
        // The style is set before measuring, because the preferred height depends on the size
        // being tried.
        label.SetStyle(style);
        // Without fonts (off the stage) a paragraph is given one line; the next refresh measures.
        const float height = fonts ? label.PreferredSize(*fonts, width).Y : size * style.LineSpacing * 1.2f;
        label.SetRect({0.0f, top, width, height});
        // The gap shrinks with the text: 20 at a style size of 30 becomes 16 at 24. None follows
        // the last paragraph.
        top += height + (index + 1 < _shown ? _paragraphGap * size / _style.Size : 0.0f);
    }
    return top;
}

} // namespace Views::Widgets
