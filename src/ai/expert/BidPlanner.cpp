#include "ai/expert/BidPlanner.h"

#include "ai/expert/SearchRandom.h"
#include "engine/cards/Card.h"
#include "engine/cards/CardCollection.h"
#include "engine/cards/CardExtensions.h"
#include "engine/game/BidTypeExtensions.h"
#include "engine/players/PlayerPositionExtensions.h"

#include <bit>

namespace Belot::AI::Expert
{

using Engine::Cards::Card;
using Engine::Cards::CardCollection;
using Engine::Cards::CardExtensions;
using Engine::Cards::CardSuit;
using Engine::Cards::CardType;
using Engine::Game::BidType;
using Engine::Game::BidTypeExtensions;
using Engine::Players::PlayerPositionExtensions;

BidPlanner::BidPlanner(const ExpertSettings& expertSettings) : settings(expertSettings)
{
    solver.SetTrickLimit(settings.BidTrickLimit);
    announces.reserve(16);
    found.reserve(8);
}

std::uint64_t BidPlanner::DecisionSeed(std::uint64_t seed,
                                       const Engine::Players::PlayerGetBidContext& context)
{
    std::uint64_t mixed = SearchRandom::Mix(seed ^ 0xB1Du, static_cast<std::uint64_t>(context.MyPosition));
    mixed = SearchRandom::Mix(mixed, static_cast<std::uint64_t>(context.RoundNumber));
    mixed = SearchRandom::Mix(mixed, static_cast<std::uint64_t>(context.SouthNorthPoints) << 20 |
                                         static_cast<std::uint64_t>(context.EastWestPoints));
    mixed = SearchRandom::Mix(mixed, static_cast<std::uint64_t>(context.FirstToPlayInTheRound));
    mixed = SearchRandom::Mix(mixed, context.MyCards->Mask());
    if (context.CurrentContract != nullptr)
    {
        mixed = SearchRandom::Mix(mixed, CardCollection::BitOf(context.CurrentContract->BidCard));
    }
    mixed = SearchRandom::Mix(mixed, static_cast<std::uint64_t>(context.AvailableBids));
    return mixed;
}

Engine::Players::BidDecision BidPlanner::Choose(const Engine::Players::PlayerGetBidContext& context)
{
    expectations.fill(0.0);
    BidType bid = BidType::Pass;
    double best = settings.BidMargin;
    for (const CardSuit suit : Card::AllSuits)
    {
        const BidType suitBid = CardExtensions::ToBidType(suit);
        if (!BidTypeExtensions::HasFlag(context.AvailableBids, suitBid) ||
            context.AvailableBids == BidType::Pass)
        {
            continue;
        }
        const double expected = Expectation(context, static_cast<int>(suit));
        expectations[static_cast<std::size_t>(suit)] = expected;
        if (expected > best)
        {
            best = expected;
            bid = suitBid;
        }
    }
    return {bid, false};
}

double BidPlanner::Expectation(const Engine::Players::PlayerGetBidContext& context, int trump)
{
    const int me = PlayerPositionExtensions::Index(context.MyPosition);
    const int first = PlayerPositionExtensions::Index(context.FirstToPlayInTheRound);
    const std::uint32_t hand = context.MyCards->Mask();
    const Card* bidCard = context.CurrentContract != nullptr ? context.CurrentContract->BidCard : nullptr;
    const std::uint32_t turned = CardCollection::BitOf(bidCard);
    const std::uint32_t unseen = ~(hand | turned);
    const auto trumpSuit = static_cast<CardSuit>(trump);
    const std::uint32_t pair = CardCollection::BitOf(Card::GetCard(trumpSuit, CardType::Queen)) |
                               CardCollection::BitOf(Card::GetCard(trumpSuit, CardType::King));

    // Every suit is tried on the same deals, so that the comparison is not left to luck.
    SearchRandom random(DecisionSeed(settings.Seed, context));
    std::array<std::int8_t, 32> cards{};
    int count = 0;
    for (std::uint32_t rest = unseen; rest != 0; rest &= rest - 1)
    {
        cards[static_cast<std::size_t>(count++)] = static_cast<std::int8_t>(std::countr_zero(rest));
    }

    long long total = 0;
    const int deals = std::max(1, settings.BidDeals);
    for (int index = 0; index < deals; ++index)
    {
        for (int place = count - 1; place > 0; --place)
        {
            std::swap(cards[static_cast<std::size_t>(place)],
                      cards[static_cast<std::size_t>(random.Below(place + 1))]);
        }
        SolverDeal deal;
        deal.Trump = trump;
        deal.Leader = first;
        deal.TakerTeam = me & 1;
        int next = 0;
        const int mine = 8 - std::popcount(hand | turned);
        deal.Hands[static_cast<std::size_t>(me)] = hand | turned;
        for (int taken = 0; taken < mine; ++taken)
        {
            deal.Hands[static_cast<std::size_t>(me)] |= 1u << cards[static_cast<std::size_t>(next++)];
        }
        for (int seat = 0; seat < 4; ++seat)
        {
            if (seat == me)
            {
                continue;
            }
            for (int taken = 0; taken < 8 && next < count; ++taken)
            {
                deal.Hands[static_cast<std::size_t>(seat)] |= 1u << cards[static_cast<std::size_t>(next++)];
            }
        }

        // Everyone declares in the first trick; one team's declarations count. Belote too.
        announces.clear();
        for (int seat = 0; seat < 4; ++seat)
        {
            announcesService.GetAvailableAnnouncesV2(
                CardCollection(deal.Hands[static_cast<std::size_t>(seat)]), found);
            for (auto& announce : found)
            {
                announce.Player = PlayerPositionExtensions::FromIndex(seat);
                announces.push_back(announce);
            }
            if ((deal.Hands[static_cast<std::size_t>(seat)] & pair) == pair)
            {
                deal.DeclarationPoints[static_cast<std::size_t>(seat & 1)] += 20;
            }
        }
        announcesService.UpdateActiveAnnouncesV2(announces, trumpSuit, context.FirstToPlayInTheRound);
        for (const auto& announce : announces)
        {
            if (announce.IsActive.value_or(false))
            {
                deal.DeclarationPoints[static_cast<std::size_t>(
                    PlayerPositionExtensions::Index(announce.Player) & 1)] += announce.Value();
            }
        }
        const int value = solver.Solve(deal);
        total += (me & 1) == 0 ? value : -value;
    }
    return static_cast<double>(total) / deals;
}

} // namespace Belot::AI::Expert
