#include "ai/bot/BeloteBot.h"

#include "engine/EngineSettings.h"
#include "engine/cards/ThreadSafeRandom.h"
#include "engine/game/BidTypeExtensions.h"
#include "engine/mechanics/BelotGame.h"
#include "engine/mechanics/ZeroThinkTime.h"
#include "engine/players/PlayerPositionExtensions.h"

#include <gtest/gtest.h>

#include <string>

namespace Belot::AI::Bot::Tests
{
namespace
{

using Engine::EngineSettings;
using Engine::Game::BidTypeExtensions;
using Engine::Players::PlayerPositionExtensions;

// Seats a bot and checks every answer it gives before the engine sees it: a bid of at most one
// suit among those allowed, and a legal card carrying the seat and the trick number.
class CheckedBot : public Engine::Players::IPlayer
{
public:
    Engine::Players::BidDecision GetBid(const Engine::Players::PlayerGetBidContext& context) override
    {
        const auto decision = bot.GetBid(context);
        ++bids;
        if (BidTypeExtensions::HasSeveralFlags(decision.Type) ||
            !BidTypeExtensions::HasFlag(context.AvailableBids, decision.Type))
        {
            Fail("bid " + BidTypeExtensions::Name(decision.Type) + " outside the allowed bids");
        }
        return decision;
    }

    Engine::Game::PlayCardAction PlayCard(const Engine::Players::PlayerPlayCardContext& context) override
    {
        const auto action = bot.PlayCard(context);
        ++cards;
        if (!context.AvailableCardsToPlay.Contains(action.Card))
        {
            Fail("card " + (action.Card != nullptr ? action.Card->ToString() : std::string("none")) +
                 " outside the legal cards");
        }
        if (action.Player != context.MyPosition || action.TrickNumber != context.CurrentTrickNumber)
        {
            Fail("action for " + PlayerPositionExtensions::Name(action.Player) + " in trick " +
                 std::to_string(action.TrickNumber));
        }
        return action;
    }

    std::vector<Engine::Game::Announce>
    GetAnnounces(const Engine::Players::PlayerGetAnnouncesContext& context) override
    {
        return bot.GetAnnounces(context);
    }
    void OnCardDistribution(const Engine::Players::CardDistributionContext& context) override
    {
        bot.OnCardDistribution(context);
    }
    void OnBidAction(const Engine::Players::PlayerGetBidContext& context) override
    {
        bot.OnBidAction(context);
    }
    void OnPlayCardAction(const Engine::Game::PlayCardAction& action) override
    {
        bot.OnPlayCardAction(action);
    }
    void EndOfTrick(const Engine::Game::TrickResult& result) override { bot.EndOfTrick(result); }
    void EndOfRound(const Engine::Game::RoundResult& result) override { bot.EndOfRound(result); }
    void EndOfGame(const Engine::Game::GameResult& result) override { bot.EndOfGame(result); }

    int bids = 0;
    int cards = 0;
    int failures = 0;

private:
    void Fail(const std::string& what)
    {
        ++failures;
        ADD_FAILURE() << what;
    }

    BeloteBot bot;
};

// Zero think time; the declarations switch comes back on afterwards.
class FourBotGames : public Engine::Tests::ZeroThinkTime
{
};

TEST_F(FourBotGames, EveryBotAnswerIsLegalInManySeededGames)
{
    constexpr int games = 500;
    int totalCards = 0;
    for (int seed = 1; seed <= games; ++seed)
    {
        // Given a dealt game, with declarations on in most games and off in some.
        Engine::Cards::ThreadSafeRandom::ReseedCurrentThread(static_cast<std::uint64_t>(seed));
        EngineSettings::AnnounceEnabled = seed % 4 != 0;
        CheckedBot south, east, north, west;
        Engine::GameMechanics::BelotGame game(south, east, north, west);

        // When four bots play it to 1001.
        const auto result = game.PlayGame(PlayerPositionExtensions::FromIndex(seed % 4), 1001);

        // Then the game ends normally and no bot ever gave an illegal answer.
        EXPECT_TRUE(result.SouthNorthPoints >= 1001 || result.EastWestPoints >= 1001) << "seed " << seed;
        for (const auto* seat : {&south, &east, &north, &west})
        {
            EXPECT_EQ(seat->failures, 0) << "seed " << seed;
            EXPECT_GT(seat->bids, 0);
            totalCards += seat->cards;
        }
    }
    EXPECT_GE(totalCards, games * 32);
}

} // namespace
} // namespace Belot::AI::Bot::Tests
