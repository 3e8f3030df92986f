#pragma once

#include "common/CompositeDisposable.h"
#include "common/SelfDestructiveEvent.h"
#include "views/framework/BasePanel.h"
#include "views/screens/UserInfoPanelController.h"

#include <memory>

namespace Platform::UI
{
class Button;
class Label;
class OpacityGroup;
class Picture;
} // namespace Platform::UI

namespace Views::Screens
{

class Avatar;

// The user's profile, a sheet that slides in from the left over the dimmed lobby: the avatar, the
// nickname, the games played and the win rate with its bar, and the button to edit the profile.
// A tap beside the sheet closes it.
class UserInfoPanel : public BasePanel
{
public:
    static constexpr const char* ViewName = "UserInfoPanel";
    // The sheet's width, which it slides by.
    static constexpr float SheetWidth = 700.0f;

    UserInfoPanel(ViewContext& context, std::unique_ptr<UserInfoPanelController> controller);

    // What the sheet shows, for tests.
    const Platform::UI::Label& NicknameText() const { return *_nicknameText; }
    const Platform::UI::Label& GamesPlayedText() const { return *_gamesPlayedText; }
    const Platform::UI::Label& WinRateText() const { return *_winRateText; }
    const Platform::UI::Picture& WinRateBar() const { return *_fillWinRateImage; }
    const Platform::UI::Node& Sheet() const;

protected:
    ViewTask show(Callback beforeShow, Callback afterShow) override;
    ViewTask hide(Callback beforeHide, Callback afterHide) override;
    void OnInitialize(const IViewDataContainer* dataContainer) override;
    void OnDeInitialize() override;

private:
    void BuildTemplate();
    void BuildStatistics(Platform::UI::Node& card);
    // The sheet slides in from the left edge, or back out past it, as the backdrop darkens or clears.
    enum class Placement
    {
        In,
        Out,
    };
    ViewTask Slide(Placement placement, Callback before, Callback after);

    Common::SelfDestructiveEvent<> _bindViews;
    Common::CompositeDisposable _disposables;
    std::unique_ptr<UserInfoPanelController> _controller;

    Platform::UI::Button* _backdrop = nullptr;
    // From the start of the hide: the backdrop still catches taps (so that none reaches the lobby
    // beneath before the panel is gone) but ignores them, and the sheet takes none.
    bool _leaving = false;
    Platform::UI::OpacityGroup* _sheet = nullptr;
    Platform::UI::Button* _editUsernameButton = nullptr;
    Platform::UI::Button* _avatareButton = nullptr;
    Avatar* _avatarImage = nullptr;
    Platform::UI::Label* _nicknameText = nullptr;
    Platform::UI::Label* _gamesPlayedText = nullptr;
    Platform::UI::Label* _winRateText = nullptr;
    Platform::UI::Picture* _fillWinRateImage = nullptr;
    double _showHideDuration = 0.4;
};

} // namespace Views::Screens
