/*
 * Answers each question put to the seat by chance and keeps no memory of the game. A bid first
 * passes or goes on by a random draw, then picks among the suits the context allows; a card is
 * picked from the context's own list. Declarations involve no chance, and the notices are dropped
 * because no decision here depends on earlier play.
 */
#include "engine/players/RandomPlayer.h"

#include "engine/cards/EnumerableExtensions.h"
#include "engine/cards/ThreadSafeRandom.h"
#include "engine/game/BidTypeExtensions.h"

namespace Belot::Engine::Players
{

using Game::BidType;

RandomPlayer::RandomPlayer() : allBids{BidType::Clubs, BidType::Diamonds, BidType::Hearts, BidType::Spades}
{
}

BidDecision RandomPlayer::GetBid(const PlayerGetBidContext& context)
{
    // A draw of 75 or less passes at once, whatever bids are open.
    if (Cards::ThreadSafeRandom::Next(0, 100) < 76)
    {
        return {BidType::Pass, false};
    }
    std::array<BidType, 4> allowed{};
    int count = 0;
    // Packs the allowed suits at the front: with Clubs and Hearts open, count ends at 2 and only
    // those two slots may be drawn from.
    for (BidType bid : allBids)
    {
        if (Game::BidTypeExtensions::HasFlag(context.AvailableBids, bid))
        {
            allowed[static_cast<std::size_t>(count++)] = bid;
        }
    }
    // Keeps an empty range away from the random pick.
    if (count == 0)
    {
        return {BidType::Pass, false};
    }
    return {Cards::EnumerableExtensions::RandomElement(
                std::span<const BidType>(allowed.data(), static_cast<std::size_t>(count))),
            false};
}

Game::PlayCardAction RandomPlayer::PlayCard(const PlayerPlayCardContext& context)
{
    return Game::PlayCardAction(Cards::EnumerableExtensions::RandomElement(context.AvailableCardsToPlay),
                                true);
}

std::vector<Game::Announce> RandomPlayer::GetAnnounces(const PlayerGetAnnouncesContext& context)
{
    return context.AvailableAnnounces;
}

void RandomPlayer::OnCardDistribution(const CardDistributionContext& /*context*/)
{
}

void RandomPlayer::OnBidAction(const PlayerGetBidContext& /*context*/)
{
}

void RandomPlayer::OnPlayCardAction(const Game::PlayCardAction& /*action*/)
{
}

void RandomPlayer::EndOfTrick(const Game::TrickResult& /*result*/)
{
}

void RandomPlayer::EndOfTrick(std::span<const Game::PlayCardAction> /*trickActions*/)
{
}

void RandomPlayer::EndOfRound(const Game::RoundResult& /*result*/)
{
}

void RandomPlayer::EndOfGame(const Game::GameResult& /*result*/)
{
}

} // namespace Belot::Engine::Players
