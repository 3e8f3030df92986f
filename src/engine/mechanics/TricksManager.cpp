#include "engine/mechanics/TricksManager.h"

#include "engine/EngineSettings.h"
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

const std::vector<Announce> noAnnounces;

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

            PlayCardAction action;
            std::size_t storedIndex = 0;
            if (replaying)
            {
                storedIndex = static_cast<std::size_t>(stored);
                action = roundState.PlayerPlayedCards[storedIndex];
                if (action.Card != nullptr)
                {
                    action.Card = Cards::Card::GetCard(action.Card->Suit, action.Card->Type);
                }
            }
            else
            {
                action = player.PlayCard(playContext);
                action.Player = current;
                action.TrickNumber = trickNumber;
                const auto lock = stateLock.Hold();
                roundState.PlayerPlayedCards.push_back(action);
                storedIndex = roundState.PlayerPlayedCards.size() - 1;
            }

            // Belote is the engine's call, whatever the seat asked for: the Queen or King of trumps
            // from a hand dealt both; the second card of the pair is the rebelote.
            action.Belote = validAnnouncesService.IsBeloteAllowed(dealtHands[seat], trump, currentTrickActions, action.Card);
            action.ReBelote = action.Belote && beloteCardPlayed;
            beloteCardPlayed = beloteCardPlayed || action.Belote;
            action.Player = current;
            action.TrickNumber = trickNumber;

            player.OnPlayCardAction(action);
            if (!legalCards.Contains(action.Card))
            {
                {
                    const auto lock = stateLock.Hold();
                    roundState.PlayerPlayedCards[storedIndex] = action;
                }
                throw Game::BelotGameException("Invalid card played from " + PlayerPositionExtensions::Name(current) +
                                               " player.");
            }

            if (action.Belote)
            {
                if (validAnnouncesService.IsBeloteAllowed(hand, trump, currentTrickActions, action.Card))
                {
                    // The first card of the pair announces the belote.
                    Announce belote(Game::AnnounceType::Belot, action.Card);
                    belote.Player = current;
                    belote.IsActive = true;
                    outcome.Announces.push_back(belote);
                }
                else
                {
                    action.Belote = false;
                }
            }

            hand.Remove(action.Card);
            roundActions.push_back(action);
            currentTrickActions.push_back(action);
            {
                const auto lock = stateLock.Hold();
                roundState.PlayerPlayedCards[storedIndex] = action;
            }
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

        const auto trickScore = scoreManager.GetScore(
            currentContract, southNorthWon ? trickCards : CardCollection(), southNorthWon ? CardCollection() : trickCards,
            noAnnounces, 0, trickNumber == 8 ? std::optional<PlayerPosition>(winner) : std::nullopt, false);
        const Game::TrickResult result(winner, trickNumber, trickScore.SouthNorthTotalInRoundPoints,
                                       trickScore.EastWestTotalInRoundPoints);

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
