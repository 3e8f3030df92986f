#pragma once

#include "platform/graphics/Vec2.h"
#include "platform/ui/NodeHandle.h"
#include "views/framework/BaseView.h"
#include "views/gameplay/CardItem.h"

#include <memory>
#include <string>
#include <vector>

namespace Views::Gameplay
{

// The common ground of the user's hand and the opponents' hands: a full-canvas view holding the
// hand panel (parent of the hand's card widgets; its position is the fan's resting point), the
// fan pivot (the centre the fan turns about), the deck rectangle (where new cards appear and
// under which played cards lie on the table) and the hand's widgets in display order.
//
// The deck rectangle is the hand's own point in the middle of the table until the table hands
// over a shared one (SetDeckRect), so that the cards of every hand lie under one parent and the
// latest card played draws on top.
class BaseHandView : public BaseView
{
public:
    // What Initialize may be handed; nothing in the hands reads it.
    struct DataContainer : IViewDataContainer
    {
        Platform::UI::Node* playedCardsParent = nullptr;
        bool isFirstHandDealt = false;
    };

    // Canvas points of the hand's pieces unless the table moves them.
    static constexpr Platform::Vec2 DefaultDeckPoint{960.0f, 520.0f};

    BaseHandView(ViewContext& context, std::string name);

    // Where the hand's pieces are.
    void SetDeckRect(Platform::UI::Node& deckRect) { _deckRect = &deckRect; }
    Platform::UI::Node& DeckRect() const;
    Platform::UI::Node& HandPanel() const { return *_handPanel; }
    Platform::UI::Node& FanPivot() const { return *_fanPivot; }
    float Angle() const { return _angle; }

    // The hand's widgets, in display order (widget 0 at the left end of the fan).
    const std::vector<std::shared_ptr<CardItem>>& Hand() const { return _hand; }

    // Further set-up a hand may take, and a card to play by its code; these do nothing here.
    virtual void ReInitialize(const IViewDataContainer* data);
    virtual void PlayCard(const std::string& cardCode);

protected:
    ViewTask show(Callback beforeShow, Callback afterShow) override;
    ViewTask hide(Callback beforeHide, Callback afterHide) override;
    void OnInitialize(const IViewDataContainer* dataContainer) override;
    void OnDeInitialize() override {}

    // A new card widget in the hand panel, face down, from the card template.
    std::shared_ptr<CardItem> CreateCardItem();
    // Names the widgets after their places ("_hand[0]" ...), as the widget dump lists them.
    void RenameHand();

    std::vector<std::shared_ptr<CardItem>> _hand;
    float _angle = 7.0f;
    DataContainer _data;
    std::vector<std::shared_ptr<CardItem>> _playedCardsList;

private:
    Platform::UI::NodeHandle<Platform::UI::Node> _deckRect;
    Platform::UI::Node* _ownDeckRect = nullptr;
    Platform::UI::Node* _fanPivot = nullptr;
    Platform::UI::Node* _handPanel = nullptr;
};

} // namespace Views::Gameplay
