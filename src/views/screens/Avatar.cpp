/*
 * Builds one avatar from two stretched children, a ring and a button that shows the picture
 * itself. All the pictures are looked up once in the constructor, so changing the avatar later
 * only swaps the button's sprite.
 */
#include "views/screens/Avatar.h"

#include "platform/art/ArtNames.h"
#include "platform/graphics/SpriteRegistry.h"
#include "platform/ui/Button.h"

namespace Views::Screens
{

namespace Art = Platform::Art::ArtNames;

namespace
{
// The ring is drawn around the picture: 136 units around 120.
constexpr float RingOverAvatar = 136.0f / 120.0f;
} // namespace

Avatar::Avatar(std::string name, const Platform::SpriteRegistry& sprites) : Node(std::move(name))
{
    for (int index = 0; index < Art::AvatarCount; ++index)
    {
        // A picture that is not found still takes its place in the list, so positions keep
        // matching the avatar indices.
        _avatarSprites.push_back(sprites.Find(Art::Avatar(index)));
    }
    _ring = Add<Platform::UI::Picture>("_ring");
    _ring->Stretch();
    _ring->SetSprite(sprites.Find(std::string(Art::SeatRing)));
    _ring->SetVisible(false);
    _button = Add<Platform::UI::Button>("_button");
    _button->Stretch();
    _button->SetPreserveAspect(true);
    // A chosen avatar is not tappable but keeps its colours.
    _button->SetLook(Platform::UI::ButtonState::Disabled, {nullptr, Platform::Color::White()});
}

void Avatar::Set(int index)
{
    GetAvatarSprite(index);
}

Avatar::SpritePtr Avatar::GetAvatarSprite(int index)
{
    // Checked before the cast, since a negative index would turn into a huge one; a bad index
    // leaves the picture unchanged.
    Art::CheckIndex(index, Count(), "avatar");
    const SpritePtr& sprite = _avatarSprites[static_cast<std::size_t>(index)];
    _button->SetSprite(sprite);
    return sprite;
}

Platform::UI::Picture& Avatar::Image() const
{
    return *_button;
}

void Avatar::SetTappable(bool tappable)
{
    _button->SetCatchesTouches(tappable);
}

void Avatar::SetSelected(bool selected)
{
    _selected = selected;
    if (selected)
    {
        // With a width of 120 the margin is 8, and the negative inset widens the ring to 136.
        const float margin = Size().X * (RingOverAvatar - 1.0f) * 0.5f;
        _ring->Stretch(Platform::Insets::All(-margin));
    }
    _ring->SetVisible(selected && _ring->GetSprite() != nullptr);
}

} // namespace Views::Screens
