#include "engine/mechanics/RoundManager.h"

#include "engine/EngineSettings.h"
#include "engine/game/BelotGameException.h"
#include "engine/mechanics/GameEndRule.h"
#include "engine/players/PlayerPositionExtensions.h"

#include <algorithm>

namespace Belot::Engine::GameMechanics
{

using Cards::Card;
using Cards::CardCollection;
using Cards::Deck;
using Game::BelotGameException;
using Game::RoundState;
using Players::PlayerPosition;
using Players::PlayerPositionExtensions;

namespace
{

[[noreturn]] void CannotResume(const char* reason)
{
    throw BelotGameException(std::string("The stored round cannot be resumed: ") + reason);
}

// A deck that deals every card exactly once.
void CheckDeck(const Deck& deck)
{
    CardCollection seen;
    for (const Card* card : deck.listOfCards)
    {
        if (card == nullptr || seen.Contains(card))
        {
            CannotResume("its deck does not hold each of the 32 cards once.");
        }
        seen.Add(card);
    }
    if (deck.currentCardIndex < 0 || deck.currentCardIndex > Deck::Size)
    {
        CannotResume("its deck's cursor is outside the deck.");
    }
}

} // namespace

RoundManager::RoundManager(Players::IPlayer& south, Players::IPlayer& east, Players::IPlayer& north,
                           Players::IPlayer& west)
    : players{&south, &east, &north, &west}, contractManager(south, east, north, west),
      tricksManager(south, east, north, west)
{
    bids.reserve(8);
    tricks.Announces.reserve(12);
}

void RoundManager::UseStateLock(const RoundStateLock& lock)
{
    stateLock = lock;
    tricksManager.UseStateLock(lock);
}

Game::RoundResult RoundManager::PlayRound(RoundState& roundState)
{
    const RoundOpening round{roundState.RoundNumber, roundState.FirstInRound, roundState.SouthNorthPoints,
                             roundState.EastWestPoints, roundState.HangingPoints};
    {
        const auto lock = stateLock.Hold();
        lastRoundEndedTheGame = false;
    }

    PrepareDeck(roundState);
    const int dealtBefore = DealFirstCards(roundState);
    const Card* bidCard = TurnUpCard(roundState, dealtBefore);
    if (dealtBefore <= 7)
    {
        NotifyPlayerCards(round.FirstInRound);
    }
    EngineSettings::Wait();

    Game::Bid contract;
    if (roundState.Contract.has_value())
    {
        contract = *roundState.Contract;
        bids = roundState.Bids;
    }
    else
    {
        contract = contractManager.GetContract(round, playerCards, bidCard, bids);
    }

    if (contract.Type == Game::BidType::Pass)
    {
        // Nobody took: the next seat deals again, nothing is scored.
        const auto lock = stateLock.Hold();
        roundState.RoundNumber += 1;
        roundState.FirstInRound = PlayerPositionExtensions::Next(roundState.FirstInRound);
        roundState.ClearTrick();
        return Game::RoundResult(contract);
    }

    contract.TakeCard = true;
    CompleteHands(roundState, contract);
    NotifyPlayerCards(round.FirstInRound);
    EngineSettings::Wait();

    tricksManager.PlayTricks(roundState, round, playerCards, bids, contract, tricks);

    auto result = scoreManager.GetScore(contract, tricks.SouthNorthTricks, tricks.EastWestTricks,
                                        tricks.Announces, round.HangingPoints, tricks.LastTrickWinner, true);
    {
        // The state moves on to the next round in one step, so that a copy never sees half of it.
        const auto lock = stateLock.Hold();
        roundState.ClearTrick();
        roundState.SouthNorthPoints += result.SouthNorthPoints;
        roundState.EastWestPoints += result.EastWestPoints;
        roundState.HangingPoints = result.HangingPoints;
        roundState.RoundNumber += 1;
        roundState.FirstInRound = PlayerPositionExtensions::Next(roundState.FirstInRound);
        lastRoundEndedTheGame = EndsTheGame(result, roundState);
    }

    EngineSettings::Wait();
    for (auto* player : players)
    {
        player->EndOfRound(result);
    }
    return result;
}

void RoundManager::PrepareDeck(const RoundState& roundState)
{
    // A finished round's 32 played cards become the deck; otherwise a fresh shuffle.
    if (roundState.PlayerPlayedCards.size() != static_cast<std::size_t>(Deck::Size))
    {
        deck.Shuffle();
        return;
    }
    std::array<const Card*, Deck::Size> playedCards{};
    for (std::size_t index = 0; index < playedCards.size(); ++index)
    {
        const Card* card = roundState.PlayerPlayedCards[index].Card;
        playedCards[index] = card != nullptr ? Card::GetCard(card->Suit, card->Type) : nullptr;
    }
    if (std::find(playedCards.begin(), playedCards.end(), nullptr) != playedCards.end())
    {
        CannotResume("a played card is missing.");
    }
    deck.SetCards(playedCards);
    CheckDeck(deck);
}

int RoundManager::DealFirstCards(RoundState& roundState)
{
    for (auto& hand : playerCards)
    {
        hand.Clear();
    }
    const bool restored = roundState.PlayerCards.size() == 4 && !roundState.PlayerCards[0].empty();
    if (restored)
    {
        RestoreHands(roundState);
    }

    // Five cards each, one at a time, always starting with South; a restored round only deals
    // what is missing, from its own deck.
    const int dealtBefore = playerCards[0].Count();
    if (dealtBefore <= 4)
    {
        const auto lock = stateLock.Hold();
        if (!restored)
        {
            roundState.Deck = deck;
        }
        else if (!roundState.Deck.has_value())
        {
            CannotResume("its deck is missing.");
        }
        DealRounds(*roundState.Deck, PlayerPosition::South, 5 - dealtBefore);
        roundState.State = Game::GameState::Bid;
        StoreHands(roundState);
    }
    return dealtBefore;
}

const Card* RoundManager::TurnUpCard(RoundState& roundState, int dealtBefore)
{
    // The turned-up card is shown, not dealt: the completion deals it to the taker.
    const Card* bidCard = roundState.BidCard;
    if (bidCard != nullptr)
    {
        bidCard = Card::GetCard(bidCard->Suit, bidCard->Type);
        // Before the completion the turned-up card is the deck's next card.
        if (dealtBefore == 5 && roundState.Deck.has_value() &&
            roundState.Deck->currentCardIndex < Deck::Size && roundState.Deck->ShowNextCard() != bidCard)
        {
            CannotResume("its turned-up card is not the deck's next card.");
        }
        return bidCard;
    }
    if (!roundState.Deck.has_value())
    {
        CannotResume("its deck is missing.");
    }
    bidCard = roundState.Deck->ShowNextCard();
    const auto lock = stateLock.Hold();
    roundState.BidCard = bidCard;
    return bidCard;
}

void RoundManager::CompleteHands(RoundState& roundState, const Game::Bid& contract)
{
    // The turned-up card and two more to the taker, three to every other seat, one at a time from
    // the taker on.
    const auto lock = stateLock.Hold();
    const int dealtNow = playerCards[0].Count();
    if (dealtNow <= 7)
    {
        if (!roundState.Deck.has_value())
        {
            CannotResume("its deck is missing.");
        }
        DealRounds(*roundState.Deck, contract.Player, 8 - dealtNow);
    }
    StoreHands(roundState);
    roundState.Bids = bids;
    roundState.Contract = contract;
}

void RoundManager::RestoreHands(RoundState& roundState)
{
    const auto& stored = roundState.PlayerCards;
    const auto count = stored[0].size();
    if (count > 8)
    {
        CannotResume("a hand holds more than eight cards.");
    }
    CardCollection seen;
    for (std::size_t seat = 0; seat < 4; ++seat)
    {
        if (stored[seat].size() != count)
        {
            CannotResume("the four hands differ in size.");
        }
        for (const Card* card : stored[seat])
        {
            const Card* canonical = card != nullptr ? Card::GetCard(card->Suit, card->Type) : nullptr;
            if (canonical == nullptr || seen.Contains(canonical))
            {
                CannotResume("a card is missing or held twice.");
            }
            seen.Add(canonical);
            playerCards[seat].Add(canonical);
        }
    }
    if (roundState.Deck.has_value())
    {
        CheckDeck(*roundState.Deck);
        // The cards still to be dealt must not be in anybody's hand already.
        for (int position = roundState.Deck->currentCardIndex; position < Deck::Size; ++position)
        {
            if (seen.Contains(roundState.Deck->listOfCards[static_cast<std::size_t>(position)]))
            {
                CannotResume("its deck would deal a card that is already in a hand.");
            }
        }
    }
}

void RoundManager::DealRounds(Deck& dealingDeck, PlayerPosition first, int rounds)
{
    const int cursor = dealingDeck.currentCardIndex;
    const bool enoughCards = cursor >= 0 && cursor + 4 * rounds <= Deck::Size;
    if (!enoughCards || PlayerPositionExtensions::GetTeam(first) == PlayerPosition::Unknown)
    {
        // A stored deck that runs out on the way, or a taker that is no seat: one card at a time,
        // so that dealing stops where the cards end and follows the turn order from any value.
        for (int repeat = 0; repeat < rounds; ++repeat)
        {
            PlayerPosition receiver = first;
            for (int card = 0; card < 4; ++card)
            {
                const auto seat = static_cast<std::size_t>(PlayerPositionExtensions::Index(receiver));
                playerCards[seat].Add(dealingDeck.GetNextCard());
                receiver = PlayerPositionExtensions::Next(receiver);
            }
        }
        return;
    }
    // The cards are gathered in local masks, by place in the turn order from `first`, and the cursor
    // is moved once, so that no card waits for the deck's cursor or a hand to be written back.
    std::uint32_t toFirst = 0;
    std::uint32_t toSecond = 0;
    std::uint32_t toThird = 0;
    std::uint32_t toFourth = 0;
    const auto* next = dealingDeck.listOfCards.data() + cursor;
    for (int repeat = 0; repeat < rounds; ++repeat, next += 4)
    {
        toFirst |= CardCollection::BitOf(next[0]);
        toSecond |= CardCollection::BitOf(next[1]);
        toThird |= CardCollection::BitOf(next[2]);
        toFourth |= CardCollection::BitOf(next[3]);
    }
    dealingDeck.currentCardIndex = cursor + 4 * rounds;
    const auto firstSeat = static_cast<std::size_t>(PlayerPositionExtensions::Index(first));
    const std::array<std::uint32_t, 4> dealt{toFirst, toSecond, toThird, toFourth};
    for (std::size_t place = 0; place < 4; ++place)
    {
        auto& hand = playerCards[(firstSeat + place) & 3u];
        hand = CardCollection(hand.Mask() | dealt[place]);
    }
}

void RoundManager::StoreHands(RoundState& roundState) const
{
    roundState.PlayerCards.resize(4);
    for (std::size_t seat = 0; seat < 4; ++seat)
    {
        // Gathered first, then stored in one go: appending card by card keeps the list's end in
        // memory, so that each card waits for the one before.
        std::array<const Card*, CardCollection::MaxCards> cards;
        std::size_t count = 0;
        for (const Card* card : playerCards[seat])
        {
            cards[count++] = card;
        }
        roundState.PlayerCards[seat].assign(cards.begin(),
                                            cards.begin() + static_cast<std::ptrdiff_t>(count));
    }
}

void RoundManager::NotifyPlayerCards(PlayerPosition firstPlayer)
{
    // Only the South seat is told, every hand in seat order.
    for (int seat = 0; seat < 4; ++seat)
    {
        const Players::CardDistributionContext context(firstPlayer, PlayerPositionExtensions::FromIndex(seat),
                                                       &playerCards[static_cast<std::size_t>(seat)]);
        players[0]->OnCardDistribution(context);
        EngineSettings::Wait();
    }
}

} // namespace Belot::Engine::GameMechanics
