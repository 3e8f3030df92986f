#pragma once

#include "common/SelfDestructiveEvent.h"
#include "views/framework/BasePopup.h"
#include "views/gameplay/RoundResultPopupController.h"

#include <array>
#include <memory>
#include <vector>

namespace Platform::UI
{
class Label;
class Picture;
} // namespace Platform::UI

namespace Views::Gameplay
{

class RoundResultBaner;

// The score of the round just played: a banner with the outcome and a sheet with a column per
// team. With declarations the sheet lists taken, belote, four of a kind, sequences, capot and
// total; without them the short sheet lists taken, belote, capot and total. It has no button:
// it closes itself a few seconds after it has shown.
class RoundResultPopup : public Views::BasePopup
{
public:
    static constexpr const char* ViewName = "RoundResultPopup";

    RoundResultPopup(Views::ViewContext& context, std::unique_ptr<RoundResultPopupController> controller);

protected:
    Views::ViewTask show(Callback beforeShow, Callback afterShow) override;
    Views::ViewTask hide(Callback beforeHide, Callback afterHide) override;
    void OnInitialize(const Views::IViewDataContainer* dataContainer) override;
    void OnDeInitialize() override {}

private:
    // One sheet: its nodes on the popup, banner, trump pictures and one text per team and row.
    struct Sheet
    {
        std::vector<Platform::UI::Node*> Nodes;
        RoundResultBaner* Baner = nullptr;
        Platform::UI::Picture* TrumpUs = nullptr;
        Platform::UI::Picture* TrumpThem = nullptr;
        // By RoundResultPopupController::AnnounceEntry; null for the rows the sheet lacks.
        std::array<Platform::UI::Label*, 6> Us{};
        std::array<Platform::UI::Label*, 6> Them{};
    };
    Sheet BuildSheet(Views::ViewContext& context, bool withDeclarations);
    void BindViews();
    void FillSheet(Sheet& sheet);

    std::unique_ptr<RoundResultPopupController> _controller;
    Common::SelfDestructiveEvent<> _bindViews;
    Sheet _fullPanel;
    Sheet _miniPanel;
    double _showHideDuration = 0.4;
    double _hidePeriod = 5.0;
};

} // namespace Views::Gameplay
