#pragma once

#include <memory>

namespace Platform
{
class IPreferences;
}

namespace Services
{
class RoomService;
}

namespace App
{

class SceneContextInstaller;

// The sub-context of one gameplay table ("Views/TableView"): the objects that live and die with
// that table (its one RoomService), and the makers of the table's controllers, one per use, with
// their services injected from here and from the scene. Every new table gets a fresh one.
class TableContextInstaller
{
public:
    TableContextInstaller(SceneContextInstaller& scene, Platform::IPreferences& preferences);
    ~TableContextInstaller();
    TableContextInstaller(const TableContextInstaller&) = delete;
    TableContextInstaller& operator=(const TableContextInstaller&) = delete;

    // Single within the table.
    Services::RoomService& Room() const { return *_roomService; }

    // The scene the table belongs to (its application-wide services).
    SceneContextInstaller& Scene() const { return _scene; }

private:
    SceneContextInstaller& _scene;
    std::unique_ptr<Services::RoomService> _roomService;
};

} // namespace App
