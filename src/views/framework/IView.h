#pragma once

#include <functional>

namespace Views
{

// What every view does: show and hide itself as a sequence over several frames. Both return at
// once; the optional callbacks run before the first step and after the last.
class IView
{
public:
    using Callback = std::function<void()>;

    virtual ~IView() = default;

    virtual void Show(Callback beforeShow = {}, Callback afterShow = {}) = 0;
    virtual void Hide(Callback beforeHide = {}, Callback afterHide = {}) = 0;
};

} // namespace Views
