#pragma once

namespace Network::Data
{

// Whether a body on a player-service stream reports a success or an error.
enum class LocalStreamStatus : int
{
    Success = 0,
    Error = 1,
};

} // namespace Network::Data
