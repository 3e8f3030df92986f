#pragma once

// What the tests of the user's hand share: the scene's bed with a table of its own (a room and the
// table's popup manager), the real hand view and controller on it, and the table's messages as
// the server sends them.

#include "views/framework/SceneTestBed.h"

#include "engine/game/Announce.h"
#include "network/Extensions.h"
#include "network/data/GetAnnouncesBody.h"
#include "network/data/GetCardsBody.h"
#include "network/data/PlayedCardBody.h"
#include "network/data/ReconnectBody.h"
#include "network/data/RoundResultBody.h"
#include "network/data/TalkedBody.h"
#include "network/data/ValidBidsBody.h"
#include "network/data/ValidCardsBody.h"
#include "services/RoomService.h"
#include "views/framework/ControllerServices.h"
#include "views/gameplay/GameplayPopupsManager.h"
#include "views/gameplay/PlayerHandView.h"
#include "views/gameplay/TableServices.h"

#include <memory>
#include <vector>

namespace PlayerHandTest
{

using Belot::Engine::Game::AnnounceType;
using Belot::Engine::Game::BidType;
using Belot::Engine::Players::PlayerPosition;
using Network::Data::WebsocketEvents;
using Views::Gameplay::CardItem;
using Views::Gameplay::CardItemState;
using Views::Gameplay::PlayerHandController;
using Views::Gameplay::PlayerHandView;
using Views::Gameplay::Data::Card;

enum Suit
{
    Clubs = 0,
    Diamonds = 1,
    Hearts = 2,
    Spades = 3,
};
enum Rank
{
    Seven = 0,
    Eight = 1,
    Nine = 2,
    Ten = 3,
    Jack = 4,
    Queen = 5,
    King = 6,
    Ace = 7,
};

class PlayerHandTestBed : public ViewTest::SceneTestBed
{
public:
    PlayerHandTestBed() = default;

    // The hand as the table makes it: created, initialised, and one frame for the replayed messages.
    PlayerHandView& MakeHand()
    {
        hand = screensLayer->Adopt(std::make_unique<PlayerHandView>(
            scene.context, std::make_unique<PlayerHandController>(services)));
        hand->Initialize(nullptr);
        scene.Frame();
        return *hand;
    }

    // The server's messages, each followed by a frame so that the hand has heard it.
    void Deal(std::vector<Card> cards, PlayerPosition first = PlayerPosition::South)
    {
        auto body = std::make_shared<Network::Data::GetCardsBody>();
        body->cards = std::move(cards);
        body->firstPlayerToPlay = first;
        network.OnMessage(WebsocketEvents::GetCards, body);
        scene.Frame();
    }
    void ValidCards(std::vector<Card> cards)
    {
        auto body = std::make_shared<Network::Data::ValidCardsBody>();
        body->cards = std::move(cards);
        network.OnMessage(WebsocketEvents::ValidCards, body);
        scene.Frame();
    }
    void Played(PlayerPosition seat, Card card)
    {
        auto body = std::make_shared<Network::Data::PlayedCardBody>();
        body->playerPosition = seat;
        body->card = card;
        network.OnMessage(WebsocketEvents::Played, body);
        scene.Frame();
    }
    void Talked(PlayerPosition seat, BidType bid)
    {
        auto body = std::make_shared<Network::Data::TalkedBody>();
        body->playerPosition = seat;
        body->type = bid;
        network.OnMessage(WebsocketEvents::Talked, body);
        scene.Frame();
    }
    void Declared(int trick, AnnounceType type, Card card, PlayerPosition seat = PlayerPosition::South)
    {
        auto body = std::make_shared<Network::Data::GetAnnouncesBody>();
        body->trick = trick;
        Belot::Engine::Game::Announce announce(type, Network::Extensions::ToEngineCard(card));
        announce.Player = seat;
        body->announces.push_back(announce);
        network.OnMessage(WebsocketEvents::GetAnnounces, body);
        scene.Frame();
    }
    void Reconnect()
    {
        auto body = std::make_shared<Network::Data::ReconnectBody>();
        body->active = true;
        network.OnMessage(WebsocketEvents::Reconnect, body);
    }
    // The deck's part: the round's first seat (as the deck controller records it on a first deal).
    void FirstSeat(int seatIndex) { room.SetDealOrder(seatIndex); }

    // The hand's cards in display order.
    std::vector<Card> Shown() const
    {
        std::vector<Card> cards;
        for (const auto& item : hand->Hand())
        {
            cards.push_back(item->GetCardData().code);
        }
        return cards;
    }
    CardItem& Widget(const Card& card) const
    {
        for (const auto& item : hand->Hand())
        {
            if (item->GetCardData().code == card)
            {
                return *item;
            }
        }
        throw std::runtime_error("The hand has no widget of that card");
    }

    Services::RoomService room{preferences, 7};
    Views::Gameplay::GameplayPopupsManager tablePopups{scene.templates, scene.stage.Root(), eventSystem};
    Views::ControllerServices app{
        network, scene.dispatcher,       player, sound, *scene.localization, *screens, *popups,
        *panels, scene.loop.GetTimers(), {}};
    Views::Gameplay::TableServices services{app, room, tablePopups};
    PlayerHandView* hand = nullptr;
};

// Five and eight cards of one deal: the five first, then the three that complete it.
inline std::vector<Card> FirstFive()
{
    return {{Clubs, Ten}, {Hearts, Nine}, {Clubs, King}, {Spades, Ace}, {Diamonds, Seven}};
}
inline std::vector<Card> AllEight()
{
    return {{Clubs, Ten},      {Hearts, Nine}, {Clubs, King}, {Spades, Ace},
            {Diamonds, Seven}, {Hearts, Jack}, {Hearts, Ten}, {Diamonds, Queen}};
}

} // namespace PlayerHandTest
