#pragma once

#include "localization/widgets/LanguageFollower.h"
#include "platform/graphics/TextStyle.h"
#include "platform/loop/Timers.h"
#include "platform/ui/Node.h"

#include <string>
#include <vector>

namespace Localization
{
class ILocalizationProvider;
}

namespace Platform::UI
{
class Label;
}

namespace Views::Widgets
{

// A long localized text shown as paragraphs: the tables separate them with line breaks, and each
// is wrapped to the box's width with a gap before the next. When the whole text would not fit
// the box's height the size comes down (to seven tenths at most), the same for every paragraph.
// Like a localized label, it waits one frame on the stage, then follows the language.
class LocalizedParagraphs : public Platform::UI::Node
{
public:
    static constexpr float SmallestScale = 0.7f;

    LocalizedParagraphs(std::string name, Localization::ILocalizationProvider& localizationProvider,
                        Platform::Timers& timers, std::string localizationKey,
                        const Platform::TextStyle& style, float paragraphGap);

    // Lays the current text of the key out now.
    void Refresh();

    // What is shown: the paragraphs, and the text size they needed.
    std::vector<std::string> Paragraphs() const;
    float TextSize() const { return _textSize; }
    bool IsShrunk() const { return _textSize < _style.Size; }
    // The height the paragraphs take.
    float ContentHeight() const { return _contentHeight; }

protected:
    void OnStageChanged() override;
    void OnDestroy() override;

private:
    // Places the paragraphs at a size; returns the height they take.
    float Layout(float size);

    Localization::ILocalizationProvider& _localizationProvider;
    std::string _localizationKey;
    Platform::TextStyle _style;
    float _paragraphGap;
    std::vector<Platform::UI::Label*> _labels;
    std::size_t _shown = 0;
    float _textSize;
    float _contentHeight = 0.0f;
    Localization::LanguageFollower _follower;
};

} // namespace Views::Widgets
