/*
 * Records and reads back what is known of one seat, suit by suit. A suit without a count is
 * unknown, which is not the same as empty.
 */
#include "ai/bot/PredictableSuitInfo.h"

#include "engine/cards/CardExtensions.h"

namespace Belot::AI::Bot
{

using Engine::Cards::Card;
using Engine::Cards::CardExtensions;
using Engine::Cards::CardSuit;

void PredictableSuitInfo::UpdateSuit(CardSuit cardSuit, int count)
{
    Suit.Set(cardSuit, count);
}

void PredictableSuitInfo::UpdateMaxCard(const Card& card, bool isTrump)
{
    const auto* stored = MaxCards.Find(card.Suit);
    if (stored == nullptr)
    {
        MaxCards.Set(card.Suit, card.Type);
        return;
    }
    // Only the type is stored, so the old bound's card is looked up again to compare ranks. A
    // trump bound of Jack drops to Nine when the Nine is passed, and a later Jack leaves it there;
    // a plain suit keeps its first bound.
    if (isTrump && card.TrumpOrder < Card::GetCard(card.Suit, *stored)->TrumpOrder)
    {
        MaxCards.Set(card.Suit, card.Type);
    }
}

void PredictableSuitInfo::RemoveMaxCard(CardSuit suit)
{
    MaxCards.Remove(suit);
}

bool PredictableSuitInfo::IsKnownVoid(CardSuit suit) const
{
    // A suit with no count gives false, so false does not prove that the seat holds one.
    const int* count = Suit.Find(suit);
    return count != nullptr && *count == 0;
}

std::string PredictableSuitInfo::ToString() const
{
    std::string text = "----------Avaliable suits----------\n";
    for (const auto& entry : Suit)
    {
        text += CardExtensions::Name(entry.Suit) + "\t\t" + std::to_string(entry.Value) + "\n";
    }
    text += "---------------Cards---------------\n";
    for (const Card* card : Cards)
    {
        text += card->ToString() + "\n";
    }
    text += "----------MaxCards suits----------\n";
    for (const auto& entry : MaxCards)
    {
        text += CardExtensions::Name(entry.Suit) + "\t\t" + CardExtensions::Name(entry.Value) + "\n";
    }
    return text;
}

} // namespace Belot::AI::Bot
