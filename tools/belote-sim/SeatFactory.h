#pragma once

#include "engine/players/IPlayer.h"

#include <memory>
#include <string>
#include <string_view>

namespace BeloteSim
{

// The player kinds a simulated seat can hold, by the name used on the command line.
class SeatFactory
{
public:
    static bool IsKnown(std::string_view kind);
    // "bot|expert|dummy|random", for messages.
    static std::string KnownKinds();
    // A new player of a known kind.
    static std::unique_ptr<Belot::Engine::Players::IPlayer> Create(std::string_view kind);
};

} // namespace BeloteSim
