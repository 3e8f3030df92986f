#pragma once

#include "platform/ui/Node.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform
{
class Sprite;
class SpriteRegistry;
namespace UI
{
class Button;
class Picture;
} // namespace UI
} // namespace Platform

namespace Views::Screens
{

// One avatar: a round picture that can be tapped, holding every avatar picture so that it can
// show any of them. The nickname screen's strip is made of these; the panels use one to show the
// user's avatar (not tappable there, so the tap reaches the button around it). The button shows
// the picture itself, so that it darkens when pressed.
class Avatar : public Platform::UI::Node
{
public:
    using SpritePtr = std::shared_ptr<const Platform::Sprite>;

    // The pictures are looked up by their art names; one that is not there shows nothing.
    Avatar(std::string name, const Platform::SpriteRegistry& sprites);

    // Shows picture index (0..13; another throws std::out_of_range); GetAvatarSprite also hands
    // the picture out.
    void Set(int index);
    SpritePtr GetAvatarSprite(int index);
    int Count() const { return static_cast<int>(_avatarSprites.size()); }

    // The tappable picture, and whether taps stop at it.
    Platform::UI::Button& Button() const { return *_button; }
    Platform::UI::Picture& Image() const;
    void SetTappable(bool tappable);

    // The gold ring of the avatar being chosen.
    void SetSelected(bool selected);
    bool IsSelected() const { return _selected; }

private:
    Platform::UI::Button* _button;
    Platform::UI::Picture* _ring;
    std::vector<SpritePtr> _avatarSprites;
    bool _selected = false;
};

} // namespace Views::Screens
