#pragma once

#include "network/data/Card.h"

#include <memory>
#include <string>

namespace Platform
{
class Sprite;
}

namespace Views::Gameplay::Data
{

// What a card widget shows: its card, and the face picture handed along with it (the widget draws
// the face of its own catalogue, so the picture is only carried).
class CardData
{
public:
    CardData() = default;
    CardData(std::shared_ptr<const Platform::Sprite> face, Card card)
        : faceSprite(std::move(face)), code(card)
    {
    }

    // A card's data has no text of its own; the widget names its card where it shows its face.
    std::string ToString() const { return {}; }

    std::shared_ptr<const Platform::Sprite> faceSprite;
    Card code;
};

} // namespace Views::Gameplay::Data
