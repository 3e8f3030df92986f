#pragma once

#include "engine/cards/Card.h"
#include "engine/cards/CardCollection.h"
#include "engine/game/Announce.h"
#include "engine/game/Bid.h"
#include "engine/game/PlayCardAction.h"
#include "engine/mechanics/TestCards.h"
#include "engine/mechanics/ValidCardsService.h"
#include "engine/players/PlayerPlayCardContext.h"
#include "engine/players/PlayerPosition.h"

#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace Belot::AI::Bot::Tests
{

using Engine::Cards::Card;
using Engine::Cards::CardCollection;
using Engine::Players::PlayerPosition;

using Engine::Tests::C;
using Engine::Tests::Hand;

using Play = std::pair<PlayerPosition, std::string_view>;

// A round in trick play as one seat sees it when asked for a card: the finished tricks, the cards
// already on the table, the declarations and the seat's hand. The context it builds points into
// the table, so the table must outlive the context's use.
class PlayTable
{
public:
    PlayTable(PlayerPosition me, PlayerPosition taker, Engine::Game::BidType trump, CardCollection hand)
        : contract(taker, trump, nullptr, true), myCards(hand)
    {
        context.MyPosition = me;
        context.FirstToPlayInTheRound = PlayerPosition::South;
        context.RoundNumber = 1;
    }

    // A finished trick of four cards in playing order.
    PlayTable& Trick(std::initializer_list<Play> plays)
    {
        ++finishedTricks;
        for (const auto& [seat, text] : plays)
        {
            roundActions.push_back(Action(seat, text, finishedTricks));
        }
        return *this;
    }

    // The cards already played to the trick in progress.
    PlayTable& OnTable(std::initializer_list<Play> plays)
    {
        for (const auto& [seat, text] : plays)
        {
            const auto action = Action(seat, text, finishedTricks + 1);
            roundActions.push_back(action);
            currentTrick.push_back(action);
        }
        return *this;
    }

    PlayTable& Declared(Engine::Game::AnnounceType type, std::string_view card, PlayerPosition player,
                        bool active)
    {
        Engine::Game::Announce announce(type, C(card));
        announce.Player = player;
        announce.IsActive = active;
        announces.push_back(announce);
        return *this;
    }

    // Legal cards other than the rules' own (by default the engine's legal cards of the hand).
    PlayTable& Legal(CardCollection cards)
    {
        legalOverride = cards;
        return *this;
    }

    const Engine::Players::PlayerPlayCardContext& Context()
    {
        context.MyCards = &myCards;
        context.CurrentContract = &contract;
        context.Bids = &bids;
        context.Announces = &announces;
        context.CurrentTrickActions = &currentTrick;
        context.RoundActions = &roundActions;
        context.CurrentTrickNumber = finishedTricks + 1;
        context.AvailableCardsToPlay = legalOverride.value_or(
            Engine::GameMechanics::ValidCardsService().GetValidCards(myCards, contract.Type, currentTrick));
        return context;
    }

    // The cards of the finished tricks.
    CardCollection PlayedCards() const
    {
        CardCollection played;
        for (const auto& action : roundActions)
        {
            if (action.TrickNumber <= finishedTricks)
            {
                played.Add(action.Card);
            }
        }
        return played;
    }

    Engine::Players::PlayerPlayCardContext context;
    Engine::Game::Bid contract;
    CardCollection myCards;
    std::vector<Engine::Game::Bid> bids;
    std::vector<Engine::Game::Announce> announces;
    std::vector<Engine::Game::PlayCardAction> currentTrick;
    std::vector<Engine::Game::PlayCardAction> roundActions;

private:
    static Engine::Game::PlayCardAction Action(PlayerPosition seat, std::string_view text, int trickNumber)
    {
        Engine::Game::PlayCardAction action(C(text), false);
        action.Player = seat;
        action.TrickNumber = trickNumber;
        return action;
    }

    int finishedTricks = 0;
    std::optional<CardCollection> legalOverride;
};

} // namespace Belot::AI::Bot::Tests
