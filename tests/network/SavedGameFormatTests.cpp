/*
 * Checks how a round is written as JSON text and which texts are accepted when read back. The
 * first tests compare written text exactly, the next ones send states from RoundStates through
 * Write and Read, and the rest damage a good text and look for the reason of the refusal. Those go
 * through ReadError, which turns the exception into its message. The refusal tests start from
 * states that the round-trip test also covers in kind, so a refusal comes from the single change
 * made to them.
 */
#include "network/SavedGameFormat.h"

#include "RoundStates.h"
#include "engine/mechanics/ValidCardsService.h"
#include "engine/players/PlayerPositionExtensions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>

using Belot::Engine::Cards::Card;
using Belot::Engine::Cards::CardSuit;
using Belot::Engine::Cards::CardType;
using Belot::Engine::Game::Bid;
using Belot::Engine::Game::BidType;
using Belot::Engine::Game::PlayCardAction;
using Belot::Engine::Game::RoundState;
using Belot::Engine::Players::PlayerPosition;
using Network::SavedGameError;
using Network::SavedGameFormat;
using NetworkTests::RoundStates;
using ::testing::HasSubstr;

namespace
{

// Returns the message of the refusal, or a fixed text if Read accepts the input, so that a missing
// refusal shows up as a readable mismatch. Exceptions of other types are not caught and fail the
// test.
std::string ReadError(const std::string& text)
{
    try
    {
        SavedGameFormat::Read(text);
    }
    catch (const SavedGameError& error)
    {
        return error.what();
    }
    return "(read without error)";
}

} // namespace

// Compares the text itself and not parsed values, so key order and the lack of spaces are fixed as
// well. A missing contract, turned-up card or deck is written as null, while lists are written
// empty and there are still four hands.
TEST(SavedGameFormat, AStateBeforeAnyDealIsWrittenInTheStoredLayout)
{
    const RoundState state;

    EXPECT_EQ(
        SavedGameFormat::Write(state),
        R"({"SouthNorthPoints":0,"EastWestPoints":0,"FirstInRound":1,"RoundNumber":1,"HangingPoints":0,)"
        R"("MaxScore":1510,"Bids":[],"Contract":null,"BidCard":null,"Deck":null,"PlayerCards":[[],[],[],[]],)"
        R"("PlayerPlayedCards":[],"State":0})");
}

// Suits, ranks, seats and bids are written as their numbers: East is 2, West is 8, Hearts as a
// suit is 2 and Spades as a bid is 8. A bid without a card still has its BidCard key, with null.
TEST(SavedGameFormat, RecordsAreWrittenWithTheirFieldNamesAndNumbers)
{
    const auto* queen = Card::GetCard(CardSuit::Heart, CardType::Queen);
    PlayCardAction action(queen, true);
    action.ReBelote = false;
    action.Player = PlayerPosition::West;
    action.TrickNumber = 3;

    EXPECT_EQ(SavedGameFormat::ToJson(queen).dump(),
              R"({"Suit":2,"Type":5,"TrumpOrder":103,"NoTrumpOrder":5})");
    EXPECT_EQ(SavedGameFormat::ToJson(Bid(PlayerPosition::East, BidType::Spades, nullptr, true)).dump(),
              R"({"Player":2,"Type":8,"BidCard":null,"TakeCard":true})");
    EXPECT_EQ(
        SavedGameFormat::ToJson(action).dump(),
        R"({"Card":{"Suit":2,"Type":5,"TrumpOrder":103,"NoTrumpOrder":5},"Belote":true,"ReBelote":false,)"
        R"("Player":8,"TrickNumber":3})");
}

TEST(SavedGameFormat, ADeckIsItsCardsAndItsCursor)
{
    Belot::Engine::Cards::Deck deck;
    deck.currentCardIndex = 20;

    const auto json = SavedGameFormat::ToJson(deck);

    // Stops the test if the size is wrong, because entry 9 is read next. In a new deck the cards
    // lie by suit and rank, so entry 9 is 1 * 8 + 1, the Eight of Diamonds.
    ASSERT_EQ(json["listOfCards"].size(), 32u);
    EXPECT_EQ(json["listOfCards"][9].dump(), R"({"Suit":1,"Type":1,"TrumpOrder":102,"NoTrumpOrder":2})");
    EXPECT_EQ(json["currentCardIndex"], 20);
    // In alphabetical order currentCardIndex would come first, so this shows that the keys keep
    // the order in which they are written.
    EXPECT_EQ(json.begin().key(), "listOfCards");
}

TEST(SavedGameFormat, StatesAtEveryPointOfARoundComeBackUnchanged)
{
    // The counts of played cards cover different points of a trick: 1 is the first lead, 13 is
    // three full tricks and one card, 17 is four and one, and 32 is the whole round. Two entries
    // use other seeds to get other deals.
    const RoundState states[] = {RoundStates::BeforeDeal(),     RoundStates::MidBidding(),
                                 RoundStates::AfterContract(),  RoundStates::AfterCards(1),
                                 RoundStates::AfterCards(13),   RoundStates::AfterCards(32),
                                 RoundStates::MidBidding(1234), RoundStates::AfterCards(17, 99)};
    for (const auto& state : states)
    {
        const auto text = SavedGameFormat::Write(state);

        const auto read = SavedGameFormat::Read(text);

        EXPECT_EQ(read, state) << text;
        // Writing again also catches a change in a written field that the equality of states might
        // not compare.
        EXPECT_EQ(SavedGameFormat::Write(read), text);
    }
}

// Engine code compares cards by address, as the checks here do, so Read has to turn the stored
// suit and type into pointers to the shared cards and not make new ones.
TEST(SavedGameFormat, ReadCardsAreTheEngineOwnCards)
{
    const auto read = SavedGameFormat::Read(SavedGameFormat::Write(RoundStates::AfterCards(5)));

    for (const auto& hand : read.PlayerCards)
    {
        for (const auto* card : hand)
        {
            EXPECT_EQ(card, &Card::AllCards[static_cast<std::size_t>(card->GetHashCode())]);
        }
    }
    EXPECT_EQ(read.BidCard, &Card::AllCards[static_cast<std::size_t>(read.BidCard->GetHashCode())]);
}

TEST(SavedGameFormat, TextOfAnotherVersionIsReadWhateverTheKeyOrderAndWithADeckBeforeTheDeal)
{
    // Keys in another order, spaces, strengths that are not read, an unshuffled deck stored before
    // the first deal, null lists.
    std::string deck;
    // Builds the deck in its unshuffled order: index 13 gives Type 5 and Suit 1, the Queen of
    // Diamonds. Both strengths are written as 0, so the comparison with a new Deck below holds
    // only if they are taken from the engine's card and not from the text.
    for (int index = 0; index < 32; ++index)
    {
        deck += (index > 0 ? ", " : "") + std::string(R"({"Type": )") + std::to_string(index % 8) +
                R"(, "Suit": )" + std::to_string(index / 8) + R"(, "TrumpOrder": 0, "NoTrumpOrder": 0})";
    }
    const std::string text = R"({ "State": 0, "PlayerPlayedCards": null, "PlayerCards": [[], [], [], []],
        "Deck": { "currentCardIndex": 0, "listOfCards": [)" +
                             deck + R"(] },
        "BidCard": null, "Contract": null, "Bids": null, "MaxScore": 1001, "HangingPoints": 0,
        "RoundNumber": 2, "FirstInRound": 8, "EastWestPoints": 16, "SouthNorthPoints": 30, "Extra": [1] })";

    // The stored cursor of 0 agrees with four empty hands, so the deck is accepted although
    // nothing was dealt. Null lists are read as empty ones, and the unknown key Extra is ignored.
    const auto read = SavedGameFormat::Read(text);

    EXPECT_EQ(read.MaxScore, 1001);
    EXPECT_EQ(read.RoundNumber, 2);
    EXPECT_EQ(read.FirstInRound, PlayerPosition::West);
    EXPECT_EQ(read.SouthNorthPoints, 30);
    EXPECT_EQ(read.EastWestPoints, 16);
    ASSERT_TRUE(read.Deck.has_value());
    EXPECT_EQ(*read.Deck, Belot::Engine::Cards::Deck());
    EXPECT_TRUE(read.Bids.empty());
    EXPECT_TRUE(read.PlayerPlayedCards.empty());
}

TEST(SavedGameFormat, TextThatIsNotASavedGameIsRefused)
{
    // The texts fail at different stages. An array or a string is valid JSON but has the wrong
    // root, and byte 0xff cannot occur in UTF-8. That case uses an ordinary literal, since a raw
    // string would keep the escape as four characters. The text that is too long is all spaces,
    // which is not valid JSON either, so its reason shows that the length is checked before
    // parsing.
    const struct
    {
        const char* name;
        std::string text;
        const char* reason;
    } cases[] = {
        {"empty", "", "not valid JSON"},
        {"cut off", SavedGameFormat::Write(RoundStates::AfterCards(13)).substr(0, 200), "not valid JSON"},
        {"not an object", "[1,2,3]", "not an object"},
        {"a string", R"("hello")", "not an object"},
        {"bad UTF-8", "{\"SouthNorthPoints\":\"\xff\"}", "not valid JSON"},
        {"too long", std::string(SavedGameFormat::MaxTextLength + 1, ' '), "longer than any saved game"},
    };
    for (const auto& test : cases)
    {
        EXPECT_THAT(ReadError(test.text), HasSubstr(test.reason)) << test.name;
    }
}

TEST(SavedGameFormat, ImpossibleStatesAreRefusedWithTheirReason)
{
    using Json = nlohmann::json;
    // Makes a card with just the two keys that are read. The braces become a JSON object because
    // each inner pair starts with a string.
    const auto card = [](int suit, int type)
    {
        return Json{{"Suit", suit}, {"Type", type}};
    };
    // Thirteen cards are three full tricks and the lead of the fourth, so there are completed
    // tricks to damage.
    const auto afterThirteen = Json::parse(SavedGameFormat::Write(RoundStates::AfterCards(13)));
    const auto midBidding = Json::parse(SavedGameFormat::Write(RoundStates::MidBidding()));
    const auto afterContract = Json::parse(SavedGameFormat::Write(RoundStates::AfterContract()));
    const auto beforeDeal = Json::parse(SavedGameFormat::Write(RoundStates::BeforeDeal()));

    // The table goes from single values to rules between fields. Points of 2147483600 fit in 32
    // bits, so it is the narrower range that refuses them, while 4294967296 does not fit at all.
    // Bid 12 is Hearts plus Spades, 4 + 8. Played card 5 belongs to trick 5 / 4 + 1, or 2, so
    // trick 3 is merely wrong there, while 9 is out of range. Swapping the first two deck cards
    // gives seats 0 and 1 each other's first card, which no longer matches their hands.
    const struct
    {
        const char* name;
        // Refers to one of the four documents above, which several rows share, so a row must not
        // change it directly.
        const Json& base;
        // A std::function lets lambdas with and without captures stand in the same column.
        std::function<void(Json&)> change;
        // A part of the expected message, chosen to tell which rule refused the state. Where
        // several rules are broken at once, it also fixes which one is reported.
        const char* reason;
    } cases[] = {
        {"a missing key", afterThirteen, [](Json& j) { j.erase("PlayerCards"); },
         "\"PlayerCards\" is missing"},
        {"a number as text", afterThirteen, [](Json& j) { j["RoundNumber"] = "2"; },
         "RoundNumber is not an integer"},
        {"a real number", afterThirteen, [](Json& j) { j["MaxScore"] = 1001.5; },
         "MaxScore is not an integer"},
        {"a number beyond 32 bits", afterThirteen, [](Json& j) { j["SouthNorthPoints"] = 4294967296LL; },
         "outside the 32-bit range"},
        {"negative points", afterThirteen, [](Json& j) { j["EastWestPoints"] = -10; },
         "EastWestPoints is -10"},
        {"totals no game reaches", afterThirteen,
         [](Json& j) { j["SouthNorthPoints"] = j["EastWestPoints"] = 2147483600; },
         "SouthNorthPoints is 2147483600, outside 0 to 1000000"},
        {"a target no table offers", afterThirteen, [](Json& j) { j["MaxScore"] = 2147483647; },
         "MaxScore is 2147483647, outside 1 to 1000000"},
        {"a round number no game reaches", afterThirteen, [](Json& j) { j["RoundNumber"] = 2147483647; },
         "RoundNumber is 2147483647"},
        {"an unknown seat", afterThirteen, [](Json& j) { j["FirstInRound"] = 3; }, "not a seat"},
        {"an unknown state", afterThirteen, [](Json& j) { j["State"] = 5; }, "State is 5"},
        {"an unknown suit", afterThirteen, [&](Json& j) { j["PlayerCards"][1][2] = card(4, 0); },
         "PlayerCards[1][2].Suit is 4"},
        {"an unknown rank", afterThirteen, [&](Json& j) { j["PlayerCards"][0][0] = card(0, 8); },
         "PlayerCards[0][0].Type is 8"},
        {"a card that is not an object", afterThirteen, [](Json& j) { j["BidCard"] = 12; },
         "BidCard is not an object"},
        {"an unknown bid", afterThirteen, [](Json& j) { j["Contract"]["Type"] = 3; }, "not a bid"},
        {"a bid of two suits", afterThirteen, [](Json& j) { j["Bids"][0]["Type"] = 12; },
         "Bids[0].Type is 12"},
        {"more than eight bids", afterThirteen,
         [](Json& j) { j["Bids"] = Json(std::vector<Json>(9, j["Bids"][0])); }, "at most 8"},
        {"a card held twice", afterThirteen, [](Json& j) { j["PlayerCards"][2][3] = j["PlayerCards"][0][1]; },
         "held twice"},
        {"three hands", afterThirteen, [](Json& j) { j["PlayerCards"].erase(3); }, "3 hands instead of 4"},
        {"hands of different sizes", afterThirteen, [](Json& j) { j["PlayerCards"][3].erase(0); },
         "the hands hold 8, 8, 8 and 7 cards"},
        {"a hand of nine cards", afterThirteen, [&](Json& j) { j["PlayerCards"][0].push_back(card(0, 0)); },
         "at most 8"},
        {"hands of six cards", midBidding,
         [](Json& j)
         {
             // Gives each hand one more card, from deck places 21 to 24. Place 20 is skipped
             // because it is the turned-up card. The hands stay equal in size and no card is held
             // twice, so the size of six is what gets reported, ahead of the cursor that no longer
             // matches.
             for (int seat = 0; seat < 4; ++seat)
             {
                 j["PlayerCards"][seat].push_back(j["Deck"]["listOfCards"][21 + seat]);
             }
         },
         "6 cards each"},
        {"more than 32 played cards", afterThirteen,
         [](Json& j) { j["PlayerPlayedCards"] = Json(std::vector<Json>(33, j["PlayerPlayedCards"][0])); },
         "33 cards"},
        {"a deck of 31 cards", midBidding, [](Json& j) { j["Deck"]["listOfCards"].erase(31); },
         "31 cards instead of 32"},
        {"a deck holding a card twice", midBidding,
         [](Json& j) { j["Deck"]["listOfCards"][30] = j["Deck"]["listOfCards"][31]; }, "twice"},
        {"a cursor past the deck", midBidding, [](Json& j) { j["Deck"]["currentCardIndex"] = 33; },
         "currentCardIndex is 33"},
        {"a cursor before the deck", midBidding, [](Json& j) { j["Deck"]["currentCardIndex"] = -1; },
         "currentCardIndex is -1"},
        {"a cursor out of step with the hands", midBidding,
         [](Json& j) { j["Deck"]["currentCardIndex"] = 24; }, "cursor is at 24 but the hands hold 20"},
        {"a completed deal with cards left to deal", afterContract,
         [](Json& j) { j["Deck"]["currentCardIndex"] = 20; }, "cursor is at 20"},
        {"hands that the deck did not deal", midBidding,
         [](Json& j) { std::swap(j["Deck"]["listOfCards"][0], j["Deck"]["listOfCards"][1]); },
         "whose hand does not hold it"},
        {"dealt hands without a deck", midBidding, [](Json& j) { j["Deck"] = nullptr; },
         "the deck is missing"},
        {"a turned-up card that is not the deck's", midBidding,
         [](Json& j) { j["BidCard"] = j["Deck"]["listOfCards"][25]; }, "is not the deck's next card"},
        {"a turned-up card before the deal", beforeDeal, [&](Json& j) { j["BidCard"] = card(1, 1); },
         "before any card was dealt"},
        {"a contract during the bidding", midBidding,
         [](Json& j) {
             // A contract that is well formed in itself, East taking with Clubs, so that only its
             // timing is wrong: the hands still hold five cards.
             j["Contract"] = Json{{"Player", 2}, {"Type", 1}, {"BidCard", nullptr}, {"TakeCard", true}};
         },
         "hands were not completed"},
        {"completed hands without a contract", afterContract, [](Json& j) { j["Contract"] = nullptr; },
         "contract is missing"},
        {"a contract of Pass", afterContract, [](Json& j) { j["Contract"]["Type"] = 0; }, "names no trump"},
        {"a taker without the turned-up card", afterContract, [](Json& j) { j["Contract"]["Player"] = 1; },
         "does not hold the turned-up card"},
        {"cards played before the contract", midBidding,
         [&](Json& j) { j["PlayerPlayedCards"] = afterThirteen["PlayerPlayedCards"]; }, "before a contract"},
        {"a card played by the wrong seat", afterThirteen,
         [](Json& j)
         {
             auto& player = j["PlayerPlayedCards"][5]["Player"];
             // Picks a seat that surely differs from the stored one: 1 becomes 2, and 2, 4 or 8
             // becomes 1. The result is still a valid seat, so it fails on the turn and not on the
             // seat number.
             player = player == 1 ? 2 : 1;
         },
         "it was"},
        {"a card in the wrong trick", afterThirteen,
         [](Json& j) { j["PlayerPlayedCards"][5]["TrickNumber"] = 3; }, "in trick 3"},
        {"a trick number past the last trick", afterThirteen,
         [](Json& j) { j["PlayerPlayedCards"][5]["TrickNumber"] = 9; }, "TrickNumber is 9"},
        {"a card played twice", afterThirteen,
         [](Json& j) { j["PlayerPlayedCards"][8]["Card"] = j["PlayerPlayedCards"][4]["Card"]; }, "is not in"},
    };
    for (const auto& test : cases)
    {
        // Changes a copy, so the rows that follow start from an unchanged base. This JSON type
        // sorts its keys when dumped, which does no harm because Read accepts them in any order.
        Json changed = test.base;
        test.change(changed);

        EXPECT_THAT(ReadError(changed.dump()), HasSubstr(test.reason)) << test.name;
    }
}

TEST(SavedGameFormat, APlayedCardThatDidNotFollowTheRulesIsRefused)
{
    // Given stored rounds, replace one played card by a card of the same hand that was not legal.
    const Belot::Engine::GameMechanics::ValidCardsService validCards;
    // Counts the replaced cards, so that the test cannot pass without having tried enough of them.
    int refused = 0;
    for (unsigned seed = 1; seed <= 20; ++seed)
    {
        const auto state = RoundStates::AfterCards(13, seed);
        for (std::size_t index = 0; index < state.PlayerPlayedCards.size(); ++index)
        {
            const auto& action = state.PlayerPlayedCards[index];
            // Rebuilds the hand as it was just before this card: the eight dealt cards minus what
            // was played earlier. The inner loop needs no check of the seat, since a card belongs
            // to one hand only.
            Belot::Engine::Cards::CardCollection hand;
            const auto seat = static_cast<std::size_t>(
                Belot::Engine::Players::PlayerPositionExtensions::Index(action.Player));
            for (const auto* card : state.PlayerCards[seat])
            {
                hand.Add(card);
            }
            for (std::size_t earlier = 0; earlier < index; ++earlier)
            {
                hand.Remove(state.PlayerPlayedCards[earlier].Card);
            }
            // Takes the cards already on the table in the same trick. Index 6 gives cards 4 and 5,
            // and index 4 gives an empty trick, because that seat leads.
            const std::vector<PlayCardAction> trick(
                state.PlayerPlayedCards.begin() + static_cast<long>(index - index % 4),
                state.PlayerPlayedCards.begin() + static_cast<long>(index));
            const auto legal = validCards.GetValidCards(hand, state.Contract->Type, trick);
            // Keeps the cards that are in the hand but not legal, by clearing the legal bits from
            // the hand's mask. If none is left, the seat could play its whole hand and this
            // position offers nothing to test.
            const auto illegal = Belot::Engine::Cards::CardCollection(hand.Mask() & ~legal.Mask());
            if (illegal.IsEmpty())
            {
                continue;
            }
            auto changed = state;
            // The new card is still in the player's hand, and seat and trick number stay as they
            // were, so the checks on those pass and only the rule on legal cards can refuse it.
            // The later cards are left alone; the expected message shows that the reader stops at
            // this one.
            changed.PlayerPlayedCards[index].Card = illegal.FirstOrDefault();

            EXPECT_THAT(ReadError(SavedGameFormat::Write(changed)), HasSubstr("was not a legal card"))
                << "seed " << seed << " card " << index;
            ++refused;
        }
    }
    // Twenty seeds with 13 cards each give 260 positions, and more than ten of them must have had
    // an illegal card to try.
    EXPECT_GT(refused, 10);
}
