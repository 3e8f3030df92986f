/*
 * Turns the table's network messages into events for a single seat. Initialize subscribes to the
 * streams on the main thread, and the handlers compare the seat named in a message with _seatID,
 * so the ID has to be set before messages are handled. Whose turn it is gets worked out here from
 * deals, bids, cards and trick ends, with all changes going through SetTurn. The trick's card
 * count and the belote flag carry over between messages, and deals, trick ends and round ends
 * reset them.
 */
#include "views/gameplay/SeatController.h"

#include "common/MainThreadSubscription.h"
#include "localization/LocalizationController.h"
#include "network/INetworkService.h"
#include "network/data/GetAnnouncesBody.h"
#include "network/data/GetCardsBody.h"
#include "network/data/LeaveAckBody.h"
#include "network/data/PlayedCardBody.h"
#include "network/data/ReconnectBody.h"
#include "network/data/RoundResultBody.h"
#include "network/data/TalkedBody.h"
#include "network/data/TrickEndBody.h"
#include "network/data/WebsocketEvents.h"
#include "services/PlayerService.h"
#include "services/RoomService.h"
#include "views/gameplay/SeatIndex.h"

namespace Views::Gameplay
{

using Network::Data::WebsocketEvents;

namespace
{
// A hand of this size marks the start of a new deal, the only time GetCards moves the dealer chip.
constexpr std::size_t NewDealCardCount = 5;
constexpr int CardsPerTrick = 4;
constexpr int FirstTrick = 1;
// Seat counts the line breaks in the text to size its bubble, so the separator must keep exactly
// one.
constexpr const char* AnnounceSeparator = "\n ";
constexpr const char* BeloteText = "Belote";
constexpr const char* RebeloteText = "Rebelote";
} // namespace

SeatController::SeatController(const TableServices& services) : _services(services)
{
}

// Seat's teardown calls DeInitialize just before destroying the controller, so disposing has to
// tolerate a second call.
SeatController::~SeatController()
{
    DeInitialize();
}

void SeatController::Initialize()
{
    const Network::INetworkService& network = _services.App.Network;
    Common::MainThreadDispatcher& dispatcher = _services.App.Dispatcher;
    using namespace Network::Data;
    // The callbacks capture this; collecting the subscriptions in _disposables lets DeInitialize
    // end them before the controller goes.
    _disposables += Common::SubscribeOnMainThread<ReconnectBody>(
        network.GetStream(WebsocketEvents::Reconnect), dispatcher,
        [this](const ReconnectBody& body) { Reconnect(body); });
    _disposables +=
        Common::SubscribeOnMainThread<GetCardsBody>(network.GetStream(WebsocketEvents::GetCards), dispatcher,
                                                    [this](const GetCardsBody& body) { GetCards(body); });
    _disposables +=
        Common::SubscribeOnMainThread<TalkedBody>(network.GetStream(WebsocketEvents::Talked), dispatcher,
                                                  [this](const TalkedBody& body) { Talked(body); });
    _disposables += Common::SubscribeOnMainThread<GetAnnouncesBody>(
        network.GetStream(WebsocketEvents::GetAnnounces), dispatcher,
        [this](const GetAnnouncesBody& body) { GetAnnounces(body); });
    _disposables += Common::SubscribeOnMainThread<RoundResultBody>(
        network.GetStream(WebsocketEvents::RoundEnd), dispatcher,
        [this](const RoundResultBody&) { RoundEnd(); });
    _disposables += Common::SubscribeOnMainThread<PlayedCardBody>(
        network.GetStream(WebsocketEvents::Played), dispatcher,
        [this](const PlayedCardBody& body) { GetPlayed(body); });
    _disposables +=
        Common::SubscribeOnMainThread<LeaveAckBody>(network.GetStream(WebsocketEvents::LeaveAck), dispatcher,
                                                    [this](const LeaveAckBody&) { LeaveGame(); });
    _disposables +=
        Common::SubscribeOnMainThread<TrickEndBody>(network.GetStream(WebsocketEvents::TrickEnd), dispatcher,
                                                    [this](const TrickEndBody& body) { TrickEnd(body); });
}

void SeatController::DeInitialize()
{
    _disposables.Dispose();
}

std::string SeatController::GetUserName() const
{
    return _services.App.Player.Username();
}

int SeatController::GetAvatarIndex() const
{
    return _services.App.Player.AvatarIndex();
}

int SeatController::GetBotNumber() const
{
    return _services.Room.GetBotNumber(_services.App.Player.AvatarIndex());
}

std::string SeatController::GetLocalizedText(const std::string& key) const
{
    return _services.App.Localization.GetLocalizedTextByKey(key);
}

void SeatController::Reconnect(const Network::Data::ReconnectBody& body)
{
    // Before a contract exists there is no taker to restore, and the dealer chip is left alone
    // too.
    if (!body.active || !body.contract)
    {
        return;
    }
    const int first = SeatIndexOf(static_cast<Belot::Engine::Players::PlayerPosition>(body.FirstInRound));
    // The dealer sits just before the round's first player. A negative index means that no seat
    // matched, so no chip is given out.
    if (first >= 0 && SeatBefore(first) == _seatID)
    {
        OnDealerSet.Raise(true);
    }
    if (SeatIndexOf(body.contract->Player) == _seatID &&
        body.contract->Type != Belot::Engine::Game::BidType::Pass)
    {
        OnSetSuit.Raise(SuitOfBid(static_cast<int>(body.contract->Type)));
    }
}

void SeatController::GetCards(const Network::Data::GetCardsBody& body)
{
    const int first = SeatIndexOf(body.firstPlayerToPlay);
    if (body.cards.size() == NewDealCardCount)
    {
        // Raised with false as well as true, so the previous dealer's seat drops its chip while
        // the new one gains it. A later deal of another size leaves the chips as they are.
        OnDealerSet.Raise(first >= 0 && SeatAfter(_seatID) == first);
    }
    OnGetCards.Raise();
    // Bidding, and later the first trick, begin with the round's first player.
    _cardsInTrick = 0;
    SetTurn(first);
}

void SeatController::Talked(const Network::Data::TalkedBody& body)
{
    const int bidder = SeatIndexOf(body.playerPosition);
    if (bidder == _seatID)
    {
        OnTalked.Raise(static_cast<int>(body.type));
    }
    // After a take the eight-card deal comes first; after a pass the next seat bids.
    SetTurn(body.type == Belot::Engine::Game::BidType::Pass ? SeatAfter(bidder) : -1);
}

void SeatController::GetAnnounces(const Network::Data::GetAnnouncesBody& body)
{
    // Declarations are shown during the first trick only; messages for later tricks are ignored.
    if (body.trick != FirstTrick)
    {
        return;
    }
    std::string text;
    for (const Belot::Engine::Game::Announce& announce : body.announces)
    {
        if (SeatIndexOf(announce.Player) != _seatID)
        {
            continue;
        }
        if (!text.empty())
        {
            text += AnnounceSeparator;
        }
        text += GetLocalizedText(Belot::Engine::Game::Announce::Name(announce.Type));
    }
    // A seat with nothing to declare raises no event, so no empty bubble opens. Two declarations
    // arrive as one text, the second on its own line.
    if (!text.empty())
    {
        OnGetAnnounces.Raise(text);
    }
}

void SeatController::RoundEnd()
{
    OnRoundEnd.Raise();
    // Without this reset, the next round's first belote would be announced as "Rebelote".
    isBeloteTold = false;
    SetTurn(-1);
}

void SeatController::GetPlayed(const Network::Data::PlayedCardBody& body)
{
    const int player = SeatIndexOf(body.playerPosition);
    // This seat's bubble goes when the following seat plays, so what it said stays readable until
    // then.
    if (player == SeatAfter(_seatID))
    {
        OnPlayed.Raise();
    }
    if (body.belote && player == _seatID)
    {
        // The first belote card of the round reads "Belote" and sets the flag; the second finds it
        // set and reads "Rebelote".
        OnGetAnnounces.Raise(isBeloteTold ? RebeloteText : BeloteText);
        isBeloteTold = true;
    }
    // The fourth card ends the trick: its winner leads next.
    ++_cardsInTrick;
    SetTurn(_cardsInTrick >= CardsPerTrick ? -1 : SeatAfter(player));
}

void SeatController::TrickEnd(const Network::Data::TrickEndBody& body)
{
    _cardsInTrick = 0;
    SetTurn(SeatIndexOf(body.playerPosition));
}

void SeatController::LeaveGame()
{
    _services.Room.SetBotNumbersToDefault();
}

// Passing -1 takes the turn away, as it matches no seat index. The event is raised only on a
// change, so repeated messages do not restart the ring's fade.
void SeatController::SetTurn(int seat)
{
    const bool hasTurn = seat == _seatID;
    if (hasTurn != _hasTurn)
    {
        _hasTurn = hasTurn;
        OnTurnChanged.Raise(hasTurn);
    }
}

} // namespace Views::Gameplay
