/*
 * Tests a decorator around a player, with a recording fake as the player inside. The fake logs the
 * name of each call and raises its own notice events, so the log shows what got through and the
 * event sender shows who raised a notice. Notices leave the decorator with the inner player as
 * sender, while the bid question is raised by the decorator itself. The contexts point into
 * fixture fields, so a test can change the hand after a question.
 */
#include "host/OpenCardsPlayerDecorator.h"

#include "HostTestSupport.h"
#include "engine/GameStoppedException.h"

#include <gtest/gtest.h>

#include <memory>
#include <stop_token>
#include <string>

namespace Belot::Engine::Tests
{
namespace
{

// A computer seat that records what it was asked and raises its notices.
class RecordingPlayer : public Players::IPlayer
{
public:
    // The answer is fixed at Hearts, so a test that gets Hearts back knows the decorator returned
    // this player's decision.
    Players::BidDecision GetBid(const Players::PlayerGetBidContext&) override
    {
        calls.push_back("GetBid");
        return {BidType::Hearts, false};
    }
    Game::PlayCardAction PlayCard(const Players::PlayerPlayCardContext& context) override
    {
        calls.push_back("PlayCard");
        return Game::PlayCardAction(context.AvailableCardsToPlay.FirstOrDefault(), true);
    }
    std::vector<Game::Announce> GetAnnounces(const Players::PlayerGetAnnouncesContext& context) override
    {
        calls.push_back("GetAnnounces");
        return context.AvailableAnnounces;
    }
    void OnCardDistribution(const Players::CardDistributionContext& context) override
    {
        calls.push_back("OnCardDistribution");
        InCardDistribution.Raise(this, context);
    }
    void OnBidAction(const Players::PlayerGetBidContext& context) override
    {
        calls.push_back("OnBidAction");
        InGetBidAction.Raise(this, context);
    }
    void OnPlayCardAction(const Game::PlayCardAction& action) override
    {
        calls.push_back("OnPlayCardAction");
        InPlayCardAction.Raise(this, action);
    }
    void EndOfTrick(const Game::TrickResult& result) override
    {
        calls.push_back("EndOfTrick");
        InTrickEnd.Raise(this, result);
    }
    void EndOfRound(const Game::RoundResult& result) override
    {
        calls.push_back("EndOfRound");
        InRoundEnd.Raise(this, result);
    }
    void EndOfGame(const Game::GameResult& result) override
    {
        calls.push_back("EndOfGame");
        InGameEnd.Raise(this, result);
    }

    // Names in call order. The pause test compares the whole list, so an extra call fails it just
    // as a missing one does.
    std::vector<std::string> calls;
};

class OpenCardsPlayerDecoratorTest : public ZeroThinkTime
{
protected:
    OpenCardsPlayerDecoratorTest() : decorator(std::make_unique<RecordingPlayer>())
    {
        // The decorator now owns the fake, so it is reached again through RealPlayer(). The
        // downcast holds because the object was made as a RecordingPlayer just above.
        real = static_cast<RecordingPlayer*>(&decorator.RealPlayer());
        context.MyPosition = PlayerPosition::East;
        context.MyCards = &hand;
        context.CurrentContract = &contract;
        context.Bids = &bids;
        context.AvailableBids = BidType::Hearts;
        playContext.MyPosition = PlayerPosition::East;
        playContext.MyCards = &hand;
        // The legal cards are held by value, so a later change to hand does not reach them, while
        // MyCards follows the field.
        playContext.AvailableCardsToPlay = hand;
        announcesContext.MyCards = &hand;
    }

    // Bits 3 and 20 are set, which makes a hand of two cards.
    CardCollection hand{(1u << 3) | (1u << 20)};
    Game::Bid contract{PlayerPosition::South, BidType::Pass, C("JH"), false};
    std::vector<Game::Bid> bids;
    Players::PlayerGetBidContext context;
    Players::PlayerPlayCardContext playContext;
    Players::PlayerGetAnnouncesContext announcesContext;
    OpenCardsPlayerDecorator decorator;
    RecordingPlayer* real = nullptr;
};

TEST_F(OpenCardsPlayerDecoratorTest, PassesThePlayersNoticesOnWithThePlayerAsSender)
{
    std::vector<const void*> senders;
    // The generic second parameter lets one lambda serve five events with different argument
    // types.
    const auto record = [&senders](const void* from, const auto&)
    {
        senders.push_back(from);
    };
    auto a = decorator.InTrickEnd.Subscribe(record);
    auto b = decorator.InRoundEnd.Subscribe(record);
    auto c = decorator.InGameEnd.Subscribe(record);
    auto d = decorator.InPlayCardAction.Subscribe(record);
    auto e = decorator.InGetBidAction.Subscribe(record);

    decorator.EndOfTrick({});
    decorator.EndOfRound({});
    decorator.EndOfGame({});
    decorator.OnPlayCardAction({});
    decorator.OnBidAction(context);

    // One entry for each of the five calls: a notice raised twice, lost, or sent under the
    // decorator's address would break the equality.
    EXPECT_EQ(senders, std::vector<const void*>(5, real));
}

TEST_F(OpenCardsPlayerDecoratorTest, RaisesItsOwnBidQuestionAndKeepsTheHandAskedAbout)
{
    const void* sender = nullptr;
    auto subscription =
        decorator.InfoChangedInGetBid.Subscribe([&](const void* from, const auto&) { sender = from; });

    const auto answer = decorator.GetBid(context);

    EXPECT_EQ(sender, &decorator);
    EXPECT_EQ(answer.Type, BidType::Hearts);
    // This would hold even if only the pointer to hand had been kept; the count after the clear
    // tells the two apart.
    EXPECT_EQ(decorator.GetCards(), hand);
    // A copy: the hand changing later leaves it as it was asked.
    hand.Clear();
    EXPECT_EQ(decorator.GetCards().Count(), 2);
}

TEST_F(OpenCardsPlayerDecoratorTest, PausesBeforeBiddingPlayingAndTheEndOfARoundOrGameOnly)
{
    // Given a game thread asked to stop: every think pause now ends the call.
    std::stop_source stopSource;
    stopSource.request_stop();
    // The token is in force only while this object lives, so it stays in scope for the rest of the
    // test.
    const EngineSettings::ScopedStopToken token(stopSource.get_token());
    bool asked = false;
    auto subscription =
        decorator.InfoChangedInGetBid.Subscribe([&](const void*, const auto&) { asked = true; });

    // Then the operations that pause end there, before reaching the player...
    EXPECT_THROW(decorator.GetBid(context), GameStoppedException);
    // The question event comes before the pause, so it was raised although GetBid ended in an
    // exception.
    EXPECT_TRUE(asked);
    EXPECT_THROW(decorator.PlayCard(playContext), GameStoppedException);
    EXPECT_THROW(decorator.EndOfRound({}), GameStoppedException);
    EXPECT_THROW(decorator.EndOfGame({}), GameStoppedException);
    // ...and the others go straight through.
    decorator.GetAnnounces(announcesContext);
    decorator.EndOfTrick({});
    decorator.OnBidAction(context);
    decorator.OnPlayCardAction({});
    decorator.OnCardDistribution({});
    // The four calls that threw left no name here, so their pause came before the inner player was
    // called.
    EXPECT_EQ(real->calls, (std::vector<std::string>{"GetAnnounces", "EndOfTrick", "OnBidAction",
                                                     "OnPlayCardAction", "OnCardDistribution"}));
}

} // namespace
} // namespace Belot::Engine::Tests
