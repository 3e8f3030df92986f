#pragma once

#include "views/framework/IViewDataContainer.h"

namespace Views
{

// A view that is set up after it is created (its controller started, its widgets bound).
class IInitializeableView
{
public:
    virtual ~IInitializeableView() = default;

    virtual void Initialize(const IViewDataContainer* dataContainer) = 0;
};

} // namespace Views
