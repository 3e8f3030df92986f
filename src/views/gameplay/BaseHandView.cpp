/*
 * Builds three marker nodes on the full canvas and supplies the default behaviour a concrete hand
 * can override. New card widgets hang under the hand panel and are named by their place in the
 * hand. Showing and hiding involve no animation: both callbacks run in order before the already
 * finished task is returned.
 */
#include "views/gameplay/BaseHandView.h"

#include <utility>

namespace Views::Gameplay
{

using Platform::UI::Node;

namespace
{
// A point-sized marker node at a canvas point of a full-canvas parent.
Node* AddMarker(Node& parent, std::string name, Platform::Vec2 point)
{
    auto* marker = parent.Add<Node>(std::move(name));
    // Anchored at the parent's origin corner, so the anchored position is the canvas point itself.
    marker->SetAnchor({0.0f, 0.0f});
    marker->SetPivot({0.5f, 0.5f});
    marker->SetSizeDelta({0.0f, 0.0f});
    marker->SetAnchoredPosition(point);
    return marker;
}
} // namespace

BaseHandView::BaseHandView(ViewContext& context, std::string name) : BaseView(context, std::move(name))
{
    Stretch();
    _ownDeckRect = AddMarker(*this, "_deckRect", DefaultDeckPoint);
    _ownDeckRect->SetSizeDelta({CardItem::Width, CardItem::Height});
    _fanPivot = AddMarker(*this, "_fanPivot", {960.0f, 2000.0f});
    _handPanel = AddMarker(*this, "_handPanel", {960.0f, 960.0f});
    _deckRect = _ownDeckRect;
}

Node& BaseHandView::DeckRect() const
{
    // A shared deck rectangle may be destroyed before this hand; the hand's own marker then takes
    // over.
    Node* deck = _deckRect.Get();
    return deck ? *deck : *_ownDeckRect;
}

void BaseHandView::ReInitialize(const IViewDataContainer*)
{
}

void BaseHandView::PlayCard(const std::string&)
{
}

ViewTask BaseHandView::show(Callback beforeShow, Callback afterShow)
{
    if (beforeShow)
    {
        beforeShow();
    }
    if (afterShow)
    {
        afterShow();
    }
    return ViewTask::Finished();
}

ViewTask BaseHandView::hide(Callback beforeHide, Callback afterHide)
{
    if (beforeHide)
    {
        beforeHide();
    }
    if (afterHide)
    {
        afterHide();
    }
    return ViewTask::Finished();
}

void BaseHandView::OnInitialize(const IViewDataContainer* dataContainer)
{
    if (const auto* data = dynamic_cast<const DataContainer*>(dataContainer))
    {
        // Null or another container type leaves _data as it was.
        _data = *data;
    }
}

std::shared_ptr<CardItem> BaseHandView::CreateCardItem()
{
    // The name uses the current hand size, so append each widget before making the next.
    auto item = CardItem::Create(Context(), *_handPanel, "_hand[" + std::to_string(_hand.size()) + "]");
    item->Initialize(nullptr);
    return item;
}

void BaseHandView::RenameHand()
{
    for (std::size_t index = 0; index < _hand.size(); ++index)
    {
        // Skips destroyed widgets and cards already moved under another parent.
        if (Node* rect = _hand[index]->GetRect(); rect && rect->Parent() == _handPanel)
        {
            rect->SetName("_hand[" + std::to_string(index) + "]");
        }
    }
}

} // namespace Views::Gameplay
