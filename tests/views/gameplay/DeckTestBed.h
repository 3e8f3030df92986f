#pragma once

// What the tests of the deck and the computer seats' hands share: the user's hand bed (a table of
// its own with a room and the table's popup manager, and the server's messages) with the real
// deck view and the three opponent hands laid out as the table lays them, and the deck's own
// messages.

#include "views/gameplay/PlayerHandTestBed.h"

#include "engine/game/Announce.h"
#include "network/Extensions.h"
#include "network/data/GameEndBody.h"
#include "network/data/GetAnnouncesBody.h"
#include "network/data/GetCardsBody.h"
#include "network/data/GetOpenedCardBody.h"
#include "network/data/PlayedCardBody.h"
#include "network/data/TalkedBody.h"
#include "network/data/TrickEndBody.h"
#include "network/data/PlayerEvents.h"
#include "services/RoomService.h"
#include "network/data/TalkStateBody.h"
#include "views/framework/ControllerServices.h"
#include "views/gameplay/CardItem.h"
#include "views/gameplay/DeckView.h"
#include "views/gameplay/GameplayPopupsManager.h"
#include "views/gameplay/OpponentHandView.h"
#include "views/gameplay/TableServices.h"

#include <array>
#include <memory>
#include <vector>

namespace DeckTest
{

using Belot::Engine::Game::AnnounceType;
using Belot::Engine::Game::BidType;
using Belot::Engine::Players::PlayerPosition;
using Network::Data::WebsocketEvents;
using Views::Gameplay::CardItem;
using Views::Gameplay::DeckView;
using Views::Gameplay::DeckViewController;
using Views::Gameplay::HandController;
using Views::Gameplay::OpponentHandView;
using Views::Gameplay::Data::Card;

class DeckTestBed : public PlayerHandTest::PlayerHandTestBed
{
public:
    // The deck and the three hands as the table makes them (made at Start, so that a look test can
    // load the art first): the hands' played cards lie under the deck's table rectangle, and the
    // hands hear where the deck's cards land. Then one frame for the replayed messages.
    void Start()
    {
        table = screensLayer->Add<Platform::UI::Node>("TableView");
        table->Stretch();
        deck = table->Adopt(
            std::make_unique<DeckView>(scene.context, std::make_unique<DeckViewController>(services)));
        for (int seat = 1; seat <= 3; ++seat)
        {
            auto* opponent = table->Adopt(std::make_unique<OpponentHandView>(
                scene.context, std::make_unique<HandController>(services, seat), seat));
            opponent->SetDeckRect(deck->TableCardsRect());
            opponent->FollowDeck(*deck);
            hands[static_cast<std::size_t>(seat)] = opponent;
        }
        OnBuilt();
        deck->Initialize(nullptr);
        for (int seat = 1; seat <= 3; ++seat)
        {
            Hand(seat).Initialize(nullptr);
        }
        scene.Frame();
    }
    // What a test adds to the table once its pieces exist (listeners, more pieces).
    virtual void OnBuilt() {}
    virtual ~DeckTestBed() = default;

    OpponentHandView& Hand(int seat) const { return *hands.at(static_cast<std::size_t>(seat)); }

    // The server's messages, each followed by a frame so that the table has heard it (the hand's
    // bed sends the others: Deal with cards, Talked, Played, Declared).
    using PlayerHandTestBed::Deal;
    void Deal(std::size_t count, PlayerPosition first)
    {
        auto body = std::make_shared<Network::Data::GetCardsBody>();
        for (std::size_t index = 0; index < count; ++index)
        {
            body->cards.emplace_back(static_cast<int>(index % 4), static_cast<int>(index));
        }
        body->firstPlayerToPlay = first;
        network.OnMessage(WebsocketEvents::GetCards, body);
        scene.Frame();
    }
    void OpenCard(Card card)
    {
        auto body = std::make_shared<Network::Data::GetOpenedCardBody>();
        body->card = card;
        network.OnMessage(WebsocketEvents::GetOpenedCard, body);
        scene.Frame();
    }
    // Sent once for every seat, four equal bodies.
    void TrickEnd(PlayerPosition winner)
    {
        for (int copy = 0; copy < 4; ++copy)
        {
            auto body = std::make_shared<Network::Data::TrickEndBody>();
            body->playerPosition = winner;
            network.OnMessage(WebsocketEvents::TrickEnd, body);
            scene.Frame();
        }
    }
    void GameEnd()
    {
        network.OnMessage(WebsocketEvents::GameEnd, std::make_shared<Network::Data::GameEndBody>());
        scene.Frame();
    }
    // What a bidding popup publishes while it waits for the user (true) and once the user bid.
    void PopupState(bool isPlayerTurn)
    {
        player.AddEventToStream(Network::Data::PlayerEvents::TrumpPopupState,
                                std::make_shared<Network::Data::TalkStateBody>(isPlayerTurn));
        scene.Frame();
    }

    // A first deal from that seat, played out to its end with the turned-up card known.
    void FirstDealDone(PlayerPosition first, Card open = Card{2, 6})
    {
        Deal(5, first);
        OpenCard(open);
        scene.Step(6.0);
    }

    Platform::UI::Node* table = nullptr;
    DeckView* deck = nullptr;
    std::array<OpponentHandView*, 4> hands{};
};

} // namespace DeckTest
