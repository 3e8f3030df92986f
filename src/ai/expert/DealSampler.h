#pragma once

#include "ai/expert/SearchRandom.h"
#include "engine/players/PlayerPlayCardContext.h"

#include <array>
#include <cstdint>

namespace Belot::AI::Expert
{

// Draws the hidden hands of a round so that they agree with everything one seat has seen. Seats
// are numbered in turn order (South 0 .. West 3) and cards are masks in card order.
class DealSampler
{
public:
    // What the seat knows of another seat's hand: cards it must hold, cards it cannot hold (void
    // suits, trumps above what it could still hold, the other half of a belote it did not have),
    // and how many cards it holds.
    struct SeatKnowledge
    {
        std::uint32_t Known = 0;
        std::uint32_t Forbidden = 0;
        int Count = 0;
    };

    // What the bidding tells of a seat's first five cards: with the turned-up card they were not
    // worth the suits it passed on (a suit's bit in Declined), and were worth the suit it took.
    // Played holds the cards it has played since, so that its whole deal can be rebuilt.
    struct BidClue
    {
        std::uint8_t Declined = 0;
        int Taken = -1;
        std::uint32_t Played = 0;
    };

    // The seat `me` holds `myHand`; `hidden` are the cards whose place it does not see (the known
    // cards of the others included).
    DealSampler(int me, std::uint32_t myHand, std::uint32_t hidden,
                const std::array<SeatKnowledge, 4>& seats);

    // Everything the asked seat of a card question can know: its hand, the cards played and by
    // whom, the turned-up card held by the taker, the declarations, belote, and the voids and trump
    // limits that following implies.
    static DealSampler FromPlayContext(const Engine::Players::PlayerPlayCardContext& context);

    // Makes Draw prefer deals in which every other seat's bidding fits its hand (a hand is judged
    // as the standard player judges one); the turned-up card is `turnedCard` (a card index).
    void SetBidClues(int turnedCard, const std::array<BidClue, 4>& clues);

    // Fills all four hands. False when the knowledge could not be met (it contradicts itself); the
    // hands are then still a full deal, drawn with the voids and limits left out.
    bool Draw(SearchRandom& random, std::array<std::uint32_t, 4>& hands) const;

    int Me() const { return me; }
    std::uint32_t MyHand() const { return myHand; }
    std::uint32_t Hidden() const { return hidden; }
    const std::array<SeatKnowledge, 4>& Seats() const { return seats; }

private:
    bool TryDraw(SearchRandom& random, std::array<std::uint32_t, 4>& hands, bool keepForbidden) const;
    // Whether the seats' bids fit their hands in this deal, their first five cards drawn at random
    // among the cards they were dealt.
    bool BidsFit(SearchRandom& random, const std::array<std::uint32_t, 4>& hands) const;

    int me;
    std::uint32_t myHand;
    std::uint32_t hidden;
    std::array<SeatKnowledge, 4> seats;
    std::array<BidClue, 4> bidClues{};
    int turned = -1;
    bool hasBidClues = false;
};

} // namespace Belot::AI::Expert
