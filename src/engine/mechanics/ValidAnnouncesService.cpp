#include "engine/mechanics/ValidAnnouncesService.h"

#include "engine/EngineSettings.h"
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

std::uint32_t CardBit(int suit, int type)
{
    return 1u << (suit * 8 + type);
}

// The start of every run of `length` consecutive ranks within one suit, as bits of the mask.
std::uint32_t RunStarts(std::uint32_t hand, int length)
{
    // A run may start at rank 0 .. 8 - length of each suit; this keeps runs from crossing suits.
    const std::uint32_t startsInSuit = 0xFFu >> (length - 1);
    std::uint32_t runs = hand & (startsInSuit * 0x01010101u);
    for (int step = 1; step < length; ++step)
    {
        runs &= hand >> step;
    }
    return runs;
}

// Finds the sequences of one length in one suit: the suit's cards from the top down are walked with
// a window of `length` cards; a window of consecutive ranks is declared and the walk goes on below it.
void FindSequences(std::uint32_t& hand, int suit, int length, AnnounceType type, std::vector<Announce>& found)
{
    const auto suitBits = (hand >> (suit * 8)) & 0xFFu;
    int ranks[8];
    int count = 0;
    for (int rank = 7; rank >= 0; --rank)
    {
        if ((suitBits >> rank) & 1u)
        {
            ranks[count++] = rank;
        }
    }
    int start = 0;
    while (start + length <= count)
    {
        if (ranks[start] - ranks[start + length - 1] == length - 1)
        {
            found.emplace_back(
                type, Card::GetCard(static_cast<CardSuit>(suit), static_cast<CardType>(ranks[start])));
            for (int index = start; index < start + length; ++index)
            {
                hand &= ~CardBit(suit, ranks[index]);
            }
            start += length;
        }
        else
        {
            ++start;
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
    // Most hands hold neither a four from the Nines up nor three cards in a row.
    const auto fours = hand & (hand >> 8) & (hand >> 16) & (hand >> 24) & 0xFCu;
    if (fours == 0 && RunStarts(hand, 3) == 0)
    {
        return;
    }

    // Fours of a kind. Four Sevens or Eights are worth nothing and stay free for sequences.
    for (int type = static_cast<int>(CardType::Nine); type <= static_cast<int>(CardType::Ace); ++type)
    {
        if ((hand & AllOfRank(type)) != AllOfRank(type))
        {
            continue;
        }
        const auto kind = type == static_cast<int>(CardType::Nine)   ? AnnounceType::FourNines
                          : type == static_cast<int>(CardType::Jack) ? AnnounceType::FourJacks
                                                                     : AnnounceType::FourOfAKind;
        announces.emplace_back(kind, Card::GetCard(CardSuit::Spade, static_cast<CardType>(type)));
        hand &= ~AllOfRank(type);
    }

    // Sequences, longest first; longer runs are declared as a five plus what remains.
    constexpr std::tuple<int, AnnounceType> passes[] = {
        {5, AnnounceType::SequenceOf5}, {4, AnnounceType::SequenceOf4}, {3, AnnounceType::SequenceOf3}};
    for (const auto& [length, type] : passes)
    {
        // A suit is walked only when it holds a run of this length; declaring a sequence changes
        // only its own suit, so the runs are found once per pass.
        const auto runs = RunStarts(hand, length);
        for (int suit = 0; suit < 4; ++suit)
        {
            if (((runs >> (suit * 8)) & 0xFFu) != 0)
            {
                FindSequences(hand, suit, length, type, announces);
            }
        }
    }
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
    if (playedCard == nullptr || contract == Game::BidType::Pass)
    {
        return false;
    }
    const auto trumpSuit = std::bit_width(static_cast<unsigned>(contract)) - 1;
    if (static_cast<int>(playedCard->Suit) != trumpSuit)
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
