/*
 * Expands a declaration into its cards, puts it into words and ranks it against another. GetCards
 * and ToString both work from Type and the optional Card, and ToString words its error with Name.
 * CompareTo rests first on the points from Value, so changing those points also changes the
 * ranking.
 */
#include "engine/game/Announce.h"

#include "engine/cards/CardExtensions.h"
#include "engine/game/BelotGameException.h"

#include <fmt/format.h>

namespace Belot::Engine::Game
{

using Cards::CardCollection;
using Cards::CardType;

namespace
{

// Walks down from the top card and stops at Seven, even when length asks for more. A Jack (4) with
// length 3 gives Jack, Ten and Nine.
CardCollection Sequence(const Cards::Card& top, int length)
{
    CardCollection cards;
    const int topType = static_cast<int>(top.Type);
    for (int type = topType; type > topType - length && type >= 0; --type)
    {
        cards.Add(Cards::Card::GetCard(top.Suit, static_cast<CardType>(type)));
    }
    return cards;
}

CardCollection AllOfRank(CardType type)
{
    // The mask has one byte per suit and one bit per rank, so the shift sets the same rank in all
    // four suits: Nine (2) gives 0x04040404.
    return CardCollection(0x01010101u << static_cast<unsigned>(type));
}

} // namespace

CardCollection Announce::GetCards() const
{
    // Tested before the type, so even FourNines and FourJacks, whose rank is fixed, give an empty
    // set without a card.
    if (Card == nullptr)
    {
        return {};
    }
    switch (Type)
    {
    case AnnounceType::Belot:
    {
        // Only the suit of Card matters here; whichever card announced it, the set is the King and
        // Queen of that suit.
        CardCollection cards;
        cards.Add(Cards::Card::GetCard(Card->Suit, CardType::King));
        cards.Add(Cards::Card::GetCard(Card->Suit, CardType::Queen));
        return cards;
    }
    case AnnounceType::SequenceOf3:
        return Sequence(*Card, 3);
    case AnnounceType::SequenceOf4:
        return Sequence(*Card, 4);
    case AnnounceType::SequenceOf5:
    case AnnounceType::SequenceOf6:
    case AnnounceType::SequenceOf7:
    case AnnounceType::SequenceOf8:
        // SequenceOf6 to an Ace therefore gives Ace down to Ten, without the Nine.
        return Sequence(*Card, 5);
    case AnnounceType::FourOfAKind:
        return AllOfRank(Card->Type);
    case AnnounceType::FourNines:
        return AllOfRank(CardType::Nine);
    case AnnounceType::FourJacks:
        return AllOfRank(CardType::Jack);
    }
    return {};
}

std::string Announce::ToString() const
{
    const std::string card = Card != nullptr ? Card->ToString() : std::string();
    switch (Type)
    {
    case AnnounceType::Belot:
        return "Belot " +
               (Card != nullptr ? std::string(Cards::CardExtensions::ToFriendlyString(Card->Suit)) : "");
    case AnnounceType::SequenceOf3:
        return "Tierce to " + card;
    case AnnounceType::SequenceOf4:
        return "Quarte to " + card;
    case AnnounceType::SequenceOf5:
        return "Quinte to " + card;
    case AnnounceType::SequenceOf6:
        return "Quinte(6) to " + card;
    case AnnounceType::SequenceOf7:
        return "Quinte(7) to " + card;
    case AnnounceType::SequenceOf8:
        return "Quinte(8) to " + card;
    case AnnounceType::FourOfAKind:
        return "4 of a kind " + (Card != nullptr ? Cards::CardExtensions::Name(Card->Type) : std::string());
    case AnnounceType::FourNines:
        return "4 Nines";
    case AnnounceType::FourJacks:
        return "4 Jacks";
    }
    // Reached only by a value outside the enumeration, for which Name gives digits: type 0 reads
    // "Invalid announce type 0 (0)".
    throw BelotGameException(
        fmt::format("Invalid announce type {0} ({1})", Name(Type), static_cast<int>(Type)));
}

int Announce::CompareTo(const Announce* other) const
{
    if (other == this)
    {
        return 0;
    }
    if (other == nullptr)
    {
        return 1;
    }
    if (Value() != other->Value())
    {
        return Value() > other->Value() ? 1 : -1;
    }
    // Settles equal points: FourOfAKind (8) beats SequenceOf5 (4) at 100, and SequenceOf3 (2)
    // beats Belot (1) at 20. The enumeration's numbers are thus part of the ranking.
    if (Type != other->Type)
    {
        return Type > other->Type ? 1 : -1;
    }
    // An absent card counts as -1, below Seven (0).
    const int rank = Card != nullptr ? static_cast<int>(Card->Type) : -1;
    const int otherRank = other->Card != nullptr ? static_cast<int>(other->Card->Type) : -1;
    if (rank != otherRank)
    {
        return rank > otherRank ? 1 : -1;
    }
    // A result of 0 doesn't mean that operator== holds, since suit, seat and IsActive may still
    // differ.
    return 0;
}

std::string Announce::Name(AnnounceType type)
{
    switch (type)
    {
    case AnnounceType::Belot:
        return "Belot";
    case AnnounceType::SequenceOf3:
        return "SequenceOf3";
    case AnnounceType::SequenceOf4:
        return "SequenceOf4";
    case AnnounceType::SequenceOf5:
        return "SequenceOf5";
    case AnnounceType::SequenceOf6:
        return "SequenceOf6";
    case AnnounceType::SequenceOf7:
        return "SequenceOf7";
    case AnnounceType::SequenceOf8:
        return "SequenceOf8";
    case AnnounceType::FourOfAKind:
        return "FourOfAKind";
    case AnnounceType::FourNines:
        return "FourNines";
    case AnnounceType::FourJacks:
        return "FourJacks";
    }
    return std::to_string(static_cast<int>(type));
}

} // namespace Belot::Engine::Game
