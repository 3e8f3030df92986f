/*
 * Plays rounds through TricksManager with four scripted seats and checks the result from three
 * sides: the cards stored in the round state, the announces and won cards in the outcome, and the
 * calls each seat recorded. A test first fills the hands with Deal, then scripts the seats whose
 * cards matter, and then calls Play, which runs the manager over the fixture's own state. Play
 * uses up the hands, so a second round needs a new deal. One deal, in which South holds all the
 * trumps, serves several tests because South then leads every trick and the order of play is known
 * beforehand. The last test goes round the fixture to resume a stored round.
 */
#include "engine/mechanics/TricksManager.h"

#include "engine/GameStoppedException.h"
#include "engine/game/BelotGameException.h"
#include "engine/players/PlayerPositionExtensions.h"

#include "ScriptedPlayer.h"
#include "TestCards.h"
#include "ZeroThinkTime.h"

#include <gtest/gtest.h>

#include <map>
#include <stop_token>

using namespace Belot::Engine;
using Belot::Engine::Tests::C;
using Belot::Engine::Tests::Hand;
using Belot::Engine::Tests::ScriptedPlayer;
using Game::AnnounceType;
using Game::Bid;
using Game::BidType;
using Game::PlayCardAction;
using GameMechanics::RoundOpening;
using GameMechanics::TricksManager;
using GameMechanics::TricksOutcome;
using Players::PlayerPosition;

namespace
{

// GoogleTest builds a new fixture for each test, so the state, the outcome and the seats' records
// start empty each time. The base class supplies the zero think time and puts the settings back
// afterwards.
class TrickPlay : public Belot::Engine::Tests::ZeroThinkTime
{
protected:
    // The hands go in the order South, East, North, West, the same order in which Play hands the
    // seats to the manager. A failed ASSERT returns from Deal alone, not from the test that called
    // it.
    void Deal(std::array<Cards::CardCollection, 4> dealt)
    {
        hands = dealt;
        for (const auto& hand : hands)
        {
            ASSERT_EQ(hand.Count(), 8);
        }
        // Four hands of 8 make 32 cards, and together they must cover all 32 bits, so a card
        // written twice in a deal shows up here as another one that is absent.
        ASSERT_EQ(hands[0].Mask() | hands[1].Mask() | hands[2].Mask() | hands[3].Mask(), 0xFFFFFFFFu);
    }

    // The opening always says round 2 and names the seat that leads the first trick. The contract
    // is copied into the fixture so that it lives as long as the hands and the state that go with
    // it.
    void Play(PlayerPosition first, Bid taken)
    {
        contract = taken;
        TricksManager manager(south, east, north, west);
        manager.PlayTricks(state, RoundOpening{2, first, 0, 0, 0}, hands, bids, this->contract, outcome);
    }

    // A seat that plays the given cards, in turn, whenever it is asked; the first legal card otherwise.
    static void PlaysInOrder(ScriptedPlayer& player, std::vector<const Cards::Card*> cards)
    {
        // The list and its position live inside the closure, which is why it must be mutable. The
        // scripted card is not checked against the legal ones, and this is what allows a test to
        // play an illegal card.
        player.Play = [cards, next = std::size_t{0}](const Players::PlayerPlayCardContext& context) mutable
        {
            // With two cards scripted, the first two questions use them and the third falls
            // through to the first legal card.
            const Cards::Card* card =
                next < cards.size() ? cards[next++] : context.AvailableCardsToPlay.FirstOrDefault();
            // True goes with every card, yet the tests below expect no Belote mark on a Jack, nor
            // on a King whose Queen is elsewhere.
            return PlayCardAction(card, true);
        };
    }

    // Keeps the order of play. A seat plays once in a trick, so index 2 of the result is its card
    // in the third trick.
    std::vector<PlayCardAction> PlayedBy(PlayerPosition seat) const
    {
        std::vector<PlayCardAction> played;
        for (const auto& action : state.PlayerPlayedCards)
        {
            if (action.Player == seat)
            {
                played.push_back(action);
            }
        }
        return played;
    }

    ScriptedPlayer south, east, north, west;
    // Passed to the manager by the fixture and emptied card by card; after a full round all four
    // are empty.
    std::array<Cards::CardCollection, 4> hands;
    std::vector<Bid> bids;
    Bid contract;
    Game::RoundState state;
    TricksOutcome outcome;
};

// South holds every trump and wins every trick with them.
const std::array<Cards::CardCollection, 4> southHoldsAllHearts{
    Hand({"7H", "8H", "9H", "10H", "JH", "QH", "KH", "AH"}),
    Hand({"7C", "8C", "9C", "10D", "7S", "9S", "JS", "KS"}),
    Hand({"10C", "JC", "QC", "7D", "8D", "AD", "8S", "10S"}),
    Hand({"KC", "AC", "9D", "JD", "QD", "KD", "QS", "AS"})};

} // namespace

TEST_F(TrickPlay, BeloteAndRebeloteAreFlaggedOnTheTwoCardsOfThePair)
{
    Deal(southHoldsAllHearts);
    // The Queen comes third and the King sixth, so the pair is split over two tricks and the
    // indexes 2 and 5 below point at them.
    PlaysInOrder(south, {C("JH"), C("9H"), C("QH"), C("AH"), C("10H"), C("KH"), C("8H"), C("7H")});

    Play(PlayerPosition::South, Bid(PlayerPosition::South, BidType::Hearts, C("7H"), true));

    // As reported to the seat: both cards of the pair carry Belote, the second also ReBelote.
    ASSERT_EQ(south.PlayNotices.size(), 8u);
    // A seat is notified of its own cards only, so these indexes count South's plays and not all
    // the cards on the table.
    EXPECT_TRUE(south.PlayNotices[2].Belote);
    EXPECT_FALSE(south.PlayNotices[2].ReBelote);
    EXPECT_TRUE(south.PlayNotices[5].Belote);
    EXPECT_TRUE(south.PlayNotices[5].ReBelote);
    EXPECT_FALSE(south.PlayNotices[0].Belote);
    // As they stand when the round ends: the Queen keeps Belote, the King has only ReBelote.
    const auto played = PlayedBy(PlayerPosition::South);
    EXPECT_EQ(played[2].Card, C("QH"));
    EXPECT_TRUE(played[2].Belote);
    EXPECT_FALSE(played[2].ReBelote);
    EXPECT_EQ(played[5].Card, C("KH"));
    EXPECT_FALSE(played[5].Belote);
    EXPECT_TRUE(played[5].ReBelote);
    // The pair must give a single announce, held under the Queen and worth 20, and not one for
    // each of its two cards.
    int belotes = 0;
    for (const auto& announce : outcome.Announces)
    {
        if (announce.Type == AnnounceType::Belot)
        {
            ++belotes;
            EXPECT_EQ(announce.Card, C("QH"));
            EXPECT_EQ(announce.Player, PlayerPosition::South);
            // IsActive is an optional, so comparing it with true also fails if nobody has decided
            // it yet.
            EXPECT_EQ(announce.IsActive, true);
            EXPECT_EQ(announce.Value(), 20);
        }
    }
    EXPECT_EQ(belotes, 1);
}

TEST_F(TrickPlay, BeloteIsAnnouncedEvenWithDeclarationsSwitchedOff)
{
    // Set after SetUp has switched declarations on; TearDown switches them on again even if an
    // assertion ends the test early.
    EngineSettings::AnnounceEnabled = false;
    Deal(southHoldsAllHearts);
    PlaysInOrder(south, {C("QH"), C("KH")});

    Play(PlayerPosition::South, Bid(PlayerPosition::South, BidType::Hearts, C("7H"), true));

    // Eight Hearts in one hand would otherwise also give a quinte and a tierce, so a size of 1
    // shows that the sequences were left out.
    ASSERT_EQ(outcome.Announces.size(), 1u);
    EXPECT_EQ(outcome.Announces[0].Type, AnnounceType::Belot);
    // The Queen falls in trick 1, so the announce exists when trick 2 shows the declarations.
    // There is no entry for trick 1 because South had nothing to declare there.
    EXPECT_TRUE(south.ShownAnnounces.size() == 1u && south.ShownAnnounces[0].TrickNumber == 2);
}

TEST_F(TrickPlay, AKingOfTrumpsWithoutTheQueenIsNoBelote)
{
    // The shared deal with one exchange: East gets the Queen of Hearts and South the Seven of
    // Clubs.
    Deal({Hand({"7H", "8H", "9H", "10H", "JH", "KH", "AH", "7C"}),
          Hand({"QH", "8C", "9C", "10D", "7S", "9S", "JS", "KS"}),
          Hand({"10C", "JC", "QC", "7D", "8D", "AD", "8S", "10S"}),
          Hand({"KC", "AC", "9D", "JD", "QD", "KD", "QS", "AS"})});
    PlaysInOrder(south, {C("KH")});

    Play(PlayerPosition::South, Bid(PlayerPosition::South, BidType::Hearts, C("7H"), true));

    EXPECT_FALSE(south.PlayNotices[0].Belote);
    // Goes through all 32 cards, so East's lone Queen of trumps is covered as well as South's
    // King.
    for (const auto& action : state.PlayerPlayedCards)
    {
        EXPECT_FALSE(action.Belote || action.ReBelote) << action.Card->ToString();
    }
}

TEST_F(TrickPlay, DeclarationsAreMadeInTheFirstTrickAndShownToTheCountingTeamInTheSecond)
{
    // Diamonds trump. South: a tierce to the Nine of Clubs; East: a quarte to the Ace of Hearts;
    // West: a tierce to the Ace of Spades. East's quarte is the best, so East–West count.
    Deal({Hand({"7C", "8C", "9C", "7D", "9D", "JD", "KD", "7S"}),
          Hand({"JH", "QH", "KH", "AH", "8D", "10D", "QD", "8S"}),
          Hand({"10C", "QC", "AC", "AD", "7H", "9H", "9S", "JS"}),
          Hand({"JC", "KC", "8H", "10H", "10S", "QS", "KS", "AS"})});

    Play(PlayerPosition::South, Bid(PlayerPosition::South, BidType::Diamonds, C("7D"), true));

    ASSERT_GE(outcome.Announces.size(), 3u);
    // The announces stand in the order of play. South leads, East follows, North has nothing to
    // declare, and West is therefore third.
    EXPECT_EQ(outcome.Announces[0].Player, PlayerPosition::South);
    EXPECT_EQ(outcome.Announces[0].Type, AnnounceType::SequenceOf3);
    EXPECT_EQ(outcome.Announces[1].Player, PlayerPosition::East);
    EXPECT_EQ(outcome.Announces[1].Type, AnnounceType::SequenceOf4);
    EXPECT_EQ(outcome.Announces[2].Player, PlayerPosition::West);
    // One winner decides for both partners: East's quarte makes West's tierce count too, while
    // South's tierce is lost.
    EXPECT_EQ(outcome.Announces[0].IsActive, false);
    EXPECT_EQ(outcome.Announces[1].IsActive, true);
    EXPECT_EQ(outcome.Announces[2].IsActive, true);

    // South sees its tierce in trick 1 when declaring it, and nothing in trick 2 because its team
    // does not count.
    ASSERT_EQ(south.ShownAnnounces.size(), 1u);
    EXPECT_EQ(south.ShownAnnounces[0].TrickNumber, 1);
    EXPECT_TRUE(north.ShownAnnounces.empty());
    ASSERT_EQ(east.ShownAnnounces.size(), 2u);
    EXPECT_EQ(east.ShownAnnounces[1].TrickNumber, 2);
    EXPECT_EQ(east.ShownAnnounces[1].Position, PlayerPosition::East);
    // East is shown its own quarte alone; West's tierce goes to West, although both belong to the
    // same team.
    ASSERT_EQ(east.ShownAnnounces[1].Announces.size(), 1u);
    // A sequence is named by its highest card, here the Ace of the Jack, Queen, King and Ace.
    EXPECT_EQ(east.ShownAnnounces[1].Announces[0].Card, C("AH"));
    EXPECT_EQ(east.ShownAnnounces[0].Announces[0].Player, PlayerPosition::East);
    ASSERT_EQ(west.ShownAnnounces.size(), 2u);
}

TEST_F(TrickPlay, EveryTrickIsToldToAllSeatsAndTheLastCarriesTheTenPoints)
{
    Deal(southHoldsAllHearts);

    Play(PlayerPosition::West, Bid(PlayerPosition::North, BidType::Hearts, C("7H"), true));

    for (auto* player : {&south, &east, &north, &west})
    {
        ASSERT_EQ(player->Tricks.size(), 8u);
        // All seats must hear the same results in the same order, so comparing each list with
        // South's is enough.
        EXPECT_EQ(player->Tricks, south.Tricks);
    }
    int points = 0;
    for (int index = 0; index < 8; ++index)
    {
        const auto& trick = south.Tricks[static_cast<std::size_t>(index)];
        EXPECT_EQ(trick.TrickNumber, index + 1);
        points += trick.SouthNorthPoints + trick.EastWestPoints;
    }
    // The cards are worth 62 in trumps and 30 in each of the three plain suits, 152 together, and
    // the last trick adds 10.
    EXPECT_EQ(points, 162);
    const auto& last = south.Tricks.back();
    EXPECT_EQ(outcome.LastTrickWinner, last.Winner);
    const bool southNorthLast =
        Players::PlayerPositionExtensions::GetTeam(last.Winner) == PlayerPosition::SouthNorthTeam;
    // The ten points belong in the winner's column, so that column holds at least 10 even if the
    // cards of the trick are worth nothing.
    EXPECT_GE(southNorthLast ? last.SouthNorthPoints : last.EastWestPoints, 10);
    EXPECT_EQ(outcome.SouthNorthTricks.Count() + outcome.EastWestTricks.Count(), 32);
    // The counts add up to 32 and the two piles share no card, so each card was won exactly once.
    EXPECT_EQ(outcome.SouthNorthTricks.Mask() & outcome.EastWestTricks.Mask(), 0u);
    EXPECT_EQ(state.PlayerPlayedCards.size(), 32u);
    for (const auto& hand : hands)
    {
        EXPECT_TRUE(hand.IsEmpty());
    }
}

TEST_F(TrickPlay, TheContextsAreLiveAndTellTheSeatWhatItNeeds)
{
    Deal(southHoldsAllHearts);
    // Uses EXPECT only: an ASSERT returns without a value, which does not compile in a function
    // that must return a card.
    east.Play = [&](const Players::PlayerPlayCardContext& context)
    {
        EXPECT_EQ(context.MyPosition, PlayerPosition::East);
        // Compares addresses, so a context holding a copy of the hand would fail even with the
        // same cards in it.
        EXPECT_EQ(context.MyCards, &hands[1]);
        EXPECT_EQ(context.CurrentTrickActions->size(), 1u);
        // South wins every trick and leads the next, so East always plays second. In trick 3 that
        // makes 2 * 4 + 1 = 9 cards, with South's latest one included.
        EXPECT_EQ(context.RoundActions->size(),
                  static_cast<std::size_t>((context.CurrentTrickNumber - 1) * 4 + 1));
        EXPECT_EQ(context.CurrentContract->Type, BidType::Hearts);
        EXPECT_EQ(context.RoundNumber, 2);
        EXPECT_FALSE(context.FirstTrick);
        return PlayCardAction(context.AvailableCardsToPlay.FirstOrDefault(), true);
    };

    Play(PlayerPosition::South, Bid(PlayerPosition::South, BidType::Hearts, C("7H"), true));

    // Without this count the checks inside the lambda would pass unnoticed if East were never
    // asked.
    EXPECT_EQ(east.PlayQuestions, 8);
}

TEST_F(TrickPlay, ACardOutsideTheLegalOnesEndsTheGameNamingTheSeat)
{
    Deal(southHoldsAllHearts);
    PlaysInOrder(south, {C("JH")});
    // East cannot follow trumps and plays a card it does not even hold.
    PlaysInOrder(east, {C("AH")});

    // A plain try block is used instead of EXPECT_THROW because the message, which names the seat,
    // has to be read.
    try
    {
        Play(PlayerPosition::South, Bid(PlayerPosition::South, BidType::Hearts, C("7H"), true));
        FAIL() << "an illegal card must end the game";
    }
    catch (const Game::BelotGameException& error)
    {
        EXPECT_STREQ(error.what(), "Invalid card played from East player.");
    }
    // The card was stored and reported before the check.
    ASSERT_EQ(state.PlayerPlayedCards.size(), 2u);
    EXPECT_EQ(state.PlayerPlayedCards[1].Card, C("AH"));
    // The script returned only a card; the stored action also says who played it.
    EXPECT_EQ(state.PlayerPlayedCards[1].Player, PlayerPosition::East);
    ASSERT_EQ(east.PlayNotices.size(), 1u);
    EXPECT_EQ(east.PlayNotices[0].Card, C("AH"));
}

TEST_F(TrickPlay, AnAbsentCardIsIllegalToo)
{
    Deal(southHoldsAllHearts);
    // South and East play legal cards first, so the round gets as far as the third seat before it
    // ends.
    north.Play = [](const auto&)
    {
        return PlayCardAction(nullptr, false);
    };

    EXPECT_THROW(Play(PlayerPosition::South, Bid(PlayerPosition::South, BidType::Hearts, C("7H"), true)),
                 Game::BelotGameException);
}

TEST_F(TrickPlay, StoredCardsAreReplayedWithoutAskingAnySeatOrPausing)
{
    // A whole round as the seats play it, to take its first 13 cards as the stored state.
    const std::array<Cards::CardCollection, 4> dealt{
        Hand({"7C", "8C", "9C", "7D", "9D", "JD", "KD", "7S"}),
        Hand({"JH", "QH", "KH", "AH", "8D", "10D", "QD", "8S"}),
        Hand({"10C", "QC", "AC", "AD", "7H", "9H", "9S", "JS"}),
        Hand({"JC", "KC", "8H", "10H", "10S", "QS", "KS", "AS"})};
    // Deal copies the hands, so dealt stays complete while the fixture's copy is played out. The
    // resumed round below needs the full hands again.
    Deal(dealt);
    const Bid taken(PlayerPosition::East, BidType::Spades, C("8S"), true);
    Play(PlayerPosition::East, taken);
    const auto wholeRound = state.PlayerPlayedCards;

    // Any pause now throws: the stop has already been asked for.
    std::stop_source stop;
    stop.request_stop();
    // Installed only after the whole round has been played, because the stop would have ended that
    // one too. The guard must live until PlayTricks has returned.
    EngineSettings::ScopedStopToken guard(stop.get_token());
    // New seats without scripts, like those of the first round, so from the same position they
    // choose the same cards.
    ScriptedPlayer seats[4];
    Game::RoundState resumed;
    // Thirteen cards are three full tricks of four and the lead of the fourth.
    resumed.PlayerPlayedCards.assign(wholeRound.begin(), wholeRound.begin() + 13);
    // The resumed round starts from the hands as dealt, not from what is left after 13 cards; the
    // replay takes the stored cards out itself.
    auto resumedHands = dealt;
    TricksOutcome resumedOutcome;
    TricksManager manager(seats[0], seats[1], seats[2], seats[3]);

    // The opening and the contract repeat those of the first round, since the stored cards make
    // sense only with the same leader and trumps.
    EXPECT_THROW(manager.PlayTricks(resumed, RoundOpening{2, PlayerPosition::East, 0, 0, 0}, resumedHands,
                                    bids, taken, resumedOutcome),
                 GameStoppedException);

    // Tricks 1 to 3 and the first card of the fourth were replayed; the next three seats were
    // asked; the first pause came at the end of the fourth trick.
    int asked = 0;
    for (auto& seat : seats)
    {
        asked += seat.PlayQuestions;
        // The seats hear of three tricks, not four: the pause that throws comes before the fourth
        // result is told. Four notices each make 16, for 13 replayed cards and 3 new ones.
        EXPECT_EQ(seat.Tricks.size(), 3u);
        EXPECT_EQ(seat.PlayNotices.size(), 4u);
    }
    EXPECT_EQ(asked, 3);
    // Index 13 is the fourteenth card, the first one that was not stored. Its player is looked up
    // because it depends on who won the third trick.
    const auto firstAsked = wholeRound[13].Player;
    const auto& firstAskedSeat = seats[Players::PlayerPositionExtensions::Index(firstAsked)];
    ASSERT_EQ(firstAskedSeat.PlayContexts.size(), 1u);
    EXPECT_EQ(firstAskedSeat.PlayContexts[0].CurrentTrickNumber, 4);
    ASSERT_EQ(resumed.PlayerPlayedCards.size(), 16u);
    for (std::size_t index = 0; index < 16; ++index)
    {
        EXPECT_EQ(resumed.PlayerPlayedCards[index], wholeRound[index]) << index;
    }
    // The declarations were worked out again and shown again.
    EXPECT_EQ(resumedOutcome.Announces,
              std::vector<Game::Announce>(outcome.Announces.begin(),
                                          outcome.Announces.begin() +
                                              static_cast<long>(resumedOutcome.Announces.size())));
    EXPECT_FALSE(seats[1].ShownAnnounces.empty());
}
