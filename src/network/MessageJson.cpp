/*
 * Builds JSON from message bodies for traces. ReceiveBody and SendBody start an object with the
 * body's "evnt", choose a case by message kind, cast the body to the class that kind carries and
 * add its fields; TraceLine then wraps such an object into a line of text. Interface cards are
 * written here, while bids, declarations and played cards go through SavedGameFormat, so a change
 * to the saved format also changes the traces. No state is kept between calls.
 */
#include "network/MessageJson.h"

#include "common/CheckedCast.h"
#include "network/SavedGameFormat.h"
#include "network/data/FindRoomBody.h"
#include "network/data/GameEndBody.h"
#include "network/data/GetAnnouncesBody.h"
#include "network/data/GetCardsBody.h"
#include "network/data/GetOpenedCardBody.h"
#include "network/data/JoinRoomBody.h"
#include "network/data/LeaveAckBody.h"
#include "network/data/PlayCardSendBody.h"
#include "network/data/PlayedCardBody.h"
#include "network/data/ReconnectBody.h"
#include "network/data/RoundResultBody.h"
#include "network/data/TalkSendBody.h"
#include "network/data/TalkedBody.h"
#include "network/data/TrickEndBody.h"
#include "network/data/ValidBidsBody.h"
#include "network/data/ValidCardsBody.h"

#include <stdexcept>
#include <typeinfo>

namespace Network
{

using Data::WebsocketEvents;
using Json = MessageJson::Json;

namespace
{

// Casts through a pointer so that a mismatch gives null instead of std::bad_cast; the error can
// then name both the expected and the actual class. The result refers to the caller's body and
// lives only as long as it does.
template <typename TBody, typename TBase> const TBody& As(const TBase& body)
{
    const auto* cast = dynamic_cast<const TBody*>(&body);
    if (cast == nullptr)
    {
        Common::ThrowWrongBodyClass(typeid(TBody), typeid(body));
    }
    return *cast;
}

Json Cards(const std::vector<Views::Gameplay::Data::Card>& cards)
{
    // Starts as an explicit array, since a default Json is null: an empty list is written as [].
    Json json = Json::array();
    for (const auto& card : cards)
    {
        json.push_back(MessageJson::ToJson(card));
    }
    return json;
}

// Keeps the order of the declarations and gives [] for none, with each element in the saved game's
// form.
Json Announces(const std::vector<Belot::Engine::Game::Announce>& announces)
{
    Json json = Json::array();
    for (const auto& announce : announces)
    {
        json.push_back(SavedGameFormat::ToJson(announce));
    }
    return json;
}

// The ordered Json keeps keys in insertion order, so "evnt" put in here comes first in each body.
Json WithKind(std::int32_t evnt)
{
    Json json = Json::object();
    json["evnt"] = evnt;
    return json;
}

} // namespace

// The kind given by the caller decides which class is expected and which fields are written;
// "evnt" is copied from the body itself. A body of another class throws before any of its own
// fields are added.
Json MessageJson::ReceiveBody(WebsocketEvents kind, const Data::BaseSocketReceiveBody& body)
{
    Json json = WithKind(body.evnt);
    switch (kind)
    {
    case WebsocketEvents::Reconnect:
    {
        const auto& reconnect = As<Data::ReconnectBody>(body);
        json["active"] = reconnect.active;
        json["southNorthPoints"] = reconnect.southNorthPoints;
        json["eastWestPoints"] = reconnect.eastWestPoints;
        json["FirstInRound"] = reconnect.FirstInRound;
        json["maxScore"] = reconnect.maxScore;
        json["contract"] = SavedGameFormat::ToJson(reconnect.contract);
        // Set before the loop so that a trick without cards still leaves the key in place with [].
        json["playedCards"] = Json::array();
        for (const auto& played : reconnect.playedCards)
        {
            // Each inner pair begins with a string, so the library reads the braces as an object
            // with two keys, not as an array of arrays.
            json["playedCards"].push_back(
                {{"playerPosition", static_cast<int>(played.playerPosition)}, {"card", ToJson(played.card)}});
        }
        json["southNorthTrickPoints"] = reconnect.southNorthTrickPoints;
        json["eastWestTrickPoints"] = reconnect.eastWestTrickPoints;
        json["trickWinners"] = Json::array();
        for (const auto winner : reconnect.trickWinners)
        {
            json["trickWinners"].push_back(static_cast<int>(winner));
        }
        break;
    }
    case WebsocketEvents::JoinRoom:
        // The cast is made only for its check: nothing is added beyond "evnt", yet a body of the
        // wrong class still throws.
        As<Data::JoinRoomBody>(body);
        break;
    case WebsocketEvents::GetCards:
    {
        const auto& cards = As<Data::GetCardsBody>(body);
        json["cards"] = Cards(cards.cards);
        json["firstPlayerToPlay"] = static_cast<int>(cards.firstPlayerToPlay);
        break;
    }
    case WebsocketEvents::GetOpenedCard:
        json["card"] = ToJson(As<Data::GetOpenedCardBody>(body).card);
        break;
    case WebsocketEvents::GetAnnounces:
    {
        const auto& announces = As<Data::GetAnnouncesBody>(body);
        json["trick"] = announces.trick;
        json["announces"] = Announces(announces.announces);
        break;
    }
    case WebsocketEvents::ValidCards:
        json["cards"] = Cards(As<Data::ValidCardsBody>(body).cards);
        break;
    case WebsocketEvents::ValidBids:
    {
        const auto& bids = As<Data::ValidBidsBody>(body);
        // The numbers are the bid flags already split into a list, such as [0, 1, 4], not one
        // combined value.
        json["availableBids"] = bids.availableBids;
        json["card"] = ToJson(bids.card);
        break;
    }
    case WebsocketEvents::Talked:
    {
        const auto& talked = As<Data::TalkedBody>(body);
        json["playerPosition"] = static_cast<int>(talked.playerPosition);
        json["type"] = static_cast<int>(talked.type);
        break;
    }
    case WebsocketEvents::Played:
    {
        const auto& played = As<Data::PlayedCardBody>(body);
        json["playerPosition"] = static_cast<int>(played.playerPosition);
        json["card"] = ToJson(played.card);
        json["belote"] = played.belote;
        json["rebelote"] = played.rebelote;
        json["trickNumber"] = played.trickNumber;
        break;
    }
    case WebsocketEvents::TrickEnd:
    {
        const auto& trick = As<Data::TrickEndBody>(body);
        json["trickNumber"] = trick.trickNumber;
        json["playerPosition"] = static_cast<int>(trick.playerPosition);
        json["eastWestPoints"] = trick.eastWestPoints;
        json["southNorthPoints"] = trick.southNorthPoints;
        break;
    }
    case WebsocketEvents::RoundEnd:
    {
        const auto& round = As<Data::RoundResultBody>(body);
        json["contract"] = SavedGameFormat::ToJson(round.contract);
        json["southNorthPoints"] = round.southNorthPoints;
        json["eastWestPoints"] = round.eastWestPoints;
        json["southNorthTotalInRoundPoints"] = round.southNorthTotalInRoundPoints;
        json["eastWestTotalInRoundPoints"] = round.eastWestTotalInRoundPoints;
        json["southNorthAnnounce"] = Announces(round.southNorthAnnounce);
        json["eastWestAnnounce"] = Announces(round.eastWestAnnounce);
        json["southNorthCapot"] = round.southNorthCapot;
        json["eastWestCapot"] = round.eastWestCapot;
        break;
    }
    case WebsocketEvents::GameEnd:
    {
        const auto& game = As<Data::GameEndBody>(body);
        // The capital P follows the field's own name; other bodies spell this key
        // "playerPosition".
        json["PlayerPosition"] = static_cast<int>(game.PlayerPosition);
        json["southNorthPoints"] = game.southNorthPoints;
        json["eastWestPoints"] = game.eastWestPoints;
        json["roundsPlayed"] = game.roundsPlayed;
        break;
    }
    case WebsocketEvents::LeaveAck:
        As<Data::LeaveAckBody>(body);
        break;
    // Kinds that only the interface sends, such as Talk or Play, end here too.
    default:
        throw std::out_of_range("The server sends no message of the kind " + Data::ToString(kind) + ".");
    }
    return json;
}

// Takes no kind argument: the body's own "evnt" picks the case, so the number must agree with the
// class wherever fields are read, or the cast throws.
Json MessageJson::SendBody(const Data::BaseSocketSendBody& body)
{
    Json json = WithKind(body.evnt);
    const auto kind = static_cast<WebsocketEvents>(body.evnt);
    switch (kind)
    {
    case WebsocketEvents::FindRoom:
    {
        const auto& findRoom = As<Data::FindRoomBody>(body);
        // Both branches are made Json so that the conditional has one type. An unset room type is
        // written as null and the key stays present.
        json["roomType"] = findRoom.roomType.has_value() ? Json(*findRoom.roomType) : Json(nullptr);
        json["maxScore"] = findRoom.maxScore;
        json["isAnnounceEnabled"] = findRoom.isAnnounceEnabled;
        break;
    }
    case WebsocketEvents::Talk:
    {
        const auto& talk = As<Data::TalkSendBody>(body);
        json["bidType"] = static_cast<int>(talk.bidType);
        json["take"] = talk.take;
        break;
    }
    case WebsocketEvents::Play:
        json["playCardAction"] = SavedGameFormat::ToJson(As<Data::PlayCardSendBody>(body).playCardAction);
        break;
    // Leave adds nothing to "evnt", and its class is not checked.
    case WebsocketEvents::Leave:
        break;
    default:
        throw std::out_of_range("The interface sends no message of the kind " + Data::ToString(kind) + ".");
    }
    return json;
}

// Writes only the two numbers that identify the card; the engine's card, written by
// SavedGameFormat, also carries its strengths and capitalized keys.
Json MessageJson::ToJson(const Views::Gameplay::Data::Card& card)
{
    Json json = Json::object();
    json["suit"] = card.suit;
    json["type"] = card.type;
    return json;
}

std::string MessageJson::TraceLine(std::string_view direction, WebsocketEvents kind, const Json& body)
{
    Json line = Json::object();
    line["dir"] = direction;
    line["event"] = Data::ToString(kind);
    line["body"] = body;
    // Without an indent argument the dump has no line breaks, and a line break inside a string is
    // written as an escape, so one message stays on one line.
    return line.dump();
}

} // namespace Network
