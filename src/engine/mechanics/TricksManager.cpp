/*
 * Runs the eight tricks turn by turn and fills the outcome that scoring reads. PlayTricks resets
 * the round and the two seat contexts, then for each turn looks up a stored action, shows
 * declarations in the first two tricks and lets PlayTurn obtain, store, check and apply the card.
 * EndTrick gives the four cards to a team and names the next leader. The steps share the round
 * struct and the current trick's list; the contexts hold pointers to these lists, the hands and
 * the caller's bids, so those objects must stay in place while tricks are played.
 */
#include "engine/mechanics/TricksManager.h"

#include "engine/EngineSettings.h"
#include "engine/cards/CardExtensions.h"
#include "engine/game/BelotGameException.h"
#include "engine/game/BidTypeExtensions.h"
#include "engine/players/PlayerPositionExtensions.h"

#include <algorithm>

namespace Belot::Engine::GameMechanics
{

using Cards::CardCollection;
using Game::Announce;
using Game::PlayCardAction;
using Players::PlayerPosition;
using Players::PlayerPositionExtensions;

TricksManager::TricksManager(Players::IPlayer& south, Players::IPlayer& east, Players::IPlayer& north,
                             Players::IPlayer& west)
    : players{&south, &east, &north, &west}
{
    // Eight tricks of four cards make 32 actions, so the list does not grow during a round.
    roundActions.reserve(32);
    currentTrickActions.reserve(4);
    foundAnnounces.reserve(8);
    announcesContext.AvailableAnnounces.reserve(8);
}

void TricksManager::PrepareRound(Game::RoundState& roundState, const RoundOpening& opening,
                                 std::array<CardCollection, 4>& playerCards, const Game::Bid& contract,
                                 TricksOutcome& outcome)
{
    outcome.Announces.clear();
    outcome.Announces.reserve(12);
    outcome.SouthNorthTricks.Clear();
    outcome.EastWestTricks.Clear();
    // A starting value only; EndTrick replaces it when the eighth trick is won.
    outcome.LastTrickWinner = opening.FirstInRound;
    roundActions.clear();
    currentTrickActions.clear();

    round.State = &roundState;
    round.Hands = &playerCards;
    round.Outcome = &outcome;
    round.Trump = contract.Type;
    round.TrumpSuit = Game::BidTypeExtensions::ToCardSuit(contract.Type);
    // Counted before any card is appended, so cards added during this run are not mistaken for
    // stored ones.
    round.StoredCount = roundState.PlayerPlayedCards.size();
    round.BeloteCardPlayed = false;

    // Belote is judged against the eight-card hands as dealt: the Queen of trumps announces it from
    // a seat dealt the King, and the King from a seat dealt the Queen.
    const bool hasTrump = contract.Type != Game::BidType::Pass;
    const std::uint32_t queen =
        hasTrump ? CardCollection::BitOf(Cards::Card::GetCard(round.TrumpSuit, Cards::CardType::Queen)) : 0u;
    const std::uint32_t king =
        hasTrump ? CardCollection::BitOf(Cards::Card::GetCard(round.TrumpSuit, Cards::CardType::King)) : 0u;
    round.BelotePair = queen | king;
    for (std::size_t seat = 0; seat < 4; ++seat)
    {
        const auto dealt = playerCards[seat].Mask();
        // The bits are crossed: a seat dealt only the King gets the Queen's bit, a card it does
        // not hold, so neither flag comes up in its legal play. A seat dealt both gets both bits.
        // The masks are fixed here because the hands shrink as cards are played.
        round.BeloteCards[seat] = ((dealt & king) != 0 ? queen : 0u) | ((dealt & queen) != 0 ? king : 0u);
    }
}

void TricksManager::PrepareContexts(const RoundOpening& opening, const std::vector<Game::Bid>& bids,
                                    const Game::Bid& contract)
{
    // Both contexts share these base fields. The bids and the contract are passed as pointers, so
    // they belong to the caller and must outlive the tricks.
    for (Players::BasePlayerContext* context : {static_cast<Players::BasePlayerContext*>(&announcesContext),
                                                static_cast<Players::BasePlayerContext*>(&playContext)})
    {
        context->RoundNumber = opening.RoundNumber;
        context->FirstToPlayInTheRound = opening.FirstInRound;
        context->SouthNorthPoints = opening.SouthNorthPoints;
        context->EastWestPoints = opening.EastWestPoints;
        context->Bids = &bids;
        context->CurrentContract = &contract;
        context->FirstTrick = false;
    }
    // Needs round.Outcome, so PrepareRound has to run first.
    announcesContext.Announces = &round.Outcome->Announces;
    announcesContext.CurrentTrickActions = &currentTrickActions;
    playContext.Announces = &round.Outcome->Announces;
    playContext.CurrentTrickActions = &currentTrickActions;
    playContext.RoundActions = &roundActions;
}

void TricksManager::ShowDeclarations(int trickNumber, PlayerPosition seat, bool replaying)
{
    const auto index = static_cast<std::size_t>(PlayerPositionExtensions::Index(seat));
    auto& hand = (*round.Hands)[index];
    auto& announces = round.Outcome->Announces;
    auto& shown = announcesContext.AvailableAnnounces;
    if (trickNumber == 1)
    {
        // Declarations are made for the seat, which cannot withhold them; it is only shown them.
        validAnnouncesService.GetAvailableAnnouncesV2(hand, foundAnnounces);
        // A seat with nothing to declare is not called, and the pause is skipped as well.
        if (foundAnnounces.empty())
        {
            return;
        }
        for (auto& announce : foundAnnounces)
        {
            // The search is given only a hand, so the seat is filled in here; the second trick
            // finds a seat's declarations by it.
            announce.Player = seat;
            announces.push_back(announce);
        }
        shown.assign(foundAnnounces.begin(), foundAnnounces.end());
    }
    else
    {
        shown.clear();
        for (const auto& announce : announces)
        {
            // Relies on PlayTricks having updated the active flags before the first turn of the
            // second trick.
            if (announce.Player == seat && announce.IsActive == true)
            {
                shown.push_back(announce);
            }
        }
        if (shown.empty())
        {
            return;
        }
    }
    announcesContext.MyPosition = seat;
    announcesContext.MyCards = &hand;
    players[index]->GetAnnounces(announcesContext);
    if (!replaying)
    {
        EngineSettings::Wait();
    }
}

// A `stored` of zero or more is the index of the action to replay; -1 means the seat is asked.
// Both ways run through the same legality check, belote flags and list updates, so a resumed round
// rebuilds the same working state as one played live.
inline std::uint32_t TricksManager::PlayTurn(int trickNumber, PlayerPosition seat, int stored)
{
    const auto index = static_cast<std::size_t>(PlayerPositionExtensions::Index(seat));
    auto& hand = (*round.Hands)[index];
    const bool replaying = stored >= 0;

    // Worked out before the card leaves the hand or joins the trick, because both are inputs to
    // the rule.
    const auto legalCards = validCardsService.GetValidCards(hand, round.Trump, currentTrickActions);
    playContext.MyPosition = seat;
    playContext.MyCards = &hand;
    playContext.AvailableCardsToPlay = legalCards;
    const Cards::Card* card = replaying ? ReplayedCard(stored) : players[index]->PlayCard(playContext).Card;
    const std::uint32_t cardBit = CardCollection::BitOf(card);

    // Belote is the engine's call, whatever the seat asked for: the Queen or King of trumps from a
    // hand dealt the other card of the pair; the second belote card of the round is the rebelote.
    bool belote = (round.BeloteCards[index] & cardBit) != 0;
    // Read before the flag below is updated, or the first belote card would count as its own
    // rebelote. Queen first: belote only. King later: belote and rebelote, until SettleBelote
    // drops the belote.
    const bool rebelote = belote && round.BeloteCardPlayed;
    round.BeloteCardPlayed = round.BeloteCardPlayed || belote;

    // The card is stored before the seat is told and before it is checked. Each copy of the action
    // is built from its fields: copying one whole action into the next list stalls the processor.
    auto& played = round.State->PlayerPlayedCards;
    std::size_t storedIndex;
    {
        // The hold ends with this block, before the seat is called. SettleBelote takes the same
        // lock later in the turn, and a std::mutex must not be locked twice by one thread.
        const auto lock = stateLock.Hold();
        const PlayCardAction action(card, belote, rebelote, seat, trickNumber);
        if (replaying)
        {
            storedIndex = static_cast<std::size_t>(stored);
            // A replayed action is overwritten in its own slot, so the list does not grow and its
            // flags are worked out afresh.
            played[storedIndex] = action;
        }
        else
        {
            storedIndex = played.size();
            played.push_back(action);
        }
    }
    players[index]->OnPlayCardAction(PlayCardAction(card, belote, rebelote, seat, trickNumber));
    // Checked before the belote is settled and the hand reduced, so an illegal card creates no
    // declaration and does not enter the current trick.
    if ((legalCards.Mask() & cardBit) == 0)
    {
        ThrowInvalidCard(seat);
    }
    if (belote)
    {
        // May turn the flag off, so the two lists filled below receive the settled value, while
        // the stored action is corrected inside the call.
        belote = SettleBelote(index, seat, card, storedIndex);
    }

    // `hand` refers to the caller's array, so the card is gone from the live hand as well.
    hand = CardCollection(hand.Mask() & ~cardBit);
    roundActions.push_back(PlayCardAction(card, belote, rebelote, seat, trickNumber));
    currentTrickActions.push_back(PlayCardAction(card, belote, rebelote, seat, trickNumber));
    return cardBit;
}

const Cards::Card* TricksManager::ReplayedCard(int stored) const
{
    const Cards::Card* card = round.State->PlayerPlayedCards[static_cast<std::size_t>(stored)].Card;
    // Only suit and type are taken from the stored card; the card played on comes from GetCard. A
    // null stays null.
    return card != nullptr ? Cards::Card::GetCard(card->Suit, card->Type) : nullptr;
}

bool TricksManager::SettleBelote(std::size_t seatIndex, PlayerPosition seat, const Cards::Card* card,
                                 std::size_t storedIndex)
{
    // Clearing the played card from the pair leaves its partner: after the Queen, the King's bit.
    const auto otherOfPair = round.BelotePair & ~CardCollection::BitOf(card);
    if (((*round.Hands)[seatIndex].Mask() & otherOfPair) != 0)
    {
        // The first card of the pair, the other still in hand, announces the belote.
        Announce announce(Game::AnnounceType::Belot, card);
        announce.Player = seat;
        // Active at once, because scoring skips declarations that are not.
        announce.IsActive = true;
        round.Outcome->Announces.push_back(announce);
        return true;
    }
    // The second card of the pair keeps only its rebelote.
    const auto lock = stateLock.Hold();
    // The action was stored with both flags set, so the correction is a second change of the state
    // and needs its own hold of the lock.
    round.State->PlayerPlayedCards[storedIndex].Belote = false;
    return false;
}

void TricksManager::ThrowInvalidCard(PlayerPosition seat)
{
    throw Game::BelotGameException("Invalid card played from " + PlayerPositionExtensions::Name(seat) +
                                   " player.");
}

inline PlayerPosition TricksManager::EndTrick(int trickNumber, std::uint32_t trickCards,
                                              bool lastCardReplayed)
{
    const PlayerPosition winner = trickWinnerService.GetWinnerAction(round.Trump, currentTrickActions).Player;
    auto& outcome = *round.Outcome;
    // The winning team is used as a mask rather than a branch: which team takes a trick is
    // anybody's guess, the processor's included.
    const bool southNorthWon = PlayerPositionExtensions::GetTeam(winner) == PlayerPosition::SouthNorthTeam;
    // Subtracting 1 from 0u wraps to all ones and subtracting 0 leaves zero. If East-West win, the
    // share is 0: South-North's pile gains nothing and the inverted mask passes all four cards to
    // East-West.
    const std::uint32_t southNorthShare = 0u - static_cast<std::uint32_t>(southNorthWon);
    outcome.SouthNorthTricks =
        CardCollection(outcome.SouthNorthTricks.Mask() | (trickCards & southNorthShare));
    outcome.EastWestTricks = CardCollection(outcome.EastWestTricks.Mask() | (trickCards & ~southNorthShare));
    if (trickNumber == 8)
    {
        outcome.LastTrickWinner = winner;
    }

    // A trick scores as a round of its four cards alone: their points, and 10 for the last trick.
    const int points = Cards::CardExtensions::GetValue(CardCollection(trickCards), round.Trump) +
                       (trickNumber == 8 ? 10 : 0);
    // The same mask splits the points. A trick worth 21 gives 21 and 0 when South-North win it, 0
    // and 21 otherwise.
    const int southNorthPoints = points & static_cast<int>(southNorthShare);
    const Game::TrickResult result(winner, trickNumber, southNorthPoints, points - southNorthPoints);

    // A trick whose fourth card was replayed passes without the pause; one resumed halfway ends
    // with a live card and does pause.
    if (!lastCardReplayed)
    {
        EngineSettings::Wait();
    }
    // Runs for replayed tricks too, so the seats hear of the tricks finished before the state was
    // stored.
    for (auto* player : players)
    {
        player->EndOfTrick(result);
    }
    return winner;
}

void TricksManager::PlayTricks(Game::RoundState& roundState, const RoundOpening& opening,
                               std::array<CardCollection, 4>& playerCards, const std::vector<Game::Bid>& bids,
                               const Game::Bid& currentContract, TricksOutcome& outcome)
{
    // The order is fixed: the contexts take their declaration list from the outcome set here.
    PrepareRound(roundState, opening, playerCards, currentContract, outcome);
    PrepareContexts(opening, bids, currentContract);

    PlayerPosition current = opening.FirstInRound;
    for (int trickNumber = 1; trickNumber <= 8; ++trickNumber)
    {
        // Cleared in place rather than replaced, since both contexts point at this list.
        currentTrickActions.clear();
        if (trickNumber == 2)
        {
            // From here on the declarations of one team count.
            validAnnouncesService.UpdateActiveAnnouncesV2(outcome.Announces, round.TrumpSuit,
                                                          opening.FirstInRound);
        }
        announcesContext.TrickNumber = trickNumber;
        playContext.CurrentTrickNumber = trickNumber;

        bool lastCardReplayed = false;
        std::uint32_t trickCards = 0;
        for (int turn = 0; turn < 4; ++turn)
        {
            // A fresh round has nothing stored and skips the search on each turn.
            const int stored = round.StoredCount == 0
                                   ? -1
                                   : FindStoredAction(roundState, round.StoredCount, current, trickNumber);
            // Comes before the card is played, so in the first trick the declarations are read
            // from a full hand of eight.
            if (trickNumber <= 2)
            {
                ShowDeclarations(trickNumber, current, stored >= 0);
            }
            trickCards |= PlayTurn(trickNumber, current, stored);
            lastCardReplayed = stored >= 0;
            current = PlayerPositionExtensions::Next(current);
        }
        // The winner leads the next trick, whatever seat the turn order had reached.
        current = EndTrick(trickNumber, trickCards, lastCardReplayed);
    }
}

int TricksManager::FindStoredAction(const Game::RoundState& roundState, std::size_t storedCount,
                                    PlayerPosition seat, int trickNumber)
{
    // The cap keeps the index inside the list should it be shorter than the count.
    const auto count = std::min(storedCount, roundState.PlayerPlayedCards.size());
    for (std::size_t index = 0; index < count; ++index)
    {
        const auto& action = roundState.PlayerPlayedCards[index];
        // Matched by seat and trick, not by position, so the stored order does not matter; of two
        // matches the earlier is used.
        if (action.Player == seat && action.TrickNumber == trickNumber)
        {
            return static_cast<int>(index);
        }
    }
    return -1;
}

} // namespace Belot::Engine::GameMechanics
