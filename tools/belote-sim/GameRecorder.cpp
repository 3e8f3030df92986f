/*
 * Builds a list of round records by sitting between the game and its real players. Each wrapper
 * passes every call on to its player and notes what it needs on the way: a bid question opens a
 * record, bid notices fill in the bidding, and the last trick and the round's end complete it.
 * Played cards and declarations are only pointed at while the round runs, then copied when its
 * eighth trick ends. All wrappers share one recorder and write to its last record, so a record
 * must be open before any notice about that round arrives.
 */
#include "GameRecorder.h"

#include "engine/game/BidTypeExtensions.h"
#include "engine/players/PlayerPositionExtensions.h"

namespace BeloteSim
{

using namespace Belot::Engine;
using Json = nlohmann::ordered_json;
using Players::PlayerPositionExtensions;

GameRecorder::RecordingSeat::RecordingSeat(Players::IPlayer& player, GameRecorder& gameRecorder,
                                           bool keepsTheRecord)
    : inner(player), recorder(gameRecorder), keepsRecord(keepsTheRecord)
{
}

// Must run before the resumed game asks its first question, so that the bidding or play that
// follows finds this record as the last one. Bids already made are copied here, and later notices
// append only the new ones.
void GameRecorder::StartResumedRound(const Game::RoundState& savedState)
{
    if (savedState.PlayerCards.empty() || savedState.PlayerCards[0].empty())
    {
        // Nothing dealt yet: the round is recorded as any other.
        return;
    }
    auto& round = rounds.emplace_back();
    round.RoundNumber = savedState.RoundNumber;
    round.FirstInRound = savedState.FirstInRound;
    if (savedState.Deck.has_value())
    {
        round.Deck = *savedState.Deck;
    }
    round.BidCard = savedState.BidCard;
    round.Bids = savedState.Bids;
    // While the bidding is still open the record holds a Pass by the round's first player; the
    // next bid notice or the round's result replaces it.
    round.Contract = savedState.Contract.value_or(
        Game::Bid(savedState.FirstInRound, Game::BidType::Pass, savedState.BidCard, false));
    // Left set only when bidding must still go on; the next bid question reads and clears it.
    resumedRoundOpen = !savedState.Contract.has_value();
}

Players::BidDecision GameRecorder::RecordingSeat::GetBid(const Players::PlayerGetBidContext& context)
{
    // The first question of a resumed bidding belongs to the round recorded from the saved state.
    const bool resumedBidding = recorder.resumedRoundOpen && !recorder.rounds.empty() &&
                                recorder.rounds.back().RoundNumber == context.RoundNumber;
    // Cleared after the test above, so it holds for one question only. Take a saved round 5 that
    // is dealt but has no bids: its first question finds the bid list empty, yet opens no second
    // record. If the cards are then dealt again under number 5, the flag is down and the new deal
    // gets its own record.
    recorder.resumedRoundOpen = false;
    if (context.Bids->empty() && !resumedBidding)
    {
        // The first question of a round: its deal is in the game state.
        auto& round = recorder.rounds.emplace_back();
        round.RoundNumber = context.RoundNumber;
        round.FirstInRound = context.FirstToPlayInTheRound;
        // The deck is not part of the question, so it is copied from the watched state; without a
        // watched state or a deck there, the record keeps its default deck.
        if (recorder.state != nullptr && recorder.state->Deck.has_value())
        {
            round.Deck = *recorder.state->Deck;
        }
        round.BidCard = context.CurrentContract->BidCard;
    }
    return inner.GetBid(context);
}

Game::PlayCardAction GameRecorder::RecordingSeat::PlayCard(const Players::PlayerPlayCardContext& context)
{
    // Only the addresses are kept. The lists go on growing after this question, so the copy made
    // at the last trick also holds the cards played later.
    recorder.liveActions = context.RoundActions;
    recorder.liveAnnounces = context.Announces;
    return inner.PlayCard(context);
}

std::vector<Game::Announce>
GameRecorder::RecordingSeat::GetAnnounces(const Players::PlayerGetAnnouncesContext& context)
{
    // A round replayed to its end from a saved game asks nobody for a card, but a seat that
    // declares is still shown the round's live declarations.
    recorder.liveAnnounces = context.Announces;
    return inner.GetAnnounces(context);
}

void GameRecorder::RecordingSeat::OnCardDistribution(const Players::CardDistributionContext& context)
{
    inner.OnCardDistribution(context);
}

void GameRecorder::RecordingSeat::OnBidAction(const Players::PlayerGetBidContext& context)
{
    // Relies on the record opened by the round's first question or by the resumed state. The bid
    // just made is the last in the context's list, and the contract is copied as it stands after
    // that bid.
    auto& round = recorder.rounds.back();
    round.Bids.push_back(context.Bids->back());
    round.Contract = *context.CurrentContract;
    inner.OnBidAction(context);
}

void GameRecorder::RecordingSeat::OnPlayCardAction(const Game::PlayCardAction& action)
{
    inner.OnPlayCardAction(action);
}

void GameRecorder::RecordingSeat::EndOfTrick(const Game::TrickResult& result)
{
    // Every wrapper may receive this notice, but the one that keeps the record stores it, so a
    // trick is not entered several times.
    if (keepsRecord)
    {
        auto& round = recorder.rounds.back();
        round.Tricks.push_back(result);
        // Eight tricks of four cards use up the 32 cards, so the round's lists are complete here.
        if (result.TrickNumber == 8)
        {
            // The flags and declarations as they stand when the round has ended. A saved round
            // whose 32 cards were all replayed showed no seat the round's cards: the game state
            // holds them, with the same flags, until the round is cleared.
            if (recorder.liveActions != nullptr)
            {
                round.Plays = *recorder.liveActions;
            }
            else if (recorder.state != nullptr)
            {
                round.Plays = recorder.state->PlayerPlayedCards;
            }
            if (recorder.liveAnnounces != nullptr)
            {
                round.Announces = *recorder.liveAnnounces;
            }
            // Remembered before the pointers are dropped, because the round's end needs to know
            // whether the declarations were copied.
            recorder.announcesSeen = recorder.liveAnnounces != nullptr;
            // Dropped so that the next round cannot copy from this round's lists.
            recorder.liveActions = nullptr;
            recorder.liveAnnounces = nullptr;
        }
    }
    inner.EndOfTrick(result);
}

void GameRecorder::RecordingSeat::EndOfRound(const Game::RoundResult& result)
{
    if (keepsRecord)
    {
        auto& round = recorder.rounds.back();
        round.Result = result;
        // The result's contract takes the place of the one gathered from the bid notices.
        round.Contract = result.Contract;
        if (!recorder.announcesSeen)
        {
            // No seat declared and none was asked for a card: the only declaration the round
            // can hold is a belote, which always counts and so is in the result.
            round.Announces = result.SouthNorthAnnounce;
            round.Announces.insert(round.Announces.end(), result.EastWestAnnounce.begin(),
                                   result.EastWestAnnounce.end());
        }
        // Back to the starting value, so a missing list in one round does not affect the next.
        recorder.announcesSeen = true;
    }
    inner.EndOfRound(result);
}

void GameRecorder::RecordingSeat::EndOfGame(const Game::GameResult& result)
{
    inner.EndOfGame(result);
}

namespace
{

// A missing card becomes a JSON null, so its key or its place in the deck is kept.
Json CardText(const Cards::Card* card)
{
    return card != nullptr ? Json(card->ToString()) : Json(nullptr);
}

} // namespace

// Works from the record alone and can be called at any time, also for a round that was never
// played: such a round gives empty lists for whatever was not recorded.
Json GameRecorder::ToJson(const RoundRecord& round)
{
    Json deck = Json::array();
    for (const Cards::Card* card : round.Deck.listOfCards)
    {
        deck.push_back(CardText(card));
    }
    Json bids = Json::array();
    for (const auto& bid : round.Bids)
    {
        bids.push_back({{"player", PlayerPositionExtensions::Name(bid.Player)},
                        {"type", Game::BidTypeExtensions::Name(bid.Type)}});
    }
    Json plays = Json::array();
    for (const auto& play : round.Plays)
    {
        plays.push_back({{"player", PlayerPositionExtensions::Name(play.Player)},
                         {"card", CardText(play.Card)},
                         {"trick", play.TrickNumber},
                         {"belote", play.Belote},
                         {"rebelote", play.ReBelote}});
    }
    Json tricks = Json::array();
    for (const auto& trick : round.Tricks)
    {
        tricks.push_back({{"trickNumber", trick.TrickNumber},
                          {"winner", PlayerPositionExtensions::Name(trick.Winner)},
                          {"southNorthPoints", trick.SouthNorthPoints},
                          {"eastWestPoints", trick.EastWestPoints}});
    }
    Json announces = Json::array();
    for (const auto& announce : round.Announces)
    {
        // "active" has three outcomes: true, false, or null while it has not been decided.
        announces.push_back({{"player", PlayerPositionExtensions::Name(announce.Player)},
                             {"type", Game::Announce::Name(announce.Type)},
                             {"card", CardText(announce.Card)},
                             {"value", announce.Value()},
                             {"active", announce.IsActive ? Json(*announce.IsActive) : Json(nullptr)}});
    }
    // A round without a result, such as one where the bidding led to no play, is written with the
    // values of a fresh result for its contract, so the object has the same keys either way.
    const Game::RoundResult result = round.Result.value_or(Game::RoundResult(round.Contract));

    // The ordered JSON type keeps keys as inserted, so the order of these assignments is the order
    // in the output.
    Json object;
    object["roundNumber"] = round.RoundNumber;
    object["firstInRound"] = PlayerPositionExtensions::Name(round.FirstInRound);
    object["deck"] = std::move(deck);
    object["bidCard"] = CardText(round.BidCard);
    object["bids"] = std::move(bids);
    object["contract"] = {{"player", PlayerPositionExtensions::Name(round.Contract.Player)},
                          {"type", Game::BidTypeExtensions::Name(round.Contract.Type)},
                          {"takeCard", round.Contract.TakeCard}};
    object["plays"] = std::move(plays);
    object["tricks"] = std::move(tricks);
    object["announces"] = std::move(announces);
    object["southNorthPoints"] = result.SouthNorthPoints;
    object["eastWestPoints"] = result.EastWestPoints;
    object["southNorthTotalInRoundPoints"] = result.SouthNorthTotalInRoundPoints;
    object["eastWestTotalInRoundPoints"] = result.EastWestTotalInRoundPoints;
    object["southNorthCapot"] = result.SouthNorthCapot;
    object["eastWestCapot"] = result.EastWestCapot;
    object["noTricksForOneOfTheTeams"] = result.NoTricksForOneOfTheTeams;
    return object;
}

} // namespace BeloteSim
