/*
 * Draws one player's place at the table and animates its turn ring and speech bubble. The
 * constructor looks up the sprites and builds the node tree, then OnInitialize starts the
 * controller, fills in name and avatar, and connects the controller's events to the show and hide
 * methods. Bids and declarations both end in OpenBubble, which sizes the bubble and swings it in,
 * while HideChat swings it out again. The two share the bubble's tween handles, so a new movement
 * has to stop the running one first. The player index decides the bubble's placement and whether
 * the seat shows the user or a computer player.
 */
#include "views/gameplay/Seat.h"

#include "localization/LocalizationKeys.h"
#include "platform/art/ArtNames.h"
#include "platform/graphics/SpriteRegistry.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/OpacityGroup.h"
#include "platform/ui/Picture.h"
#include "views/gameplay/SeatIndex.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Views::Gameplay
{

namespace Art = Platform::Art::ArtNames;
using Platform::Color;
using Platform::Vec2;
using Platform::UI::Label;
using Platform::UI::Picture;

namespace
{
// Index of the one seat whose bubble rests upside down; the angle methods, the opening angle and
// the content's counter-rotation all test it and must agree.
constexpr int NorthSeat = 2;
constexpr int SuitCount = 4;

constexpr Color TextColor = Color::Hex(0xF5F3EE);
constexpr Color PillColor = Color::Hex(0x0F2219);
constexpr Color BubbleTextColor = Color::Hex(0x1B1B1B);
// The accent's deeper shade: the light gold would fade into the light bubble.
constexpr Color BeloteColor = Color::Hex(0xB07A12);

constexpr float Centre = Seat::AvatarSize / 2.0f;
constexpr float PillWidth = 240.0f;
constexpr float PillHeight = 48.0f;
constexpr float MarkerSize = 52.0f;
constexpr float SuitChipSize = 56.0f;
constexpr float RingSize = 136.0f;

// The bubble: its tail's tip (bottom left of the picture) is where it swings from.
constexpr float BubbleWidth = 300.0f;
constexpr float TailTipX = 18.0f;
constexpr float TailTipFromBottom = 5.0f;
constexpr float BubblePadding = 20.0f;
constexpr float LineHeight = 38.0f;
constexpr float MinBodyHeight = 86.0f;
constexpr float BubbleSuitSize = 60.0f;

// Where each seat's bubble points from, by seat index (South, East, North, West), from the
// avatar's centre: South's rises above it, clear of the hand; East's and West's open from the
// avatar's side towards the table, under the score panels (West's clear of the contract chip at
// the avatar's upper right); North's hangs down on the left of the avatar, clear of its name.
struct BubblePlacement
{
    // Offset from the avatar's centre to the tail's tip, with y growing downwards: -66 lies above
    // the centre.
    Vec2 Tip;
    // Flips the background so that the tail sits at the right end, which also moves the pivot
    // there in OpenBubble.
    bool Mirrored;
};
constexpr std::array<BubblePlacement, 4> BubblePlacements{{
    {{-30.0f, -66.0f}, false},
    {{-64.0f, 30.0f}, true},
    {{-140.0f, -30.0f}, false},
    {{92.0f, 26.0f}, false},
}};

// Bids are single-bit values, so 3 or 5 is not a bid and throws, as does anything else outside the
// five cases.
std::string BidKey(int bidType)
{
    switch (bidType)
    {
    case 0:
        return Localization::Keys::AtTablePass;
    case 1:
        return Localization::Keys::CardTypesClubs;
    case 2:
        return Localization::Keys::CardTypesDiamonds;
    case 4:
        return Localization::Keys::CardTypesHearts;
    case 8:
        return Localization::Keys::CardTypesSpades;
    default:
        throw std::out_of_range("BidType is unknown " + std::to_string(bidType));
    }
}
} // namespace

// BindViews uses one index for both the picture and the name, so this list needs at least as many
// entries as there are avatars.
const std::array<const char*, 14>& Seat::BotNames()
{
    // One per avatar picture, in the pictures' order.
    static const std::array<const char*, 14> names{"Marc", "Sophie", "Chloé", "Bernard", "Amélie",
                                                   "Zoé",  "Lucas",  "Karim", "Léa",     "Gaston",
                                                   "Inès", "Nina",   "Hugo",  "Théo"};
    return names;
}

Seat::Seat(ViewContext& context, int playerID, std::unique_ptr<SeatController> controller)
    : BaseView(context, "_seats[" + std::to_string(playerID) + "]"), _playerID(playerID),
      _controller(std::move(controller))
{
    // Both lists are filled in suit order because ShowChat and SetSuit index them directly by suit
    // number.
    for (int suit = 0; suit < SuitCount; ++suit)
    {
        _suitSprites.push_back(context.Sprites.Find(Art::SuitSign(suit, Art::SuitSize::Medium)));
        _suitChipSprites.push_back(context.Sprites.Find(Art::SuitChip(suit)));
    }
    for (int index = 0; index < Art::AvatarCount; ++index)
    {
        _botSprites.push_back(context.Sprites.Find(Art::Avatar(index)));
    }
    SetSize({AvatarSize, AvatarSize});
    SetPivot({0.5f, 0.5f});
    Build();
}

const std::string& Seat::Nickname() const
{
    return _nicknameText->Text();
}

bool Seat::IsDealerShown() const
{
    return _dealerMarker->IsVisible();
}

bool Seat::IsSuitShown() const
{
    return _suitHolder->IsVisible();
}

float Seat::BubbleAlpha() const
{
    return _speechBubble->Alpha();
}

const std::string& Seat::BubbleText() const
{
    return _suitChatText->Text();
}

bool Seat::IsBubbleSuitShown() const
{
    return _suitChatImage->IsVisible();
}

// Reads the ring's current alpha, so it stays true during the fade-out until the ring is fully
// transparent.
bool Seat::IsRingShown() const
{
    return _ring->GetColor().A > 0.0f;
}

void Seat::ShowChat(int bidType)
{
    // Resolved before anything on screen changes: an unknown bid throws here and leaves the bubble
    // and suit chip as they were.
    const std::string key = BidKey(bidType);
    const bool isSuit = bidType != 0;
    if (isSuit)
    {
        const int suit = SuitOfBid(bidType);
        _suitChatImage->SetSprite(_suitSprites[static_cast<std::size_t>(suit)]);
        // A suit bid also puts the chip on the avatar, where it stays after the bubble has gone,
        // until HideSuitHolder. A pass leaves the chip alone.
        SetSuit(suit);
    }
    // A seat without a controller has nothing to translate with and shows the key itself.
    OpenBubble(_controller ? _controller->GetLocalizedText(key) : key, isSuit);
}

void Seat::ShowToolTip(const std::string& announceType)
{
    OpenBubble(announceType, false);
}

void Seat::HideChat()
{
    // A bubble that is already invisible is left alone, so the repeated hide events of deals and
    // plays start no needless tweens.
    if (_speechBubble->Alpha() <= 0.0f)
    {
        return;
    }
    // The opening tweens may still be running; left alive, they would pull angle and alpha back
    // towards the open state.
    _bubbleTurn.Kill();
    _bubbleFade.Kill();
    _bubbleTurn = Context().Tweens().Rotate(*_speechBubble, BubbleAwayAngle(), BubbleTurnDuration);
    _bubbleFade = Context().Tweens().Fade(*_speechBubble, 0.0f, BubbleFadeDuration);
}

void Seat::SetSuit(int suit)
{
    // A number outside 0..3 is ignored and whatever chip is showing stays, which also keeps the
    // sprite index in range.
    if (suit < 0 || suit >= SuitCount)
    {
        return;
    }
    _suitImage->SetSprite(_suitChipSprites[static_cast<std::size_t>(suit)]);
    _suitHolder->SetVisible(true);
}

void Seat::HideSuitHolder()
{
    _suitHolder->SetVisible(false);
}

void Seat::SetDealer(bool isDealer)
{
    _dealerMarker->SetVisible(isDealer);
}

void Seat::SetTurn(bool hasTurn)
{
    // Dropping the running fade first lets a quick change of turn start from the ring's present
    // alpha without two fades competing.
    _ringFade.Kill();
    _ringFade = Context().Tweens().Fade(*_ring, hasTurn ? 1.0f : 0.0f, RingFadeDuration);
}

// A seat has no entrance of its own: both callbacks run at once, in order, and the returned task
// is already finished. Empty callbacks are skipped.
ViewTask Seat::show(Callback beforeShow, Callback afterShow)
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

ViewTask Seat::hide(Callback beforeHide, Callback afterHide)
{
    return show(std::move(beforeHide), std::move(afterHide));
}

void Seat::OnInitialize(const IViewDataContainer*)
{
    // Without a controller the seat stays as Build left it, with no name or avatar, and can still
    // be driven through its public methods.
    if (!_controller)
    {
        return;
    }
    _controller->Initialize();
    _controller->SetSeatID(_playerID);
    _bindViews.AddAction([this] { BindViews(); });
    // Binding clears the chip and dealer marker, so it comes before the subscriptions; run after
    // them, it could wipe a state that an event had just set.
    _bindViews.Invoke().Dispose();
    _handlers.push_back(_controller->OnGetCards.Subscribe([this] { HideChat(); }));
    _handlers.push_back(_controller->OnPlayed.Subscribe([this] { HideChat(); }));
    _handlers.push_back(_controller->OnDealerSet.Subscribe([this](bool isDealer) { SetDealer(isDealer); }));
    // The handlers capture this, so the subscriptions are kept in _handlers and released in
    // OnDeInitialize.
    _handlers.push_back(_controller->OnTalked.Subscribe([this](int bid) { ShowChat(bid); }));
    _handlers.push_back(_controller->OnRoundEnd.Subscribe([this] { HideSuitHolder(); }));
    _handlers.push_back(
        _controller->OnGetAnnounces.Subscribe([this](const std::string& text) { ShowToolTip(text); }));
    _handlers.push_back(_controller->OnSetSuit.Subscribe([this](int suit) { SetSuit(suit); }));
    _handlers.push_back(_controller->OnTurnChanged.Subscribe([this](bool hasTurn) { SetTurn(hasTurn); }));
}

void Seat::OnDeInitialize()
{
    // The handlers go first, so that nothing the controller raises while shutting down can reach
    // the views. The controller is then destroyed, and Controller() returns null from here on.
    _handlers.clear();
    if (_controller)
    {
        _controller->DeInitialize();
        _controller.reset();
    }
}

void Seat::Build()
{
    _ring = Add<Picture>("_ring");
    _ring->Place({0.0f, 0.0f}, {Centre, Centre}, {RingSize, RingSize});
    _ring->SetSprite(Context().Sprites.Find(std::string(Art::SeatRing)));
    // Starts fully transparent; SetTurn only moves the alpha, so the white tint keeps the sprite's
    // own colours.
    _ring->SetColor(Color::Hex(0xFFFFFF).WithAlpha(0.0f));

    _botImage = Add<Picture>("_botImage");
    _botImage->Place({0.0f, 0.0f}, {Centre, Centre}, {AvatarSize, AvatarSize});
    _botImage->SetPreserveAspect(true);

    _nicknamePill = Add<Picture>("_nicknamePill");
    // The pill's centre is at 120 + 10 + 24 = 154 down from the avatar's top, which leaves a gap
    // of 10 beneath the avatar.
    _nicknamePill->Place({0.0f, 0.0f}, {Centre, AvatarSize + 10.0f + PillHeight / 2.0f},
                         {PillWidth, PillHeight});
    _nicknamePill->SetSprite(Context().Sprites.Find(std::string(Art::PanelTintable)));
    _nicknamePill->SetColor(PillColor.WithAlpha(0.88f));
    _nicknameText = _nicknamePill->Add<Label>("_nicknameText");
    _nicknameText->Stretch({20.0f, 0.0f, 20.0f, 0.0f});
    _nicknameText->SetFontSize(30.0f);
    _nicknameText->SetWeight(Platform::FontWeight::Bold);
    _nicknameText->SetColor(TextColor);
    _nicknameText->SetAlignment(Platform::HorizontalAlign::Center);
    _nicknameText->SetFit(Platform::TextFit::Shrink);

    _dealerMarker = Add<Picture>("_dealerMarker");
    _dealerMarker->Place({0.0f, 0.0f}, {Centre + 46.0f, Centre + 42.0f}, {MarkerSize, MarkerSize});
    _dealerMarker->SetSprite(Context().Sprites.Find(std::string(Art::DealerMarker)));

    _suitHolder = Add<Platform::UI::Node>("_suitHolder");
    _suitHolder->Place({0.0f, 0.0f}, {Centre + 46.0f, Centre - 42.0f}, {SuitChipSize, SuitChipSize});
    _suitImage = _suitHolder->Add<Picture>("_suitImage");
    _suitImage->Stretch();
    _suitImage->SetPreserveAspect(true);

    // The bubble swings about its tail's tip, which points at the avatar.
    const BubblePlacement& placement = BubblePlacements[static_cast<std::size_t>(_playerID & 3)];
    _speechBubble = Add<Platform::UI::OpacityGroup>("_speechBubble");
    _speechBubble->SetAnchor({0.0f, 0.0f});
    _speechBubble->SetSize({BubbleWidth, MinBodyHeight + BubbleTailHeight});
    _speechBubble->SetAnchoredPosition(Vec2{Centre, Centre} + placement.Tip);
    _speechBubble->SetAlpha(0.0f);
    // The bubble fades out but is never hidden, so it must not catch touches meant for what lies
    // beneath it.
    _speechBubble->SetBlocksTouches(false);

    _bubbleBackground = _speechBubble->Add<Picture>("_bubbleBackground");
    _bubbleBackground->Stretch();
    _bubbleBackground->SetPivot({0.5f, 0.5f});
    _bubbleBackground->SetSprite(Context().Sprites.Find(std::string(Art::SpeechBubble)));
    // With no bubble picture, a plain light fill keeps the dark text readable.
    if (!_bubbleBackground->GetSprite())
    {
        _bubbleBackground->SetColor(TextColor);
    }
    if (placement.Mirrored)
    {
        // Only the background is flipped. The words sit in a sibling node, so they are not
        // mirrored with it.
        _bubbleBackground->SetScale(Vec2{-1.0f, 1.0f});
    }

    _bubbleContent = _speechBubble->Add<Platform::UI::Node>("_bubbleContent");
    // The bottom inset keeps the text and suit centred in the body, off the strip that holds the
    // tail.
    _bubbleContent->Stretch({0.0f, 0.0f, 0.0f, BubbleTailHeight});
    _bubbleContent->SetPivot({0.5f, 0.5f});
    // North's bubble hangs upside down; its words do not.
    if (_playerID == NorthSeat)
    {
        // The bubble rests at 180 degrees and the content adds another 180, which brings the words
        // upright.
        _bubbleContent->SetRotation(180.0f);
    }
    _suitChatImage = _bubbleContent->Add<Picture>("_suitChatImage");
    _suitChatImage->SetAnchorMin({0.0f, 0.5f});
    _suitChatImage->SetAnchorMax({0.0f, 0.5f});
    _suitChatImage->SetPivot({0.0f, 0.5f});
    _suitChatImage->SetSize({BubbleSuitSize, BubbleSuitSize});
    _suitChatImage->SetAnchoredPosition({BubblePadding, 0.0f});
    _suitChatImage->SetPreserveAspect(true);
    _suitChatText = _bubbleContent->Add<Label>("_suitChatText");
    _suitChatText->Stretch({BubblePadding, 0.0f, BubblePadding, 0.0f});
    _suitChatText->SetFontSize(30.0f);
    _suitChatText->SetWeight(Platform::FontWeight::Bold);
    _suitChatText->SetColor(BubbleTextColor);
    _suitChatText->SetAlignment(Platform::HorizontalAlign::Center);
    _suitChatText->SetFit(Platform::TextFit::Shrink);

    _dealerMarker->SetVisible(false);
    _suitHolder->SetVisible(false);
}

void Seat::BindViews()
{
    // Seat 0 is the user, with the name and avatar of the player service. The other seats take one
    // bot number for both picture and name. Clamping keeps either index inside the sprite list.
    if (_playerID == 0)
    {
        _nicknameText->SetText(_controller->GetUserName());
        const int avatar = std::clamp(_controller->GetAvatarIndex(), 0, Art::AvatarCount - 1);
        _botImage->SetSprite(_botSprites[static_cast<std::size_t>(avatar)]);
    }
    else
    {
        _botImage->SetVisible(true);
        const int bot = std::clamp(_controller->GetBotNumber(), 0, Art::AvatarCount - 1);
        _botImage->SetSprite(_botSprites[static_cast<std::size_t>(bot)]);
        _nicknameText->SetText(BotNames()[static_cast<std::size_t>(bot)]);
    }
    HideSuitHolder();
    SetDealer(false);
}

void Seat::OpenBubble(const std::string& text, bool withSuit)
{
    // These words must match the belote texts that SeatController raises, letter for letter, or
    // the accent colour is lost.
    const bool isBelote = text == "Belote" || text == "Rebelote";
    _suitChatText->SetText(text);
    _suitChatText->SetColor(isBelote ? BeloteColor : BubbleTextColor);
    _suitChatImage->SetVisible(withSuit);
    // With a suit the text starts at 20 + 60 + 8 = 88, to the right of the picture; without one it
    // uses the full padded width.
    const float textLeft = withSuit ? BubblePadding + BubbleSuitSize + 8.0f : BubblePadding;
    _suitChatText->Stretch({textLeft, 0.0f, BubblePadding, 0.0f});

    // Declarations list one per line; the bubble grows with them and keeps its tip in place.
    const auto lines = static_cast<float>(std::count(text.begin(), text.end(), '\n') + 1);
    // One line needs 28 + 38 = 66, so the minimum of 86 applies and the bubble is 116 high with
    // its tail. Three lines need 28 + 114 = 142, which gives 172.
    const float height = std::max(MinBodyHeight, 2.0f * 14.0f + lines * LineHeight) + BubbleTailHeight;
    const bool mirrored = BubblePlacements[static_cast<std::size_t>(_playerID & 3)].Mirrored;
    const float tipX = mirrored ? BubbleWidth - TailTipX : TailTipX;
    _speechBubble->SetSize({BubbleWidth, height});
    // The pivot is a fraction of the size, so it is recomputed for each height to stay on the tip:
    // 111/116 down for one line, 167/172 for three. Across, it is 18/300, or 282/300 when
    // mirrored. A fixed fraction would let the tip drift off the avatar as the bubble grows.
    _speechBubble->SetPivot({tipX / BubbleWidth, (height - TailTipFromBottom) / height});

    _bubbleTurn.Kill();
    _bubbleFade.Kill();
    // Opening begins a quarter turn away from the rest angle: 90 to 0, or 270 to 180 for North.
    // Alpha is not reset, so a bubble that is still visible changes its text without blinking out.
    _speechBubble->SetRotation(_playerID == NorthSeat ? 270.0f : 90.0f);
    _bubbleFade = Context().Tweens().Fade(*_speechBubble, 1.0f, BubbleFadeDuration);
    _bubbleTurn = Context().Tweens().Rotate(*_speechBubble, BubbleRestAngle(), BubbleTurnDuration);
}

float Seat::BubbleRestAngle() const
{
    return _playerID == NorthSeat ? 180.0f : 0.0f;
}

// North's -90 points the same way as the 270 it opens from, so the bubble leaves towards the side
// it came from.
float Seat::BubbleAwayAngle() const
{
    return _playerID == NorthSeat ? -90.0f : 90.0f;
}

} // namespace Views::Gameplay
