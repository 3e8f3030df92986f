/*
 * Checks whole games, saving, resuming, quitting and leaving through the message traces that
 * ServerGame records. OrderFaults walks a trace as a small state machine and returns a text for
 * each break of the expected order, so an empty list means a well-formed game. The saving tests
 * hold the game thread at a chosen message, pause the application to have the game stored, and
 * then build a second ServerGame on the same preferences, which resumes it. What the second game
 * sends is compared with the state read from the stored text.
 */
#include "ServerGame.h"
#include "common/CheckedCast.h"
#include "engine/cards/ThreadSafeRandom.h"
#include "network/MessageJson.h"
#include "network/SavedGameFormat.h"
#include "network/data/FindRoomBody.h"
#include "network/data/GameEndBody.h"
#include "network/data/GetAnnouncesBody.h"
#include "network/data/GetOpenedCardBody.h"
#include "network/data/LeaveGameBody.h"
#include "network/data/ReconnectBody.h"
#include "network/data/RoundResultBody.h"
#include "network/data/TrickEndBody.h"
#include "platform/system/Lifecycle.h"
#include "platform/system/MemoryPreferences.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

using Belot::Engine::Game::RoundState;
using Belot::Engine::Players::PlayerPosition;
using Network::SavedGameFormat;
using Network::WebsocketImitator;
using Network::Data::WebsocketEvents;
using NetworkTests::ServerGame;
using InterfaceCard = Views::Gameplay::Data::Card;
using ::testing::IsEmpty;
using ::testing::Not;

namespace
{

// Tells which kinds may come only after JoinRoom. The five excluded here concern the room or the
// connection and may stand before it.
bool IsEngineMessage(WebsocketEvents kind)
{
    return kind != WebsocketEvents::Reconnect && kind != WebsocketEvents::JoinRoom &&
           kind != WebsocketEvents::LeaveAck && kind != WebsocketEvents::FindRoom &&
           kind != WebsocketEvents::Leave;
}

// Dereferences the body that the sent flag selects, so the entry has to carry that one. Receive
// and Send record their entries in this way.
std::string Describe(const ServerGame::TraceEntry& entry)
{
    const auto body = entry.sent ? Network::MessageJson::SendBody(*entry.send)
                                 : Network::MessageJson::ReceiveBody(entry.kind, *entry.received);
    return Network::MessageJson::TraceLine(entry.sent ? "send" : "recv", entry.kind, body);
}

// The order in which the interface sees a game from its FindRoom: JoinRoom before anything of the
// game; each deal of five cards, then the bidding (GetOpenedCard for every turn, ValidBids right
// after it on South's turns and answered by one Talk, then Talked), the eight-card hand after a
// contract; each card as ValidCards then Played (South's answered by one Play); four equal
// TrickEnd after every fourth card and four equal RoundEnd after the eighth trick; GameEnd last.
std::vector<std::string> OrderFaults(const std::vector<ServerGame::TraceEntry>& trace)
{
    std::vector<std::string> faults;
    const auto fault = [&](std::size_t index, const std::string& what)
    {
        faults.push_back("message " + std::to_string(index) + " " + Describe(trace[index]) + ": " + what);
    };

    // The state of the walk. The counters follow one round and are put back after its fourth
    // RoundEnd, while joined and ended hold for the whole trace.
    bool joined = false;
    bool ended = false;
    int openedSinceBid = 0;
    bool awaitingTalk = false;
    bool awaitingPlay = false;
    int validCardsSincePlayed = 0;
    int playedInRound = 0;
    int roundEnds = 0;
    int cardsInHand = 0;
    bool contract = false;
    std::vector<InterfaceCard> southHand;
    InterfaceCard southCard;
    bool southCardSent = false;
    // The kind of the last received message. Sent entries skip the update at the end of the loop,
    // so a Talk between ValidBids and Talked does not count here.
    WebsocketEvents previous = WebsocketEvents::Reconnect;
    for (std::size_t index = 0; index < trace.size(); ++index)
    {
        const auto& entry = trace[index];
        const auto kind = entry.kind;
        // Whatever follows GameEnd is a fault of its own and changes no state.
        if (ended)
        {
            fault(index, "after GameEnd");
            continue;
        }
        if (entry.sent)
        {
            if (kind == WebsocketEvents::Talk && !awaitingTalk)
            {
                fault(index, "Talk without ValidBids");
            }
            if (kind == WebsocketEvents::Play && !awaitingPlay)
            {
                fault(index, "Play without ValidCards");
            }
            if (kind == WebsocketEvents::Play)
            {
                // The sent card is remembered until South's next Played, which has to show the
                // same card.
                const auto& play = *Common::CheckedCast<Network::Data::PlayCardSendBody>(entry.send);
                southCard = Network::Extensions::ToInterfaceCard(*play.playCardAction.Card);
                southCardSent = true;
            }
            // An answer settles its question. A second Talk or Play without a new question is
            // therefore reported above.
            awaitingTalk = awaitingTalk && kind != WebsocketEvents::Talk;
            awaitingPlay = awaitingPlay && kind != WebsocketEvents::Play;
            continue;
        }
        if (IsEngineMessage(kind) && !joined)
        {
            fault(index, "before JoinRoom");
        }
        // While South owes an answer the game should stand still, so a Played or Talked arriving
        // now means that the server went on without it.
        if ((awaitingTalk || awaitingPlay) && kind != WebsocketEvents::ValidBids &&
            kind != WebsocketEvents::ValidCards)
        {
            fault(index, "while the user's answer was awaited");
        }
        switch (kind)
        {
        case WebsocketEvents::JoinRoom:
            joined = true;
            break;
        case WebsocketEvents::GetCards:
        {
            const auto& cards = *Common::CheckedCast<Network::Data::GetCardsBody>(entry.received);
            const auto count = static_cast<int>(cards.cards.size());
            // Five cards are right at the start of a round, when no cards are held, or again after
            // a deal of five that everybody passed. Eight cards are right only once, on top of
            // five and with a contract made. After either deal the count is stored, so a second
            // hand of eight in the same round is a fault.
            if (count == 5 && (cardsInHand == 0 || cardsInHand == 5) && playedInRound == 0)
            {
                contract = false;
                openedSinceBid = 0;
            }
            else if (!(count == 8 && cardsInHand == 5 && contract))
            {
                fault(index, "a deal of " + std::to_string(count) + " cards here");
            }
            cardsInHand = count;
            southHand = cards.cards;
            break;
        }
        case WebsocketEvents::GetOpenedCard:
            // Counts the turns since the last bid. Talked expects exactly one and sets the count
            // back to zero.
            ++openedSinceBid;
            if (cardsInHand != 5 || contract)
            {
                fault(index, "a bidding turn outside the bidding");
            }
            break;
        case WebsocketEvents::ValidBids:
            if (previous != WebsocketEvents::GetOpenedCard)
            {
                fault(index, "ValidBids not right after GetOpenedCard");
            }
            awaitingTalk = true;
            break;
        case WebsocketEvents::Talked:
        {
            if (openedSinceBid != 1)
            {
                fault(index, "a bid after " + std::to_string(openedSinceBid) + " turns");
            }
            openedSinceBid = 0;
            const auto& talked = *Common::CheckedCast<Network::Data::TalkedBody>(entry.received);
            // Once a real bid is made the contract stays, so the passes that follow it do not
            // clear it.
            contract = contract || talked.type != Belot::Engine::Game::BidType::Pass;
            break;
        }
        case WebsocketEvents::ValidCards:
        {
            ++validCardsSincePlayed;
            const auto& valid = *Common::CheckedCast<Network::Data::ValidCardsBody>(entry.received);
            if (cardsInHand != 8 || valid.cards.empty())
            {
                fault(index, "a card question outside the tricks");
            }
            // On South's turn the legal cards are cards of South's hand; another seat's never are.
            awaitingPlay = std::all_of(valid.cards.begin(), valid.cards.end(),
                                       [&](const InterfaceCard& card)
                                       { return InterfaceCard::ExistInList(southHand, card); });
            break;
        }
        case WebsocketEvents::Played:
        {
            const auto& played = *Common::CheckedCast<Network::Data::PlayedCardBody>(entry.received);
            if (validCardsSincePlayed != 1)
            {
                fault(index, "a card after " + std::to_string(validCardsSincePlayed) + " card questions");
            }
            // The count is taken before this card is added: cards 0 to 3 belong to trick 1, card 4
            // starts trick 2 and card 31 falls in trick 8.
            if (played.trickNumber != playedInRound / 4 + 1)
            {
                fault(index, "trick number " + std::to_string(played.trickNumber) + " for card " +
                                 std::to_string(playedInRound));
            }
            if (played.playerPosition == PlayerPosition::South)
            {
                if (!southCardSent || southCard != played.card)
                {
                    fault(index, "South played another card than the one sent");
                }
                // Cleared after use, so that one Play cannot account for two of South's cards.
                southCardSent = false;
                std::erase(southHand, played.card);
            }
            validCardsSincePlayed = 0;
            ++playedInRound;
            const bool trickComplete = playedInRound % 4 == 0;
            // Looks ahead in the trace itself, where sent messages count too, so nothing may stand
            // between the fourth card and its four TrickEnd. The size check covers a trace that
            // breaks off, and one fault is enough for each trick.
            for (int repeat = 1; trickComplete && repeat <= 4; ++repeat)
            {
                if (index + static_cast<std::size_t>(repeat) >= trace.size() ||
                    trace[index + static_cast<std::size_t>(repeat)].kind != WebsocketEvents::TrickEnd)
                {
                    fault(index, "not followed by four TrickEnd");
                    break;
                }
            }
            break;
        }
        case WebsocketEvents::TrickEnd:
        {
            const auto& trick = *Common::CheckedCast<Network::Data::TrickEndBody>(entry.received);
            // Here the last card is already counted, so one is taken off first: after 4 cards (4 -
            // 1) / 4 + 1 gives trick 1, and after 32 cards 31 / 4 + 1 gives trick 8.
            if (trick.trickNumber != (playedInRound - 1) / 4 + 1 || playedInRound % 4 != 0)
            {
                fault(index, "a trick end out of step");
            }
            if (previous == WebsocketEvents::TrickEnd)
            {
                // The seats hear the same trick end one after another, so each repeat is compared
                // with its neighbour. Equal neighbours make all four equal.
                const auto& first =
                    *Common::CheckedCast<Network::Data::TrickEndBody>(trace[index - 1].received);
                if (first.trickNumber != trick.trickNumber || first.playerPosition != trick.playerPosition ||
                    first.southNorthPoints != trick.southNorthPoints ||
                    first.eastWestPoints != trick.eastWestPoints)
                {
                    fault(index, "a trick end unlike the one before");
                }
            }
            break;
        }
        case WebsocketEvents::RoundEnd:
        {
            // Eight tricks of four cards make 32. The count stays at 32 through the four repeats,
            // because it is set back only after the last of them.
            if (playedInRound != 32)
            {
                fault(index, "a round end after " + std::to_string(playedInRound) + " cards");
            }
            if (previous == WebsocketEvents::RoundEnd)
            {
                const auto& first =
                    *Common::CheckedCast<Network::Data::RoundResultBody>(trace[index - 1].received);
                const auto& round = *Common::CheckedCast<Network::Data::RoundResultBody>(entry.received);
                if (first.southNorthPoints != round.southNorthPoints ||
                    first.eastWestPoints != round.eastWestPoints || !(first.contract == round.contract))
                {
                    fault(index, "a round end unlike the one before");
                }
            }
            else if (previous != WebsocketEvents::TrickEnd)
            {
                fault(index, "a round end not right after the last trick");
            }
            // The fourth repeat closes the round. With only three, the 32 cards and the hand of
            // eight would still be on record, and the next deal of five or the GameEnd would be
            // reported.
            if (++roundEnds == 4)
            {
                roundEnds = 0;
                playedInRound = 0;
                cardsInHand = 0;
            }
            break;
        }
        case WebsocketEvents::GameEnd:
            ended = true;
            // No cards on record means that all four round ends have arrived, as only the fourth
            // sets the count to zero.
            if (cardsInHand != 0 || previous != WebsocketEvents::RoundEnd)
            {
                fault(index, "the game ended during a round");
            }
            break;
        default:
            break;
        }
        previous = kind;
    }
    // A trace that merely stops has no message to blame, so this fault carries no index.
    if (!ended)
    {
        faults.push_back("no GameEnd");
    }
    return faults;
}

// Preferences and lifecycle belong to the fixture, not to a game. They outlive each ServerGame,
// which is how one game can store its progress and the next one in the same test find it.
class ServerGameTest : public ::testing::Test
{
protected:
    // A fixed seed, set before a test builds its game, so that the deals do not differ from run to
    // run.
    void SetUp() override { Belot::Engine::Cards::ThreadSafeRandom::SetInitialSeed(20240305); }

    // Plays a new game until the hold predicate stops it, then pauses the application there and
    // returns what the pause stored.
    std::string SaveAt(std::function<bool(WebsocketEvents, const ServerGame::Body&)> holdAt)
    {
        // The game ends with this function, so its service and game thread are gone before the
        // caller resumes the stored text.
        ServerGame game(preferences, lifecycle);
        game.holdAt = std::move(holdAt);
        game.Send(std::make_shared<Network::Data::FindRoomBody>(201, true));
        EXPECT_EQ(game.Run(), ServerGame::Outcome::Held);
        // The game thread stands inside Receive at this point, so the state that the pause stores
        // is exactly the one at the chosen message. The text is read before Release lets the game
        // move on.
        lifecycle.NotifyPaused(true);
        const auto saved = preferences.GetString(WebsocketImitator::SessionProgressKey);
        game.Release();
        // Ends the pause on the lifecycle that the next ServerGame shares.
        lifecycle.NotifyPaused(false);
        return saved;
    }

    // The messages a resumed game brings until it ends.
    std::vector<ServerGame::TraceEntry> Resume()
    {
        // No FindRoom is sent: the constructor alone picks up the stored game. Its start is
        // postponed until the streams are heard, so the trace begins with the first resumed
        // messages.
        ServerGame game(preferences, lifecycle);
        EXPECT_EQ(game.Run(), ServerGame::Outcome::GameEnded);
        return game.Trace();
    }

    // Keeps the order of the trace, so the first element is the earliest message of that kind.
    // Sent entries are left out because their received body is null.
    static std::vector<ServerGame::TraceEntry> Received(const std::vector<ServerGame::TraceEntry>& trace,
                                                        WebsocketEvents kind)
    {
        std::vector<ServerGame::TraceEntry> found;
        for (const auto& entry : trace)
        {
            if (!entry.sent && entry.kind == kind)
            {
                found.push_back(entry);
            }
        }
        return found;
    }

    // Gives the cards in their stored order, and the tests compare whole vectors, so a resumed
    // hand has to match in order too.
    static std::vector<InterfaceCard> InterfaceHand(const RoundState& state, int seat)
    {
        std::vector<InterfaceCard> cards;
        for (const auto* card : state.PlayerCards[static_cast<std::size_t>(seat)])
        {
            cards.push_back(Network::Extensions::ToInterfaceCard(*card));
        }
        return cards;
    }

    Platform::MemoryPreferences preferences;
    Platform::Lifecycle lifecycle;
};

} // namespace

TEST_F(ServerGameTest, AWholeGameThroughTheServiceFollowsTheMessageOrder)
{
    for (const int seed : {1, 2, 3})
    {
        // Replaces the fixture's seed, and is set before the game is built so that it covers every
        // deal of it.
        Belot::Engine::Cards::ThreadSafeRandom::SetInitialSeed(seed);
        ServerGame game(preferences, lifecycle);

        game.Send(std::make_shared<Network::Data::FindRoomBody>(201, true));

        ASSERT_EQ(game.Run(), ServerGame::Outcome::GameEnded) << "seed " << seed;
        const auto trace = game.Trace();
        // The first entry is the Reconnect that comes before FindRoom, and it is checked
        // separately below. The order check starts from the request itself.
        EXPECT_THAT(OrderFaults(std::vector<ServerGame::TraceEntry>(trace.begin() + 1, trace.end())),
                    IsEmpty())
            << "seed " << seed;
        EXPECT_EQ(trace[0].kind, WebsocketEvents::Reconnect);
        const auto gameEnd = Common::CheckedCast<Network::Data::GameEndBody>(trace.back().received);
        // The game was asked for with 201 points, so at least one side must have got there.
        EXPECT_TRUE(gameEnd->southNorthPoints >= 201 || gameEnd->eastWestPoints >= 201);
        EXPECT_FALSE(game.service->Websocket().HasEngine());
        for (int kind = 0; kind < Network::Data::WebsocketEventsCount; ++kind)
        {
            // Receive drops null bodies, so the clearing leaves no mark in the trace and has to be
            // read from the streams.
            EXPECT_EQ(game.service->GetStream(static_cast<WebsocketEvents>(kind)).Value(), nullptr);
        }
    }
}

// Guards the checker itself: if OrderFaults accepted anything, the test above would prove nothing.
// A real trace is damaged in three ways, and each copy has to give at least one fault.
TEST_F(ServerGameTest, TheOrderCheckFindsAMissingOrMisplacedMessage)
{
    ServerGame game(preferences, lifecycle);
    game.Send(std::make_shared<Network::Data::FindRoomBody>(201, true));
    ASSERT_EQ(game.Run(), ServerGame::Outcome::GameEnded);
    const auto trace = game.Trace();
    // Returns the index of the first message of a kind, or the size of the trace if there is none.
    const auto find = [&](WebsocketEvents kind)
    {
        return std::find_if(trace.begin(), trace.end(),
                            [kind](const auto& entry) { return entry.kind == kind; }) -
               trace.begin();
    };

    auto withoutTrickEnd = trace;
    // Three TrickEnd are left after the first trick, so the look-ahead at its fourth card fails on
    // the fourth repeat.
    withoutTrickEnd.erase(withoutTrickEnd.begin() + find(WebsocketEvents::TrickEnd));
    auto playedFirst = trace;
    const auto played = find(WebsocketEvents::Played);
    // The first Played now stands before its ValidCards, so it follows zero card questions, or, if
    // South leads, before the Play that sent the card. Either one is a fault.
    std::swap(playedFirst[static_cast<std::size_t>(played)],
              playedFirst[static_cast<std::size_t>(played - 1)]);
    auto withoutGameEnd = trace;
    // GameEnd is the last message of a finished game, so dropping the last entry leaves the trace
    // without an end.
    withoutGameEnd.pop_back();

    EXPECT_THAT(OrderFaults(withoutTrickEnd), Not(IsEmpty()));
    EXPECT_THAT(OrderFaults(playedFirst), Not(IsEmpty()));
    EXPECT_THAT(OrderFaults(withoutGameEnd), Not(IsEmpty()));
}

TEST_F(ServerGameTest, AGameSavedDuringTheBiddingResumesWithTheSameHandsAndTurnedUpCard)
{
    // Holds at the first ValidBids. It is put to South, so the bidding is still open and each hand
    // has five cards.
    const auto saved = SaveAt([](WebsocketEvents kind, const ServerGame::Body&)
                              { return kind == WebsocketEvents::ValidBids; });
    const RoundState state = SavedGameFormat::Read(saved);
    ASSERT_EQ(state.PlayerCards[0].size(), 5u);
    ASSERT_NE(state.BidCard, nullptr);
    ASSERT_FALSE(state.Contract.has_value());

    const auto trace = Resume();

    const auto reconnect = Common::CheckedCast<Network::Data::ReconnectBody>(
        Received(trace, WebsocketEvents::Reconnect).at(0).received);
    EXPECT_TRUE(reconnect->active);
    EXPECT_EQ(reconnect->maxScore, 201);
    const auto firstDeal = Common::CheckedCast<Network::Data::GetCardsBody>(
        Received(trace, WebsocketEvents::GetCards).at(0).received);
    EXPECT_EQ(firstDeal->cards, InterfaceHand(state, 0));
    const auto opened = Common::CheckedCast<Network::Data::GetOpenedCardBody>(
        Received(trace, WebsocketEvents::GetOpenedCard).at(0).received);
    // The first turn of the resumed bidding has to show the card stored with the game, not a newly
    // turned one.
    EXPECT_EQ(opened->card, Network::Extensions::ToInterfaceCard(*state.BidCard));
}

TEST_F(ServerGameTest, AGameSavedAfterTheContractResumesWithoutBidding)
{
    const auto saved = SaveAt(
        [](WebsocketEvents kind, const ServerGame::Body& body)
        {
            // Reading the size here is sound because Receive has already dropped null bodies. The
            // first hand of eight comes after the contract and before any card is played.
            return kind == WebsocketEvents::GetCards &&
                   static_cast<const Network::Data::GetCardsBody&>(*body).cards.size() == 8;
        });
    const RoundState state = SavedGameFormat::Read(saved);
    ASSERT_EQ(state.PlayerCards[0].size(), 8u);
    ASSERT_TRUE(state.Contract.has_value());
    ASSERT_TRUE(state.PlayerPlayedCards.empty());

    const auto trace = Resume();

    const auto reconnect = Common::CheckedCast<Network::Data::ReconnectBody>(
        Received(trace, WebsocketEvents::Reconnect).at(0).received);
    EXPECT_EQ(reconnect->contract, state.Contract);
    const auto firstDeal = Common::CheckedCast<Network::Data::GetCardsBody>(
        Received(trace, WebsocketEvents::GetCards).at(0).received);
    EXPECT_EQ(firstDeal->cards, InterfaceHand(state, 0));
    // Nothing of a bidding comes before the first card of the resumed round.
    for (const auto& entry : trace)
    {
        if (entry.kind == WebsocketEvents::ValidCards)
        {
            // Later rounds do have a bidding, so the search ends at the first card question.
            break;
        }
        EXPECT_NE(entry.kind, WebsocketEvents::GetOpenedCard);
        EXPECT_NE(entry.kind, WebsocketEvents::Talked);
    }
}

TEST_F(ServerGameTest, AGameSavedAfterThirteenCardsReplaysThemAndPlaysOn)
{
    int played = 0;
    // The counter goes up only for Played, because the second operand is not evaluated for other
    // kinds. Thirteen cards are three full tricks and one card of the fourth, so the save falls
    // inside a trick.
    const auto saved = SaveAt([&](WebsocketEvents kind, const ServerGame::Body&)
                              { return kind == WebsocketEvents::Played && ++played == 13; });
    const RoundState state = SavedGameFormat::Read(saved);
    ASSERT_EQ(state.PlayerPlayedCards.size(), 13u);

    const auto trace = Resume();

    const auto firstDeal = Common::CheckedCast<Network::Data::GetCardsBody>(
        Received(trace, WebsocketEvents::GetCards).at(0).received);
    EXPECT_EQ(firstDeal->cards, InterfaceHand(state, 0));
    const auto playedCards = Received(trace, WebsocketEvents::Played);
    // The 13 replayed cards and the 19 still to come complete the round of 32, and further rounds
    // may add more.
    ASSERT_GE(playedCards.size(), 32u);
    for (std::size_t index = 0; index < 13; ++index)
    {
        const auto& replayed =
            *Common::CheckedCast<Network::Data::PlayedCardBody>(playedCards[index].received);
        const auto& stored = state.PlayerPlayedCards[index];
        EXPECT_EQ(replayed.card, Network::Extensions::ToInterfaceCard(*stored.Card)) << index;
        EXPECT_EQ(replayed.playerPosition, stored.Player) << index;
        EXPECT_EQ(replayed.trickNumber, stored.TrickNumber) << index;
    }
    // The stored cards are replayed without asking anyone.
    int questions = 0;
    for (const auto& entry : trace)
    {
        // Compares the body pointers, not their contents. Received copied the entries and they
        // share the body, so this finds exactly the thirteenth card, and questions for later cards
        // are not counted.
        if (!entry.sent && entry.kind == WebsocketEvents::Played &&
            entry.received == playedCards[12].received)
        {
            break;
        }
        questions += !entry.sent && entry.kind == WebsocketEvents::ValidCards ? 1 : 0;
    }
    EXPECT_EQ(questions, 0);
}

TEST_F(ServerGameTest, QuittingDuringAGameKeepsItForTheNextStart)
{
    {
        // The inner scope destroys the first game before the second one is built on the same
        // preferences.
        ServerGame game(preferences, lifecycle);
        game.holdAt = [](WebsocketEvents kind, const ServerGame::Body&)
        {
            return kind == WebsocketEvents::ValidCards;
        };
        game.Send(std::make_shared<Network::Data::FindRoomBody>(201, false));
        ASSERT_EQ(game.Run(), ServerGame::Outcome::Held);
        // The game thread is let go before the quit, so that the engine is not stopped while its
        // thread waits in Receive.
        game.Release();

        lifecycle.NotifyQuit();

        EXPECT_FALSE(game.service->Websocket().HasEngine());
    }
    ASSERT_TRUE(preferences.HasKey(WebsocketImitator::SessionProgressKey));
    // Read throws on text it cannot accept, so this shows that the quit left a complete game
    // behind.
    EXPECT_NO_THROW(SavedGameFormat::Read(preferences.GetString(WebsocketImitator::SessionProgressKey)));

    const auto trace = Resume();

    // Reaching GameEnd shows that the stored game can be played to its end, not just loaded.
    EXPECT_FALSE(Received(trace, WebsocketEvents::GameEnd).empty());
}

TEST_F(ServerGameTest, LeavingAGameStopsItAndClearsEveryStream)
{
    ServerGame game(preferences, lifecycle);
    game.holdAt = [](WebsocketEvents kind, const ServerGame::Body&)
    {
        return kind == WebsocketEvents::ValidCards;
    };
    game.Send(std::make_shared<Network::Data::FindRoomBody>(501, true));
    ASSERT_EQ(game.Run(), ServerGame::Outcome::Held);
    game.Release();
    game.holdAt = nullptr;

    game.Send(std::make_shared<Network::Data::LeaveGameBody>());

    // Checked directly after Send, without waiting, so leaving has to be finished when that call
    // returns.
    EXPECT_FALSE(game.service->Websocket().HasEngine());
    for (int kind = 0; kind < Network::Data::WebsocketEventsCount; ++kind)
    {
        EXPECT_EQ(game.service->GetStream(static_cast<WebsocketEvents>(kind)).Value(), nullptr);
    }
    // In SaveAt a pause stores the running game. After leaving there is none, so the pause must
    // not bring the key back, and progress stored earlier has to be gone as well.
    lifecycle.NotifyPaused(true);
    EXPECT_FALSE(preferences.HasKey(WebsocketImitator::SessionProgressKey));
}
