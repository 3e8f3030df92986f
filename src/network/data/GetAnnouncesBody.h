#pragma once

#include "engine/game/Announce.h"
#include "network/data/BaseSocketReceiveBody.h"

#include <vector>

namespace Network::Data
{

// A seat is shown its declarations (each names its seat) at the given trick.
class GetAnnouncesBody final : public BaseSocketReceiveBody
{
public:
    int trick = 0;
    std::vector<Belot::Engine::Game::Announce> announces;
};

} // namespace Network::Data
