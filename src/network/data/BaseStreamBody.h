#pragma once

#include "network/data/LocalStreamStatus.h"

#include <string>

namespace Network::Data
{

// A body on one of the player service's streams. Shared and never changed once published
// (std::shared_ptr<const ...>); subscribers downcast it to the class of their stream. Publishers
// leave the status at Success, 0 and an empty error.
class BaseStreamBody
{
public:
    virtual ~BaseStreamBody() = 0;

    LocalStreamStatus status = LocalStreamStatus::Success;
    int statusCode = 0;
    std::string error;
};

inline BaseStreamBody::~BaseStreamBody() = default;

} // namespace Network::Data
