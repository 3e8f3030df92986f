/*
 * Turns one table's network messages into popups and shared state. Initialize subscribes to four
 * message streams, delivered through the main thread dispatcher, and to the table's current popup.
 * Handlers put what a popup needs into the room service before they ask for that popup, and flags
 * keep repeated messages from opening it again. A new deal clears the bidding and round flags,
 * while the game end flag stays up for the life of the controller.
 */
#include "views/gameplay/TableViewController.h"

#include "common/MainThreadSubscription.h"
#include "localization/LocalizationController.h"
#include "network/INetworkService.h"
#include "network/data/GameEndBody.h"
#include "network/data/GetCardsBody.h"
#include "network/data/RoundResultBody.h"
#include "network/data/ValidBidsBody.h"
#include "network/data/WebsocketEvents.h"
#include "services/OBStatic.h"
#include "services/PlayerService.h"
#include "services/RoomService.h"
#include "network/data/TalkSendBody.h"
#include "network/data/TalkStateBody.h"
#include "views/framework/PopupsManager.h"
#include "views/gameplay/GameResultPopup.h"
#include "views/gameplay/GameplayPopupsManager.h"
#include "views/gameplay/RoundResultPopup.h"
#include "views/gameplay/TakeTrumpPopup.h"
#include "views/gameplay/TakeTrumpSinglePopup.h"
#include "views/popups/GamePausedPopup.h"

#include "log/Log.h"

namespace Views::Gameplay
{

using Network::Data::WebsocketEvents;

namespace
{
// The first bidding turn offers the turned-up suit or pass; the second pass and the three others.
constexpr std::size_t FirstTurnBidCount = 2;
constexpr std::size_t SecondTurnBidCount = 4;
// A tap outside does not close these popups, so a bid cannot be skipped that way.
constexpr PopupOptions TablePopup{.Dim = false, .CloseOnTapOut = false};
} // namespace

TableViewController::TableViewController(const TableServices& services) : _services(services)
{
}

TableViewController::~TableViewController()
{
    // The subscriptions capture this, so they must end before the object goes, even when nobody
    // called DeInitialize.
    DeInitialize();
}

void TableViewController::Initialize()
{
    // Must happen before the badge is made, because TableMark reads this text in its constructor.
    Services::OBStatic::SetTableMarkText(
        GetLoaclizedText(Services::OBStatic::GetTableMarkKey(Services::OBStatic::GetGameIndex())));

    _disposables += _services.Popups.CurrentPopup().Subscribe(
        [this](const PopupNodeRef& popup)
        {
            // The reference can come back null, and then there is nothing to move.
            if (Platform::UI::Node* node = popup.Node.Get())
            {
                CurrentGameplayPopup(*node);
            }
        });

    const Network::INetworkService& network = _services.App.Network;
    Common::MainThreadDispatcher& dispatcher = _services.App.Dispatcher;
    _disposables += Common::SubscribeOnMainThread<Network::Data::GetCardsBody>(
        network.GetStream(WebsocketEvents::GetCards), dispatcher,
        [this](const Network::Data::GetCardsBody&) { GetCards(); });
    // This handler and the two below take the body as a shared pointer to pass it on; the deal
    // above only matters as a signal.
    _disposables += Common::SubscribeOnMainThread<Network::Data::RoundResultBody>(
        network.GetStream(WebsocketEvents::RoundEnd), dispatcher,
        [this](const std::shared_ptr<const Network::Data::RoundResultBody>& body) { ShowRoundResult(body); });
    _disposables += Common::SubscribeOnMainThread<Network::Data::GameEndBody>(
        network.GetStream(WebsocketEvents::GameEnd), dispatcher,
        [this](const std::shared_ptr<const Network::Data::GameEndBody>& body) { ShowGameResult(body); });
    _disposables += Common::SubscribeOnMainThread<Network::Data::ValidBidsBody>(
        network.GetStream(WebsocketEvents::ValidBids), dispatcher,
        [this](const std::shared_ptr<const Network::Data::ValidBidsBody>& body) { ShowValidBids(body); });
}

void TableViewController::DeInitialize()
{
    // With no subscriptions the trump is left alone too. The player service belongs to the
    // application, so a late second call could otherwise clear the trump of the table that has
    // taken over.
    if (_disposables.Count() == 0)
    {
        return;
    }
    _services.App.Player.SetTrump(-1);
    _disposables.Dispose();
}

void TableViewController::CurrentGameplayPopup(Platform::UI::Node& popup)
{
    popup.MoveToFront();
}

void TableViewController::GetCards()
{
    // _isGameEndShown is not reset here, so a further deal cannot bring the game result back.
    _isRoundResultShown = false;
    _isTrumpSingleShown = false;
    _isTrumpShown = false;
}

void TableViewController::ShowValidBids(const std::shared_ptr<const Network::Data::ValidBidsBody>& body)
{
    Services::RoomService& room = _services.Room;
    // Stored ahead of every return below, so the room has the latest card and bids even when no
    // popup opens, and has them before a new popup is made.
    room.SetOpenCard(body->card);
    room.SetAvailableBids(body->availableBids);

    const std::size_t count = body->availableBids.size();
    if (count < FirstTurnBidCount)
    {
        // Nothing to choose: no popup would have a suit to offer, and the deal must not wait for
        // a tap that cannot come, so the table passes for the user.
        Log::Warning("The user's turn to bid allows {} bid(s); passing without a popup", count);
        _services.App.Network.Send(
            std::make_shared<Network::Data::TalkSendBody>(Belot::Engine::Game::BidType::Pass));
        return;
    }
    // The number of bids tells the turns apart: 2 opens the single suit popup, 4 the full one. A
    // repeated message with 2 bids fails here on the flag, fails the next test because 2 is not 4,
    // and returns without sending the popup state again.
    if (count == FirstTurnBidCount && !_isTrumpSingleShown)
    {
        _isTrumpSingleShown = true;
        ShowTakeSingleTrumpPopup();
    }
    else if (count == SecondTurnBidCount && !_isTrumpShown)
    {
        _isTrumpShown = true;
        ShowTakeTrumpPopup();
    }
    else
    {
        return;
    }
    // The table's turned-up card makes way for the popup's own.
    _services.App.Player.AddEventToStream(Network::Data::PlayerEvents::TrumpPopupState,
                                          std::make_shared<const Network::Data::TalkStateBody>(true));
}

void TableViewController::ShowRoundResult(const std::shared_ptr<const Network::Data::RoundResultBody>& body)
{
    _services.App.Player.SetTrump(-1);
    if (_isRoundResultShown)
    {
        return;
    }
    // Raised before the results are stored, so of four round ends in a row the first one's body is
    // kept and the other three only reset the trump.
    _isRoundResultShown = true;
    _services.Room.SetRoundResults(body);
    _services.Popups.ShowPopup<RoundResultPopup>(TablePopup);
}

void TableViewController::ShowGameResult(const std::shared_ptr<const Network::Data::GameEndBody>& body)
{
    if (_isGameEndShown)
    {
        return;
    }
    // This flag also keeps PauseApplication from opening the paused popup over the result.
    _isGameEndShown = true;
    _services.Room.SetGameEndResults(body);
    _services.Popups.ShowPopup<GameResultPopup>(TablePopup);
}

void TableViewController::PauseApplication()
{
    Services::PlayerService& player = _services.App.Player;
    // The paused state lives in the player service, so regaining focus twice while it is still set
    // opens one popup, not two.
    if (player.GetIsPaused() || _isGameEndShown)
    {
        return;
    }
    player.SetIsPaused(true);
    // Shown by the application's popup manager, not the table's, so the subscription made in
    // Initialize does not handle it.
    _services.App.Popups.ShowPopup<Popups::GamePausedPopup>({.Dim = true, .CloseOnTapOut = true})
        .LogFailure("Showing the paused popup");
}

void TableViewController::ShowTakeSingleTrumpPopup()
{
    _services.Popups.ShowPopup<TakeTrumpSinglePopup>(TablePopup);
}

void TableViewController::ShowTakeTrumpPopup()
{
    _services.Popups.ShowPopup<TakeTrumpPopup>(TablePopup);
}

std::string TableViewController::GetLoaclizedText(const std::string& key) const
{
    return _services.App.Localization.GetLocalizedTextByKey(key);
}

void TableViewController::AddGameCount()
{
    _services.App.Player.AddGameCount();
}

} // namespace Views::Gameplay
