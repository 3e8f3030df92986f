#include "engine/mechanics/TricksManager.h"

#include "engine/EngineSettings.h"
#include "engine/cards/CardExtensions.h"
#include "engine/game/BelotGameException.h"
#include "engine/game/BidTypeExtensions.h"
#include "engine/players/PlayerPositionExtensions.h"

#include <optional>

namespace Belot::Engine::GameMechanics
{

using Cards::CardCollection;
using Game::Announce;
using Game::PlayCardAction;
using Players::PlayerPosition;
using Players::PlayerPositionExtensions;

namespace
{

// A cheap test before the belote rule proper: only the Queen and King of trumps can announce it.
bool IsTrumpQueenOrKing(const Cards::Card* card, Cards::CardSuit trumpSuit, Game::BidType trump)
{
    return card != nullptr && trump != Game::BidType::Pass && card->Suit == trumpSuit &&
           (card->Type == Cards::CardType::Queen || card->Type == Cards::CardType::King);
}

} // namespace

TricksManager::TricksManager(Players::IPlayer& south, Players::IPlayer& east, Players::IPlayer& north,
                             Players::IPlayer& west)
    : players{&south, &east, &north, &west}
{
    roundActions.reserve(32);
    currentTrickActions.reserve(4);
    foundAnnounces.reserve(8);
    announcesContext.AvailableAnnounces.reserve(8);
}

void TricksManager::PlayTricks(Game::RoundState& roundState, const RoundOpening& round,
                               std::array<CardCollection, 4>& playerCards, const std::vector<Game::Bid>& bids,
                               const Game::Bid& currentContract, TricksOutcome& outcome)
{
    outcome.Announces.clear();
    outcome.Announces.reserve(12);
    outcome.SouthNorthTricks.Clear();
    outcome.EastWestTricks.Clear();
    outcome.LastTrickWinner = round.FirstInRound;
    roundActions.clear();
    currentTrickActions.clear();

    // The eight-card hands as dealt: belote is judged against them.
    const auto dealtHands = playerCards;
    const auto trump = currentContract.Type;
    const auto trumpSuit = Game::BidTypeExtensions::ToCardSuit(trump);

    for (Players::BasePlayerContext* context :
         {static_cast<Players::BasePlayerContext*>(&announcesContext), static_cast<Players::BasePlayerContext*>(&playContext)})
    {
        context->RoundNumber = round.RoundNumber;
        context->FirstToPlayInTheRound = round.FirstInRound;
        context->SouthNorthPoints = round.SouthNorthPoints;
        context->EastWestPoints = round.EastWestPoints;
        context->Bids = &bids;
        context->CurrentContract = &currentContract;
        context->FirstTrick = false;
    }
    announcesContext.Announces = &outcome.Announces;
    announcesContext.CurrentTrickActions = &currentTrickActions;
    playContext.Announces = &outcome.Announces;
    playContext.CurrentTrickActions = &currentTrickActions;
    playContext.RoundActions = &roundActions;

    // Only the cards stored before this call can be replayed; those appended below are new.
    const auto storedCount = roundState.PlayerPlayedCards.size();
    bool beloteCardPlayed = false;
    PlayerPosition current = round.FirstInRound;

    for (int trickNumber = 1; trickNumber <= 8; ++trickNumber)
    {
        currentTrickActions.clear();
        if (trickNumber == 2)
        {
            validAnnouncesService.UpdateActiveAnnouncesV2(outcome.Announces, trumpSuit, round.FirstInRound);
        }
        announcesContext.TrickNumber = trickNumber;
        playContext.CurrentTrickNumber = trickNumber;

        bool lastCardReplayed = false;
        for (int turn = 0; turn < 4; ++turn)
        {
            const auto seat = static_cast<std::size_t>(PlayerPositionExtensions::Index(current));
            auto& hand = playerCards[seat];
            auto& player = *players[seat];
            const int stored = storedCount == 0 ? -1 : FindStoredAction(roundState, storedCount, current, trickNumber);
            const bool replaying = stored >= 0;

            if (trickNumber == 1)
            {
                // Declarations are made for the seat; it is only shown them.
                validAnnouncesService.GetAvailableAnnouncesV2(hand, foundAnnounces);
                if (!foundAnnounces.empty())
                {
                    for (auto& announce : foundAnnounces)
                    {
                        announce.Player = current;
                        outcome.Announces.push_back(announce);
                    }
                    announcesContext.MyPosition = current;
                    announcesContext.MyCards = &hand;
                    announcesContext.AvailableAnnounces.assign(foundAnnounces.begin(), foundAnnounces.end());
                    player.GetAnnounces(announcesContext);
                    if (!replaying)
                    {
                        EngineSettings::Wait();
                    }
                }
            }
            else if (trickNumber == 2)
            {
                // Each seat whose declarations count is shown what it declared.
                announcesContext.AvailableAnnounces.clear();
                for (const auto& announce : outcome.Announces)
                {
                    if (announce.Player == current && announce.IsActive == true)
                    {
                        announcesContext.AvailableAnnounces.push_back(announce);
                    }
                }
                if (!announcesContext.AvailableAnnounces.empty())
                {
                    announcesContext.MyPosition = current;
                    announcesContext.MyCards = &hand;
                    player.GetAnnounces(announcesContext);
                    if (!replaying)
                    {
                        EngineSettings::Wait();
                    }
                }
            }

            const auto legalCards = validCardsService.GetValidCards(hand, trump, currentTrickActions);
            playContext.MyPosition = current;
            playContext.MyCards = &hand;
            playContext.AvailableCardsToPlay = legalCards;

            const Cards::Card* card;
            if (replaying)
            {
                card = roundState.PlayerPlayedCards[static_cast<std::size_t>(stored)].Card;
                if (card != nullptr)
                {
                    card = Cards::Card::GetCard(card->Suit, card->Type);
                }
            }
            else
            {
                card = player.PlayCard(playContext).Card;
            }

            // Belote is the engine's call, whatever the seat asked for: the Queen or King of trumps
            // from a hand dealt both; the second card of the pair is the rebelote.
            bool belote = IsTrumpQueenOrKing(card, trumpSuit, trump) &&
                          validAnnouncesService.IsBeloteAllowed(dealtHands[seat], trump, currentTrickActions, card);
            const bool rebelote = belote && beloteCardPlayed;
            beloteCardPlayed = beloteCardPlayed || belote;


            // The card is stored before the seat is told and before it is checked.
            std::size_t storedIndex;
            {
                const auto lock = stateLock.Hold();
                const PlayCardAction action(card, belote, rebelote, current, trickNumber);
                if (replaying)
                {
                    storedIndex = static_cast<std::size_t>(stored);
                    roundState.PlayerPlayedCards[storedIndex] = action;
                }
                else
                {
                    storedIndex = roundState.PlayerPlayedCards.size();
                    roundState.PlayerPlayedCards.push_back(action);
                }
            }

            player.OnPlayCardAction(PlayCardAction(card, belote, rebelote, current, trickNumber));
            if (!legalCards.Contains(card))
            {
                throw Game::BelotGameException("Invalid card played from " + PlayerPositionExtensions::Name(current) +
                                               " player.");
            }

            if (belote)
            {
                if (validAnnouncesService.IsBeloteAllowed(hand, trump, currentTrickActions, card))
                {
                    // The first card of the pair announces the belote.
                    Announce announce(Game::AnnounceType::Belot, card);
                    announce.Player = current;
                    announce.IsActive = true;
                    outcome.Announces.push_back(announce);
                }
                else
                {
                    // The second card of the pair keeps only its rebelote.
                    belote = false;
                    const auto lock = stateLock.Hold();
                    roundState.PlayerPlayedCards[storedIndex].Belote = false;
                }
            }

            hand.Remove(card);
            const PlayCardAction played(card, belote, rebelote, current, trickNumber);
            roundActions.push_back(played);
            currentTrickActions.push_back(played);
            lastCardReplayed = replaying;
            current = PlayerPositionExtensions::Next(current);
        }

        const PlayerPosition winner = trickWinnerService.GetWinnerAction(trump, currentTrickActions).Player;
        CardCollection trickCards;
        for (const auto& action : currentTrickActions)
        {
            trickCards.Add(action.Card);
        }
        const bool southNorthWon = PlayerPositionExtensions::GetTeam(winner) == PlayerPosition::SouthNorthTeam;
        auto& winners = southNorthWon ? outcome.SouthNorthTricks : outcome.EastWestTricks;
        winners = CardCollection(winners.Mask() | trickCards.Mask());
        if (trickNumber == 8)
        {
            outcome.LastTrickWinner = winner;
        }

        // A trick scores as a round of its four cards alone: their points, and 10 for the last trick.
        const int trickPoints = Cards::CardExtensions::GetValue(trickCards, trump) + (trickNumber == 8 ? 10 : 0);
        const Game::TrickResult result(winner, trickNumber, southNorthWon ? trickPoints : 0,
                                       southNorthWon ? 0 : trickPoints);

        current = winner;
        if (!lastCardReplayed)
        {
            EngineSettings::Wait();
        }
        for (auto* seatPlayer : players)
        {
            seatPlayer->EndOfTrick(result);
        }
    }
}

int TricksManager::FindStoredAction(const Game::RoundState& roundState, std::size_t storedCount, PlayerPosition seat,
                                    int trickNumber)
{
    const auto count = std::min(storedCount, roundState.PlayerPlayedCards.size());
    for (std::size_t index = 0; index < count; ++index)
    {
        const auto& action = roundState.PlayerPlayedCards[index];
        if (action.Player == seat && action.TrickNumber == trickNumber)
        {
            return static_cast<int>(index);
        }
    }
    return -1;
}

} // namespace Belot::Engine::GameMechanics
