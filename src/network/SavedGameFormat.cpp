/*
 * Writes a round's state as JSON text and reads it back, refusing text that does not describe a
 * round the game could have reached. Reading runs in stages: Parse checks the raw text, ReadFields
 * checks types and ranges and fills a RoundState, and then CheckHands, CheckBidding and
 * CheckPlayedCards compare the fields with each other. The order is fixed, because each check
 * relies on what the earlier ones established. The hands collected by the first check are passed
 * to the other two. Rejections go through Fail, with a path such as Bids[2].Player where one value
 * is to blame.
 */
#include "network/SavedGameFormat.h"

#include "engine/cards/CardCollection.h"
#include "engine/mechanics/TrickWinnerService.h"
#include "engine/mechanics/ValidCardsService.h"
#include "engine/players/PlayerPositionExtensions.h"

#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace Network
{

using Belot::Engine::Cards::Card;
using Belot::Engine::Cards::CardCollection;
using Belot::Engine::Cards::Deck;
using Belot::Engine::Game::Bid;
using Belot::Engine::Game::BidType;
using Belot::Engine::Game::GameState;
using Belot::Engine::Game::PlayCardAction;
using Belot::Engine::Game::RoundState;
using Belot::Engine::Players::PlayerPosition;
using Belot::Engine::Players::PlayerPositionExtensions;

namespace
{

using ReadJson = nlohmann::json;

constexpr int HandsCount = 4;
constexpr int FirstDealCards = 5;
constexpr int FullHandCards = 8;
// The turned-up card is the deck's card after the first five of each hand.
constexpr int TurnedUpCardPosition = FirstDealCards * HandsCount;

// Being noreturn, it lets a reader that returns a value end in a call to Fail without a return
// after it. Rejections found here thus share one exception type and one opening phrase.
[[noreturn]] void Fail(const std::string& reason)
{
    throw SavedGameError("The saved game cannot be resumed: " + reason);
}

// The empty path stands for the root: "" and "Bids" give "Bids", while "Contract" and "Player"
// give "Contract.Player".
std::string Member(const std::string& path, const char* key)
{
    return path.empty() ? std::string(key) : path + "." + key;
}

// "PlayerCards" and 2 give "PlayerCards[2]"; the index counts from 0.
std::string Element(const std::string& path, std::size_t index)
{
    return fmt::format("{}[{}]", path, index);
}

// Asks only that the key is present: a stored null passes, and the caller decides what null means.
// The reference points into the parsed document, which must outlive it.
const ReadJson& Required(const ReadJson& object, const std::string& path, const char* key)
{
    const auto found = object.find(key);
    if (found == object.end())
    {
        Fail(fmt::format("the key \"{}\" is missing.", Member(path, key)));
    }
    return *found;
}

// A null pointer means the key is absent; a stored null comes back as a pointer to a null value,
// so callers must handle both cases.
const ReadJson* Optional(const ReadJson& object, const char* key)
{
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

void ExpectObject(const ReadJson& value, const std::string& path)
{
    if (!value.is_object())
    {
        Fail(fmt::format("{} is not an object.", path));
    }
}

// Returns the array inside the value without copying it, so the result is valid only while the
// parsed document exists.
const ReadJson::array_t& ExpectArray(const ReadJson& value, const std::string& path)
{
    if (!value.is_array())
    {
        Fail(fmt::format("{} is not an array.", path));
    }
    return value.get_ref<const ReadJson::array_t&>();
}

int ReadInt(const ReadJson& value, const std::string& path)
{
    // Unsigned is tested first because the library's is_number_integer also holds for unsigned
    // numbers, and a huge one would not fit the signed read below. For example 4294967297 is above
    // 2147483647 and falls through to the range failure instead of being cut to 1. A negative
    // number takes the second branch, and 3.0 is a floating-point number, so it is refused as no
    // integer.
    if (value.is_number_unsigned())
    {
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
        {
            return static_cast<int>(number);
        }
    }
    else if (value.is_number_integer())
    {
        const auto number = value.get<std::int64_t>();
        if (number >= std::numeric_limits<std::int32_t>::min() &&
            number <= std::numeric_limits<std::int32_t>::max())
        {
            return static_cast<int>(number);
        }
    }
    else
    {
        Fail(fmt::format("{} is not an integer.", path));
    }
    Fail(fmt::format("{} is outside the 32-bit range.", path));
}

// Both bounds are inclusive. The plain reader runs first, so a wrong type or a number beyond 32
// bits is reported as such before this narrower range is tried.
int ReadInt(const ReadJson& object, const std::string& path, const char* key, int minimum, int maximum)
{
    const int value = ReadInt(Required(object, path, key), Member(path, key));
    if (value < minimum || value > maximum)
    {
        Fail(fmt::format("{} is {}, outside {} to {}.", Member(path, key), value, minimum, maximum));
    }
    return value;
}

bool ReadBool(const ReadJson& value, const std::string& path)
{
    if (!value.is_boolean())
    {
        Fail(fmt::format("{} is not true or false.", path));
    }
    return value.get<bool>();
}

bool ReadOptionalBool(const ReadJson& object, const std::string& path, const char* key)
{
    const auto* value = Optional(object, key);
    // The tests run left to right: an absent key or a null gives false, and only a present value
    // reaches ReadBool, which refuses 0 or "true" instead of converting them.
    return value != nullptr && !value->is_null() && ReadBool(*value, Member(path, key));
}

PlayerPosition ReadSeat(const ReadJson& object, const std::string& path, const char* key)
{
    const int value = ReadInt(Required(object, path, key), Member(path, key));
    // Seats are numbered 1, 2, 4 and 8, so a range check would not do: 3 lies between two seats
    // and must be refused.
    for (const auto seat : PlayerPositionExtensions::AllSeats)
    {
        if (value == static_cast<int>(seat))
        {
            return seat;
        }
    }
    Fail(fmt::format("{} is {}, not a seat (1, 2, 4 or 8).", Member(path, key), value));
}

BidType ReadBidType(const ReadJson& object, const std::string& path, const char* key)
{
    // Accepts exactly one bid, not a set of flags: 3 would be Clubs and Diamonds together and
    // fails. Pass, 0, is accepted here; CheckBidding refuses it for a contract.
    const int value = ReadInt(Required(object, path, key), Member(path, key));
    for (const auto bid :
         {BidType::Pass, BidType::Clubs, BidType::Diamonds, BidType::Hearts, BidType::Spades})
    {
        if (value == static_cast<int>(bid))
        {
            return bid;
        }
    }
    Fail(fmt::format("{} is {}, not a bid (0, 1, 2, 4 or 8).", Member(path, key), value));
}

// A card is known by its suit and rank; the stored strengths follow from them and are not read.
const Card* ReadCard(const ReadJson& value, const std::string& path)
{
    ExpectObject(value, path);
    // The ranges are checked before the lookup because GetCard throws std::invalid_argument for a
    // card outside the deck, while callers of Read are to get a SavedGameError.
    const int suit = ReadInt(value, path, "Suit", 0, 3);
    const int type = ReadInt(value, path, "Type", 0, 7);
    return Card::GetCard(suit, type);
}

const Card* ReadOptionalCard(const ReadJson& value, const std::string& path)
{
    return value.is_null() ? nullptr : ReadCard(value, path);
}

Bid ReadBid(const ReadJson& value, const std::string& path)
{
    ExpectObject(value, path);
    Bid bid;
    bid.Player = ReadSeat(value, path, "Player");
    bid.Type = ReadBidType(value, path, "Type");
    // An absent key and a stored null both leave the bid without a card; only a present object is
    // read as one.
    const auto* bidCard = Optional(value, "BidCard");
    bid.BidCard = bidCard != nullptr ? ReadOptionalCard(*bidCard, Member(path, "BidCard")) : nullptr;
    bid.TakeCard = ReadOptionalBool(value, path, "TakeCard");
    return bid;
}

Deck ReadDeck(const ReadJson& value, const std::string& path)
{
    ExpectObject(value, path);
    const auto listPath = Member(path, "listOfCards");
    const auto& list = ExpectArray(Required(value, path, "listOfCards"), listPath);
    if (list.size() != static_cast<std::size_t>(Deck::Size))
    {
        Fail(fmt::format("{} holds {} cards instead of 32.", listPath, list.size()));
    }
    // Four suits of eight ranks make 32 cards, so 32 entries without a repeat hold each card
    // exactly once. CheckHands relies on this when it compares the deck with the hands.
    Deck deck;
    CardCollection seen;
    for (std::size_t index = 0; index < list.size(); ++index)
    {
        const Card* card = ReadCard(list[index], Element(listPath, index));
        if (seen.Contains(card))
        {
            Fail(fmt::format("{} holds {} twice.", listPath, card->ToString()));
        }
        seen.Add(card);
        deck.listOfCards[index] = card;
    }
    // The cursor counts the cards already dealt, so the upper bound is 32 itself, the position
    // past the last card, and not 31.
    deck.currentCardIndex = ReadInt(value, path, "currentCardIndex", 0, Deck::Size);
    return deck;
}

PlayCardAction ReadPlayedCard(const ReadJson& value, const std::string& path)
{
    ExpectObject(value, path);
    PlayCardAction action;
    // A played card must be an object: null fails in ReadCard, so the later checks can use the
    // pointer without testing it.
    action.Card = ReadCard(Required(value, path, "Card"), Member(path, "Card"));
    action.Belote = ReadOptionalBool(value, path, "Belote");
    action.ReBelote = ReadOptionalBool(value, path, "ReBelote");
    action.Player = ReadSeat(value, path, "Player");
    // 32 cards in tricks of four make 8 tricks, numbered from 1.
    action.TrickNumber = ReadInt(value, path, "TrickNumber", 1, 8);
    return action;
}

// Null stands for an empty list, as other versions may write it for a list never filled.
const ReadJson::array_t& ArrayOrEmpty(const ReadJson& value, const std::string& path)
{
    // Static because the function returns a reference, which must stay valid after the call.
    static const ReadJson::array_t empty;
    return value.is_null() ? empty : ExpectArray(value, path);
}

// Checks each value by itself: types, ranges and list lengths. Whether the values agree with each
// other is left to the Check functions, which can then index and cast without repeating these
// tests.
RoundState ReadFields(const ReadJson& root)
{
    ExpectObject(root, "The saved game");
    RoundState state;
    // Left empty so that root keys appear in errors without a prefix, as in "MaxScore".
    const std::string path;
    // No game comes near a million points or rounds; a stored number beyond would overflow as the
    // game adds to it (or never let it end).
    constexpr int largest = 1'000'000;
    state.SouthNorthPoints = ReadInt(root, path, "SouthNorthPoints", 0, largest);
    state.EastWestPoints = ReadInt(root, path, "EastWestPoints", 0, largest);
    state.FirstInRound = ReadSeat(root, path, "FirstInRound");
    state.RoundNumber = ReadInt(root, path, "RoundNumber", 0, largest);
    state.HangingPoints = ReadInt(root, path, "HangingPoints", 0, largest);
    state.MaxScore = ReadInt(root, path, "MaxScore", 1, largest);

    const auto& bids = ArrayOrEmpty(Required(root, path, "Bids"), "Bids");
    // Two bidding turns of four seats at most.
    if (bids.size() > 2 * HandsCount)
    {
        Fail(fmt::format("Bids holds {} bids; a round has at most 8.", bids.size()));
    }
    for (std::size_t index = 0; index < bids.size(); ++index)
    {
        state.Bids.push_back(ReadBid(bids[index], Element("Bids", index)));
    }

    const auto& contract = Required(root, path, "Contract");
    // The key must be present, but null is a valid value: it leaves the optional empty, as before
    // the bidding has ended. The deck below is treated the same way.
    if (!contract.is_null())
    {
        state.Contract = ReadBid(contract, "Contract");
    }
    state.BidCard = ReadOptionalCard(Required(root, path, "BidCard"), "BidCard");
    const auto& deck = Required(root, path, "Deck");
    if (!deck.is_null())
    {
        state.Deck = ReadDeck(deck, "Deck");
    }

    // Unlike Bids and PlayerPlayedCards, null is refused here: there must be four lists, and
    // before the deal each of them is empty.
    const auto& hands = ExpectArray(Required(root, path, "PlayerCards"), "PlayerCards");
    if (hands.size() != static_cast<std::size_t>(HandsCount))
    {
        Fail(fmt::format("PlayerCards holds {} hands instead of 4.", hands.size()));
    }
    for (std::size_t seat = 0; seat < hands.size(); ++seat)
    {
        const auto handPath = Element("PlayerCards", seat);
        const auto& hand = ExpectArray(hands[seat], handPath);
        // Only the upper limit is tested here; which sizes from 0 to 8 may really occur is decided
        // in CheckHands.
        if (hand.size() > static_cast<std::size_t>(FullHandCards))
        {
            Fail(fmt::format("{} holds {} cards; a hand has at most 8.", handPath, hand.size()));
        }
        auto& cards = state.PlayerCards[seat];
        for (std::size_t index = 0; index < hand.size(); ++index)
        {
            cards.push_back(ReadCard(hand[index], Element(handPath, index)));
        }
    }

    const auto& played = ArrayOrEmpty(Required(root, path, "PlayerPlayedCards"), "PlayerPlayedCards");
    if (played.size() > static_cast<std::size_t>(Deck::Size))
    {
        Fail(fmt::format("PlayerPlayedCards holds {} cards; a round has 32.", played.size()));
    }
    for (std::size_t index = 0; index < played.size(); ++index)
    {
        state.PlayerPlayedCards.push_back(ReadPlayedCard(played[index], Element("PlayerPlayedCards", index)));
    }

    // The cast itself checks nothing, so the number must be held to 0 to 2 first.
    state.State = static_cast<GameState>(ReadInt(root, path, "State", 0, 2));
    return state;
}

// Takes a position in the hands array, 0 to 3, and not the seat's stored number 1, 2, 4 or 8.
std::string SeatName(int seat)
{
    return PlayerPositionExtensions::Name(PlayerPositionExtensions::FromIndex(seat));
}

// The hands: four of one size, none holding a card another holds, dealt from the stored deck.
void CheckHands(const RoundState& state, std::array<CardCollection, 4>& hands)
{
    // The first hand sets the size. Once the loop has found the others equal, this one number
    // stands for all four hands, here and in CheckBidding.
    const auto size = state.PlayerCards[0].size();
    for (int seat = 0; seat < HandsCount; ++seat)
    {
        const auto& stored = state.PlayerCards[static_cast<std::size_t>(seat)];
        if (stored.size() != size)
        {
            Fail(fmt::format("the hands hold {}, {}, {} and {} cards; they are dealt alike.",
                             state.PlayerCards[0].size(), state.PlayerCards[1].size(),
                             state.PlayerCards[2].size(), state.PlayerCards[3].size()));
        }
        for (const Card* card : stored)
        {
            // Searches all four collections, the seat's own partly filled one included, so a card
            // repeated within one hand is found as well as one shared by two seats. The
            // collections must therefore arrive empty.
            for (const auto& hand : hands)
            {
                if (hand.Contains(card))
                {
                    Fail(fmt::format("{} is held twice.", card->ToString()));
                }
            }
            hands[static_cast<std::size_t>(seat)].Add(card);
        }
    }
    // The first deal is stored whole after each round of cards and the completion at once, so
    // hands hold up to five cards or all eight.
    if (size > static_cast<std::size_t>(FirstDealCards) && size != static_cast<std::size_t>(FullHandCards))
    {
        Fail(fmt::format("the hands hold {} cards each; a stored hand holds up to 5 or all 8.", size));
    }
    if (size == static_cast<std::size_t>(FullHandCards))
    {
        // The completion dealt the whole deck.
        if (state.Deck.has_value() && state.Deck->currentCardIndex != Deck::Size)
        {
            Fail(fmt::format("the hands hold all 32 cards but the deck's cursor is at {}.",
                             state.Deck->currentCardIndex));
        }
        return;
    }
    // Before the deal there is nothing to compare, and the deck may be missing.
    if (size == 0)
    {
        return;
    }
    if (!state.Deck.has_value())
    {
        Fail("the hands have been dealt but the deck is missing.");
    }
    // The deal gives deck position p to the seat p mod 4, South first.
    const auto& deck = *state.Deck;
    // With three cards each, 12 cards are dealt, so the cursor must be at 12 and positions 0 to 11
    // are checked below; position 6 belongs to seat index 6 mod 4 = 2.
    const int dealt = static_cast<int>(size) * HandsCount;
    if (deck.currentCardIndex != dealt)
    {
        Fail(fmt::format("the deck's cursor is at {} but the hands hold {} cards.", deck.currentCardIndex,
                         dealt));
    }
    // Looking up each dealt position is enough. The deck has no repeats and gives every seat as
    // many cards as its hand holds, so a hand that contains all of its own cannot contain a
    // foreign one.
    for (int position = 0; position < dealt; ++position)
    {
        const Card* card = deck.listOfCards[static_cast<std::size_t>(position)];
        if (!hands[static_cast<std::size_t>(position % HandsCount)].Contains(card))
        {
            Fail(fmt::format("the deck dealt {} to {}, whose hand does not hold it.", card->ToString(),
                             SeatName(position % HandsCount)));
        }
    }
}

// The turned-up card and the contract, which go with the first deal and the completion.
void CheckBidding(const RoundState& state, const std::array<CardCollection, 4>& hands)
{
    // Relies on CheckHands having run: the four sizes are equal, and a deck is present whenever
    // the hands hold one to five cards.
    const auto size = state.PlayerCards[0].size();
    if (size == 0)
    {
        if (state.BidCard != nullptr)
        {
            Fail("a turned-up card is stored before any card was dealt.");
        }
    }
    else if (size <= static_cast<std::size_t>(FirstDealCards))
    {
        // Counted from 0 this is position 20, after the 5 x 4 = 20 cards of the first deal. The
        // position is the same when the hands hold fewer than five cards.
        const Card* next = state.Deck->listOfCards[static_cast<std::size_t>(TurnedUpCardPosition)];
        // A missing turned-up card is accepted at this stage. Comparing pointers is enough,
        // because GetCard hands out the engine's own card and never a copy.
        if (state.BidCard != nullptr && state.BidCard != next)
        {
            Fail(fmt::format("the turned-up card {} is not the deck's next card {}.",
                             state.BidCard->ToString(), next->ToString()));
        }
    }

    const bool completed = size == static_cast<std::size_t>(FullHandCards);
    // With five cards or fewer a contract must not exist yet, and the remaining rules concern only
    // completed hands.
    if (!completed)
    {
        if (state.Contract.has_value())
        {
            Fail("a contract is stored but the hands were not completed.");
        }
        return;
    }
    if (!state.Contract.has_value())
    {
        Fail("the hands were completed but the contract is missing.");
    }
    const Bid& contract = *state.Contract;
    if (contract.Type == BidType::Pass)
    {
        Fail("the contract names no trump suit.");
    }
    if (state.BidCard == nullptr)
    {
        Fail("the hands were completed but the turned-up card is missing.");
    }
    // The card inside the contract may be missing, but if it is there it must be the one stored
    // for the round.
    if (contract.BidCard != nullptr && contract.BidCard != state.BidCard)
    {
        Fail(fmt::format("the contract's turned-up card {} is not the round's {}.",
                         contract.BidCard->ToString(), state.BidCard->ToString()));
    }
    // Index turns the seat's number 1, 2, 4 or 8 into the array position 0 to 3. The test also
    // holds in mid-round, because the stored hands keep the cards that were played since.
    if (!hands[static_cast<std::size_t>(PlayerPositionExtensions::Index(contract.Player))].Contains(
            state.BidCard))
    {
        Fail(fmt::format("the taker {} does not hold the turned-up card {}.",
                         PlayerPositionExtensions::Name(contract.Player), state.BidCard->ToString()));
    }
}

// The played cards, trick by trick: each must be a legal card of the seat whose turn it was.
void CheckPlayedCards(const RoundState& state, std::array<CardCollection, 4> hands)
{
    // The hands come in by value, because the replay below removes cards from them while the
    // caller's collections stay as dealt.
    if (state.PlayerPlayedCards.empty())
    {
        return;
    }
    // After CheckBidding a contract also means that the hands are complete, so this single test is
    // enough to start the replay from eight cards each.
    if (!state.Contract.has_value())
    {
        Fail("cards were played before a contract was made.");
    }
    const auto trump = state.Contract->Type;
    const Belot::Engine::GameMechanics::ValidCardsService validCards;
    const Belot::Engine::GameMechanics::TrickWinnerService trickWinner;
    std::vector<PlayCardAction> trick;
    trick.reserve(HandsCount);
    // The round's first player leads the first trick; after that the turn follows from the replay
    // alone and never from the stored seats.
    PlayerPosition turn = state.FirstInRound;
    for (std::size_t index = 0; index < state.PlayerPlayedCards.size(); ++index)
    {
        const auto& stored = state.PlayerPlayedCards[index];
        // Four cards make a trick: indexes 0 to 3 give trick 1, index 5 gives 5 / 4 + 1 = 2 and
        // index 31 gives 8.
        const int trickNumber = static_cast<int>(index) / HandsCount + 1;
        if (stored.Player != turn || stored.TrickNumber != trickNumber)
        {
            Fail(fmt::format("played card {} is given to {} in trick {}, but it was {}'s turn in trick {}.",
                             index, PlayerPositionExtensions::Name(stored.Player), stored.TrickNumber,
                             PlayerPositionExtensions::Name(turn), trickNumber));
        }
        auto& hand = hands[static_cast<std::size_t>(PlayerPositionExtensions::Index(turn))];
        if (!hand.Contains(stored.Card))
        {
            Fail(fmt::format("played card {} ({}) is not in {}'s hand.", index, stored.Card->ToString(),
                             PlayerPositionExtensions::Name(turn)));
        }
        // Legality is judged as it was at the moment of play, with the card still in the hand and
        // only the earlier cards in the trick. That is why the removal and the push come after
        // this test.
        if (!validCards.GetValidCards(hand, trump, trick).Contains(stored.Card))
        {
            Fail(fmt::format("played card {} ({}) was not a legal card for {}.", index,
                             stored.Card->ToString(), PlayerPositionExtensions::Name(turn)));
        }
        hand.Remove(stored.Card);
        trick.push_back(stored);
        turn = PlayerPositionExtensions::Next(turn);
        // The fourth card ends the trick: its winner replaces the next seat set above, and the
        // empty list makes the following card a lead. Cards left in an unfinished trick at the end
        // are accepted, since a game may be saved in the middle of one.
        if (trick.size() == static_cast<std::size_t>(HandsCount))
        {
            turn = trickWinner.GetWinnerAction(trump, trick).Player;
            trick.clear();
        }
    }
}

// Bytes as an error line may show them: printable ASCII as it is, any other byte as \xHH, up to
// a length (an ellipsis marks the cut).
std::string Escaped(std::string_view bytes, std::size_t maxLength = std::string::npos)
{
    std::string shown;
    for (const char c : bytes)
    {
        // Plain char may be signed, and a byte such as 0xE9 would then be negative; the cast keeps
        // the comparisons and the two hex digits right.
        const auto byte = static_cast<unsigned char>(c);
        const std::string piece =
            byte >= 0x20 && byte < 0x7F ? std::string(1, c) : fmt::format("\\x{:02X}", byte);
        // Measures the whole piece before adding it, so an escape such as \x0A is never cut in
        // half. The ellipsis comes on top of the limit: with 40 the result has at most 43
        // characters.
        if (shown.size() + piece.size() > maxLength)
        {
            return shown + "...";
        }
        shown += piece;
    }
    return shown;
}

// The reader's message ends by quoting what it last read of the text: an error line never carries
// raw bytes of the input (control codes, broken characters), and the quote is cut short.
std::string PrintableReason(std::string_view reason)
{
    constexpr std::size_t MaxQuoted = 40;
    constexpr std::string_view QuoteStart = "last read: '";
    const auto start = reason.find(QuoteStart);
    // Without a quote the message is escaped in full and not shortened.
    if (start == std::string_view::npos)
    {
        return Escaped(reason);
    }
    const auto quoteBegin = start + QuoteStart.size();
    // Searches from the end because the quoted input may contain apostrophes of its own. If the
    // only one found is the opening apostrophe, it lies before quoteBegin, and the rest of the
    // message is taken as the quote.
    auto quoteEnd = reason.rfind('\'');
    if (quoteEnd == std::string_view::npos || quoteEnd < quoteBegin)
    {
        quoteEnd = reason.size();
    }
    // Only the middle part, the quoted input, is limited in length; the reader's words before it
    // and after it, from the closing apostrophe on, are kept whole.
    return Escaped(reason.substr(0, quoteBegin)) +
           Escaped(reason.substr(quoteBegin, quoteEnd - quoteBegin), MaxQuoted) +
           Escaped(reason.substr(quoteEnd));
}

ReadJson Parse(std::string_view text)
{
    // Comes first so that an overlong text is refused before it is searched or parsed.
    if (text.size() > SavedGameFormat::MaxTextLength)
    {
        Fail(fmt::format("the text is {} bytes long, longer than any saved game.", text.size()));
    }
    // The reader would stop at a NUL byte and take what follows it for nothing.
    if (const auto nul = text.find('\0'); nul != std::string_view::npos)
    {
        Fail(fmt::format("the text holds a NUL byte at offset {}.", nul));
    }
    // Turns the library's exceptions into SavedGameError, so a caller of Read handles broken text
    // like any other unusable saved game.
    try
    {
        return ReadJson::parse(text);
    }
    catch (const ReadJson::exception& error)
    {
        Fail(fmt::format("the text is not valid JSON ({}).", PrintableReason(error.what())));
    }
}

} // namespace

// Gives compact text without line breaks. The state is written as it stands: the consistency
// checks are made only on reading.
std::string SavedGameFormat::Write(const RoundState& roundState)
{
    return ToJson(roundState).dump();
}

// Returns a state only if every stage passes; otherwise the exception leaves and the caller gets
// no partly filled state. CheckHands must come first, since it fills the collections that the next
// two checks use, and CheckBidding must precede the replay of the played cards.
RoundState SavedGameFormat::Read(std::string_view text)
{
    RoundState state = ReadFields(Parse(text));
    std::array<CardCollection, 4> hands;
    CheckHands(state, hands);
    CheckBidding(state, hands);
    CheckPlayedCards(state, hands);
    return state;
}

// No card becomes null, which ReadOptionalCard turns back into a null pointer. The two strengths
// are written for completeness of the record, but ReadCard finds the card by suit and rank alone.
SavedGameFormat::Json SavedGameFormat::ToJson(const Card* card)
{
    if (card == nullptr)
    {
        return nullptr;
    }
    Json json = Json::object();
    json["Suit"] = static_cast<int>(card->Suit);
    json["Type"] = static_cast<int>(card->Type);
    json["TrumpOrder"] = card->TrumpOrder;
    json["NoTrumpOrder"] = card->NoTrumpOrder;
    return json;
}

SavedGameFormat::Json SavedGameFormat::ToJson(const Bid& bid)
{
    Json json = Json::object();
    // Seat and bid are written as the numbers that ReadSeat and ReadBidType accept, so Hearts is
    // stored as 4.
    json["Player"] = static_cast<int>(bid.Player);
    json["Type"] = static_cast<int>(bid.Type);
    json["BidCard"] = ToJson(bid.BidCard);
    json["TakeCard"] = bid.TakeCard;
    return json;
}

SavedGameFormat::Json SavedGameFormat::ToJson(const std::optional<Bid>& bid)
{
    // An empty optional becomes null, which ReadFields takes as no contract yet.
    return bid.has_value() ? ToJson(*bid) : Json(nullptr);
}

SavedGameFormat::Json SavedGameFormat::ToJson(const PlayCardAction& action)
{
    Json json = Json::object();
    json["Card"] = ToJson(action.Card);
    json["Belote"] = action.Belote;
    json["ReBelote"] = action.ReBelote;
    json["Player"] = static_cast<int>(action.Player);
    json["TrickNumber"] = action.TrickNumber;
    return json;
}

SavedGameFormat::Json SavedGameFormat::ToJson(const Belot::Engine::Game::Announce& announce)
{
    Json json = Json::object();
    json["Type"] = static_cast<int>(announce.Type);
    json["Player"] = static_cast<int>(announce.Player);
    json["Card"] = ToJson(announce.Card);
    // Keeps three cases apart: true, false and, as null, not set. Declarations are written for
    // messages only; the round state written below has no key for them.
    json["IsActive"] = announce.IsActive.has_value() ? Json(*announce.IsActive) : Json(nullptr);
    return json;
}

SavedGameFormat::Json SavedGameFormat::ToJson(const Deck& deck)
{
    Json cards = Json::array();
    // Writes dealt cards too, in their original order, because CheckHands needs the positions to
    // work out which seat received which card.
    for (const Card* card : deck.listOfCards)
    {
        cards.push_back(ToJson(card));
    }
    Json json = Json::object();
    json["listOfCards"] = std::move(cards);
    json["currentCardIndex"] = deck.currentCardIndex;
    return json;
}

// ReadFields requires each of the root keys written here, so a key renamed or dropped on one side
// alone makes every saved game unreadable. Lists without entries are written as [], and a missing
// contract, card or deck as null.
SavedGameFormat::Json SavedGameFormat::ToJson(const RoundState& roundState)
{
    Json bids = Json::array();
    for (const auto& bid : roundState.Bids)
    {
        bids.push_back(ToJson(bid));
    }
    Json hands = Json::array();
    // Hands go out in array order, South first, and carry no seat name: the position in the list
    // is what tells whose hand it is.
    for (const auto& hand : roundState.PlayerCards)
    {
        Json cards = Json::array();
        for (const Card* card : hand)
        {
            cards.push_back(ToJson(card));
        }
        hands.push_back(std::move(cards));
    }
    Json played = Json::array();
    for (const auto& action : roundState.PlayerPlayedCards)
    {
        played.push_back(ToJson(action));
    }

    Json json = Json::object();
    json["SouthNorthPoints"] = roundState.SouthNorthPoints;
    json["EastWestPoints"] = roundState.EastWestPoints;
    json["FirstInRound"] = static_cast<int>(roundState.FirstInRound);
    json["RoundNumber"] = roundState.RoundNumber;
    json["HangingPoints"] = roundState.HangingPoints;
    json["MaxScore"] = roundState.MaxScore;
    json["Bids"] = std::move(bids);
    json["Contract"] = ToJson(roundState.Contract);
    json["BidCard"] = ToJson(roundState.BidCard);
    json["Deck"] = roundState.Deck.has_value() ? ToJson(*roundState.Deck) : Json(nullptr);
    json["PlayerCards"] = std::move(hands);
    json["PlayerPlayedCards"] = std::move(played);
    json["State"] = static_cast<int>(roundState.State);
    return json;
}

} // namespace Network
