#pragma once

#include "common/SelfDestructiveEvent.h"
#include "views/framework/BaseScreen.h"
#include "views/screens/LobbyItemController.h"
#include "views/screens/LobbyScreenController.h"

#include <functional>
#include <memory>
#include <vector>

namespace Views::Screens
{

class LobbyItem;
class TopPanel;

// The lobby: the top panel with the user's profile and the settings, and the three tables (201,
// 501 and 1001 points) to start a game at. The back key closes the user info panel or asks
// whether to leave the game; the music follows the application's focus.
class LobbyScreen : public BaseScreen
{
public:
    static constexpr const char* ViewName = "LobbyScreen";

    // Each table gets a controller of its own from makeItemController.
    using ItemControllerFactory = std::function<std::unique_ptr<LobbyItemController>()>;

    LobbyScreen(ViewContext& context, std::unique_ptr<LobbyScreenController> controller,
                std::unique_ptr<TopPanel> topPanel, const ItemControllerFactory& makeItemController);

    // What the screen holds, for tests.
    const std::vector<LobbyItem*>& LobbyItems() const { return _lobbyItems; }
    TopPanel& Header() const { return *_topPanel; }

protected:
    ViewTask show(Callback beforeShow, Callback afterShow) override;
    ViewTask hide(Callback beforeHide, Callback afterHide) override;
    void OnInitialize(const IViewDataContainer* dataContainer) override;
    void OnDeInitialize() override;

private:
    void BuildTemplate(const ItemControllerFactory& makeItemController);
    void BindViews();

    std::unique_ptr<LobbyScreenController> _controller;
    TopPanel* _topPanel = nullptr;
    std::vector<LobbyItem*> _lobbyItems;
    Common::SelfDestructiveEvent<> _bindViews;
    double _showHideDuration = 0.4;
};

} // namespace Views::Screens
