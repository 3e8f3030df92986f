#pragma once

#include "views/framework/BaseView.h"

namespace Views
{

// A screen: one at a time fills the display (the loading, nickname, lobby and gameplay screens).
// The screen's node is its drawing surface and opacity group; its widgets go in Content(). A new
// screen starts transparent and ignoring touches; its show sequence brings it in.
//
// Most screens show and hide with the common fades of BaseView:
//     ViewTask show(Callback before, Callback after) override
//     { return FadeIn(_showHideDuration, std::move(before), std::move(after), TouchesFrom::End); }
class BaseScreen : public BaseView
{
public:
    BaseScreen(ViewContext& context, std::string name);

    // The drawing surface (drawn or not), read-only for others.
    bool IsDrawingEnabled() const { return IsVisible(); }
    // Whether taps reach the screen's widgets.
    bool IsTouchInputEnabled() const { return BlocksTouches(); }
    // Whether this is the screen the user is on, the one that answers the back key: it takes
    // touches and no other screen is drawn over it (the loading screen stays over the first
    // screen until it has gone).
    bool IsFrontScreen() const;

protected:
    void SetDrawingEnabled(bool enabled) { SetVisible(enabled); }
    void SetTouchInputEnabled(bool enabled) { SetBlocksTouches(enabled); }
    // The node that holds the screen's widgets, stretched over the whole canvas.
    Platform::UI::Node& Content() const { return *_content; }

private:
    Platform::UI::Node* _content;
};

} // namespace Views
