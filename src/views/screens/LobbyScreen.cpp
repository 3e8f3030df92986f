/*
 * Lays out the lobby and ties its parts to one opening and closing cycle. The constructor builds
 * the background, title and cards, then takes the top panel into the content tree. OnInitialize
 * starts the controller, the cards and the panel, and finally runs the stored bindings for the
 * back key and application focus. Those two inputs are passed on to the controller, which decides
 * what they mean.
 */
#include "views/screens/LobbyScreen.h"

#include "localization/LocalizationKeys.h"
#include "platform/system/Lifecycle.h"
#include "services/OBStatic.h"
#include "views/screens/LobbyItem.h"
#include "views/screens/ScreenWidgets.h"
#include "views/screens/TopPanel.h"

#include <string>

namespace Views::Screens
{

namespace
{
constexpr float TablesTop = 330.0f;
constexpr float TablesGap = 60.0f;
} // namespace

LobbyScreen::LobbyScreen(ViewContext& context, std::unique_ptr<LobbyScreenController> controller,
                         std::unique_ptr<TopPanel> topPanel, const ItemControllerFactory& makeItemController)
    : BaseScreen(context, ViewName), _controller(std::move(controller))
{
    BuildTemplate(makeItemController);
    // Only stored here; the bindings run from OnInitialize, when the top panel and the cards are
    // in place.
    _bindViews.AddAction([this] { BindViews(); });
    // Ownership moves to the content tree, and _topPanel stays as a plain pointer for the later
    // calls.
    _topPanel = Content().Adopt(std::move(topPanel));
}

void LobbyScreen::BuildTemplate(const ItemControllerFactory& makeItemController)
{
    ViewContext& context = Context();
    ScreenWidgets::AddFelt(Content(), context);
    ScreenWidgets::AddText(Content(), context, "_title", Localization::Keys::LobbyTitle,
                           {360.0f, 206.0f, 1200.0f, 84.0f}, ScreenWidgets::Title());

    constexpr int count = Services::OBStatic::TableCount;
    const float rowWidth = count * LobbyItem::Width + (count - 1) * TablesGap;
    // Centres the row on a 1920 unit wide layout: three cards take 3 * 480 + 2 * 60 = 1560, so
    // left is 180 and the cards start at 180, 720 and 1260.
    const float left = (1920.0f - rowWidth) * 0.5f;
    for (int gameID = 0; gameID < count; ++gameID)
    {
        auto* item = Content().Add<LobbyItem>("_lobbyItems[" + std::to_string(gameID) + "]", context, gameID,
                                              makeItemController());
        item->SetRect(
            {left + gameID * (LobbyItem::Width + TablesGap), TablesTop, LobbyItem::Width, LobbyItem::Height});
        _lobbyItems.push_back(item);
    }
}

ViewTask LobbyScreen::show(Callback beforeShow, Callback afterShow)
{
    return FadeIn(_showHideDuration, std::move(beforeShow), std::move(afterShow), TouchesFrom::End);
}

ViewTask LobbyScreen::hide(Callback beforeHide, Callback afterHide)
{
    return FadeOut(_showHideDuration, std::move(beforeHide), std::move(afterHide));
}

void LobbyScreen::OnInitialize(const IViewDataContainer*)
{
    _controller->Initialize();
    for (LobbyItem* item : _lobbyItems)
    {
        item->Initialize();
    }
    _topPanel->Initialize(nullptr);
    // The action is dropped after its first run, so initialising the screen again adds no second
    // frame callback or focus subscription.
    _bindViews.Invoke().Dispose();
}

void LobbyScreen::BindViews()
{
    // The back key counts only while the lobby is the front screen: not on its way out, nor while
    // the loading screen still lies over it.
    Context().Timers().EveryFrame(GetLifetime(),
                                  [this](double)
                                  {
                                      if (Context().Input().BackReleased() && IsFrontScreen())
                                      {
                                          _controller->BackKeyHandler();
                                      }
                                  });
    Own(Context().AppLifecycle.FocusChanged.Subscribe([this](bool hasFocus)
                                                      { _controller->FocusChangedHandler(hasFocus); }));
}

// The cards need no counterpart to their Initialize here, as their click handlers stay attached.
void LobbyScreen::OnDeInitialize()
{
    _topPanel->DeInitialize();
    _controller->DeInitialize();
}

} // namespace Views::Screens
