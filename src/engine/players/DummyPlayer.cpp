/*
 * Decides from the context passed in and keeps nothing between calls, so earlier bids and tricks
 * affect an answer only through what that context shows. A bid comes from one scan over the suits
 * and a card from one scan over the legal cards; the notification handlers are empty because
 * neither scan needs a memory.
 */
#include "engine/players/DummyPlayer.h"

#include "engine/cards/Card.h"
#include "engine/cards/CardExtensions.h"
#include "engine/game/BidTypeExtensions.h"

namespace Belot::Engine::Players
{

using Game::BidType;

BidDecision DummyPlayer::GetBid(const PlayerGetBidContext& context)
{
    if (context.MyCards == nullptr)
    {
        return {BidType::Pass, false};
    }
    // The first suit in AllSuits order wins, not the longest: four cards in an earlier suit are
    // bid before five in a later one.
    for (auto suit : Cards::Card::AllSuits)
    {
        const auto bid = Cards::CardExtensions::ToBidType(suit);
        if (Game::BidTypeExtensions::HasFlag(context.AvailableBids, bid) &&
            context.MyCards->OfSuit(suit).Count() >= 4)
        {
            return {bid, false};
        }
    }
    return {BidType::Pass, false};
}

Game::PlayCardAction DummyPlayer::PlayCard(const PlayerPlayCardContext& context)
{
    const auto contract = context.CurrentContract != nullptr ? context.CurrentContract->Type : BidType::Pass;
    // Under Pass, or with no contract given, no suit may rank as trump, whatever ToCardSuit
    // returns.
    const bool hasTrump = contract != BidType::Pass;
    const auto trumpSuit = Game::BidTypeExtensions::ToCardSuit(contract);
    const Cards::Card* card = context.AvailableCardsToPlay.Lowest(
        [&](const Cards::Card& candidate) {
            // Adding 8 lifts trumps above the plain cards, so one scale orders both.
            return hasTrump && candidate.Suit == trumpSuit ? candidate.TrumpOrder + 8
                                                           : candidate.NoTrumpOrder;
        });
    return Game::PlayCardAction(card, true);
}

std::vector<Game::Announce> DummyPlayer::GetAnnounces(const PlayerGetAnnouncesContext& context)
{
    return context.AvailableAnnounces;
}

void DummyPlayer::OnCardDistribution(const CardDistributionContext& /*context*/)
{
}

void DummyPlayer::OnBidAction(const PlayerGetBidContext& /*context*/)
{
}

void DummyPlayer::OnPlayCardAction(const Game::PlayCardAction& /*action*/)
{
}

void DummyPlayer::EndOfTrick(const Game::TrickResult& /*result*/)
{
}

void DummyPlayer::EndOfTrick(std::span<const Game::PlayCardAction> /*trickActions*/)
{
}

void DummyPlayer::EndOfRound(const Game::RoundResult& /*result*/)
{
}

void DummyPlayer::EndOfGame(const Game::GameResult& /*result*/)
{
}

} // namespace Belot::Engine::Players
