#pragma once

namespace Views
{

// A view that lets go of its controller and subscriptions before it goes.
class IDeInitializeableView
{
public:
    virtual ~IDeInitializeableView() = default;

    virtual void DeInitialize() = 0;
};

} // namespace Views
