/*
 * Runs the auction by asking one seat at a time, checking the answer, recording it and telling
 * that same seat what was recorded. The contract starts as Pass and changes only when a seat names
 * a suit. The allowed bids are worked out again after each answer, and a set of Pass alone is the
 * signal to stop.
 */
#include "engine/mechanics/ContractManager.h"

#include "engine/EngineSettings.h"
#include "engine/cards/CardExtensions.h"
#include "engine/game/BelotGameException.h"
#include "engine/game/BidTypeExtensions.h"
#include "engine/players/PlayerPositionExtensions.h"

namespace Belot::Engine::GameMechanics
{

using Game::Bid;
using Game::BidType;
using Game::BidTypeExtensions;
using Players::PlayerPosition;
using Players::PlayerPositionExtensions;

ContractManager::ContractManager(Players::IPlayer& south, Players::IPlayer& east, Players::IPlayer& north,
                                 Players::IPlayer& west)
    : players{&south, &east, &north, &west}
{
}

Bid ContractManager::GetContract(const RoundOpening& round,
                                 const std::array<Cards::CardCollection, 4>& playerCards,
                                 const Cards::Card* bidCard, std::vector<Bid>& bids)
{
    bids.clear();
    // Two turns of four seats give at most eight bids, so the list does not grow beyond this while
    // seats read it.
    bids.reserve(8);
    Bid contract(round.FirstInRound, BidType::Pass, bidCard, false);

    context.RoundNumber = round.RoundNumber;
    context.FirstToPlayInTheRound = round.FirstInRound;
    context.SouthNorthPoints = round.SouthNorthPoints;
    context.EastWestPoints = round.EastWestPoints;
    context.Bids = &bids;
    // This points to a local variable, so it is valid only until this call returns; the next
    // auction sets it again.
    context.CurrentContract = &contract;
    context.FirstTrick = true;

    PlayerPosition bidder = round.FirstInRound;
    bool firstTurn = true;
    int passes = 0;
    BidType allowed = GetAvailableBids(contract, bidCard, firstTurn);
    while (true)
    {
        const int seat = PlayerPositionExtensions::Index(bidder);
        context.AvailableBids = allowed;
        context.MyCards = &playerCards[static_cast<std::size_t>(seat)];
        context.MyPosition = bidder;
        const auto answer = players[static_cast<std::size_t>(seat)]->GetBid(context);

        // This has to come before the flag test: with Clubs, Diamonds and Spades allowed (11), an
        // answer of Clubs|Diamonds (3) would pass that test, as 11 & 3 is 3.
        if (BidTypeExtensions::HasSeveralFlags(answer.Type))
        {
            throw Game::BelotGameException("Invalid bid from " + PlayerPositionExtensions::Name(bidder) +
                                           " player. More than 1 flags returned.");
        }
        if (!BidTypeExtensions::HasFlag(allowed, answer.Type))
        {
            throw Game::BelotGameException("Invalid bid from " + PlayerPositionExtensions::Name(bidder) +
                                           " player. This bid is not permitted.");
        }
        if (answer.Type != BidType::Pass)
        {
            contract.Player = bidder;
            contract.Type = answer.Type;
            // In the first turn the only suit on offer is the turned-up card's, so naming it
            // always takes the card, whatever the answer says.
            contract.TakeCard = firstTurn || answer.TakeCard;
        }

        context.MyPosition = bidder;
        context.FirstTrick = firstTurn;
        bids.emplace_back(bidder, answer.Type, nullptr, false);
        // The seat now sees its own bid in the list and in the contract, while AvailableBids still
        // holds what it chose from.
        players[static_cast<std::size_t>(seat)]->OnBidAction(context);

        passes = answer.Type == BidType::Pass ? passes + 1 : 0;
        if (passes == 4)
        {
            if (!firstTurn)
            {
                return contract;
            }
            // The count restarts, so a second run of four passes is needed to end the auction
            // without a taker.
            firstTurn = false;
            passes = 0;
        }

        bidder = PlayerPositionExtensions::Next(bidder);
        allowed = GetAvailableBids(contract, bidCard, firstTurn);
        if (allowed == BidType::Pass)
        {
            EngineSettings::Wait();
            return contract;
        }
    }
}

BidType ContractManager::GetAvailableBids(const Bid& currentContract, const Cards::Card* bidCard,
                                          bool firstTrick)
{
    // With no turned-up card there is no suit to offer, so the first seat can only pass and the
    // auction ends after that one answer.
    if (currentContract.Type != BidType::Pass || currentContract.TakeCard || bidCard == nullptr)
    {
        return BidType::Pass;
    }
    const auto turnedUpSuit = Cards::CardExtensions::ToBidType(bidCard->Suit);
    if (firstTrick)
    {
        return turnedUpSuit;
    }
    // Removes the turned-up suit from all four: with Hearts (4) turned up, 15 & ~4 leaves 11,
    // which is Clubs, Diamonds and Spades.
    return static_cast<BidType>(
        static_cast<unsigned>(BidType::Clubs | BidType::Diamonds | BidType::Hearts | BidType::Spades) &
        ~static_cast<unsigned>(turnedUpSuit));
}

} // namespace Belot::Engine::GameMechanics
