/*
 * Runs a view's show and hide sequences and guards its one-time set-up and let-go. The public show
 * and hide calls all pass through Start, which picks the derived view's own sequence; that
 * sequence may in turn use FadeIn or FadeOut. The two fades share a generation counter and the
 * view's tween, so the latest call decides how the view ends up. Initialize and DeInitialize share
 * one flag, and destruction goes through the same DeInitialize.
 */
#include "views/framework/BaseView.h"

#include <utility>

namespace Views
{

BaseView::BaseView(ViewContext& context, std::string name) : OpacityGroup(std::move(name)), _context(context)
{
}

void BaseView::Show(Callback beforeShow, Callback afterShow)
{
    Start(true, std::move(beforeShow), std::move(afterShow)).LogFailure("Showing " + Name());
}

void BaseView::Hide(Callback beforeHide, Callback afterHide)
{
    Start(false, std::move(beforeHide), std::move(afterHide)).LogFailure("Hiding " + Name());
}

ViewTask BaseView::ShowAsync()
{
    return Start(true, {}, {});
}

ViewTask BaseView::HideAsync()
{
    return Start(false, {}, {});
}

ViewTask BaseView::Start(bool showing, Callback before, Callback after)
{
    // The lambda captures the parameters by reference, so it depends on Run calling it before
    // Start returns.
    return ViewTask::Run(
        [&] {
            return showing ? show(std::move(before), std::move(after))
                           : hide(std::move(before), std::move(after));
        });
}

ViewTask BaseView::FadeIn(double duration, Callback before, Callback after, TouchesFrom touches,
                          double settle)
{
    // Taken at the call, not at the first step. If FadeIn gets 1 and FadeOut then gets 2, the last
    // step of FadeIn sees 1 against 2 and leaves touches alone.
    const unsigned generation = ++_fadeGeneration;
    ViewSequence sequence = Sequence();
    sequence
        .Do(
            [this, before = std::move(before), touches, duration]
            {
                if (before)
                {
                    before();
                }
                SetVisible(true);
                SetBlocksTouches(touches == TouchesFrom::Start);
                // A fade still running would keep pulling alpha towards its own target, so it is
                // stopped before the new one starts from the present alpha.
                _context.Tweens().Kill(*this);
                _context.Tweens().Fade(*this, 1.0f, duration);
            })
        .Wait(duration);
    // With a duration of 0.3 and a settle of 0.1, the last step comes about 0.4 seconds after the
    // first.
    if (settle > 0.0)
    {
        sequence.Wait(settle);
    }
    return sequence
        .Do(
            [this, generation, after = std::move(after)]
            {
                if (generation == _fadeGeneration)
                {
                    SetBlocksTouches(true);
                }
                // Runs even when a later fade has taken over, so the callback can't assume that
                // the view now takes touches.
                if (after)
                {
                    after();
                }
            })
        .Start();
}

ViewTask BaseView::FadeOut(double duration, Callback before, Callback after, double settle)
{
    const unsigned generation = ++_fadeGeneration;
    ViewSequence sequence = Sequence();
    sequence
        .Do(
            [this, before = std::move(before), duration]
            {
                if (before)
                {
                    before();
                }
                SetBlocksTouches(false);
                _context.Tweens().Kill(*this);
                _context.Tweens().Fade(*this, 0.0f, duration);
            })
        .Wait(duration);
    if (settle > 0.0)
    {
        sequence.Wait(settle);
    }
    return sequence
        .Do(
            [this, generation, after = std::move(after)]
            {
                // Without this check, an overtaken fade-out would stop drawing a view that is
                // being shown again.
                if (generation == _fadeGeneration)
                {
                    SetVisible(false);
                }
                if (after)
                {
                    after();
                }
            })
        .Start();
}

void BaseView::Initialize(const IViewDataContainer* dataContainer)
{
    if (_initialized || IsDestroyed())
    {
        return;
    }
    // Set before the hook, so a nested call returns at once. If OnInitialize throws, the view
    // still counts as initialised and OnDeInitialize will run, so that hook must cope with a
    // partial set-up.
    _initialized = true;
    OnInitialize(dataContainer);
}

void BaseView::DeInitialize()
{
    if (!_initialized)
    {
        return;
    }
    // Cleared before the hook, so that destroying the view from inside OnDeInitialize doesn't run
    // it twice.
    _initialized = false;
    OnDeInitialize();
}

void BaseView::OnDestroy()
{
    DeInitialize();
    OpacityGroup::OnDestroy();
}

} // namespace Views
