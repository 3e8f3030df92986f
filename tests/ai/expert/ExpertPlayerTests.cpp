/*
 * Tests the Expert's card play and bidding from the outside, through PlayCard and GetBid. One test
 * puts it in a whole round run by RoundManager and compares its first card over two deals that
 * look alike from its seat. Another gives equally seeded players one prepared table and expects
 * one answer. The bidding cases build a context by hand around a five-card hand and compare the
 * type of the bid. All of them take their settings from QuickSettings, so the number of deals
 * drawn stays small.
 */
#include "ai/expert/ExpertPlayer.h"
#include "ai/BotTestSupport.h"
#include "engine/mechanics/RoundManager.h"
#include "engine/mechanics/ZeroThinkTime.h"
#include "engine/players/DummyPlayer.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Belot::AI::Expert::Tests
{
namespace
{

using Bot::Tests::PlayTable;
using Engine::Game::BidType;
using Engine::Players::PlayerPosition;
using Engine::Tests::C;
using Engine::Tests::Hand;

// Few deals, so that the tests stay quick; the decisions are still the Expert's own.
ExpertSettings QuickSettings(std::uint64_t seed = 5)
{
    // Fields not set here keep their defaults. Callers can vary only the seed, so two players
    // built from the same argument start with equal settings.
    ExpertSettings settings;
    settings.PlayDeals = 6;
    settings.BidDeals = 8;
    settings.Seed = seed;
    return settings;
}

// The Expert in a seat of a real round, remembering the first card it was asked for.
class WatchedExpert : public ExpertPlayer
{
public:
    using ExpertPlayer::ExpertPlayer;

    Engine::Game::PlayCardAction PlayCard(const Engine::Players::PlayerPlayCardContext& context) override
    {
        // The Expert decides before anything is recorded, and its action is passed on unchanged,
        // so watching does not alter the round.
        auto action = ExpertPlayer::PlayCard(context);
        // Only the first card is comparable between deals: once East and North have played, South
        // has seen cards that differ, and his later choices may rightly differ too.
        if (!firstCard.has_value())
        {
            firstCard = action.Card->ToString();
        }
        return action;
    }

    std::optional<std::string> firstCard;
};

// Plays a whole round dealt as given (East took Hearts with the turned-up Nine), West leading, with
// the Expert in the South seat; returns the Expert's first card.
std::string FirstExpertCard(const std::array<std::vector<std::string_view>, 4>& hands)
{
    // Each call builds a new Expert with the same default seed, so neither an earlier round nor
    // the seed can explain a different card.
    WatchedExpert south(QuickSettings());
    Engine::Players::DummyPlayer east;
    Engine::Players::DummyPlayer north;
    Engine::Players::DummyPlayer west;
    Engine::GameMechanics::RoundManager round(south, east, north, west);
    // With West leading, South plays second and must choose before East or North has put a card on
    // the table.
    Engine::Game::RoundState state(PlayerPosition::West, 1, 0, 0, 0, 1001, Engine::Game::GameState::Bid);
    for (std::size_t seat = 0; seat < 4; ++seat)
    {
        state.PlayerCards[seat].clear();
        for (const auto text : hands[seat])
        {
            state.PlayerCards[seat].push_back(C(text));
        }
    }
    state.BidCard = C("9H");
    state.Contract = Engine::Game::Bid(PlayerPosition::East, BidType::Hearts, C("9H"), true);
    round.PlayRound(state);
    return south.firstCard.value_or("");
}

// Used by the test that runs a whole round through RoundManager; the other tests call the player
// directly and do without it.
class ExpertPlayerTest : public Engine::Tests::ZeroThinkTime
{
};

TEST_F(ExpertPlayerTest, DecidesTheSameWhereverTheCardsItCannotSeeLie)
{
    // West leads his weakest card; South, second to play, has seen it and his own hand. The two
    // deals differ only in how East and North share the cards South cannot see (East keeps the
    // turned-up Nine he took), so South must answer alike.
    const std::vector<std::string_view> south{"AS", "10S", "KD", "QD", "7C", "AH", "8C", "JD"};
    const std::vector<std::string_view> west{"7S", "8S", "9D", "10D", "KC", "QC", "7H", "8D"};
    const std::string first = FirstExpertCard({south,
                                               {"9H", "JH", "9S", "JS", "QS", "KS", "AC", "10C"},
                                               {"10H", "QH", "KH", "8H", "7D", "AD", "9C", "JC"},
                                               west});
    // Seven cards change hands each way: the Jack of Hearts, four spades and two clubs go to
    // North, and the Ten, Queen and King of Hearts, two diamonds and two clubs go to East. The
    // Eight of Hearts stays with North.
    const std::string second = FirstExpertCard({south,
                                                {"9H", "10H", "QH", "KH", "7D", "AD", "9C", "JC"},
                                                {"JH", "8H", "9S", "JS", "QS", "KS", "AC", "10C"},
                                                west});
    // Two rounds in which the Expert was never asked for a card would also give equal strings, so
    // the comparison below means something only once a card is known to have been recorded.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, second);
}

TEST(ExpertPlayer, TheSameSeedGivesTheSameCard)
{
    // North must follow the diamond lead and holds both the Ace and the Ten, so there is a real
    // choice to repeat; with a single legal card the players would agree whatever their seeds.
    PlayTable table(PlayerPosition::North, PlayerPosition::South, BidType::Spades,
                    Hand({"JS", "9C", "AD", "10D", "KH", "7H", "8C", "QS"}));
    table.OnTable({{PlayerPosition::South, "7D"}, {PlayerPosition::East, "KD"}});
    ExpertPlayer first(QuickSettings(9));
    ExpertPlayer second(QuickSettings(9));
    const auto& context = table.Context();
    const auto card = first.PlayCard(context).Card;
    EXPECT_EQ(card, second.PlayCard(context).Card);
    // The first player is asked again after it has already decided once, so its answer must not
    // depend on how many decisions came before.
    EXPECT_EQ(card, first.PlayCard(context).Card);
    EXPECT_TRUE(context.AvailableCardsToPlay.Contains(card));
}

struct BidCase
{
    // Goes into the test's name as well as the failure text. GoogleTest accepts only letters,
    // digits and underscores there, and each name must be unique within the suite.
    std::string name;
    std::vector<std::string_view> hand;
    std::string_view turnedUp;
    // The suits open to the bidder. Passing needs no entry here: the second case allows Hearts
    // alone and expects Pass.
    BidType allowed;
    BidType expected;
};

// GoogleTest finds this function by the namespace of BidCase, so it has to stay beside the struct;
// without it a failure would print the case as raw bytes.
void PrintTo(const BidCase& c, std::ostream* out)
{
    *out << c.name;
}

class ExpertBid : public testing::TestWithParam<BidCase>
{
};

TEST_P(ExpertBid, ChoosesTheClearBid)
{
    const auto& bidCase = GetParam();
    // The context receives the addresses of the hand, the bids and the contract, so all three must
    // stay alive until GetBid has returned.
    Engine::Cards::CardCollection hand;
    for (const auto text : bidCase.hand)
    {
        hand.Add(C(text));
    }
    // Left empty in every case, since South speaks first. The second-turn cases differ from the
    // others only in the suits allowed, not in a record of earlier passes.
    std::vector<Engine::Game::Bid> bids;
    // A Pass contract means that nobody has taken yet; it still carries the turned-up card.
    Engine::Game::Bid contract(PlayerPosition::South, BidType::Pass, C(bidCase.turnedUp), false);
    Engine::Players::PlayerGetBidContext context;
    context.MyPosition = PlayerPosition::South;
    context.FirstToPlayInTheRound = PlayerPosition::South;
    context.MyCards = &hand;
    context.Bids = &bids;
    context.CurrentContract = &contract;
    context.AvailableBids = bidCase.allowed;
    context.FirstTrick = true;
    ExpertPlayer expert(QuickSettings());
    EXPECT_EQ(expert.GetBid(context).Type, bidCase.expected);
}

// The hands are chosen far from the borderline, so that eight deals are enough to decide. Both
// taking hands end up with Jack, Nine, Ace and Ten of trumps, 20 + 14 + 11 + 10 = 55 points,
// beside the Ace of Spades; the first gets its Ten from the turned-up card. The passing hands hold
// nothing above a Nine.
INSTANTIATE_TEST_SUITE_P(ClearHands, ExpertBid,
                         testing::Values(BidCase{"JackNineAceOfTheTurnedSuitTakes",
                                                 {"JH", "9H", "AH", "AS", "10S"},
                                                 "10H",
                                                 BidType::Hearts,
                                                 BidType::Hearts},
                                         BidCase{"NothingInAnySuitPasses",
                                                 {"7C", "8D", "7S", "8S", "9C"},
                                                 "7H",
                                                 BidType::Hearts,
                                                 BidType::Pass},
                                         BidCase{"TheStrongSuitOfTheSecondTurn",
                                                 {"JC", "9C", "AC", "10C", "AS"},
                                                 "7H",
                                                 static_cast<BidType>(1 | 2 | 8),
                                                 BidType::Clubs},
                                         BidCase{"AWeakHandPassesInTheSecondTurnToo",
                                                 {"7C", "8D", "7S", "8S", "9D"},
                                                 "7H",
                                                 static_cast<BidType>(1 | 2 | 8),
                                                 BidType::Pass}),
                         TestSupport::NamedBy([](const BidCase& c) { return c.name; }));

} // namespace
} // namespace Belot::AI::Expert::Tests
