/*
 * Provides an empty table view that fades in and out and keeps its table's sub-context alive for
 * as long as the view exists.
 */
#include "app/PlaceholderTableView.h"

namespace App
{

PlaceholderTableView::PlaceholderTableView(Views::ViewContext& context,
                                           std::unique_ptr<TableContextInstaller> tableContext)
    : BaseView(context, ViewName), _tableContext(std::move(tableContext))
{
    Stretch();
    // The view stretches but has nothing to press, so it lets touches through.
    SetBlocksTouches(false);
}

Views::ViewTask PlaceholderTableView::show(Callback beforeShow, Callback afterShow)
{
    return FadeIn(ShowHideDuration, std::move(beforeShow), std::move(afterShow), TouchesFrom::End);
}

Views::ViewTask PlaceholderTableView::hide(Callback beforeHide, Callback afterHide)
{
    return FadeOut(ShowHideDuration, std::move(beforeHide), std::move(afterHide));
}

} // namespace App
