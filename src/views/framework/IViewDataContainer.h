#pragma once

namespace Views
{

// Data handed to a view's Initialize; the managers pass none (null).
class IViewDataContainer
{
public:
    virtual ~IViewDataContainer() = default;
};

} // namespace Views
