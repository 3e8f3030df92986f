#pragma once

#include "common/Subscription.h"
#include "platform/graphics/Vec2.h"
#include "views/gameplay/BaseHandView.h"
#include "views/gameplay/HandController.h"

#include <memory>
#include <vector>

namespace Views::Gameplay
{

class DeckView;

// A computer seat's hand (East 1, North 2, West 3): its cards lie face down in a small fan behind
// the seat's avatar, so that the user sees how many are left; each card it plays flies from there
// to the middle of the table face up, turned towards the seat; in the second trick its declared
// cards fan out face up beside the seat for a moment and fly off again.
class OpponentHandView : public BaseHandView
{
public:
    static constexpr const char* ViewName = "OpponentHandView";
    static constexpr double PlayDuration = 0.7;
    static constexpr double PlayCardDuration = 1.0;
    static constexpr double NorthPlayCardDuration = 0.75;
    static constexpr float PlayedCardScale = 0.8f;
    // The closed hand: card size, degrees between neighbours, and its fan's radius.
    static constexpr float ClosedCardScale = 0.5f;
    static constexpr float ClosedCardAngle = 10.0f;
    static constexpr float ClosedFanRadius = 160.0f;

    OpponentHandView(ViewContext& context, std::unique_ptr<HandController> controller, int playerID);

    // The deck tells the hand when its dealt cards and the turned-up card land at the seat.
    void FollowDeck(DeckView& deck);

    // A card the seat played flies to the table; declared cards fan out for a moment.
    void PlayCard(const Data::CardData& cardData, int trump);
    void ShowAnnouncement(const std::vector<Data::Card>& cards);
    using BaseHandView::PlayCard;

    // The seat's pieces, for the table and tests.
    int PlayerID() const { return _playerID; }
    double PlayCardSeconds() const { return _playCardDuration; }
    // Where the seat's played card lies relative to the table cards' rectangle (the hand's own
    // point plus the seat's offset), and where its declared cards fan out, on the canvas.
    Platform::Vec2 PlayedCardPosition() const;
    Platform::Vec2 AnnouncementPosition() const;
    // How many cards the closed hand shows.
    int ClosedCardCount() const { return static_cast<int>(_hand.size()); }
    HandController* Controller() const { return _controller.get(); }

protected:
    void OnInitialize(const IViewDataContainer* dataContainer) override;
    void OnDeInitialize() override;

private:
    // The closed hand: emptied for a new round, set to a count, fanned out.
    void ClearClosedHand();
    void SetClosedCount(int count);
    void AlignClosedHand(double duration);
    // The hand's own point of the table, and the seat's direction (degrees the cards lean).
    Platform::Vec2 OwnDeckPoint() const;
    Platform::Vec2 OffsetFromDeck() const;
    float SeatAngle() const;
    Platform::UI::Node& AnnouncementParent();

    std::unique_ptr<HandController> _controller;
    std::vector<Common::Subscription> _handlers;
    int _playerID;
    double _playDuration = PlayDuration;
    double _playCardDuration = PlayCardDuration;
    float _playedCardScale = PlayedCardScale;
    int _playedCount = 0;
};

} // namespace Views::Gameplay
