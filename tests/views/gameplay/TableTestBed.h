#pragma once

// What the tests of the table share: the scene's bed with a real table view made as the game
// makes it (its own room, popup manager and the four table popups), the paused popup recorded,
// and the bodies the server sends, built in one line each.

#include "views/framework/SceneTestBed.h"

#include "network/data/GameEndBody.h"
#include "network/data/GetAnnouncesBody.h"
#include "network/data/GetCardsBody.h"
#include "network/data/LeaveAckBody.h"
#include "network/data/PlayedCardBody.h"
#include "network/data/RoundResultBody.h"
#include "network/data/TalkedBody.h"
#include "network/data/TrickEndBody.h"
#include "network/data/ValidBidsBody.h"
#include "network/data/WebsocketEvents.h"
#include "services/RoomService.h"
#include "views/framework/ControllerServices.h"
#include "views/gameplay/GameplayPopupsManager.h"
#include "views/gameplay/ITableContext.h"
#include "views/gameplay/TablePopupTemplates.h"
#include "views/gameplay/TableServices.h"
#include "views/gameplay/TableView.h"

#include <memory>
#include <vector>

namespace TableTest
{

using Belot::Engine::Players::PlayerPosition;
using Network::Data::WebsocketEvents;

// One table's own objects, as the composition root makes them for each table.
class TestTableContext final : public Views::Gameplay::ITableContext
{
public:
    TestTableContext(const Views::ControllerServices& app, Platform::IPreferences& preferences,
                     Platform::UI::TemplateRegistry& templates, Platform::UI::Node& root,
                     Views::EventSystemManager& eventSystem)
        : room(preferences, 3), popups(templates, root, eventSystem), services{app, room, popups}
    {
        room.Initialize();
    }
    const Views::Gameplay::TableServices& Services() const override { return services; }

    Services::RoomService room;
    Views::Gameplay::GameplayPopupsManager popups;
    Views::Gameplay::TableServices services;
};

class TableTestBed : public ViewTest::SceneTestBed
{
public:
    TableTestBed()
    {
        ViewTest::RegisterRecording<ViewTest::RecordingPopup>(scene.templates, scene.context,
                                                              "Popups/GamePausedPopup", log);
        container = screensLayer->Add<Platform::UI::Node>("_container");
        container->Stretch();
    }
    // The tables go while the services they use still exist.
    ~TableTestBed()
    {
        container->Destroy();
        scene.stage.FreeDestroyedNodes();
    }

    // A table made and initialised as the gameplay screen does on JoinRoom, after one frame (the
    // seats and score panels have started).
    Views::Gameplay::TableView& MakeTable()
    {
        auto context = std::make_unique<TestTableContext>(app, preferences, scene.templates,
                                                          scene.stage.Root(), eventSystem);
        Views::Gameplay::RegisterTablePopupTemplates(scene.templates, scene.context, context->services);
        auto* view = container->Add<Views::Gameplay::TableView>(scene.context, std::move(context));
        view->Initialize(nullptr);
        scene.Frame();
        scene.Frame();
        return *view;
    }

    // A body on its stream, and the frame that delivers it.
    template <typename TBody> void Send(WebsocketEvents kind, std::shared_ptr<TBody> body)
    {
        network.OnMessage(kind, body);
        scene.Frame();
    }

    static std::shared_ptr<Network::Data::GetCardsBody> Deal(std::size_t count, PlayerPosition first)
    {
        auto body = std::make_shared<Network::Data::GetCardsBody>();
        for (std::size_t index = 0; index < count; ++index)
        {
            body->cards.emplace_back(static_cast<int>(index % 4), static_cast<int>(index / 4));
        }
        body->firstPlayerToPlay = first;
        return body;
    }
    static std::shared_ptr<Network::Data::ValidBidsBody> Bids(std::vector<int> bids)
    {
        auto body = std::make_shared<Network::Data::ValidBidsBody>();
        body->availableBids = std::move(bids);
        body->card = Views::Gameplay::Data::Card(2, 5);
        return body;
    }
    static std::shared_ptr<Network::Data::TalkedBody> Talk(PlayerPosition seat,
                                                           Belot::Engine::Game::BidType bid)
    {
        auto body = std::make_shared<Network::Data::TalkedBody>();
        body->playerPosition = seat;
        body->type = bid;
        return body;
    }
    static std::shared_ptr<Network::Data::PlayedCardBody> Play(PlayerPosition seat, bool belote = false)
    {
        auto body = std::make_shared<Network::Data::PlayedCardBody>();
        body->playerPosition = seat;
        body->card = Views::Gameplay::Data::Card(1, 6);
        body->belote = belote;
        return body;
    }

    // How many popups of that name the table holds (on screen or waiting).
    static int PopupsNamed(const Views::Gameplay::TableView& table, const std::string& name)
    {
        int count = 0;
        for (const auto& child : table.Children())
        {
            count += child->Name() == name && !child->IsDestroyed() ? 1 : 0;
        }
        return count;
    }

    Views::ControllerServices app{
        network, scene.dispatcher,       player, sound, *scene.localization, *screens, *popups,
        *panels, scene.loop.GetTimers(), {}};
    Platform::UI::Node* container = nullptr;
};

} // namespace TableTest
