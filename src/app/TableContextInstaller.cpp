#include "app/TableContextInstaller.h"

#include "services/RoomService.h"

namespace App
{

TableContextInstaller::TableContextInstaller(SceneContextInstaller& scene,
                                             Platform::IPreferences& preferences)
    : _scene(scene), _roomService(std::make_unique<Services::RoomService>(preferences))
{
    _roomService->Initialize();
}

TableContextInstaller::~TableContextInstaller() = default;

} // namespace App
