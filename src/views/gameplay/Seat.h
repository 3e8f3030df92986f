#pragma once

#include "common/SelfDestructiveEvent.h"
#include "common/Subscription.h"
#include "platform/tween/TweenHandle.h"
#include "views/framework/BaseView.h"
#include "views/gameplay/SeatController.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Platform
{
class Sprite;
}

namespace Platform::UI
{
class Label;
class OpacityGroup;
class Picture;
} // namespace Platform::UI

namespace Views::Gameplay
{

// One seat at the table, placed at its avatar's centre: the avatar with a gold ring while it is
// the seat's turn, the name on a dark pill beneath, the dealer chip at the avatar's lower right,
// the contract's suit at its upper right on the taker, and a speech bubble for its bids,
// declarations and belote that swings in from beside the avatar and goes when the next seat plays.
class Seat : public BaseView
{
public:
    static constexpr float AvatarSize = 120.0f;
    // The strip under the bubble's body that holds its tail.
    static constexpr float BubbleTailHeight = 30.0f;
    static constexpr double BubbleFadeDuration = 0.5;
    static constexpr double BubbleTurnDuration = 0.3;
    static constexpr double RingFadeDuration = 0.2;

    // The seat's names of the computer players, parallel to the avatars.
    static const std::array<const char*, 14>& BotNames();

    Seat(ViewContext& context, int playerID, std::unique_ptr<SeatController> controller);

    // What is on screen, for the table and for tests.
    int PlayerID() const { return _playerID; }
    SeatController* Controller() const { return _controller.get(); }
    const std::string& Nickname() const;
    bool IsDealerShown() const;
    bool IsSuitShown() const;
    float BubbleAlpha() const;
    const std::string& BubbleText() const;
    bool IsBubbleSuitShown() const;
    bool IsRingShown() const;

    // The bubble: a bid (the engine bid value 0, 1, 2, 4 or 8), a declaration or belote text, away.
    void ShowChat(int bidType);
    void ShowToolTip(const std::string& announceType);
    void HideChat();
    // The contract's suit (0..3) until the round ends, and the dealer chip.
    void SetSuit(int suit);
    void HideSuitHolder();
    void SetDealer(bool isDealer);
    void SetTurn(bool hasTurn);

protected:
    ViewTask show(Callback beforeShow, Callback afterShow) override;
    ViewTask hide(Callback beforeHide, Callback afterHide) override;
    void OnInitialize(const IViewDataContainer* dataContainer) override;
    void OnDeInitialize() override;

private:
    void Build();
    void BindViews();
    // The bubble's text, sized to its lines, swinging in from its start angle.
    void OpenBubble(const std::string& text, bool withSuit);
    float BubbleRestAngle() const;
    float BubbleAwayAngle() const;

    int _playerID = 0;
    std::unique_ptr<SeatController> _controller;
    Common::SelfDestructiveEvent<> _bindViews;
    std::vector<Common::Subscription> _handlers;

    std::vector<std::shared_ptr<const Platform::Sprite>> _suitSprites;
    std::vector<std::shared_ptr<const Platform::Sprite>> _suitChipSprites;
    std::vector<std::shared_ptr<const Platform::Sprite>> _botSprites;

    Platform::UI::Picture* _ring = nullptr;
    Platform::UI::Picture* _botImage = nullptr;
    Platform::UI::Picture* _nicknamePill = nullptr;
    Platform::UI::Label* _nicknameText = nullptr;
    Platform::UI::Picture* _dealerMarker = nullptr;
    Platform::UI::Node* _suitHolder = nullptr;
    Platform::UI::Picture* _suitImage = nullptr;
    Platform::UI::OpacityGroup* _speechBubble = nullptr;
    Platform::UI::Picture* _bubbleBackground = nullptr;
    Platform::UI::Node* _bubbleContent = nullptr;
    Platform::UI::Picture* _suitChatImage = nullptr;
    Platform::UI::Label* _suitChatText = nullptr;

    Platform::TweenHandle _bubbleFade;
    Platform::TweenHandle _bubbleTurn;
    Platform::TweenHandle _ringFade;
};

} // namespace Views::Gameplay
