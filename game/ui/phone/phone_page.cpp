/*
 * Runs one page of a tree: sets it up once, slides it in and out, and switches between its
 * children. Setup is started by the parent's first HidePage or by the page's own creation,
 * whichever comes first. A tab change hides the old child, shows the new one, and then tells this
 * page and each page above it. The tutorial hand is put on a tab a frame after enabling, and goes
 * when that tab opens or the page is disabled.
 */
#include "game/ui/phone/phone_page.h"

#include "engine/tween/tween.h"
#include "game/tables/task_info.h"
#include "game/ui/kit/tab_menu.h"
#include "game/ui/tutorial/hand_click.h"

void PhonePage::OnCreate() {
    _VerifyAwake();
    _MyAwake();
}

void PhonePage::OnStart() {
    for (PhonePage* child : _tabPages)
        child->InitializeWith(child->TabPageType());
    _SetDefaultTabPage();
    _MyStart();
}

void PhonePage::OnEnable() {
    RefreshTabMenuBadge();
    if (_tabMainMenu)
        StartRoutine(_CoroutineShowArrowTutorial());
    _MyOnEnable();
    _TryToMovePaneForTutorialArrow();
}

void PhonePage::OnDisable() {
    _ClearArrowTutorial();
    _MyOnDisable();
}

void PhonePage::OnDestroy() {
    _KillTween();
    _MyOnDestroy();
}

bool PhonePage::_VerifyAwake() {
    // A parent may have set this page up, and even shown it, before its own OnCreate runs; a
    // second pass would hide it again.
    if (_awakeVerified)
        return true;
    if (!Wired(_tabpageType != KQTabMenuItemType::None) || !Wired(_pivotShow) || !Wired(_pivotMove))
        return false;
    // Set before the HidePage call below, which comes back into this method and would otherwise
    // never end.
    _awakeVerified = true;
    // Read before the page is first hidden, since hiding moves the pivot away from its rest.
    _pivotMoveOrigianlLocalPos = _pivotMove->LocalPosition();
    if (_tabMainMenu) {
        _tabMainMenu->OnTabMenuButtonClicked = {this, [this](KQPfUITabMenuItem& item) {
                                                    _InvokeTabMenu(item.TabMenuItemType(),
                                                                   _durationMove);
                                                }};
    }
    std::erase_if(_tabPages, [this](const Ref<PhonePage>& child) { return !Wired(child); });
    for (PhonePage* child : _tabPages) {
        Wired(GetPageFor(child->TabPageType()) == child);
        child->HidePage(0);
        child->_parentPage = this;
        _OnChildRegistered(*child);
    }
    HidePage(0);
    return true;
}

void PhonePage::InitializeWith(KQTabMenuItemType) {
    _VerifyAwake();
    _TryToMovePaneForTutorialArrow();
}

void PhonePage::NotifyOnOrderAppClosing() {
    for (PhonePage* child : _tabPages)
        child->NotifyOnOrderAppClosing();
}

PhonePage* PhonePage::GetPageFor(KQTabMenuItemType tab) const {
    for (PhonePage* child : _tabPages)
        if (child && child->TabPageType() == tab)
            return child;
    return nullptr;
}

KQTabMenuItemType PhonePage::GetActiveTabMenuType() const {
    return _currentTabPage ? _currentTabPage->TabPageType() : KQTabMenuItemType::None;
}

PhonePage* PhonePage::SetActiveTabMenu(KQTabMenuItemType tab) {
    // _InvokeTabMenu leaves the menu alone when the tab is already current or has no page, so the
    // menu is set here as well.
    if (_tabMainMenu)
        _tabMainMenu->SetActiveTabMenuItem(tab, true);
    return _InvokeTabMenu(tab, _durationMove);
}

void PhonePage::SetActiveTabMenu(KQTabMenuItemType mainTab, KQTabMenuItemType subTab) {
    PhonePage* page = SetActiveTabMenu(mainTab);
    if (page && subTab != KQTabMenuItemType::None)
        page->SetActiveTabMenu(subTab);
}

void PhonePage::_SetDefaultTabPage() {
    // A tab that was opened before OnStart is kept, and the default is skipped.
    if (_currentTabPage || _tabPages.empty())
        return;
    const bool hasDefault = _defaultTabMenu != KQTabMenuItemType::None;
    _InvokeTabMenu(hasDefault ? _defaultTabMenu : _tabPages.front()->TabPageType(), 0);
}

PhonePage* PhonePage::_InvokeTabMenu(KQTabMenuItemType tab, float duration) {
    PhonePage* page = _VerifyAwake() ? GetPageFor(tab) : nullptr;
    // A tab that is already current is returned without a slide or an event, so the call with two
    // tabs can still go on to its sub tab.
    if (!page || page == _currentTabPage)
        return page;
    if (_tabMainMenu)
        _tabMainMenu->SetActiveTabMenuItem(tab, true);
    if (_currentTabPage)
        _currentTabPage->HidePage(duration);
    page->ShowPage(duration);
    _currentTabPage = page;
    _OnActiveTabMenu(tab);
    _TryToInvokeActiveTabMenuInSubPageEvent();
    return page;
}

void PhonePage::_TryToInvokeActiveTabMenuInSubPageEvent() {
    // If B opens C, and B lies under A under R, then A gets {C, B} and R gets {C, B, A}.
    std::vector<PhonePage*> pages{_currentTabPage, this};
    for (PhonePage* above = _parentPage; above; above = above->_parentPage) {
        above->_OnActiveTabMenuInSubPage(pages);
        pages.push_back(above);
    }
}

void PhonePage::_OnActiveTabMenu(KQTabMenuItemType tab) {
    if (tab == _uiTutorialTargetTab)
        _ClearArrowTutorial();
}

void PhonePage::RefreshTabMenuBadge() {
    if (_tabMainMenu)
        _tabMainMenu->RefreshBadge();
}

void PhonePage::ShowPage(float duration) {
    // A page that is sliding out is still active, so the flag is what lets it through here.
    if (!_VerifyAwake() || (_pivotShow->IsActiveSelf() && !_isSlidingOut))
        return;
    _KillTween();
    _pivotShow->SetActive(true);
    OnShowPage();
    if (duration <= 0) {
        _pivotMove->SetLocalPosition(_pivotMoveOrigianlLocalPos);
        return;
    }
    // With its rest at x = 0 and an offset of 300, a page enters from -300 and leaves towards 300.
    tween::MoveLocal(*_pivotMove, _pivotMoveOrigianlLocalPos, duration)
        .From(_pivotMoveOrigianlLocalPos - _hideLocalPos);
}

void PhonePage::HidePage(float duration) {
    if (!_VerifyAwake() || !_pivotShow->IsActiveSelf())
        return;
    _KillTween();
    OnHidePage();
    const Vec3 hidden = _pivotMoveOrigianlLocalPos + _hideLocalPos;
    if (duration <= 0) {
        _pivotMove->SetLocalPosition(hidden);
        _pivotShow->SetActive(false);
        return;
    }
    _isSlidingOut = true;
    const auto finish = [this] {
        _isSlidingOut = false;
        _pivotShow->SetActive(false);
    };
    tween::MoveLocal(*_pivotMove, hidden, duration).OnComplete({this, finish});
}

void PhonePage::_KillTween() {
    tween::Kill(_pivotMove);
    // Cleared along with the tween, so that a page brought back in mid-slide counts as shown and a
    // further ShowPage returns early.
    _isSlidingOut = false;
}

Routine PhonePage::_CoroutineShowArrowTutorial() {
    co_await NextFrame();
    _TryToShowArrowTutorial();
}

void PhonePage::_TryToShowArrowTutorial() {
    const KQStaticTaskInfoData* task = _GetCurrentWorkingTask();
    if (!task || !_tabMainMenu)
        return;
    const TabHint hint = _TutorialArrow_GetTabToShow(*task);
    if (hint.tab == KQTabMenuItemType::None || (hint.isByTask && !task->ShowArrowIndicator))
        return;
    KQPfUITabMenuItem* item = _tabMainMenu->GetTabMenuItemOf(hint.tab);
    // No hand points at the tab that is already open.
    if (!item || item->ItemIndex == _tabMainMenu->GetActiveTabMenuItemIndex())
        return;
    _uiTutorialTargetTab = hint.tab;
    PointHandAt(_handClick, item->GetCenterPoint(), &item->GetCenterPoint());
}

void PhonePage::_ClearArrowTutorial() {
    ReturnToPool(_handClick);
    _uiTutorialTargetTab = KQTabMenuItemType::None;
}
