#pragma once

#include "network/data/CardSuit.h"
#include "views/gameplay/CardData.h"

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Views::Gameplay
{

// The card set of the table: the back picture and the data of every card, one list per suit
// indexed by rank. Asking for a suit the set does not have is an error of the caller.
class CardDeckAsset
{
public:
    using SpritePtr = std::shared_ptr<const Platform::Sprite>;

    // The 32 cards with the given faces (index suit × 8 + rank; missing faces stay empty).
    static CardDeckAsset Make(SpritePtr backSprite, const std::array<SpritePtr, 32>& faces = {});

    // The card of a suit (0 clubs, 1 diamonds, 2 hearts, 3 spades) and a rank (0 Seven .. 7 Ace).
    // Another suit throws std::logic_error "Deck does not contain such suit : <suit>. Check
    // invocation parameter"; a rank outside the list throws std::out_of_range.
    const Data::CardData& GetCard(std::pair<CardSuit, int> code) const;
    const SpritePtr& BackSprite() const { return _backSprite; }

private:
    static std::string NameOf(CardSuit suit);

    SpritePtr _backSprite;
    std::vector<Data::CardData> _heartsCardDatas;
    std::vector<Data::CardData> _spadesCardDatas;
    std::vector<Data::CardData> _diamondsCardDatas;
    std::vector<Data::CardData> _clubsCardDatas;
};

} // namespace Views::Gameplay
