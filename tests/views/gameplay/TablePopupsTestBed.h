#pragma once

// What the tests of the table's popups share: the scene's bed with a table of its own (a room,
// the table's popup manager and a stand-in table view that receives the popups), the four table
// popups registered with their real controllers, and the suit pictures under the art's names so
// that a test can tell which suit a button shows.

#include "views/framework/SceneTestBed.h"

#include "network/data/GameEndBody.h"
#include "network/data/GetCardsBody.h"
#include "network/data/RoundResultBody.h"
#include "platform/art/ArtNames.h"
#include "services/RoomService.h"
#include "views/framework/ControllerServices.h"
#include "views/gameplay/GameplayPopupsManager.h"
#include "views/gameplay/TablePopupTemplates.h"
#include "views/gameplay/TableServices.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace TablePopupsTest
{

using Network::Data::WebsocketEvents;

class TablePopupsTestBed : public ViewTest::SceneTestBed
{
public:
    TablePopupsTestBed()
    {
        for (const char* path : {"Screens/LobbyScreen", "Screens/GameplayScreen"})
        {
            ViewTest::RegisterRecording<ViewTest::RecordingScreen>(scene.templates, scene.context, path, log);
        }
        table =
            scene.stage.Root().Add<Platform::UI::Node>(Views::Gameplay::GameplayPopupsManager::TableViewName);
        table->Stretch();
        tablePopups.SetViewContainer(*table);
        Views::Gameplay::RegisterTablePopupTemplates(scene.templates, scene.context, services);
        for (int suit = 0; suit < 4; ++suit)
        {
            const std::string name = Platform::Art::ArtNames::SuitChip(suit);
            scene.sprites.Add(name, Platform::Sprite::FromImage(
                                        scene.window.Renderer(),
                                        Platform::Image{2, 2, std::vector<std::uint32_t>(4, 0xFFFFFFFFu)},
                                        Platform::SpriteOptions{name, {}}));
        }
    }

    // The popup of that class in the table (current or waiting), or null.
    template <typename TPopup> TPopup* Find() const
    {
        return dynamic_cast<TPopup*>(table->FindDescendant(TPopup::ViewName));
    }
    template <typename TWidget = Platform::UI::Button>
    static TWidget& Widget(const Platform::UI::Node& popup, const std::string& name)
    {
        auto* widget = dynamic_cast<TWidget*>(popup.FindDescendant(name));
        if (!widget)
        {
            throw std::runtime_error("No widget " + name + " in " + popup.Name());
        }
        return *widget;
    }

    // Shows a popup as the table does, and lets it fade in.
    template <typename TPopup> TPopup& Open()
    {
        tablePopups.ShowPopup<TPopup>({.Dim = false, .CloseOnTapOut = false});
        scene.Step(0.5);
        TPopup* popup = Find<TPopup>();
        if (!popup)
        {
            throw std::runtime_error(std::string("The popup did not open: ") + TPopup::ViewName);
        }
        return *popup;
    }

    // The round result a table keeps when RoundEnd arrives: the contract's taker and suit, and
    // both teams' round totals.
    static std::shared_ptr<Network::Data::RoundResultBody>
    RoundResult(Belot::Engine::Players::PlayerPosition taker, Belot::Engine::Game::BidType suit, int us,
                int them)
    {
        auto body = std::make_shared<Network::Data::RoundResultBody>();
        body->contract.Player = taker;
        body->contract.Type = suit;
        body->southNorthTotalInRoundPoints = us;
        body->eastWestTotalInRoundPoints = them;
        return body;
    }
    static std::shared_ptr<Network::Data::GameEndBody> GameEnd(int us, int them)
    {
        auto body = std::make_shared<Network::Data::GameEndBody>();
        body->southNorthPoints = us;
        body->eastWestPoints = them;
        return body;
    }

    int Count(const std::string& soundName) const { return static_cast<int>(CountOf(soundName)); }

    Services::RoomService room{preferences, 7};
    Views::Gameplay::GameplayPopupsManager tablePopups{scene.templates, scene.stage.Root(), eventSystem};
    Views::ControllerServices app{
        network, scene.dispatcher,       player, sound, *scene.localization, *screens, *popups,
        *panels, scene.loop.GetTimers(), {}};
    Views::Gameplay::TableServices services{app, room, tablePopups};
    Platform::UI::Node* table = nullptr;
};

} // namespace TablePopupsTest
