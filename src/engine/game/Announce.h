#pragma once

#include "engine/cards/Card.h"
#include "engine/cards/CardCollection.h"
#include "engine/game/AnnounceType.h"
#include "engine/players/PlayerPosition.h"

#include <optional>
#include <string>

namespace Belot::Engine::Game
{

// A declaration: a sequence, a four of a kind or belote, the seat that holds it and whether it
// counts for its team (undecided until the second trick).
class Announce
{
public:
    Announce() = default;
    Announce(AnnounceType type, const Cards::Card* card) : Type(type), Card(card) {}

    // Points: Belot and SequenceOf3 20, SequenceOf4 50, longer sequences and FourOfAKind 100,
    // FourNines 150, FourJacks 200; an unknown type 0. Inline, as scoring asks for every declaration.
    int Value() const;

    // The cards of the declaration (at most the five highest of a sequence); empty for an unknown type.
    Cards::CardCollection GetCards() const;

    // "Tierce to 10♥", "4 of a kind Queen", "4 Jacks", "Belot ♠" ... An unknown type throws
    // BelotGameException "Invalid announce type {0} ({1})".
    std::string ToString() const;

    // 0 for the same object, 1 when other is absent; otherwise by value, then type number, then the
    // rank of the card. Suits and seats take no part.
    int CompareTo(const Announce* other) const;

    static std::string Name(AnnounceType type);

    bool operator==(const Announce& other) const = default;

    AnnounceType Type = AnnounceType::Belot;
    Players::PlayerPosition Player = Players::PlayerPosition::Unknown;
    // A sequence's highest card, a card of a four's rank, or the card that announced belote.
    const Cards::Card* Card = nullptr;
    std::optional<bool> IsActive;
};

inline int Announce::Value() const
{
    switch (Type)
    {
    case AnnounceType::Belot:
    case AnnounceType::SequenceOf3:
        return 20;
    case AnnounceType::SequenceOf4:
        return 50;
    case AnnounceType::SequenceOf5:
    case AnnounceType::SequenceOf6:
    case AnnounceType::SequenceOf7:
    case AnnounceType::SequenceOf8:
    case AnnounceType::FourOfAKind:
        return 100;
    case AnnounceType::FourNines:
        return 150;
    case AnnounceType::FourJacks:
        return 200;
    }
    return 0;
}

} // namespace Belot::Engine::Game
