// How long the computer player takes to decide, and how long four of them take to play a game.

#include "ai/bot/BeloteBot.h"
#include "engine/EngineSettings.h"
#include "engine/cards/ThreadSafeRandom.h"
#include "engine/mechanics/BelotGame.h"
#include "engine/players/PlayerPositionExtensions.h"

#include "common/StoredQuestion.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <vector>

namespace
{

using namespace Belot;
using BeloteBench::StoredQuestion;
using Engine::Cards::CardCollection;
using Engine::Players::PlayerPosition;

// A bot that keeps a copy of the first question it gets at one trick and place in the trick.
class QuestionCatcher : public AI::Bot::BeloteBot
{
public:
    QuestionCatcher(int trickNumber, std::size_t cardsOnTable)
        : trickNumber(trickNumber), cardsOnTable(cardsOnTable)
    {
    }

    Engine::Game::PlayCardAction PlayCard(const Engine::Players::PlayerPlayCardContext& context) override
    {
        // Only the first matching question is kept. Later matches are ignored even when the kept
        // one has a single playable card, and CatchQuestion then moves on to the next seed.
        if (!caught && context.CurrentTrickNumber == trickNumber &&
            context.CurrentTrickActions->size() == cardsOnTable)
        {
            caught = std::make_unique<StoredQuestion>(context);
        }
        // The base bot still makes the move, so catching a question does not change how the game
        // is played.
        return BeloteBot::PlayCard(context);
    }

    std::unique_ptr<StoredQuestion> caught;

private:
    int trickNumber;
    std::size_t cardsOnTable;
};

// Both bounds are static settings shared by all bots, and they stay at zero after the call.
// BM_BotCardDecision gets this through CatchQuestion and does not call it itself.
void ZeroThinkTime()
{
    Engine::EngineSettings::TimeToThinkMin = 0;
    Engine::EngineSettings::TimeToThinkMax = 0;
}

// Plays seeded games of four catchers until one of them has caught the question.
std::unique_ptr<StoredQuestion> CatchQuestion(int trickNumber, std::size_t cardsOnTable)
{
    ZeroThinkTime();
    // The loop has no exit but a caught question, so the trick and the number of cards on the
    // table must be a pair that occurs in play. Starting from seed 1 makes each call try the seeds
    // in the same order.
    for (std::uint64_t seed = 1;; ++seed)
    {
        Engine::Cards::ThreadSafeRandom::ReseedCurrentThread(seed);
        QuestionCatcher south(trickNumber, cardsOnTable), east(trickNumber, cardsOnTable),
            north(trickNumber, cardsOnTable), west(trickNumber, cardsOnTable);
        Engine::GameMechanics::BelotGame game(south, east, north, west);
        game.PlayGame(PlayerPosition::South, 1);
        for (auto* seat : {&south, &east, &north, &west})
        {
            // With one playable card there is nothing to choose, so such a question is passed over
            // and fresh catchers play the next seed.
            if (seat->caught && seat->caught->context.AvailableCardsToPlay.Count() > 1)
            {
                return std::move(seat->caught);
            }
        }
    }
}

void BM_BotCardDecision(benchmark::State& state)
{
    // The search runs before the timed loop, so the games it plays are not measured.
    const auto question =
        CatchQuestion(static_cast<int>(state.range(0)), static_cast<std::size_t>(state.range(1)));
    AI::Bot::BeloteBot bot;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(bot.PlayCard(question->context));
    }
}
// The first number of each pair is the trick and the second the cards already on the table: {1, 0}
// leads the first trick, while {7, 2} plays third in the seventh.
BENCHMARK(BM_BotCardDecision)
    ->ArgNames({"trick", "onTable"})
    ->Args({1, 0})
    ->Args({1, 3})
    ->Args({4, 1})
    ->Args({5, 0})
    ->Args({7, 2});

void BM_BotBid(benchmark::State& state)
{
    Engine::EngineSettings::AnnounceEnabled = true;
    CardCollection hand;
    hand.Add(Engine::Cards::Card::GetCard(2, 4)); // Jack of hearts
    hand.Add(Engine::Cards::Card::GetCard(2, 2)); // Nine of hearts
    hand.Add(Engine::Cards::Card::GetCard(3, 7)); // Ace of spades
    hand.Add(Engine::Cards::Card::GetCard(3, 3)); // Ten of spades
    hand.Add(Engine::Cards::Card::GetCard(0, 6)); // King of clubs
    const Engine::Game::Bid contract(PlayerPosition::South, Engine::Game::BidType::Pass,
                                     Engine::Cards::Card::GetCard(2, 3), false); // Ten of hearts turned up
    const std::vector<Engine::Game::Bid> bids;
    Engine::Players::PlayerGetBidContext context;
    context.MyPosition = PlayerPosition::East;
    // The context holds pointers to these locals, so they must live as long as the loop that uses
    // it.
    context.MyCards = &hand;
    context.CurrentContract = &contract;
    context.Bids = &bids;
    // The second turn: three suits to evaluate.
    context.AvailableBids =
        state.range(0) == 1
            ? Engine::Game::BidType::Hearts
            : Engine::Game::BidType::Clubs | Engine::Game::BidType::Diamonds | Engine::Game::BidType::Spades;
    // Turn 1 offers only hearts, the suit of the turned-up card; turn 2 offers the other three and
    // clears this flag.
    context.FirstTrick = state.range(0) == 1;
    AI::Bot::BeloteBot bot;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(bot.GetBid(context));
    }
}
BENCHMARK(BM_BotBid)->ArgName("turn")->Arg(1)->Arg(2);

void BM_WholeGameOfFourBots(benchmark::State& state)
{
    ZeroThinkTime();
    Engine::EngineSettings::AnnounceEnabled = true;
    // The seed lives outside the loop, so iterations play seeds 1, 2, 3 and so on, and the time is
    // an average over different games.
    std::uint64_t seed = 1;
    for (auto _ : state)
    {
        Engine::Cards::ThreadSafeRandom::ReseedCurrentThread(seed++);
        AI::Bot::BeloteBot south, east, north, west;
        Engine::GameMechanics::BelotGame game(south, east, north, west);
        benchmark::DoNotOptimize(game.PlayGame(PlayerPosition::South, 1001));
    }
}
BENCHMARK(BM_WholeGameOfFourBots)->Unit(benchmark::kMicrosecond);

} // namespace
