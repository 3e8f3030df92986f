/*
 * Plays 400 seeded games and checks rules that must hold whatever the seats decide: cards are
 * neither lost nor doubled, plays are legal, and points add up. Each seat is wrapped in a
 * RecordingSeat that passes the decisions through and writes into a list of RoundRecord shared by
 * the four. After a game the test walks that list, hands each taken round to CheckRound, which
 * replays it trick by trick with the engine's own services, and compares the summed credits with
 * the final result.
 */
#include "engine/mechanics/BelotGame.h"

#include "engine/cards/ThreadSafeRandom.h"
#include "engine/mechanics/TrickWinnerService.h"
#include "engine/mechanics/ValidCardsService.h"
#include "engine/players/DummyPlayer.h"
#include "engine/players/PlayerPositionExtensions.h"
#include "engine/players/RandomPlayer.h"

#include "ZeroThinkTime.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

using namespace Belot::Engine;
using Cards::Card;
using Cards::CardCollection;
using Game::PlayCardAction;
using Players::PlayerPosition;
using Players::PlayerPositionExtensions;

namespace
{

// What one dealt round looked like from the seats.
struct RoundRecord
{
    int RoundNumber = 0;
    PlayerPosition FirstInRound = PlayerPosition::Unknown;
    // The four full hands, indexed by seat, as they were before the first card was played.
    std::vector<std::vector<const Card*>> DealtHands;
    std::vector<PlayCardAction> Plays;
    std::vector<Game::Announce> Announces;
    std::vector<Game::TrickResult> Tricks;
    // Stays unset when the deal was passed out, which is how the test recognises a redeal.
    std::optional<Game::RoundResult> Result;
};

// A seat that plays as the seat it wraps and writes down the round as it goes.
class RecordingSeat : public Players::IPlayer
{
public:
    // The record list and the state pointer are held by reference and shared by the four seats.
    // The pointer may still be null here, because the seats must exist before the game whose state
    // it will point to; it is first read in PlayCard.
    RecordingSeat(Players::IPlayer& wrapped, std::vector<RoundRecord>& record,
                  const Game::RoundState*& gameState, bool keepsTheRecord)
        : inner(wrapped), rounds(record), state(gameState), tellsEnds(keepsTheRecord)
    {
    }

    Players::BidDecision GetBid(const Players::PlayerGetBidContext& context) override
    {
        // No bids yet means a new deal. Only the seat asked first sees that, so each deal opens
        // one record although four seats share the list.
        if (context.Bids->empty())
        {
            rounds.emplace_back();
            rounds.back().RoundNumber = context.RoundNumber;
            rounds.back().FirstInRound = context.FirstToPlayInTheRound;
        }
        return inner.GetBid(context);
    }
    Game::PlayCardAction PlayCard(const Players::PlayerPlayCardContext& context) override
    {
        auto& round = rounds.back();
        // The first seat to play copies the hands of all four, before its own card leaves its
        // hand. Later plays find the copy made and leave it alone.
        if (round.DealtHands.empty())
        {
            round.DealtHands = state->PlayerCards;
        }
        // Keeps pointers to the game's own lists instead of copies, so that flags changed after
        // this play are still seen when the last trick ends.
        liveActions = context.RoundActions;
        liveAnnounces = context.Announces;
        return inner.PlayCard(context);
    }
    std::vector<Game::Announce> GetAnnounces(const Players::PlayerGetAnnouncesContext& context) override
    {
        return inner.GetAnnounces(context);
    }
    void OnCardDistribution(const Players::CardDistributionContext&) override {}
    void OnBidAction(const Players::PlayerGetBidContext&) override {}
    void OnPlayCardAction(const Game::PlayCardAction&) override {}
    void EndOfTrick(const Game::TrickResult& result) override
    {
        // All four seats write to the same list, so just one of them may record the ends;
        // otherwise a trick would be stored several times.
        if (!tellsEnds)
        {
            return;
        }
        auto& round = rounds.back();
        round.Tricks.push_back(result);
        // By the eighth trick this seat has played, so both pointers are set.
        if (result.TrickNumber == 8)
        {
            // The flags as they stand when the round has ended.
            round.Plays = *liveActions;
            round.Announces = *liveAnnounces;
        }
    }
    void EndOfRound(const Game::RoundResult& result) override
    {
        if (tellsEnds)
        {
            rounds.back().Result = result;
        }
    }
    void EndOfGame(const Game::GameResult&) override {}

private:
    Players::IPlayer& inner;
    std::vector<RoundRecord>& rounds;
    const Game::RoundState*& state;
    bool tellsEnds;
    const std::vector<PlayCardAction>* liveActions = nullptr;
    const std::vector<Game::Announce>* liveAnnounces = nullptr;
};

class SeededGames : public Belot::Engine::Tests::ZeroThinkTime
{
};

// Checks one taken round against the rules that hold whatever the seats decide.
void CheckRound(const RoundRecord& round, bool declarations)
{
    SCOPED_TRACE("round " + std::to_string(round.RoundNumber));
    // An ASSERT leaves only this function, not the test that called it; the caller looks at
    // HasFailure afterwards.
    ASSERT_TRUE(round.Result.has_value());
    const auto& result = *round.Result;
    const auto trump = result.Contract.Type;

    // Every card dealt once: four hands of eight that make the whole deck.
    ASSERT_EQ(round.DealtHands.size(), 4u);
    // Working copies that shrink as the plays are replayed below, so each check sees the hand as
    // it was at that moment.
    std::array<CardCollection, 4> hands;
    CardCollection dealt;
    for (std::size_t seat = 0; seat < 4; ++seat)
    {
        ASSERT_EQ(round.DealtHands[seat].size(), 8u);
        for (const Card* card : round.DealtHands[seat])
        {
            EXPECT_FALSE(dealt.Contains(card));
            dealt.Add(card);
            hands[seat].Add(card);
        }
    }
    EXPECT_EQ(dealt.Count(), 32);

    // Eight tricks of four cards, each card from the hand of the seat that played it, legal when
    // it was played, the tricks led by the previous winner.
    ASSERT_EQ(round.Plays.size(), 32u);
    ASSERT_EQ(round.Tricks.size(), 8u);
    const GameMechanics::ValidCardsService validCards;
    const GameMechanics::TrickWinnerService winners;
    PlayerPosition leader = round.FirstInRound;
    CardCollection southNorth;
    CardCollection eastWest;
    int trickPoints = 0;
    for (int trick = 0; trick < 8; ++trick)
    {
        std::vector<PlayCardAction> cards;
        for (int turn = 0; turn < 4; ++turn)
        {
            // The plays lie in one flat list, four to a trick: trick 2, turn 3 is entry 11, and
            // its TrickNumber is 3 because the numbers start at 1.
            const auto& play = round.Plays[static_cast<std::size_t>(trick * 4 + turn)];
            EXPECT_EQ(play.TrickNumber, trick + 1);
            // The first card must come from the leader and each later one from the seat after the
            // previous player; cards is empty only on turn 0, where back() is not called.
            EXPECT_EQ(play.Player, turn == 0 ? leader : PlayerPositionExtensions::Next(cards.back().Player));
            auto& hand = hands[static_cast<std::size_t>(PlayerPositionExtensions::Index(play.Player))];
            // Asked before the card leaves the hand and before it joins the trick, because
            // legality depends on both as they stood then.
            EXPECT_TRUE(validCards.GetValidCards(hand, trump, cards).Contains(play.Card))
                << play.Card->ToString();
            // Remove also proves ownership: it must find the card in the hand, so a card played
            // twice or from another seat's hand fails here.
            EXPECT_TRUE(hand.Remove(play.Card));
            cards.push_back(play);
        }
        const auto& trickResult = round.Tricks[static_cast<std::size_t>(trick)];
        // Worked out anew from the four cards, then compared with what the game reported; it also
        // leads the next trick.
        leader = winners.GetWinner(result.Contract, cards);
        EXPECT_EQ(trickResult.Winner, leader);
        auto& taken = PlayerPositionExtensions::GetTeam(leader) == PlayerPosition::SouthNorthTeam ? southNorth
                                                                                                  : eastWest;
        for (const auto& play : cards)
        {
            taken.Add(play.Card);
        }
        trickPoints += trickResult.SouthNorthPoints + trickResult.EastWestPoints;
    }
    // The trump suit counts 62 and the other three 30 each, which makes 152, and the last trick
    // adds 10.
    EXPECT_EQ(trickPoints, 162);

    // Belote: at most one pair, flagged on the first card and rebelote on the second.
    int belotes = 0;
    int rebelotes = 0;
    int beloteAnnounces = 0;
    int declared = 0;
    for (const auto& play : round.Plays)
    {
        belotes += play.Belote ? 1 : 0;
        rebelotes += play.ReBelote ? 1 : 0;
    }
    for (const auto& announce : round.Announces)
    {
        ASSERT_TRUE(announce.IsActive.has_value());
        if (announce.Type == Game::AnnounceType::Belot)
        {
            // A Belot declaration always counts, and may appear even when the other declarations
            // are switched off.
            EXPECT_EQ(announce.IsActive, true);
            ++beloteAnnounces;
        }
        else
        {
            EXPECT_TRUE(declarations);
        }
        // Only active declarations add points: an active Belot (20) and an active tierce (20)
        // beside an inactive quarte (50) give 40, so without a capot the raw totals must come to
        // 202.
        declared += *announce.IsActive ? announce.Value() : 0;
    }
    EXPECT_LE(beloteAnnounces, 1);
    EXPECT_EQ(belotes, beloteAnnounces);
    EXPECT_EQ(rebelotes, beloteAnnounces);

    // The raw totals are the cards, the last ten, the counting declarations and the capot; what is
    // credited adds up to the same sum.
    EXPECT_EQ(result.SouthNorthTotalInRoundPoints + result.EastWestTotalInRoundPoints,
              162 + declared + result.SouthNorthCapot + result.EastWestCapot);
    EXPECT_EQ(result.SouthNorthPoints + result.EastWestPoints,
              result.SouthNorthTotalInRoundPoints + result.EastWestTotalInRoundPoints);
    // The flag must agree with the cards collected in the replay: one team took nothing.
    EXPECT_EQ(result.NoTricksForOneOfTheTeams, southNorth.IsEmpty() || eastWest.IsEmpty());
}

} // namespace

TEST_F(SeededGames, EveryGameConservesItsCardsAndPoints)
{
    Players::RandomPlayer random[4];
    Players::DummyPlayer dummy;
    // Counts passed-out deals over all games, so that the final check can prove the redeal branch
    // was really exercised.
    int redeals = 0;
    for (int gameNumber = 0; gameNumber < 400; ++gameNumber)
    {
        SCOPED_TRACE("game " + std::to_string(gameNumber));
        const bool declarations = gameNumber % 2 == 0;
        EngineSettings::AnnounceEnabled = declarations;
        // Each game seeds the thread's generator from its own number, so its draws do not depend
        // on how many the earlier games used. Game 7, for example, runs with seed 1007,
        // declarations off, seat index 3 opening and a target of 301.
        Cards::ThreadSafeRandom::ReseedCurrentThread(static_cast<std::uint64_t>(gameNumber) + 1000);

        std::vector<RoundRecord> rounds;
        const Game::RoundState* state = nullptr;
        // Every third game seats a dummy player at North.
        Players::IPlayer& northInner =
            gameNumber % 3 == 0 ? static_cast<Players::IPlayer&>(dummy) : random[2];
        RecordingSeat south(random[0], rounds, state, true);
        RecordingSeat east(random[1], rounds, state, false);
        RecordingSeat north(northInner, rounds, state, false);
        RecordingSeat west(random[3], rounds, state, false);
        GameMechanics::BelotGame game(south, east, north, west);
        // Filled in only now that the game exists; the seats see it through their reference to
        // this variable.
        state = &game.GetRoundState();
        const auto first = PlayerPositionExtensions::FromIndex(gameNumber % 4);

        const auto result = game.PlayGame(first, gameNumber % 5 == 0 ? 1001 : 301);

        // Rounds are numbered from 1 and every deal counts, redeals included.
        ASSERT_FALSE(rounds.empty());
        // The reported number is one past the last deal: 12 recorded deals give 13.
        EXPECT_EQ(result.RoundsPlayed, static_cast<int>(rounds.size()) + 1);
        int southNorth = 0;
        int eastWest = 0;
        PlayerPosition opener = first;
        for (std::size_t index = 0; index < rounds.size(); ++index)
        {
            const auto& round = rounds[index];
            EXPECT_EQ(round.RoundNumber, static_cast<int>(index) + 1);
            EXPECT_EQ(round.FirstInRound, opener);
            // Moved on before the redeal check, since a passed-out deal also hands the opening to
            // the next seat.
            opener = PlayerPositionExtensions::Next(opener);
            if (!round.Result)
            {
                ++redeals;
                EXPECT_TRUE(round.Plays.empty());
                continue;
            }
            CheckRound(round, declarations);
            southNorth += round.Result->SouthNorthPoints;
            eastWest += round.Result->EastWestPoints;
        }
        EXPECT_EQ(result.SouthNorthPoints, southNorth);
        EXPECT_EQ(result.EastWestPoints, eastWest);
        const int winning = std::max(result.SouthNorthPoints, result.EastWestPoints);
        EXPECT_GE(winning, gameNumber % 5 == 0 ? 1001 : 301);
        // Reaching the target is not enough to end a game; one team has to be ahead.
        EXPECT_NE(result.SouthNorthPoints, result.EastWestPoints);
        // A passed-out deal must not be the one that ends a game.
        ASSERT_TRUE(rounds.back().Result.has_value());
        // Stops at the first game with a failure, which also catches an ASSERT that only left
        // CheckRound.
        if (HasFailure())
        {
            return;
        }
    }
    // The seeds above include games with redeals.
    EXPECT_GT(redeals, 0);
}
