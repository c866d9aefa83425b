/*
 * Redraws a phone page when it is enabled or shown with its pivot active, and wires each child
 * page's close and change events to its parent's virtual handlers.
 */
#include "game/order_app/order_app_page.h"

#include "game/ui/phone/guided_task.h"

void KQPfUIOrderAppPageBase::OnEnable() {
    PhonePage::OnEnable();
    _RefreshIfInView();
}

void KQPfUIOrderAppPageBase::OnShowPage() {
    _Raise(KQCityChangeEventType::OrderApp_OnShowPage);
    _RefreshIfInView();
}

void KQPfUIOrderAppPageBase::_RefreshIfInView() {
    if (!_pivotShow || !_pivotShow->IsActiveInHierarchy())
        return;
    // The drawing comes first, since a page may look for the pane's target in the rows it has just
    // filled.
    _OnRefreshUI();
    _TryToMovePaneForTutorialArrow();
}

// Draws even a page that is out of view, and moves no pane.
void KQPfUIOrderAppPageBase::RefreshPage(KQTabMenuItemType pageType) {
    if (pageType == _tabpageType)
        _OnRefreshUI();
    if (auto* child = As<KQPfUIOrderAppPageBase>(GetPageFor(pageType)))
        child->_OnRefreshUI();
}

const KQStaticTaskInfoData* KQPfUIOrderAppPageBase::_GetCurrentWorkingTask() const {
    return CurrentStoreTask();
}

void KQPfUIOrderAppPageBase::_OnChildRegistered(PhonePage& child) {
    auto* page = As<KQPfUIOrderAppPageBase>(&child);
    if (!Wired(page))
        return;
    page->OnEventForceAppClose = {this, &KQPfUIOrderAppPageBase::_OnEventForceAppClose};
    page->OnEventCityChanged = {this, &KQPfUIOrderAppPageBase::_OnEventCityChanged};
}
