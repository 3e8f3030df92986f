/*
 * Pairs each table popup class with its controller class and stores a factory for the pair in the
 * given registry. Registering builds nothing; a popup and its controller are made together each
 * time the factory runs, and the popup then owns the controller.
 */
#include "views/gameplay/TablePopupTemplates.h"

#include "platform/ui/TemplateRegistry.h"
#include "views/gameplay/GameResultPopup.h"
#include "views/gameplay/GameplayPopupsManager.h"
#include "views/gameplay/RoundResultPopup.h"
#include "views/gameplay/TableServices.h"
#include "views/gameplay/TakeTrumpPopup.h"
#include "views/gameplay/TakeTrumpSinglePopup.h"

#include <memory>

namespace Views::Gameplay
{

namespace
{
// TPopup needs a static ViewName and a constructor taking the context and its controller;
// TController needs one taking the services.
template <typename TPopup, typename TController>
void RegisterPopup(Platform::UI::TemplateRegistry& templates, Views::ViewContext& context,
                   const TableServices& services)
{
    // The factory holds references, so the context and the services must outlive its last call.
    templates.Register(GameplayPopupsManager::TemplatePath(TPopup::ViewName),
                       [&context, &services] {
                           return std::make_unique<TPopup>(context, std::make_unique<TController>(services));
                       });
}
} // namespace

void RegisterTablePopupTemplates(Platform::UI::TemplateRegistry& templates, Views::ViewContext& context,
                                 const TableServices& services)
{
    RegisterPopup<TakeTrumpSinglePopup, TakeTrumpSinglePopupController>(templates, context, services);
    RegisterPopup<TakeTrumpPopup, TakeTrumpPopupController>(templates, context, services);
    RegisterPopup<RoundResultPopup, RoundResultPopupController>(templates, context, services);
    RegisterPopup<GameResultPopup, GameResultPopupController>(templates, context, services);
}

} // namespace Views::Gameplay
