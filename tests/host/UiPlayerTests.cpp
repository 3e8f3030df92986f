/*
 * Tests a seat whose bid and card questions block the calling thread until an acceptable answer is
 * handed over. A question raises its event and then waits; an answer may already be pending or may
 * come from another thread, and one that is not allowed is passed over until it is replaced. Tests
 * that need the wait ask on a std::async thread, use Asked to learn that the question is out, and
 * then answer or request a stop from the test thread. Declarations and notices do not wait.
 */
#include "host/UiPlayer.h"

#include "HostTestSupport.h"
#include "engine/GameStoppedException.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <stop_token>
#include <thread>

namespace Belot::Engine::Tests
{
namespace
{

using UI::Windows::UiPlayer;

// A bidding question to South on the turned-up Jack of hearts.
struct BidQuestion
{
    // The context holds pointers to this object's own fields, so a question must outlive the call
    // that uses it, and a copy would still point into the original.
    BidQuestion(BidType allowed)
    {
        context.MyPosition = PlayerPosition::South;
        context.MyCards = &hand;
        context.CurrentContract = &contract;
        context.Bids = &bids;
        context.AvailableBids = allowed;
    }

    CardCollection hand;
    Game::Bid contract{PlayerPosition::South, BidType::Pass, C("JH"), false};
    std::vector<Game::Bid> bids;
    Players::PlayerGetBidContext context;
};

// A card question to South in trick 3 with the given legal cards.
struct CardQuestion
{
    explicit CardQuestion(CardCollection legal)
    {
        context.MyPosition = PlayerPosition::South;
        context.MyCards = &hand;
        context.CurrentContract = &contract;
        context.Announces = &announces;
        context.CurrentTrickActions = &trick;
        context.RoundActions = &round;
        context.AvailableCardsToPlay = legal;
        context.CurrentTrickNumber = 3;
        // MyCards already points at hand, so filling it last still reaches the context. The hand
        // is exactly the legal cards.
        hand = legal;
    }

    CardCollection hand;
    Game::Bid contract{PlayerPosition::East, BidType::Hearts, nullptr, true};
    std::vector<Game::Announce> announces;
    std::vector<Game::PlayCardAction> trick;
    std::vector<Game::PlayCardAction> round;
    Players::PlayerPlayCardContext context;
};

CardCollection Cards(std::initializer_list<std::string_view> cards)
{
    CardCollection set;
    for (auto text : cards)
    {
        set.Add(C(text));
    }
    return set;
}

// Signals once the seat has raised its question event, that is just before it waits.
struct Asked
{
    // Declared before the future, because members are initialized in declaration order and the
    // future is taken from this promise.
    std::promise<void> promise;
    std::future<void> future = promise.get_future();
    // A promise can be set once and a second call throws, so one Asked serves a single question.
    void operator()() { promise.set_value(); }
    void Wait() { ASSERT_EQ(future.wait_for(std::chrono::seconds(30)), std::future_status::ready); }
};

TEST(UiPlayer, ABidHandedOverBeforeTheQuestionIsTakenAtOnceAndCleared)
{
    UiPlayer seat;
    BidQuestion question(BidType::Hearts);
    // The bid is stored before anyone asks, and GetBid then runs on this same thread: were the
    // stored bid not looked at, nobody could end the wait.
    seat.SetBid(BidType::Hearts, true);

    const auto answer = seat.GetBid(question.context);

    EXPECT_EQ(answer.Type, BidType::Hearts);
    EXPECT_TRUE(answer.TakeCard);
    const auto handOver = seat.GetHandOver();
    EXPECT_FALSE(handOver.GetBidAction.has_value());
    // Taking the bid empties its slot but leaves the take flag as it was set.
    EXPECT_TRUE(handOver.TakeCard);
}

TEST(UiPlayer, WaitsForABidHandedOverFromAnotherThread)
{
    UiPlayer seat;
    BidQuestion question(BidType::Clubs | BidType::Diamonds | BidType::Spades);
    Asked asked;
    auto subscription = seat.InfoChangedInGetBid.Subscribe(
        [&](const void* sender, const auto&)
        {
            EXPECT_EQ(sender, &seat);
            asked();
        });

    // The locals used by the task are declared before this future. They are destroyed after it,
    // and the destructor of a std::async future waits for the task, so the references in the
    // lambda stay valid.
    auto answer = std::async(std::launch::async, [&] { return seat.GetBid(question.context); });
    // Without this the bid could arrive before the question, which is the case of the early bid
    // and not of the wait.
    asked.Wait();
    seat.SetBid(BidType::Diamonds, true);

    const auto decision = answer.get();
    EXPECT_EQ(decision.Type, BidType::Diamonds);
    EXPECT_TRUE(decision.TakeCard);
}

TEST(UiPlayer, ABidTheEngineWouldRefuseWaitsToBeReplaced)
{
    UiPlayer seat;
    BidQuestion question(BidType::Hearts);
    // Spades are not allowed in this turn.
    seat.SetBid(BidType::Spades, false);
    Asked asked;
    auto subscription = seat.InfoChangedInGetBid.Subscribe([&](const void*, const auto&) { asked(); });

    auto answer = std::async(std::launch::async, [&] { return seat.GetBid(question.context); });
    asked.Wait();
    // Clubs | Hearts overlaps the allowed Hearts but is not a single bid. Pass may overwrite it
    // before the waiting thread looks, yet the answer has to be Pass either way. Pass is accepted
    // although the question lists only Hearts.
    seat.SetBid(BidType::Clubs | BidType::Hearts, false);
    seat.SetBid(BidType::Pass, false);

    EXPECT_EQ(answer.get().Type, BidType::Pass);
}

TEST(UiPlayer, AnEmptyBidClearsThePendingOneAndKeepsTheTakeFlag)
{
    UiPlayer seat;
    seat.SetBid(BidType::Hearts, false);

    // The bid goes from Hearts to none and the flag from false to true, so the flag reported is
    // the one from the last call.
    seat.SetBid(std::nullopt, true);

    const auto handOver = seat.GetHandOver();
    EXPECT_FALSE(handOver.GetBidAction.has_value());
    EXPECT_TRUE(handOver.TakeCard);
}

TEST(UiPlayer, ACardHandedOverEarlyIsPlayedWithTheSeatAndTrick)
{
    UiPlayer seat;
    CardQuestion question(Cards({"7C", "AD"}));
    Game::PlayCardAction given(C("AD"), true);
    // A wrong seat on purpose: the returned action must carry the South and trick 3 of the
    // question, not what was handed over.
    given.Player = PlayerPosition::West;
    seat.SetPlayCardAction(given);

    const auto action = seat.PlayCard(question.context);

    EXPECT_EQ(action.Card, C("AD"));
    EXPECT_EQ(action.Player, PlayerPosition::South);
    EXPECT_EQ(action.TrickNumber, 3);
    EXPECT_FALSE(seat.GetHandOver().PlayCardAction.has_value());
}

TEST(UiPlayer, AnIllegalCardIsIgnoredUntilALegalOneReplacesIt)
{
    UiPlayer seat;
    CardQuestion question(Cards({"7C", "AD"}));
    // The King of spades is not among the two legal cards. Without a check against them it would
    // be returned at once.
    seat.SetPlayCardAction(Game::PlayCardAction(C("KS"), true));
    Asked asked;
    auto subscription = seat.InfoChangedInPlayCard.Subscribe([&](const void*, const auto&) { asked(); });

    auto answer = std::async(std::launch::async, [&] { return seat.PlayCard(question.context); });
    asked.Wait();
    seat.SetPlayCardAction(Game::PlayCardAction(C("7C"), true));

    EXPECT_EQ(answer.get().Card, C("7C"));
}

TEST(UiPlayer, AStopRequestEndsTheWait)
{
    std::stop_source stopSource;
    UiPlayer seat(stopSource.get_token());
    BidQuestion question(BidType::Hearts);
    Asked asked;
    auto subscription = seat.InfoChangedInGetBid.Subscribe([&](const void*, const auto&) { asked(); });

    auto answer = std::async(std::launch::async, [&] { return seat.GetBid(question.context); });
    asked.Wait();
    stopSource.request_stop();

    // An exception thrown in the task is stored in the future and rethrown here by get().
    EXPECT_THROW(answer.get(), GameStoppedException);
}

TEST(UiPlayer, TheGameThreadsStopTokenAlsoEndsTheWait)
{
    // A seat without a token of its own still looks at the thread's token at each poll.
    std::stop_source stopSource;
    UiPlayer seat;
    CardQuestion question(Cards({"7C"}));
    Asked asked;
    auto subscription = seat.InfoChangedInPlayCard.Subscribe([&](const void*, const auto&) { asked(); });

    auto answer = std::async(std::launch::async,
                             [&]
                             {
                                 // The token is set inside the task because it has to belong to
                                 // the thread that calls PlayCard, not to the test thread.
                                 const EngineSettings::ScopedStopToken token(stopSource.get_token());
                                 return seat.PlayCard(question.context);
                             });
    asked.Wait();
    stopSource.request_stop();

    EXPECT_THROW(answer.get(), GameStoppedException);
}

TEST(UiPlayer, DeclarationsAreAnsweredAtOnceWithWhatTheSeatIsShown)
{
    UiPlayer seat;
    Players::PlayerGetAnnouncesContext context;
    context.AvailableAnnounces = {Game::Announce(Game::AnnounceType::SequenceOf3, C("KC"))};
    const void* sender = nullptr;
    auto subscription =
        seat.InfoChangedInGetAnnounces.Subscribe([&](const void* from, const auto&) { sender = from; });

    // Called directly on the test thread with nothing handed over, so a wait here would never end.
    EXPECT_EQ(seat.GetAnnounces(context), context.AvailableAnnounces);
    EXPECT_EQ(sender, &seat);
}

TEST(UiPlayer, NoticesRaiseTheirEventsWithTheSeatAsSender)
{
    UiPlayer seat;
    std::vector<const void*> senders;
    const auto record = [&senders](const void* from, const auto&)
    {
        senders.push_back(from);
    };
    auto a = seat.InTrickEnd.Subscribe(record);
    auto b = seat.InRoundEnd.Subscribe(record);
    auto c = seat.InGameEnd.Subscribe(record);
    auto d = seat.InPlayCardAction.Subscribe(record);
    auto e = seat.InGetBidAction.Subscribe(record);
    auto f = seat.InCardDistribution.Subscribe(record);

    // Empty arguments are enough, since the handler looks only at the sender.
    seat.EndOfTrick({});
    seat.EndOfRound({});
    seat.EndOfGame({});
    seat.OnPlayCardAction({});
    seat.OnBidAction({});
    seat.OnCardDistribution({});

    EXPECT_EQ(senders, std::vector<const void*>(6, &seat));
}

} // namespace
} // namespace Belot::Engine::Tests
