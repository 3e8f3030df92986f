/*
 * Tests the two simplest players, DummyPlayer with fixed rules and RandomPlayer with chance, by
 * asking them questions directly, without a game around them. DummyPlayer's answers are compared
 * with exact expected ones. RandomPlayer is seeded and asked many times, and its answers are
 * gathered in sets to show that it stays within what is allowed and reaches all of it. Hands are
 * mostly written as 32-bit masks with eight bits for each suit.
 */
#include "engine/cards/ThreadSafeRandom.h"
#include "engine/game/BidTypeExtensions.h"
#include "engine/players/DummyPlayer.h"
#include "engine/players/RandomPlayer.h"

#include <gtest/gtest.h>

#include <set>

using namespace Belot::Engine;
using Cards::Card;
using Cards::CardCollection;
using Cards::CardSuit;
using Cards::CardType;
using Game::Bid;
using Game::BidType;
using Players::BidDecision;
using Players::DummyPlayer;
using Players::PlayerGetBidContext;
using Players::PlayerPlayCardContext;
using Players::RandomPlayer;

namespace
{

const Card* C(CardSuit suit, CardType type)
{
    return Card::GetCard(suit, type);
}

// The context keeps the addresses of the hand and the contract, so both must live until the bot
// has answered.
PlayerGetBidContext BidQuestion(const CardCollection& hand, BidType allowed, const Bid& contract)
{
    PlayerGetBidContext context;
    context.MyCards = &hand;
    context.AvailableBids = allowed;
    context.CurrentContract = &contract;
    return context;
}

} // namespace

TEST(DummyPlayer, TakesTheTurnedUpSuitWithFourCardsOfItAndPassesWithThree)
{
    DummyPlayer player;
    const Bid contract(Players::PlayerPosition::South, BidType::Pass, C(CardSuit::Heart, CardType::Ace),
                       false);
    const CardCollection three(0x00070000u | 0x00000101u); // Seven, Eight, Nine of Hearts and two Clubs
    // Bits 16 to 19 are four Hearts, one more than in the hand above, and that one card turns the
    // answer from Pass to Hearts.
    const CardCollection four(0x000F0000u | 0x00000001u);

    EXPECT_EQ(player.GetBid(BidQuestion(three, BidType::Hearts, contract)),
              (BidDecision{BidType::Pass, false}));
    EXPECT_EQ(player.GetBid(BidQuestion(four, BidType::Hearts, contract)),
              (BidDecision{BidType::Hearts, false}));
}

TEST(DummyPlayer, NamesTheFirstAllowedSuitInSuitOrderWhereItHoldsFour)
{
    DummyPlayer player;
    const Bid contract(Players::PlayerPosition::South, BidType::Pass, C(CardSuit::Heart, CardType::Ace),
                       false);
    // Four Diamonds and four Spades; Diamonds comes first in suit order.
    const CardCollection hand(0x0F000F00u);
    const auto second = BidType::Clubs | BidType::Diamonds | BidType::Spades;

    // The same hand is asked three times with fewer suits on offer. Without Diamonds it falls to
    // Spades, and with Clubs alone, of which it holds none, it passes.
    EXPECT_EQ(player.GetBid(BidQuestion(hand, second, contract)).Type, BidType::Diamonds);
    EXPECT_EQ(player.GetBid(BidQuestion(hand, BidType::Clubs | BidType::Spades, contract)).Type,
              BidType::Spades);
    EXPECT_EQ(player.GetBid(BidQuestion(hand, BidType::Clubs, contract)).Type, BidType::Pass);
}

// The context is kept and extended between the questions, so each answer depends on the cards
// added so far.
TEST(DummyPlayer, PlaysItsWeakestPlainCardBeforeAnyTrump)
{
    DummyPlayer player;
    const Bid contract(Players::PlayerPosition::South, BidType::Hearts, nullptr, true);
    PlayerPlayCardContext context;
    context.CurrentContract = &contract;
    context.AvailableCardsToPlay.Add(C(CardSuit::Heart, CardType::Seven));
    context.AvailableCardsToPlay.Add(C(CardSuit::Club, CardType::Ace));

    // The Ace of Clubs goes before the Seven of Hearts, because a trump is spared as long as a
    // plain card is there.
    EXPECT_EQ(player.PlayCard(context).Card, C(CardSuit::Club, CardType::Ace));

    context.AvailableCardsToPlay.Add(C(CardSuit::Spade, CardType::Nine));
    // With two plain cards to choose from, the Nine is weaker than the Ace and goes first.
    EXPECT_EQ(player.PlayCard(context).Card, C(CardSuit::Spade, CardType::Nine));

    // Starts again with trumps only, where the Jack is the strongest card and the Eight is the one
    // to give away.
    context.AvailableCardsToPlay = CardCollection();
    context.AvailableCardsToPlay.Add(C(CardSuit::Heart, CardType::Jack));
    context.AvailableCardsToPlay.Add(C(CardSuit::Heart, CardType::Eight));
    const auto action = player.PlayCard(context);
    EXPECT_EQ(action.Card, C(CardSuit::Heart, CardType::Eight));
    // The flag is set even on an Eight, so from this bot it does not mean that a pair is held.
    EXPECT_TRUE(action.Belote);
}

TEST(RandomPlayer, NeverBidsASuitOutsideTheAllowedOnes)
{
    // A fixed seed makes the draws the same on each run, and it applies to the current thread
    // only, the one that asks the questions below.
    Cards::ThreadSafeRandom::ReseedCurrentThread(21);
    RandomPlayer player;
    const Bid contract(Players::PlayerPosition::South, BidType::Pass, C(CardSuit::Diamond, CardType::Ten),
                       false);
    const CardCollection hand(0x0000001Fu);
    const auto second = BidType::Clubs | BidType::Hearts | BidType::Spades;
    std::set<BidType> firstTurn;
    std::set<BidType> secondTurn;
    int takes = 0;
    // Each round asks once with only Diamonds on offer and once with the three other suits.
    for (int question = 0; question < 2000; ++question)
    {
        const auto first = player.GetBid(BidQuestion(hand, BidType::Diamonds, contract));
        const auto other = player.GetBid(BidQuestion(hand, second, contract));
        firstTurn.insert(first.Type);
        secondTurn.insert(other.Type);
        takes += first.Type != BidType::Pass ? 1 : 0;
        EXPECT_FALSE(first.TakeCard || other.TakeCard);
    }

    // Equal sets prove two things: nothing outside the offer was bid, and every suit on offer as
    // well as Pass did come up.
    EXPECT_EQ(firstTurn, (std::set<BidType>{BidType::Pass, BidType::Diamonds}));
    EXPECT_EQ(secondTurn,
              (std::set<BidType>{BidType::Pass, BidType::Clubs, BidType::Hearts, BidType::Spades}));
    // It takes 24 times in 100; 480 are expected out of 2000.
    EXPECT_GT(takes, 380);
    EXPECT_LT(takes, 580);
}

TEST(RandomPlayer, PlaysOnlyLegalCardsAndReachesEachOfThem)
{
    Cards::ThreadSafeRandom::ReseedCurrentThread(22);
    RandomPlayer player;
    PlayerPlayCardContext context;
    // Four bits are set, so there are four legal cards to choose from.
    context.AvailableCardsToPlay = CardCollection(0x81010100u);
    std::set<const Card*> played;
    for (int question = 0; question < 400; ++question)
    {
        const auto action = player.PlayCard(context);
        // Stops at the first illegal card, so the set below can hold legal cards only.
        ASSERT_TRUE(context.AvailableCardsToPlay.Contains(action.Card));
        played.insert(action.Card);
    }

    // Four different cards, all of them legal, mean that each one was played at least once in 400
    // questions.
    EXPECT_EQ(played.size(), 4u);
}

TEST(SimpleBots, ShowTheirDeclarationsBackAndIgnoreEveryNotice)
{
    RandomPlayer random;
    DummyPlayer dummy;
    Players::PlayerGetAnnouncesContext context;
    context.AvailableAnnounces.emplace_back(Game::AnnounceType::SequenceOf3,
                                            C(CardSuit::Club, CardType::Nine));

    // Each bot declares the whole list it is offered, unchanged and in the same order.
    EXPECT_EQ(random.GetAnnounces(context), context.AvailableAnnounces);
    EXPECT_EQ(dummy.GetAnnounces(context), context.AvailableAnnounces);
    // The casts give both pointers one type, without which the braced list could not be deduced.
    for (Players::IPlayer* player :
         {static_cast<Players::IPlayer*>(&random), static_cast<Players::IPlayer*>(&dummy)})
    {
        EXPECT_NO_THROW(player->OnCardDistribution({}));
        EXPECT_NO_THROW(player->OnBidAction({}));
        EXPECT_NO_THROW(player->OnPlayCardAction({}));
        EXPECT_NO_THROW(player->EndOfTrick(Game::TrickResult()));
        EXPECT_NO_THROW(player->EndOfRound(Game::RoundResult()));
        EXPECT_NO_THROW(player->EndOfGame(Game::GameResult()));
        // Checked after all the notices, so it also shows that none of them made the bot
        // subscribe.
        EXPECT_FALSE(player->InTrickEnd.HasSubscribers());
    }
}
