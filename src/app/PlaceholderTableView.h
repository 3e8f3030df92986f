#pragma once

#include "app/TableContextInstaller.h"
#include "views/framework/BaseView.h"

#include <memory>

namespace App
{

// The gameplay table until the real one is built: an empty table that owns its sub-context, so
// that each table has its own room state from the start.
class PlaceholderTableView : public Views::BaseView
{
public:
    static constexpr const char* ViewName = "TableView";
    static constexpr double ShowHideDuration = 1.0;

    PlaceholderTableView(Views::ViewContext& context, std::unique_ptr<TableContextInstaller> tableContext);

    TableContextInstaller& TableContext() const { return *_tableContext; }

protected:
    Views::ViewTask show(Callback beforeShow, Callback afterShow) override;
    Views::ViewTask hide(Callback beforeHide, Callback afterHide) override;
    void OnInitialize(const Views::IViewDataContainer*) override {}
    void OnDeInitialize() override {}

private:
    std::unique_ptr<TableContextInstaller> _tableContext;
};

} // namespace App
