#pragma once

#include "common/CompositeDisposable.h"
#include "common/SelfDestructiveEvent.h"
#include "views/framework/BasePanel.h"
#include "views/screens/TopPanelController.h"

#include <memory>

namespace Platform::UI
{
class Button;
class Label;
} // namespace Platform::UI

namespace Views::Screens
{

class Avatar;

// The lobby's header strip: on the left the user's avatar and nickname on the profile button, on
// the right the settings button. It follows the player's nickname and avatar, so a new nickname
// shows at once. It lives in the lobby and neither slides nor fades on its own.
class TopPanel : public BasePanel
{
public:
    static constexpr const char* ViewName = "TopPanel";

    TopPanel(ViewContext& context, std::unique_ptr<TopPanelController> controller);

    // What the panel shows, for tests.
    const Platform::UI::Label& UsernameText() const { return *_username; }
    const Avatar& AvatarView() const { return *_avatar; }

protected:
    ViewTask show(Callback beforeShow, Callback afterShow) override;
    ViewTask hide(Callback beforeHide, Callback afterHide) override;
    void OnInitialize(const IViewDataContainer* dataContainer) override;
    void OnDeInitialize() override;

private:
    void BuildTemplate();

    Common::SelfDestructiveEvent<> _bindViews;
    Common::CompositeDisposable _disposables;
    std::unique_ptr<TopPanelController> _controller;
    Avatar* _avatar = nullptr;
    Platform::UI::Label* _username = nullptr;
    Platform::UI::Button* _profileButton = nullptr;
    Platform::UI::Button* _settingsButton = nullptr;
};

} // namespace Views::Screens
