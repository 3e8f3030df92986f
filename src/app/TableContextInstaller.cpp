/*
 * Builds what one gameplay table owns and joins it to the scene's shared services.
 */
#include "app/TableContextInstaller.h"

#include "app/SceneContextInstaller.h"
#include "platform/loop/FrameLoop.h"
#include "platform/ui/Stage.h"
#include "services/RoomService.h"
#include "views/gameplay/GameplayPopupsManager.h"
#include "views/gameplay/TablePopupTemplates.h"

namespace App
{

// Members are made in the order the header declares them, so _popupTemplates exists before the
// popups manager that takes it, and _services comes last because it uses both table objects.
TableContextInstaller::TableContextInstaller(SceneContextInstaller& scene,
                                             Platform::IPreferences& preferences)
    : _scene(scene), _roomService(std::make_unique<Services::RoomService>(preferences)),
      _popupsManager(std::make_unique<Views::Gameplay::GameplayPopupsManager>(
          _popupTemplates, scene.Platform().Loop.GetStage().Root(), scene.EventSystem())),
      _services{scene.AppServices(), *_roomService, *_popupsManager}
{
    _roomService->Initialize();
    RegisterTablePopupTemplates(_popupTemplates, scene.ViewContext(), _services);
}

TableContextInstaller::~TableContextInstaller() = default;

} // namespace App
