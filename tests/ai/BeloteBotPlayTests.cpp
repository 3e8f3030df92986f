/*
 * Checks that the bot hands each card question to the right strategy and completes the answer,
 * then that it declares what it is offered and raises its events. In the dispatch tests the
 * contract's holder decides between the two mock strategies, and the number of cards on the table,
 * none to three, decides between PlayFirst and PlayFourth. A PlayTable builds each question and
 * must stay alive until PlayCard returns, because the context points into it.
 */
#include "ai/bot/BeloteBot.h"

#include "BotTestSupport.h"
#include "engine/game/AnnounceType.h"
#include "engine/players/PlayerGetAnnouncesContext.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace Belot::AI::Bot::Tests
{
namespace
{

using Engine::Game::BidType;
using Engine::Game::PlayCardAction;
using Engine::Players::PlayerPlayCardContext;
using ::testing::_;
using ::testing::Return;
constexpr auto South = PlayerPosition::South;
constexpr auto East = PlayerPosition::East;
constexpr auto North = PlayerPosition::North;
constexpr auto West = PlayerPosition::West;

// The third and fourth seats are also told who wins the trick so far; the leader has no winner to
// consider, and the second seat faces a single card.
class MockStrategy : public Strategies::IPlayStrategy
{
public:
    MOCK_METHOD(PlayCardAction, PlayFirst, (const PlayerPlayCardContext&, const CardCollection&),
                (const, override));
    MOCK_METHOD(PlayCardAction, PlaySecond, (const PlayerPlayCardContext&, const CardCollection&),
                (const, override));
    MOCK_METHOD(PlayCardAction, PlayThird,
                (const PlayerPlayCardContext&, const CardCollection&, PlayerPosition), (const, override));
    MOCK_METHOD(PlayCardAction, PlayFourth,
                (const PlayerPlayCardContext&, const CardCollection&, PlayerPosition), (const, override));
};

// A bot over two mock strategies, seated at East.
class BeloteBotDispatch : public ::testing::Test
{
protected:
    BeloteBotDispatch()
    {
        auto oursStrategy = std::make_unique<MockStrategy>();
        auto theirsStrategy = std::make_unique<MockStrategy>();
        // The raw pointers are taken before the moves below empty the unique_ptrs. The bot then
        // owns the mocks, so both pointers are valid only as long as it lives, and gMock checks
        // the expectations when the mocks are destroyed with it.
        ours = oursStrategy.get();
        theirs = theirsStrategy.get();
        bot = std::make_unique<BeloteBot>(std::move(oursStrategy), std::move(theirsStrategy));
    }

    // A strategy's answer with a seat and a trick that the bot must overwrite.
    static PlayCardAction Answer(std::string_view card)
    {
        PlayCardAction action(C(card), true);
        // East is asked in trick 1 or 2 in these tests, so North or trick 8 in the result would
        // mean the strategy's values came through unchanged.
        action.Player = PlayerPosition::North;
        action.TrickNumber = 8;
        return action;
    }

    MockStrategy* ours = nullptr;
    MockStrategy* theirs = nullptr;
    std::unique_ptr<BeloteBot> bot;
};

TEST_F(BeloteBotDispatch, LeadsWithTheStrategyOfItsTeamsContract)
{
    // Given West, East's partner, holding the contract and East to lead the second trick.
    PlayTable table(East, West, BidType::Hearts, Hand({"7C", "8C", "9C", "JH", "9H", "AS", "KS"}));
    table.Trick({{South, "7S"}, {East, "QS"}, {North, "8S"}, {West, "9S"}});
    EXPECT_CALL(*ours, PlayFirst(_, table.PlayedCards())).WillOnce(Return(Answer("7C")));
    // A plain mock merely warns about a call it has no expectation for, so using the wrong
    // strategy has to be forbidden explicitly.
    EXPECT_CALL(*theirs, PlayFirst).Times(0);

    const auto action = bot->PlayCard(table.Context());

    // Then the action carries East and the trick in progress, whatever the strategy said.
    EXPECT_EQ(action.Card, C("7C"));
    EXPECT_EQ(action.Player, East);
    EXPECT_EQ(action.TrickNumber, 2);
}

TEST_F(BeloteBotDispatch, SecondSeatUsesTheOpponentsStrategyAndOnlyTheFinishedTricks)
{
    PlayTable table(East, North, BidType::Hearts, Hand({"7C", "8C", "9C", "JH", "9H", "AS", "KS"}));
    table.Trick({{South, "7S"}, {East, "QS"}, {North, "8S"}, {West, "9S"}}).OnTable({{West, "7D"}});
    // North plays against East, so the opponents' strategy answers. The Seven of diamonds is
    // missing from the expected set because cards on the table reach the strategy through the
    // context instead.
    EXPECT_CALL(*theirs, PlaySecond(_, Hand({"7S", "QS", "8S", "9S"}))).WillOnce(Return(Answer("8C")));
    EXPECT_CALL(*ours, PlaySecond).Times(0);

    const auto action = bot->PlayCard(table.Context());

    EXPECT_EQ(action.Player, East);
    EXPECT_EQ(action.TrickNumber, 2);
}

TEST_F(BeloteBotDispatch, ThirdSeatIsToldWhoWinsTheTrickSoFar)
{
    // North leads the Ten of diamonds, West trumps: West wins so far.
    PlayTable table(East, South, BidType::Hearts, Hand({"7C", "8C", "9C", "JH", "9H", "AS", "KS", "QS"}));
    table.OnTable({{North, "10D"}, {West, "7H"}});
    // The played set is empty although two cards lie on the table, since no trick is finished; for
    // the same reason the trick number below is 0 + 1.
    EXPECT_CALL(*theirs, PlayThird(_, CardCollection(), West)).WillOnce(Return(Answer("JH")));

    const auto action = bot->PlayCard(table.Context());

    EXPECT_EQ(action.Player, East);
    EXPECT_EQ(action.TrickNumber, 1);
}

TEST_F(BeloteBotDispatch, FourthSeatIsToldWhoWinsTheTrickSoFar)
{
    // East holds the contract itself, which counts as its own team's. Nobody trumped, so South's
    // Ace of diamonds beats the Ten and the Seven.
    PlayTable table(East, East, BidType::Hearts, Hand({"7C", "8C", "9C", "JH", "9H", "AS", "KS", "QS"}));
    table.OnTable({{West, "10D"}, {South, "AD"}, {North, "7D"}});
    EXPECT_CALL(*ours, PlayFourth(_, CardCollection(), South)).WillOnce(Return(Answer("9C")));

    const auto action = bot->PlayCard(table.Context());

    EXPECT_EQ(action.Card, C("9C"));
    EXPECT_EQ(action.Player, East);
}

TEST_F(BeloteBotDispatch, RaisesItsCardQuestionEventBeforeChoosing)
{
    PlayTable table(East, East, BidType::Hearts, Hand({"7C", "8C"}));
    bool chosen = false;
    // Starts as true so that the test also fails when the event is never raised: only the handler,
    // running while chosen is still false, can clear it.
    bool chosenBeforeEvent = true;
    const void* sender = nullptr;
    auto subscription = bot->InfoChangedInPlayCard.Subscribe(
        [&](const void* from, const PlayerPlayCardContext&)
        {
            sender = from;
            chosenBeforeEvent = chosen;
        });
    EXPECT_CALL(*ours, PlayFirst)
        .WillOnce(
            [&](const PlayerPlayCardContext&, const CardCollection&)
            {
                chosen = true;
                return Answer("7C");
            });

    bot->PlayCard(table.Context());

    EXPECT_EQ(sender, bot.get());
    EXPECT_FALSE(chosenBeforeEvent);
}

TEST(BeloteBotAnnounces, DeclaresEverythingItIsOffered)
{
    BeloteBot bot;
    Engine::Players::PlayerGetAnnouncesContext context;
    Engine::Game::Announce sequence(Engine::Game::AnnounceType::SequenceOf4, C("KH"));
    context.AvailableAnnounces = {sequence};
    const void* sender = nullptr;
    auto subscription = bot.InfoChangedInGetAnnounces.Subscribe(
        [&](const void* from, const Engine::Players::PlayerGetAnnouncesContext&) { sender = from; });

    const auto declared = bot.GetAnnounces(context);

    // The whole list is compared, so a declaration dropped or altered on the way would show.
    EXPECT_EQ(declared, context.AvailableAnnounces);
    EXPECT_EQ(sender, &bot);
}

TEST(BeloteBotNotices, RaiseTheirEventsWithTheBotAsSender)
{
    BeloteBot bot;
    std::vector<const void*> senders;
    // The auto parameter lets one handler fit all six events, whose arguments differ in type.
    const auto record = [&senders](const void* from, const auto&)
    {
        senders.push_back(from);
    };
    auto a = bot.InTrickEnd.Subscribe(record);
    auto b = bot.InRoundEnd.Subscribe(record);
    auto c = bot.InGameEnd.Subscribe(record);
    auto d = bot.InPlayCardAction.Subscribe(record);
    auto e = bot.InGetBidAction.Subscribe(record);
    auto f = bot.InCardDistribution.Subscribe(record);

    bot.EndOfTrick({});
    bot.EndOfRound({});
    bot.EndOfGame({});
    bot.OnPlayCardAction({});
    bot.OnBidAction({});
    bot.OnCardDistribution({});

    // Six copies of the bot's address: an event that is missed or raised twice changes the length
    // and fails the comparison.
    EXPECT_EQ(senders, std::vector<const void*>(6, &bot));
}

} // namespace
} // namespace Belot::AI::Bot::Tests
