#include "engine/mechanics/ValidAnnouncesService.h"

#include "engine/EngineSettings.h"
#include "engine/game/BidTypeExtensions.h"
#include "engine/players/PlayerPositionExtensions.h"

#include <bit>
#include <tuple>

namespace Belot::Engine::GameMechanics
{

using Cards::Card;
using Cards::CardCollection;
using Cards::CardSuit;
using Cards::CardType;
using Game::Announce;
using Game::AnnounceType;
using Players::PlayerPosition;

namespace
{

constexpr std::uint32_t AllOfRank(int type)
{
    return 0x01010101u << type;
}

// The top card of every run of `Length` consecutive ranks within one suit, as bits of the mask: a
// card whose `Length` - 1 lower neighbours of its suit are all present.
template <int Length> std::uint32_t RunTops(std::uint32_t hand)
{
    // Only the ranks from Length - 1 up can top a run; this keeps runs from crossing suits.
    constexpr std::uint32_t possibleTops = ((0xFFu << (Length - 1)) & 0xFFu) * 0x01010101u;
    std::uint32_t tops = hand & possibleTops;
    for (int step = 1; step < Length; ++step)
    {
        tops &= hand << step;
    }
    return tops;
}

// The sequences of one length, suit by suit in suit order and from the top of each suit down: the
// highest run is declared, its cards leave the hand, and the search goes on below it. Declaring a
// sequence changes only its own suit, below the runs still to come, so the runs are found once.
template <int Length> void FindSequences(std::uint32_t& hand, AnnounceType type, std::vector<Announce>& found)
{
    std::uint32_t tops = RunTops<Length>(hand);
    while (tops != 0)
    {
        const int suit = std::countr_zero(tops) / 8;
        std::uint32_t suitTops = (tops >> (suit * 8)) & 0xFFu;
        tops &= ~CardCollection::SuitMask(static_cast<CardSuit>(suit));
        while (suitTops != 0)
        {
            const int top = std::bit_width(suitTops) - 1;
            const int bottom = top - (Length - 1);
            found.emplace_back(type, &Card::AllCards[static_cast<std::size_t>(suit * 8 + top)]);
            hand &= ~(((1u << Length) - 1u) << (suit * 8 + bottom));
            suitTops &= (1u << bottom) - 1u;
        }
    }
}

} // namespace

std::vector<Announce> ValidAnnouncesService::GetAvailableAnnouncesV2(const CardCollection& playerCards) const
{
    std::vector<Announce> announces;
    GetAvailableAnnouncesV2(playerCards, announces);
    return announces;
}

void ValidAnnouncesService::GetAvailableAnnouncesV2(const CardCollection& playerCards,
                                                    std::vector<Announce>& announces) const
{
    announces.clear();
    if (!EngineSettings::AnnounceEnabled.load(std::memory_order_relaxed))
    {
        return;
    }
    auto hand = playerCards.Mask();
    // Most hands hold neither a four from the Nines up nor three cards in a row. Bit t of `fours`
    // is set when all four cards of rank t are in hand.
    auto fours = hand & (hand >> 8) & (hand >> 16) & (hand >> 24) & 0xFCu;
    if (fours == 0 && RunTops<3>(hand) == 0)
    {
        return;
    }

    // Fours of a kind, in rank order. Four Sevens or Eights are worth nothing and stay free for
    // sequences.
    while (fours != 0)
    {
        const int type = std::countr_zero(fours);
        fours &= fours - 1;
        const auto kind = type == static_cast<int>(CardType::Nine)   ? AnnounceType::FourNines
                          : type == static_cast<int>(CardType::Jack) ? AnnounceType::FourJacks
                                                                     : AnnounceType::FourOfAKind;
        announces.emplace_back(kind, Card::GetCard(CardSuit::Spade, static_cast<CardType>(type)));
        hand &= ~AllOfRank(type);
    }

    // Sequences, longest first; longer runs are declared as a five plus what remains.
    FindSequences<5>(hand, AnnounceType::SequenceOf5, announces);
    FindSequences<4>(hand, AnnounceType::SequenceOf4, announces);
    FindSequences<3>(hand, AnnounceType::SequenceOf3, announces);
}

void ValidAnnouncesService::UpdateActiveAnnouncesV2(std::vector<Announce>& announces, CardSuit cardSuit,
                                                    PlayerPosition firstPlayer) const
{
    if (announces.empty())
    {
        return;
    }
    // The best declaration: the first in list order among those with the highest key.
    const auto key = [&](const Announce& announce)
    {
        const int rank = announce.Card != nullptr ? static_cast<int>(announce.Card->Type) : -1;
        const bool trump = announce.Card != nullptr && announce.Card->Suit == cardSuit;
        return std::make_tuple(announce.Value(), static_cast<int>(announce.Type), rank, trump ? 1 : 0,
                               -ShiftPlayer(announce.Player, firstPlayer));
    };
    const Announce* best = &announces.front();
    auto bestKey = key(*best);
    for (const auto& announce : announces)
    {
        const auto announceKey = key(announce);
        if (bestKey < announceKey)
        {
            best = &announce;
            bestKey = announceKey;
        }
    }
    const auto winner = best->Player;
    for (auto& announce : announces)
    {
        announce.IsActive = announce.Type == AnnounceType::Belot ||
                            Players::PlayerPositionExtensions::IsInSameTeamWith(announce.Player, winner);
    }
}

int ValidAnnouncesService::ShiftPlayer(PlayerPosition playerPosition, PlayerPosition firstPlayer)
{
    const auto log2 = [](PlayerPosition position)
    {
        const auto value = static_cast<unsigned>(position);
        return value == 0 ? 0 : std::bit_width(value) - 1;
    };
    const int shift = log2(playerPosition) - log2(firstPlayer);
    return shift < 0 ? shift + 4 : shift;
}

bool ValidAnnouncesService::IsBeloteAllowed(const CardCollection& playerCards, Game::BidType contract,
                                            std::span<const Game::PlayCardAction> /*currentTrickActions*/,
                                            const Card* playedCard) const
{
    if (playedCard == nullptr ||
        static_cast<int>(playedCard->Suit) != Game::BidTypeExtensions::TrumpSuitNumber(contract))
    {
        return false;
    }
    if (playedCard->Type == CardType::Queen)
    {
        return playerCards.Contains(Card::GetCard(playedCard->Suit, CardType::King));
    }
    if (playedCard->Type == CardType::King)
    {
        return playerCards.Contains(Card::GetCard(playedCard->Suit, CardType::Queen));
    }
    return false;
}

} // namespace Belot::Engine::GameMechanics
