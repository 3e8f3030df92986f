#pragma once

#include "ai/bot/SuitMap.h"
#include "engine/cards/Card.h"
#include "engine/cards/CardCollection.h"
#include "engine/cards/CardType.h"

#include <string>

namespace Belot::AI::Bot
{

// What the computer player knows about one seat's hand at a card decision. For its own seat: the
// hand, the unseen cards and the highest unseen card of each suit. For another seat: the cards it
// is known to hold, the suits it is known to lack (or hold a known number of), and an upper bound
// on its trumps.
class PredictableSuitInfo
{
public:
    // Known cards: the bot's own hand, or cards another seat must hold (declared, or the last of a
    // suit that two other seats lack).
    Engine::Cards::CardCollection Cards;
    // Per suit, a known number of cards: 0 is a void, a positive number comes from elimination;
    // no entry means unknown.
    SuitMap<int> Suit;
    // The bot's own seat: per suit with unseen cards, the type of the highest unseen one. Another
    // seat: for the trump suit only, the highest trump it can still hold.
    SuitMap<Engine::Cards::CardType> MaxCards;
    // The bot's own seat: every card neither played nor in its hand, in card order.
    Engine::Cards::CardCollection AllCards;

    // Records a known number of cards of a suit.
    void UpdateSuit(Engine::Cards::CardSuit cardSuit, int count);

    // Stores a card's type as the suit's bound when there is none; for a trump, also lowers an
    // existing bound to this card when it ranks below it. A bound never goes up.
    void UpdateMaxCard(const Engine::Cards::Card& card, bool isTrump);
    void RemoveMaxCard(Engine::Cards::CardSuit suit);

    // Whether the seat is known to hold no card of the suit.
    bool IsKnownVoid(Engine::Cards::CardSuit suit) const;

    // A debugging dump: the known counts, the known cards and the bounds, one per line.
    std::string ToString() const;
};

} // namespace Belot::AI::Bot
