/*
 * Builds a card widget in the node tree and switches its look through handles that turn null when
 * the widget is gone. Create looks up the pictures, stacks shadow, face, overlay and button inside
 * a content node, and ends by showing the back. Afterwards three things change separately: the
 * picture, its tint, and the state, which drives cover, button and lift together. The card given
 * to SetCardData decides the trump tint and the name that goes with a ready-made picture; showing
 * a face does not store its card.
 */
#include "views/gameplay/CardItem.h"

#include "network/Extensions.h"
#include "platform/art/ArtNames.h"
#include "platform/graphics/SpriteRegistry.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/OpacityGroup.h"
#include "platform/ui/Picture.h"
#include "views/framework/ViewContext.h"

#include <stdexcept>

namespace Views::Gameplay
{

namespace Art = Platform::Art::ArtNames;
using Platform::Color;
using Platform::UI::Button;
using Platform::UI::Node;
using Platform::UI::OpacityGroup;
using Platform::UI::Picture;

namespace
{
// The cover's own look where the art is not drawn (views tests): black at 45 %.
constexpr Color CoverColor = Color::Black().WithAlpha(0.45f);
// The shadow picture is 200 x 280, sticking out 10 on each side of the card.
constexpr float ShadowMargin = 10.0f;

// The overlay's alpha by state; a value above 1 counts as fully opaque.
float OverlayAlpha(CardItemState state)
{
    // The overlay holds just the cover, which SetCardItemState makes visible only when Closed, so
    // 1 is the alpha that is seen.
    switch (state)
    {
    case CardItemState::Closed:
        return 1.0f;
    case CardItemState::Opened:
        return 2.0f;
    case CardItemState::Clickable:
        return 0.0f;
    }
    return 1.0f;
}

std::string NameOf(const Data::Card& card)
{
    // A card the engine cannot represent makes the conversion throw; it then simply has no name,
    // and the face is still shown.
    try
    {
        return Network::Extensions::ToEngineCard(card)->ToString();
    }
    catch (const std::invalid_argument&)
    {
        return {};
    }
}
} // namespace

std::shared_ptr<CardItem> CardItem::Create(const ViewContext& context, Node& parent, std::string name)
{
    auto item = std::make_shared<CardItem>(CreateKey());
    // Kept as a plain pointer for the tweens of SetCardItemState, so the context must outlive the
    // use of the item.
    item->_context = &context;
    for (int suit = 0; suit < 4; ++suit)
    {
        for (int rank = 0; rank < 8; ++rank)
        {
            item->_suits[static_cast<std::size_t>(suit * 8 + rank)] =
                context.Sprites.Find(Art::CardFace(suit, rank));
        }
    }
    item->_backSprite = context.Sprites.Find(std::string(Art::CardBack));

    auto* rect = parent.Add<Node>(std::move(name));
    rect->SetAnchor({0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({Width, Height});
    item->_rect = rect;

    // The content rises as a whole (face, cover and button) when the card is playable.
    auto* content = rect->Add<Node>();
    content->Stretch();
    item->_content = content;

    if (auto shadowSprite = context.Sprites.Find(std::string(Art::CardShadow)))
    {
        auto* shadow = content->Add<Picture>();
        shadow->SetRect(
            {-ShadowMargin, -ShadowMargin, Width + 2.0f * ShadowMargin, Height + 2.0f * ShadowMargin});
        shadow->SetSprite(std::move(shadowSprite));
    }

    auto* image = content->Add<Picture>("image");
    image->Stretch();
    item->_image = image;

    auto* group = content->Add<OpacityGroup>("_opacityGroup");
    group->Stretch();
    group->SetBlocksTouches(false);
    item->_opacityGroup = group;
    auto* cover = group->Add<Picture>("_cover");
    cover->Stretch();
    if (auto coverSprite = context.Sprites.Find(std::string(Art::CardCover)))
    {
        cover->SetSprite(std::move(coverSprite));
    }
    else
    {
        cover->SetColor(CoverColor);
    }
    // The hidden cover and the disabled button below match the initial Opened state, so a new card
    // needs no SetCardItemState call.
    cover->SetVisible(false);
    item->_cover = cover;

    // A clear button over the whole card: the face shows through in every state.
    auto* button = content->Add<Button>("button");
    button->Stretch();
    button->SetColor(Color::Clear());
    button->SetListsReachablePart(true);
    button->SetAccessibleText(std::string());
    button->SetInteractable(false);
    item->_button = button;

    // Comes last because it writes through the image and button handles; before they are set it
    // would draw nothing.
    item->SetDefaultImage();
    return item;
}

void CardItem::Destroy()
{
    if (Node* rect = _rect.Get())
    {
        rect->Destroy();
    }
}

void CardItem::Initialize(const IViewDataContainer* dataContainer)
{
    if (const auto* data = dynamic_cast<const DataContainer*>(dataContainer))
    {
        // Without a back picture in the container, the current one stays.
        if (data->backSprite)
        {
            _backSprite = data->backSprite;
        }
    }
    SetDefaultImage();
}

void CardItem::SetFrontImage(SpritePtr sprite)
{
    // The name comes from the stored card, so call SetCardData first for the name to match the
    // picture.
    ShowFace(std::move(sprite), _cardData.code);
}

void CardItem::SetFrontImage(const Data::Card& card)
{
    const int index = card.suit * 8 + card.type;
    const bool known = card.suit >= 0 && card.suit < 4 && card.type >= 0 && card.type < 8;
    // Suit 3 with rank 7 gives 31, the last face. A card out of range gets no picture but still
    // counts as face shown.
    ShowFace(known ? _suits[static_cast<std::size_t>(index)] : nullptr, card);
}

void CardItem::SetDefaultImage()
{
    _faceShown = false;
    if (Picture* image = _image.Get())
    {
        image->SetSprite(_backSprite);
    }
    if (Button* button = _button.Get())
    {
        // The name must go with the face, or the widget dump would tell which card lies face down.
        button->SetAccessibleText(std::string());
    }
}

void CardItem::ShowFace(SpritePtr sprite, std::optional<Data::Card> card)
{
    _faceShown = true;
    if (Picture* image = _image.Get())
    {
        image->SetSprite(std::move(sprite));
    }
    if (Button* button = _button.Get())
    {
        button->SetAccessibleText(card ? NameOf(*card) : std::string());
    }
}

void CardItem::SetTrump(int trump)
{
    // Another suit leaves the tint as it is; SetTrumpForLastHand(false) is what sets it back to
    // white.
    if (_cardData.code.suit == trump)
    {
        SetImageColor(_trumpColor);
    }
}

void CardItem::SetTrumpForLastHand(bool isTrump)
{
    SetImageColor(isTrump ? _trumpColor : Color::White());
}

void CardItem::SetImageColor(Color color)
{
    if (Picture* image = _image.Get())
    {
        image->SetColor(color);
    }
}

void CardItem::SetCardItemState(CardItemState state)
{
    _state = state;
    if (Picture* cover = _cover.Get())
    {
        cover->SetVisible(state == CardItemState::Closed);
    }
    if (Button* button = _button.Get())
    {
        button->SetInteractable(state == CardItemState::Clickable);
    }
    if (OpacityGroup* group = _opacityGroup.Get())
    {
        group->SetAlpha(OverlayAlpha(state));
    }
    if (Node* content = _content.Get(); content && _context)
    {
        // Up is negative Y, so a playable card rests at -20 and the others at 0.
        const float lift = state == CardItemState::Clickable ? -PlayableLift : 0.0f;
        if (content->AnchoredPosition().Y != lift)
        {
            // An earlier lift may still be running on this node; unless it is ended, two tweens
            // would write the same Y. The lift moves only the content, so the rect's own position
            // stays free for laying out the hand.
            _context->Tweens().Kill(*content);
            _context->Tweens().AnchorMoveY(*content, lift, LiftDuration);
        }
    }
}

} // namespace Views::Gameplay
