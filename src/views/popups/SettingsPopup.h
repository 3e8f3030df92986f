#pragma once

#include "common/SelfDestructiveEvent.h"
#include "platform/art/ArtNames.h"
#include "platform/graphics/Vec2.h"
#include "platform/loop/Timers.h"
#include "views/framework/BasePopup.h"
#include "views/popups/Languages.h"
#include "views/popups/SettingsPopupController.h"

#include <memory>

namespace Platform::UI
{
class Button;
class Label;
class Node;
} // namespace Platform::UI

namespace Localization
{
class LocalizedText;
}

namespace Views::Widgets
{
class SettingsButton;
}

namespace Views::Popups
{

// The settings: the language chooser, the music, sound and declarations switches (with a
// tooltip that explains declarations), the computer players' chooser, and the rules and exit buttons.
class SettingsPopup : public Views::BasePopup
{
public:
    static constexpr const char* ViewName = "SettingsPopup";

    SettingsPopup(Views::ViewContext& context, std::unique_ptr<SettingsPopupController> controller);

    // Whether the declarations tooltip is out (or on its way out).
    bool IsTooltipShown() const { return _isTooltipShown; }

protected:
    Views::ViewTask show(Callback beforeShow, Callback afterShow) override;
    Views::ViewTask hide(Callback beforeHide, Callback afterHide) override;
    void OnInitialize(const Views::IViewDataContainer* dataContainer) override;
    void OnDeInitialize() override;

private:
    // Building the template. A chooser row is a caption with an icon, and a value between a
    // previous and a next arrow (the language, the computer players).
    struct ChooserLook
    {
        const char* CaptionKey;
        Platform::Art::ArtNames::IconKind Icon;
        const char* PreviousName;
        const char* NextName;
        const char* ValueName;
        // The value's text key when the value is localized (it is then a LocalizedText).
        const char* ValueKey;
    };
    struct ChooserRow
    {
        Platform::UI::Button* Previous = nullptr;
        Platform::UI::Button* Next = nullptr;
        Platform::UI::Label* Value = nullptr;
    };
    ChooserRow BuildChooserRow(Platform::UI::Node& card, const ChooserLook& look, float top);
    Widgets::SettingsButton* BuildSwitch(Platform::UI::Node& card, const char* name, const char* key,
                                         Platform::Art::ArtNames::IconKind iconOn,
                                         Platform::Art::ArtNames::IconKind iconOff, float top);
    void BuildTooltip(Platform::Vec2 infoButtonCentre);
    void BindViews();

    void ShowLanguage();
    void ShowComputerPlayers(bool expert);
    void ChangeLanguage(MoveDirection direction);
    // The three buttons that close the popup switch each other off first.
    void DisableClosingButtons();
    void ShowTooltip();
    void HideTooltip();

    std::unique_ptr<SettingsPopupController> _controller;
    Common::SelfDestructiveEvent<> _bindViews;
    double _showHideDuration = 0.4;

    Platform::UI::Button* _closeButton = nullptr;
    Platform::UI::Button* _exitButton = nullptr;
    Platform::UI::Button* _rulesButton = nullptr;
    Widgets::SettingsButton* _musicButton = nullptr;
    Widgets::SettingsButton* _soundButton = nullptr;
    Widgets::SettingsButton* _declarationButton = nullptr;
    Platform::UI::Button* _infoButton = nullptr;
    Platform::UI::Button* _previousLanguageButton = nullptr;
    Platform::UI::Button* _nextLanguageButton = nullptr;
    Platform::UI::Button* _clickableArea = nullptr;
    Platform::UI::Button* _infoCloseButton = nullptr;
    Platform::UI::Label* _languageText = nullptr;
    Platform::UI::Button* _previousComputerPlayersButton = nullptr;
    Platform::UI::Button* _nextComputerPlayersButton = nullptr;
    Localization::LocalizedText* _computerPlayersText = nullptr;
    // The information tooltip's frame.
    Platform::UI::Node* _tooltip = nullptr;
    bool _isTooltipShown = false;
    Platform::TimerHandle _areaShrink;
    Languages _lang = Languages::English;
};

} // namespace Views::Popups
