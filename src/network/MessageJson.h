#pragma once

#include "network/data/BaseSocketReceiveBody.h"
#include "network/data/BaseSocketSendBody.h"
#include "network/data/Card.h"
#include "network/data/WebsocketEvents.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace Network
{

// Messages written out as JSON, for traces of a game: every field of a body under its own name,
// interface cards as {"suit", "type"}, seats and bid kinds as the engine's numbers, and the
// engine's records (bids, declarations, played cards) as in the saved game.
class MessageJson
{
public:
    using Json = nlohmann::ordered_json;

    MessageJson() = delete;

    // A body of the class its kind carries; another class throws Common::WrongBodyClassError.
    static Json ReceiveBody(Data::WebsocketEvents kind, const Data::BaseSocketReceiveBody& body);
    // A body of the class its `evnt` names; an unknown kind throws std::out_of_range.
    static Json SendBody(const Data::BaseSocketSendBody& body);

    static Json ToJson(const Views::Gameplay::Data::Card& card);

    // One trace line: {"dir":"recv"|"send","event":"<kind name>","body":{...}}, without a newline.
    static std::string TraceLine(std::string_view direction, Data::WebsocketEvents kind, const Json& body);
};

} // namespace Network
