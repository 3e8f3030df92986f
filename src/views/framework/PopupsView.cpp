#include "views/framework/PopupsView.h"

#include "platform/ui/Picture.h"

namespace Views
{

PopupsView::PopupsView(ViewContext& context, std::unique_ptr<PopupsViewController> controller)
    : Node(ViewName), _context(context), _controller(std::move(controller))
{
    Stretch();
    _dimmer = Add<Platform::UI::Picture>("_dimmer");
    _dimmer->Stretch();
    _dimmer->SetFillsWindow(true);
    _dimmer->SetColor(Platform::Color::Black().WithAlpha(0.0f));
    _dimmer->SetVisible(false);
    _container = Add<Platform::UI::Node>();
    _container->Stretch();

    _onDim = _controller->OnDim.Subscribe([this](bool dim) { Dim(dim); });
    _controller->Initialize(*_container);
    _context.Timers().EveryFrame(GetLifetime(), [this](double) { CheckBackKey(); });
}

bool PopupsView::DimmerInterceptsTouches() const
{
    return _dimmer->CatchesTouches();
}

void PopupsView::OnDestroy()
{
    _onDim.Dispose();
    _controller->DeInitialize();
    Node::OnDestroy();
}

void PopupsView::Dim(bool dim)
{
    Platform::Tweens& tweens = _context.Tweens();
    tweens.Kill(*_dimmer);
    if (dim)
    {
        _dimmer->SetVisible(true);
        _dimmer->SetCatchesTouches(true);
        tweens.Fade(*_dimmer, DimAlpha, DimDuration);
        return;
    }
    // Faded out, the dimmer is not drawn at all: a transparent full-screen rectangle still costs
    // a blend of every pixel on the software renderer.
    tweens.Fade(*_dimmer, 0.0f, DimDuration)
        .OnComplete(
            [this]
            {
                _dimmer->SetCatchesTouches(false);
                _dimmer->SetVisible(false);
            });
}

void PopupsView::CheckBackKey()
{
    if (!_context.Input().BackReleased() || !_dimmer->CatchesTouches())
    {
        return;
    }
    // One press closes one popup: the dimmer ignores the key until that popup has gone. When the
    // queue then shows the next popup the layer stays dimmed, and the dimmer takes over again.
    _dimmer->SetCatchesTouches(false);
    Platform::UI::NodeHandle<Platform::UI::Picture> dimmer(_dimmer);
    _controller->ClosePopup().Then(
        [this, dimmer]
        {
            if (dimmer && _controller->IsDimmed())
            {
                _dimmer->SetCatchesTouches(true);
            }
        });
}

} // namespace Views
