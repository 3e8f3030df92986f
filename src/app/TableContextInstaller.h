#pragma once

#include "platform/ui/TemplateRegistry.h"
#include "views/gameplay/ITableContext.h"

#include <memory>

namespace Platform
{
class IPreferences;
}

namespace Services
{
class RoomService;
}

namespace Views::Gameplay
{
class GameplayPopupsManager;
}

namespace App
{

class SceneContextInstaller;

// The sub-context of one gameplay table ("Views/TableView"): the objects that live and die with
// that table (its one RoomService, its one GameplayPopupsManager and the templates of the table's
// popups, made with this table's services) and the TableServices every controller of the table is
// made with, joining them to the scene's application-wide services.
// Every new table gets a fresh one, and the table view owns it.
class TableContextInstaller final : public Views::Gameplay::ITableContext
{
public:
    TableContextInstaller(SceneContextInstaller& scene, Platform::IPreferences& preferences);
    ~TableContextInstaller() override;
    TableContextInstaller(const TableContextInstaller&) = delete;
    TableContextInstaller& operator=(const TableContextInstaller&) = delete;

    // Single within the table.
    Services::RoomService& Room() const { return *_roomService; }
    Views::Gameplay::GameplayPopupsManager& Popups() const { return *_popupsManager; }
    const Views::Gameplay::TableServices& Services() const override { return _services; }

    // The scene the table belongs to (its application-wide services).
    SceneContextInstaller& Scene() const { return _scene; }

private:
    SceneContextInstaller& _scene;
    std::unique_ptr<Services::RoomService> _roomService;
    Platform::UI::TemplateRegistry _popupTemplates;
    std::unique_ptr<Views::Gameplay::GameplayPopupsManager> _popupsManager;
    Views::Gameplay::TableServices _services;
};

} // namespace App
