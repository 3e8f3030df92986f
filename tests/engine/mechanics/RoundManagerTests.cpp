/*
 * Plays whole rounds through RoundManager with four scripted seats and checks the result, the
 * seats' logs and the RoundState, which PlayRound changes in place. Scripts run in the middle of a
 * round, so they copy the deck, the hands or the entire state at that moment for checks after the
 * round. The resume tests feed such a copy, or a state built by hand, back to PlayRound and expect
 * either the same ending or a refusal with a fixed text.
 */
#include "engine/mechanics/RoundManager.h"

#include "engine/cards/CardExtensions.h"
#include "engine/cards/ThreadSafeRandom.h"
#include "engine/game/BelotGameException.h"
#include "engine/players/PlayerPositionExtensions.h"

#include "ScriptedPlayer.h"
#include "TestCards.h"
#include "ZeroThinkTime.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Belot::Engine;
using Belot::Engine::Tests::ScriptedPlayer;
using Cards::Card;
using Cards::CardCollection;
using Game::Bid;
using Game::BidType;
using Game::GameState;
using Game::RoundState;
using GameMechanics::RoundManager;
using Players::BidDecision;
using Players::PlayerPosition;

namespace
{

class Round : public Belot::Engine::Tests::ZeroThinkTime
{
protected:
    void SetUp() override
    {
        ZeroThinkTime::SetUp();
        // The fixed seed makes the shuffles on this thread repeat from run to run.
        Cards::ThreadSafeRandom::ReseedCurrentThread(2024);
    }

    Game::RoundResult Play() { return manager.PlayRound(state); }

    // The seat takes the turned-up suit in the first turn.
    static void TakesAtOnce(ScriptedPlayer& player)
    {
        player.Bid = [](const Players::PlayerGetBidContext& context)
        {
            return BidDecision{context.AvailableBids, false};
        };
    }

    static CardCollection ToCollection(const std::vector<const Card*>& cards)
    {
        // CardCollection compares as a set, so hands match whatever order their cards arrived in.
        CardCollection collection;
        for (const Card* card : cards)
        {
            collection.Add(card);
        }
        return collection;
    }

    // Only BelotGameException becomes text. Another exception type escapes and fails the test.
    std::string ErrorOf()
    {
        try
        {
            Play();
        }
        catch (const Game::BelotGameException& error)
        {
            return error.what();
        }
        return "no error";
    }

    ScriptedPlayer south, east, north, west;
    // Members are built in declaration order, so the seats must stand before the manager that
    // receives them.
    RoundManager manager{south, east, north, west};
    // Round 4, South first and totals of 300 and 250 are the base for later checks such as round 5
    // with East first.
    RoundState state{PlayerPosition::South, 4, 300, 250, 0, 1001, GameState::Unknown};
};

} // namespace

TEST_F(Round, AFreshRoundDealsFiveCardsInTurnsFromSouthAndCompletesFromTheTaker)
{
    std::optional<Cards::Deck> deck;
    std::vector<std::vector<const Card*>> firstDeal;
    const Card* turnedUp = nullptr;
    south.Bid = [&](const Players::PlayerGetBidContext& context)
    {
        deck = state.Deck;
        firstDeal = state.PlayerCards;
        turnedUp = context.CurrentContract->BidCard;
        EXPECT_EQ(state.State, GameState::Bid);
        EXPECT_EQ(state.BidCard, turnedUp);
        return BidDecision{};
    };
    TakesAtOnce(east);
    std::vector<std::vector<const Card*>> completed;
    // Hands in the state keep the cards already played, so a copy taken at East's first turn still
    // shows eight cards for each seat.
    east.Play = [&](const Players::PlayerPlayCardContext& context)
    {
        if (completed.empty())
        {
            completed = state.PlayerCards;
        }
        return Game::PlayCardAction(context.AvailableCardsToPlay.FirstOrDefault(), true);
    };

    Play();

    ASSERT_TRUE(deck.has_value());
    const auto at = [&](std::initializer_list<int> positions)
    {
        CardCollection cards;
        for (int position : positions)
        {
            cards.Add(deck->listOfCards[static_cast<std::size_t>(position)]);
        }
        return cards;
    };
    // Four hands of five use positions 0 to 19. The turned-up card at 20 is shown but not yet
    // dealt, so the index stays at 20.
    EXPECT_EQ(deck->currentCardIndex, 20);
    EXPECT_EQ(ToCollection(firstDeal[0]), at({0, 4, 8, 12, 16}));
    EXPECT_EQ(ToCollection(firstDeal[1]), at({1, 5, 9, 13, 17}));
    EXPECT_EQ(ToCollection(firstDeal[2]), at({2, 6, 10, 14, 18}));
    EXPECT_EQ(ToCollection(firstDeal[3]), at({3, 7, 11, 15, 19}));
    EXPECT_EQ(turnedUp, deck->listOfCards[20]);
    ASSERT_EQ(completed.size(), 4u);
    // The second deal starts at the taker: East gets the turned-up card at 20, North 21, West 22,
    // South 23, and 24 to 31 follow in the same turn. East so adds 20, 24 and 28 to its five.
    EXPECT_EQ(ToCollection(completed[1]), at({1, 5, 9, 13, 17, 20, 24, 28}));
    EXPECT_EQ(ToCollection(completed[2]), at({2, 6, 10, 14, 18, 21, 25, 29}));
    EXPECT_EQ(ToCollection(completed[3]), at({3, 7, 11, 15, 19, 22, 26, 30}));
    EXPECT_EQ(ToCollection(completed[0]), at({0, 4, 8, 12, 16, 23, 27, 31}));
}

TEST_F(Round, OnlyTheSouthSeatIsToldTheHandsAfterEachDeal)
{
    TakesAtOnce(south);

    Play();

    // Two deals with four notices each. Notice 5, for example, is for seat 5 % 4 = 1 and shows
    // eight cards.
    ASSERT_EQ(south.Distributions.size(), 8u);
    for (std::size_t index = 0; index < 8; ++index)
    {
        EXPECT_EQ(south.Distributions[index].Position,
                  Players::PlayerPositionExtensions::FromIndex(static_cast<int>(index % 4)));
        EXPECT_EQ(south.Distributions[index].Cards.Count(), index < 4 ? 5 : 8);
    }
    EXPECT_TRUE(east.Distributions.empty() && north.Distributions.empty() && west.Distributions.empty());
}

TEST_F(Round, ATakenRoundIsScoredToldToAllSeatsAndMovesTheStateOn)
{
    TakesAtOnce(north);

    const auto result = Play();

    EXPECT_EQ(result.Contract.Player, PlayerPosition::North);
    EXPECT_TRUE(result.Contract.TakeCard);
    for (auto* player : {&south, &east, &north, &west})
    {
        ASSERT_EQ(player->Rounds.size(), 1u);
        EXPECT_EQ(player->Rounds[0], result);
    }
    EXPECT_EQ(state.SouthNorthPoints, 300 + result.SouthNorthPoints);
    EXPECT_EQ(state.EastWestPoints, 250 + result.EastWestPoints);
    EXPECT_EQ(state.RoundNumber, 5);
    EXPECT_EQ(state.FirstInRound, PlayerPosition::East);
    EXPECT_EQ(state.State, GameState::Unknown);
    EXPECT_FALSE(state.Contract.has_value());
    EXPECT_TRUE(state.PlayerPlayedCards.empty());
    // The deck left behind equals a newly constructed one, with no trace of this round's dealing.
    EXPECT_EQ(*state.Deck, Cards::Deck());
}

TEST_F(Round, EightPassesMoveTheRoundOnWithoutScore)
{
    // No seat has a script, so each passes in both turns: 4 seats times 2 turns gives the 8
    // questions counted below.
    const auto result = Play();

    EXPECT_EQ(result.Contract.Type, BidType::Pass);
    EXPECT_EQ(result.Contract.Player, PlayerPosition::South);
    EXPECT_EQ(result.SouthNorthPoints + result.EastWestPoints + result.SouthNorthTotalInRoundPoints, 0);
    EXPECT_EQ(state.RoundNumber, 5);
    EXPECT_EQ(state.FirstInRound, PlayerPosition::East);
    EXPECT_EQ(state.SouthNorthPoints, 300);
    EXPECT_EQ(state.EastWestPoints, 250);
    // A round that everyone passes sends no EndOfRound notice, yet the round number and the first
    // seat still move on.
    EXPECT_TRUE(south.Rounds.empty());
    EXPECT_TRUE(state.PlayerCards[0].empty());
    EXPECT_EQ(state.BidCard, nullptr);
    EXPECT_EQ(south.BidQuestions + east.BidQuestions + north.BidQuestions + west.BidQuestions, 8);
}

TEST_F(Round, TheNextRoundIsShuffledAgain)
{
    std::vector<Cards::Deck> decks;
    // Everyone passes, so South is asked twice a round. Entries 0 and 1 come from the first round,
    // 2 and 3 from the second, hence the comparison of 0 with 2.
    south.Bid = [&](const auto&)
    {
        decks.push_back(*state.Deck);
        return BidDecision{};
    };

    Play();
    Play();

    ASSERT_EQ(decks.size(), 4u);
    EXPECT_NE(decks[0].listOfCards, decks[2].listOfCards);
}

TEST_F(Round, AStateWithFiveCardHandsBidsAtOnceOnTheStoredTurnedUpCard)
{
    // Capture a state at the first question of a round, then play the round to its end.
    std::optional<RoundState> stored;
    south.Bid = [&](const auto&)
    {
        if (!stored)
        {
            stored = state;
        }
        return BidDecision{};
    };
    TakesAtOnce(west);
    const auto original = Play();
    ASSERT_TRUE(stored.has_value());
    ASSERT_EQ(stored->PlayerCards[0].size(), 5u);

    // Resumed with new seats that play the same way.
    ScriptedPlayer seats[4];
    TakesAtOnce(seats[3]);
    seats[0].Bid = [&](const Players::PlayerGetBidContext& context)
    {
        EXPECT_EQ(*context.MyCards, ToCollection(stored->PlayerCards[0]));
        EXPECT_EQ(context.CurrentContract->BidCard, stored->BidCard);
        return BidDecision{};
    };
    RoundManager resumedManager(seats[0], seats[1], seats[2], seats[3]);
    // PlayRound changes the state it is given, and the script above still compares against the
    // stored one, so a copy is played.
    RoundState resumed = *stored;
    const auto replayed = resumedManager.PlayRound(resumed);

    EXPECT_EQ(seats[0].BidQuestions, 1);
    // Equal results need the rest of the stored deck to be dealt as it lies, without another
    // shuffle.
    EXPECT_EQ(replayed, original);
    EXPECT_EQ(resumed, state);
}

TEST_F(Round, AStateWithEightCardHandsAContractAnd13PlayedCardsReplaysThem)
{
    std::optional<RoundState> stored;
    TakesAtOnce(south);
    const auto capture = [&](ScriptedPlayer& player)
    {
        player.Play = [&](const Players::PlayerPlayCardContext& context)
        {
            // Thirteen cards are three full tricks and the lead of the fourth, so the capture
            // falls inside a trick. The script sits on all four seats because the test does not
            // fix who is asked at that point.
            if (!stored && state.PlayerPlayedCards.size() == 13)
            {
                stored = state;
            }
            return Game::PlayCardAction(context.AvailableCardsToPlay.FirstOrDefault(), true);
        };
    };
    for (auto* player : {&south, &east, &north, &west})
    {
        capture(*player);
    }
    const auto original = Play();
    ASSERT_TRUE(stored.has_value());
    ASSERT_TRUE(stored->Contract.has_value());
    ASSERT_EQ(stored->PlayerCards[2].size(), 8u);

    // Seats without a script also play the first legal card, so both rounds make the same choices.
    ScriptedPlayer seats[4];
    RoundManager resumedManager(seats[0], seats[1], seats[2], seats[3]);
    RoundState resumed = *stored;
    const auto replayed = resumedManager.PlayRound(resumed);

    int asked = 0;
    for (auto& seat : seats)
    {
        EXPECT_EQ(seat.BidQuestions, 0);
        asked += seat.PlayQuestions;
    }
    // Only the 19 cards still to come are asked for. The 13 stored ones are replayed without
    // questions.
    EXPECT_EQ(asked, 32 - 13);
    // Four notices and not eight, since the hands are already complete and there is no five-card
    // deal to report.
    EXPECT_EQ(seats[0].Distributions.size(), 4u);
    EXPECT_EQ(replayed, original);
    EXPECT_EQ(resumed, state);
}

TEST_F(Round, AFinishedRoundsPlayedCardsBecomeTheNextDeck)
{
    Cards::Deck order;
    // A shuffled order differs from a new deck's, so the match below shows that the played cards
    // were used and not shuffled again.
    order.Shuffle();
    for (const Card* card : order.listOfCards)
    {
        state.PlayerPlayedCards.emplace_back(card, false);
    }
    std::optional<Cards::Deck> dealt;
    south.Bid = [&](const auto&)
    {
        dealt = state.Deck;
        return BidDecision{};
    };

    Play();

    ASSERT_TRUE(dealt.has_value());
    EXPECT_EQ(dealt->listOfCards, order.listOfCards);
}

TEST_F(Round, AStoredStateThatCannotBeResumedIsRefused)
{
    // Builds the five-card stage by hand from an unshuffled deck. Card 3 of seat 2, for example,
    // comes from position 3 * 4 + 2 = 14, as dealing in turns would give.
    state.Deck.emplace();
    state.Deck->currentCardIndex = 20;
    for (int seat = 0; seat < 4; ++seat)
    {
        for (int card = 0; card < 5; ++card)
        {
            state.PlayerCards[static_cast<std::size_t>(seat)].push_back(
                state.Deck->listOfCards[static_cast<std::size_t>(card * 4 + seat)]);
        }
    }
    // Each case restarts from this copy, so damage from one case does not reach the next. BidCard
    // is not set here, and the state still resumes at the end.
    const RoundState valid = state;

    state.PlayerCards[2].pop_back();
    EXPECT_EQ(ErrorOf(), "The stored round cannot be resumed: the four hands differ in size.");

    state = valid;
    state.PlayerCards[1][0] = state.PlayerCards[0][0];
    EXPECT_EQ(ErrorOf(), "The stored round cannot be resumed: a card is missing or held twice.");

    state = valid;
    state.PlayerCards[3][4] = nullptr;
    EXPECT_EQ(ErrorOf(), "The stored round cannot be resumed: a card is missing or held twice.");

    state = valid;
    state.Deck.reset();
    EXPECT_EQ(ErrorOf(), "The stored round cannot be resumed: its deck is missing.");

    state = valid;
    // From 12 the deck would deal positions 12 to 19 a second time.
    state.Deck->currentCardIndex = 12;
    EXPECT_EQ(ErrorOf(),
              "The stored round cannot be resumed: its deck would deal a card that is already in a hand.");

    state = valid;
    // Position 25 lies beyond the dealt cards, so the hands stay correct and the repeat is in the
    // deck alone.
    state.Deck->listOfCards[25] = state.Deck->listOfCards[26];
    EXPECT_EQ(ErrorOf(),
              "The stored round cannot be resumed: its deck does not hold each of the 32 cards once.");

    state = valid;
    state.BidCard = state.Deck->listOfCards[21];
    EXPECT_EQ(ErrorOf(),
              "The stored round cannot be resumed: its turned-up card is not the deck's next card.");

    state = valid;
    for (auto& hand : state.PlayerCards)
    {
        // Five cards plus four copies make nine in each hand. The sizes stay equal but the hands
        // now hold repeats too, so the size limit has to be reported ahead of the repeated card.
        hand.insert(hand.end(), 4, hand.front());
    }
    EXPECT_EQ(ErrorOf(), "The stored round cannot be resumed: a hand holds more than eight cards.");

    // The valid state itself resumes.
    state = valid;
    EXPECT_EQ(ErrorOf(), "no error");
}
