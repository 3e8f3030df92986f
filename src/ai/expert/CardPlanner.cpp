/*
 * Picks a card by drawing deals that fit what the seat knows and solving each one for every legal
 * card. PublicPosition builds the part of the position that is the same in all deals; for each
 * deal Choose has the sampler fill in the hands, then Declarations prices them, then the solver
 * values the legal cards. The values are summed per card and the best sum wins. The solver and the
 * announcement lists are kept as members and reused from one decision to the next.
 */
#include "ai/expert/CardPlanner.h"

#include "engine/cards/CardCollection.h"
#include "engine/cards/CardExtensions.h"
#include "engine/game/BidTypeExtensions.h"
#include "engine/mechanics/TrickWinnerService.h"
#include "engine/players/PlayerPositionExtensions.h"

#include <algorithm>
#include <bit>
#include <span>

namespace Belot::AI::Expert
{

using Engine::Cards::Card;
using Engine::Cards::CardCollection;
using Engine::Cards::CardExtensions;
using Engine::Cards::CardSuit;
using Engine::Cards::CardType;
using Engine::Game::AnnounceType;
using Engine::Players::PlayerPositionExtensions;

namespace
{

// Partners sit opposite, so seats 0 and 2 are team 0 and seats 1 and 3 are team 1.
int Team(Engine::Players::PlayerPosition position)
{
    return PlayerPositionExtensions::Index(position) & 1;
}

} // namespace

CardPlanner::CardPlanner(const ExpertSettings& expertSettings) : settings(expertSettings)
{
    trickOneAnnounces.reserve(16);
    found.reserve(8);
}

// Covers the score, the hand, the contract and every card played so far, so that a repeated
// decision begins its draws from the same seed. The context must have a contract and its list of
// round actions.
std::uint64_t CardPlanner::DecisionSeed(std::uint64_t seed,
                                        const Engine::Players::PlayerPlayCardContext& context)
{
    std::uint64_t mixed = SearchRandom::Mix(seed, static_cast<std::uint64_t>(context.MyPosition));
    mixed = SearchRandom::Mix(mixed, static_cast<std::uint64_t>(context.RoundNumber));
    mixed = SearchRandom::Mix(mixed, static_cast<std::uint64_t>(context.SouthNorthPoints) << 20 |
                                         static_cast<std::uint64_t>(context.EastWestPoints));
    mixed = SearchRandom::Mix(mixed, static_cast<std::uint64_t>(context.FirstToPlayInTheRound));
    mixed = SearchRandom::Mix(mixed, context.MyCards->Mask());
    const auto& contract = *context.CurrentContract;
    mixed = SearchRandom::Mix(mixed, static_cast<std::uint64_t>(contract.Type) << 8 |
                                         static_cast<std::uint64_t>(contract.Player));
    mixed = SearchRandom::Mix(mixed, CardCollection::BitOf(contract.BidCard));
    for (const auto& action : *context.RoundActions)
    {
        // The player goes above the 32 bits of the card mask, so the same card played by another
        // seat gives a different input.
        mixed = SearchRandom::Mix(mixed, CardCollection::BitOf(action.Card) ^
                                             static_cast<std::uint64_t>(action.Player) << 32);
    }
    return mixed;
}

// Fills what does not depend on the hidden cards. Only the seat's own hand is set here; the other
// hands and the declaration points are left for Choose to supply with each drawn deal.
SolverDeal CardPlanner::PublicPosition(const Engine::Players::PlayerPlayCardContext& context)
{
    const auto& contract = *context.CurrentContract;
    SolverDeal deal;
    deal.Trump = Engine::Game::BidTypeExtensions::TrumpSuitNumber(contract.Type);
    deal.TakerTeam = Team(contract.Player);
    const int me = PlayerPositionExtensions::Index(context.MyPosition);
    deal.Hands[static_cast<std::size_t>(me)] = context.MyCards->Mask();
    // Trick numbers count from 1, so the current trick is not among those played.
    deal.TricksPlayed = context.CurrentTrickNumber - 1;

    // The finished tricks: who took each and what it was worth.
    const Engine::GameMechanics::TrickWinnerService winners;
    const auto& actions = *context.RoundActions;
    // The round's actions can also hold the cards of the trick in progress, which must not be
    // scored yet. In trick 3 with two cards down there are ten actions, and only the first eight
    // are read, as two tricks.
    const std::size_t finished = static_cast<std::size_t>(deal.TricksPlayed) * 4;
    for (std::size_t start = 0; start + 4 <= finished && start + 4 <= actions.size(); start += 4)
    {
        const std::span<const Engine::Game::PlayCardAction> trick(actions.data() + start, 4);
        const int team = Team(winners.GetWinner(contract, trick));
        CardCollection cards;
        for (const auto& action : trick)
        {
            cards.Add(action.Card);
        }
        // No bonus for the last trick is needed, because a decision in trick 8 has only seven
        // finished tricks behind it.
        deal.CardPoints[static_cast<std::size_t>(team)] += CardExtensions::GetValue(cards, contract.Type);
        deal.HasTrick[static_cast<std::size_t>(team)] = true;
    }

    const auto& current = *context.CurrentTrickActions;
    // With no card on the table the deciding seat is itself the leader.
    deal.Leader = current.empty() ? me : PlayerPositionExtensions::Index(current.front().Player);
    deal.TrickCount = static_cast<int>(current.size());
    for (std::size_t index = 0; index < current.size() && index < 3; ++index)
    {
        deal.TrickCards[index] = static_cast<std::uint8_t>(current[index].Card->GetHashCode());
    }
    return deal;
}

// Gives each team's declaration points for one drawn deal, belote included. It has to be called
// again for each draw, since both the declarations still to come and the belote still to come
// depend on the hands.
std::array<int, 2> CardPlanner::Declarations(const Engine::Players::PlayerPlayCardContext& context,
                                             const std::array<std::uint32_t, 4>& hands)
{
    std::array<int, 2> points{};
    const auto trumpSuit = Engine::Game::BidTypeExtensions::ToCardSuit(context.CurrentContract->Type);
    if (context.Announces != nullptr)
    {
        if (context.CurrentTrickNumber >= 2)
        {
            // The declarations that count are decided; belote announced so far is among them.
            for (const auto& announce : *context.Announces)
            {
                if (announce.IsActive.value_or(false))
                {
                    points[static_cast<std::size_t>(Team(announce.Player))] += announce.Value();
                }
            }
        }
        else
        {
            // In the first trick the seats still to play declare what the drawn deal gives them.
            trickOneAnnounces.clear();
            for (const auto& announce : *context.Announces)
            {
                // Belote counts at once and is kept out of the list, so it takes no part in the
                // comparison of the other declarations.
                if (announce.Type == AnnounceType::Belot)
                {
                    points[static_cast<std::size_t>(Team(announce.Player))] += announce.Value();
                    continue;
                }
                trickOneAnnounces.push_back(announce);
                // The state is cleared on the copy so that the comparison starts afresh with the
                // drawn hands' declarations added; the context's own list is left as it was.
                trickOneAnnounces.back().IsActive.reset();
            }
            const int me = PlayerPositionExtensions::Index(context.MyPosition);
            for (int seat = 0; seat < 4; ++seat)
            {
                const auto position = PlayerPositionExtensions::FromIndex(seat);
                bool played = seat == me;
                for (const auto& action : *context.CurrentTrickActions)
                {
                    played |= action.Player == position;
                }
                // For the deciding seat and those that have played, only the declarations already
                // in the context are used. Looking them up again would enter them twice.
                if (played)
                {
                    continue;
                }
                announcesService.GetAvailableAnnouncesV2(
                    CardCollection(hands[static_cast<std::size_t>(seat)]), found);
                for (auto& announce : found)
                {
                    announce.Player = position;
                    trickOneAnnounces.push_back(announce);
                }
            }
            // Run once over the complete list, because whether one declaration counts can depend
            // on what the other seats declare.
            announcesService.UpdateActiveAnnouncesV2(trickOneAnnounces, trumpSuit,
                                                     context.FirstToPlayInTheRound);
            for (const auto& announce : trickOneAnnounces)
            {
                if (announce.IsActive.value_or(false))
                {
                    points[static_cast<std::size_t>(Team(announce.Player))] += announce.Value();
                }
            }
        }
    }
    // A seat holding both the King and the Queen of trumps will announce belote with the first.
    const std::uint32_t pair = CardCollection::BitOf(Card::GetCard(trumpSuit, CardType::Queen)) |
                               CardCollection::BitOf(Card::GetCard(trumpSuit, CardType::King));
    for (int seat = 0; seat < 4; ++seat)
    {
        // These are the cards still held, so a seat that has already played one of the pair is not
        // matched, and a belote announced earlier is not added a second time.
        if ((hands[static_cast<std::size_t>(seat)] & pair) == pair)
        {
            points[static_cast<std::size_t>(seat & 1)] += 20;
        }
    }
    return points;
}

// Returns the legal card with the best average for the seat's team. The averages and the number of
// deals are kept for later reading; cards that are not legal keep an average of 0.
const Card* CardPlanner::Choose(const Engine::Players::PlayerPlayCardContext& context)
{
    const std::uint32_t legal = context.AvailableCardsToPlay.Mask();
    averages.fill(0.0);
    lastDeals = 0;
    // A forced card needs no search, so the averages and the deal count stay at zero.
    if (std::popcount(legal) <= 1)
    {
        return context.AvailableCardsToPlay.FirstOrDefault();
    }
    const DealSampler sampler = DealSampler::FromPlayContext(context);
    SolverDeal deal = PublicPosition(context);
    // Counts the tricks left with the current one included. With a setting of 4, the search is
    // unlimited from trick 5 on, when four tricks have been played and four remain.
    const bool exact = 8 - deal.TricksPlayed <= settings.PlayExactTricks;
    solver.SetTrickLimit(exact ? DoubleDummySolver::Unlimited : settings.PlayTrickLimit);
    // Solver values are added as they are for seats 0 and 2 and negated for seats 1 and 3, so that
    // a larger sum is better for whichever seat decides.
    const int sign = (PlayerPositionExtensions::Index(context.MyPosition) & 1) == 0 ? 1 : -1;
    SearchRandom random(DecisionSeed(settings.Seed, context));
    std::array<long long, 32> sums{};
    std::array<int, 32> values{};
    // Deals are drawn until the search has spent its budget (and at least the fewest asked for),
    // so that the costly positions of the first tricks stay quick and the cheap ones get many.
    const std::uint64_t nodesBefore = solver.Nodes();
    const int mostDeals = std::max(1, settings.PlayDeals);
    // The upper bound is at least 1 by the line above, which keeps the range of the clamp valid. A
    // minimum above the maximum is cut down to it.
    const int fewestDeals = std::clamp(settings.PlayMinDeals, 1, mostDeals);
    int deals = 0;
    // The budget is looked at only between deals, so a solve that has begun is finished even when
    // it goes over. With a minimum of 4, the first four deals are solved whatever they cost.
    while (deals < mostDeals &&
           (deals < fewestDeals || solver.Nodes() - nodesBefore < settings.PlayNodeBudget))
    {
        ++deals;
        sampler.Draw(random, deal.Hands);
        // Must follow the draw, whose hands it reads, and come before the solve, which gets the
        // points as part of the deal.
        deal.DeclarationPoints = Declarations(context, deal.Hands);
        solver.SolveMoves(deal, legal, values);
        for (std::uint32_t rest = legal; rest != 0; rest &= rest - 1)
        {
            const auto card = static_cast<std::size_t>(std::countr_zero(rest));
            sums[card] += sign * values[card];
        }
    }
    lastDeals = deals;
    // The best average; among equals the card worth fewer points, then the lowest in card order.
    const Card* best = nullptr;
    long long bestSum = 0;
    for (std::uint32_t rest = legal; rest != 0; rest &= rest - 1)
    {
        const auto index = static_cast<std::size_t>(std::countr_zero(rest));
        averages[index] = static_cast<double>(sums[index]) / deals;
        const Card* card = &Card::AllCards[index];
        // Every card was valued on the same deals, so whole sums can be compared without rounding.
        // If two cards both sum to 120 and are worth 10 and 0 points, the second is played; with
        // equal worth too, the one met first stays.
        if (best == nullptr || sums[index] > bestSum ||
            (sums[index] == bestSum && CardExtensions::GetValue(*card, context.CurrentContract->Type) <
                                           CardExtensions::GetValue(*best, context.CurrentContract->Type)))
        {
            best = card;
            bestSum = sums[index];
        }
    }
    return best;
}

} // namespace Belot::AI::Expert
