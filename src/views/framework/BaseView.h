#pragma once

#include "platform/ui/OpacityGroup.h"
#include "views/framework/IDeInitializeableView.h"
#include "views/framework/IInitializeableView.h"
#include "views/framework/IView.h"
#include "views/framework/ViewContext.h"
#include "views/framework/ViewSequence.h"
#include "views/framework/ViewTask.h"

#include <string>

namespace Views
{

// The base of every screen, panel, popup and table view: a node of the interface tree named
// after its class (so the widget dump reads "LobbyScreen/_lobbyItems[0]"), with its own opacity
// group (alpha, interactable, touches) and the show/hide contract.
//
// A concrete view implements show and hide as sequences over several frames (ViewSequence), and
// OnInitialize / OnDeInitialize for its controller and bindings. Initialize and DeInitialize
// call those once each: a second Initialize while initialised and a second DeInitialize do
// nothing, and destroying the view de-initialises it, so a view may be de-initialised by its
// manager and then destroyed without harm.
class BaseView : public Platform::UI::OpacityGroup,
                 public IView,
                 public IInitializeableView,
                 public IDeInitializeableView
{
public:
    BaseView(ViewContext& context, std::string name);

    // IView: start the sequence and return at once. A failure is written to the error log.
    void Show(Callback beforeShow = {}, Callback afterShow = {}) override;
    void Hide(Callback beforeHide = {}, Callback afterHide = {}) override;
    // The same sequences, finished (or failed) when their last step has run.
    ViewTask ShowAsync();
    ViewTask HideAsync();

    // Set-up and let-go.
    void Initialize(const IViewDataContainer* dataContainer) final;
    void DeInitialize() final;
    bool IsInitialized() const { return _initialized; }

protected:
    // The view's own sequences; the callbacks run before the first step and after the last.
    virtual ViewTask show(Callback beforeShow, Callback afterShow) = 0;
    virtual ViewTask hide(Callback beforeHide, Callback afterHide) = 0;

    // The view's own set-up (start the controller, bind widgets once) and let-go (remove its
    // handlers, de-initialise the controller).
    virtual void OnInitialize(const IViewDataContainer* dataContainer) = 0;
    virtual void OnDeInitialize() = 0;

    // What the view works with, and a sequence owned by the view.
    ViewContext& Context() const { return _context; }
    ViewSequence Sequence() { return ViewSequence(_context.Timers(), GetLifetime()); }

    // The common sequences of screens and popups. Fading in: draw, fade the group to 1 over the
    // duration, wait it, and take touches from the start or only once the fade is over. Fading
    // out: stop taking touches at once (a view on its way out ignores a second tap), fade to 0,
    // wait, stop drawing. A later show or hide takes over from one still running.
    enum class TouchesFrom
    {
        Start,
        End,
    };
    // A settle time adds a wait after the fade is complete, before the view takes touches (in)
    // or stops drawing (out).
    ViewTask FadeIn(double duration, Callback before, Callback after, TouchesFrom touches,
                    double settle = 0.0);
    ViewTask FadeOut(double duration, Callback before, Callback after, double settle = 0.0);

    // A destroyed view de-initialises itself.
    void OnDestroy() override;

private:
    ViewTask Start(bool showing, Callback before, Callback after);

    ViewContext& _context;
    bool _initialized = false;
    // Which of the common sequences is in charge.
    unsigned _fadeGeneration = 0;
};

} // namespace Views
