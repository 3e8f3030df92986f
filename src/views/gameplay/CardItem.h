#pragma once

#include "platform/graphics/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Node.h"
#include "platform/ui/NodeHandle.h"
#include "platform/ui/OpacityGroup.h"
#include "platform/ui/Picture.h"
#include "views/framework/IViewDataContainer.h"
#include "views/gameplay/CardData.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace Platform
{
class Sprite;
}

namespace Views
{
struct ViewContext;
}

namespace Views::Gameplay
{

// Whether a card can be seen and played: Closed shows the dark cover (the user's turn, not a legal
// card), Opened shows the plain face, Clickable takes a tap (and sits a little higher in the hand).
enum class CardItemState
{
    Closed = 0,
    Opened = 1,
    Clickable = 2,
};

// One card on the table: a 180 x 260 rectangle with the card's face or back, the trump tint, a
// cover for cards that cannot be played and a button over the whole card. The widget lives in the
// interface tree; this object is how the hand, the deck, the trick and the last-trick panel hold
// on to it. Once the widget is destroyed every operation does nothing and GetRect() gives null,
// while the card's data stays readable.
//
// The widget dump names the card ("K♥", "10♠") while its face shows and nothing while its back
// shows; its button is listed as interactable exactly while the card is Clickable, with the part
// of the card a tap reaches as its rectangle when neighbours in a fan cover the rest.
class CardItem
{
public:
    using SpritePtr = std::shared_ptr<const Platform::Sprite>;

    static constexpr float Width = 180.0f;
    static constexpr float Height = 260.0f;
    // How far a playable card rises while the user may tap it, and how quickly.
    static constexpr float PlayableLift = 20.0f;
    static constexpr double LiftDuration = 0.15;
    static constexpr Platform::Color TrumpColor = Platform::Color::Hex(0xFFE7A0);

    // What Initialize may be handed: the pictures to use instead of the catalogue's, and a card.
    struct DataContainer : IViewDataContainer
    {
        SpritePtr faceSprite;
        SpritePtr backSprite;
        std::string cardCode;
    };

    // Makes the widget as the last child of parent, centred on the parent's anchor point, with the
    // catalogue's 32 faces and back; it shows its back until told otherwise.
    static std::shared_ptr<CardItem> Create(const ViewContext& context, Platform::UI::Node& parent,
                                            std::string name);
    // Only Create makes one (the key is private).
    class CreateKey
    {
        CreateKey() = default;
        friend class CardItem;
    };
    explicit CardItem(CreateKey) {}
    CardItem(const CardItem&) = delete;
    CardItem& operator=(const CardItem&) = delete;

    // The card's rectangle (to move, turn, scale or re-parent it) and its button; null once destroyed.
    Platform::UI::Node* GetRect() const { return _rect.Get(); }
    Platform::UI::Button* GetButton() const { return _button.Get(); }
    void Destroy();
    bool IsDestroyed() const { return GetRect() == nullptr; }

    // The card this widget stands for.
    void SetCardData(Data::CardData cardData) { _cardData = std::move(cardData); }
    const Data::CardData& GetCardData() const { return _cardData; }

    // Shows the back (the pictures of a data container replace the catalogue's).
    void Initialize(const IViewDataContainer* dataContainer);

    // Faces and back. A face given as a picture shows the attached card's name in the dump.
    void SetFrontImage(SpritePtr sprite);
    void SetFrontImage(const Data::CardData& cardData) { SetFrontImage(cardData.code); }
    void SetFrontImage(const Data::Card& card);
    void SetDefaultImage();
    bool IsFaceShown() const { return _faceShown; }

    // The trump tint: on this card when its suit is the trump, or as the last-trick panel asks.
    void SetTrump(int trump);
    void SetTrumpForLastHand(bool isTrump);

    // Closed, Opened or Clickable (see CardItemState).
    void SetCardItemState(CardItemState state);
    CardItemState GetCardItemState() const { return _state; }

private:
    void ShowFace(SpritePtr sprite, std::optional<Data::Card> card);
    void SetImageColor(Platform::Color color);

    Platform::UI::NodeHandle<Platform::UI::Node> _rect;
    Platform::UI::NodeHandle<Platform::UI::Node> _content;
    Platform::UI::NodeHandle<Platform::UI::Picture> _image;
    Platform::UI::NodeHandle<Platform::UI::OpacityGroup> _opacityGroup;
    Platform::UI::NodeHandle<Platform::UI::Picture> _cover;
    Platform::UI::NodeHandle<Platform::UI::Button> _button;
    const ViewContext* _context = nullptr;

    std::array<SpritePtr, 32> _suits;
    SpritePtr _backSprite;
    Platform::Color _trumpColor = TrumpColor;
    Data::CardData _cardData;
    CardItemState _state = CardItemState::Opened;
    bool _faceShown = false;
};

} // namespace Views::Gameplay
