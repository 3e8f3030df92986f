/*
 * Holds the table's card data in four lists, one per suit, filled by Make and then only read. Make
 * appends the ranks in ascending order so that a rank is also the position in its list, which is
 * what GetCard relies on.
 */
#include "views/gameplay/CardDeckAsset.h"

namespace Views::Gameplay
{

CardDeckAsset CardDeckAsset::Make(SpritePtr backSprite, const std::array<SpritePtr, 32>& faces)
{
    CardDeckAsset deck;
    deck._backSprite = std::move(backSprite);
    for (int suit = 0; suit < 4; ++suit)
    {
        std::vector<Data::CardData>& list = suit == 0   ? deck._clubsCardDatas
                                            : suit == 1 ? deck._diamondsCardDatas
                                            : suit == 2 ? deck._heartsCardDatas
                                                        : deck._spadesCardDatas;
        for (int rank = 0; rank < 8; ++rank)
        {
            // Suit 2, rank 1 takes faces[17]. A null face still gets its entry, so later ranks
            // keep their positions.
            list.emplace_back(faces[static_cast<std::size_t>(suit * 8 + rank)], Data::Card(suit, rank));
        }
    }
    return deck;
}

const Data::CardData& CardDeckAsset::GetCard(std::pair<CardSuit, int> code) const
{
    // A negative rank becomes a huge unsigned value, so at() rejects it like a rank above 7.
    const auto rank = static_cast<std::size_t>(code.second);
    switch (code.first)
    {
    case CardSuit::Clubs:
        return _clubsCardDatas.at(rank);
    case CardSuit::Diamonds:
        return _diamondsCardDatas.at(rank);
    case CardSuit::Hearts:
        return _heartsCardDatas.at(rank);
    case CardSuit::Spades:
        return _spadesCardDatas.at(rank);
    }
    // Reached only by a suit value other than the four above, since each case returns or throws.
    throw std::logic_error("Deck does not contain such suit : " + NameOf(code.first) +
                           ". Check invocation parameter");
}

std::string CardDeckAsset::NameOf(CardSuit suit)
{
    switch (suit)
    {
    case CardSuit::Clubs:
        return "Clubs";
    case CardSuit::Diamonds:
        return "Diamonds";
    case CardSuit::Hearts:
        return "Hearts";
    case CardSuit::Spades:
        return "Spades";
    }
    // A value outside the enumeration is written as its number.
    return std::to_string(static_cast<int>(suit));
}

} // namespace Views::Gameplay
