/*
 * Lists the recipes of the truck's kind, split by the store level, and draws them as rows of
 * cards. The list is built by a static method that takes just the kind, so it can be asked for
 * without a page; a licence task scrolls to its recipe, whose card then shows the hint.
 */
#include "game/garage/pages/truck_license.h"

#include "game/archive/archive_manager.h"
#include "game/tables/static_data.h"
#include "game/ui/kit/buttons/simple_button.h"

std::vector<KQMenuType> KQPfUIGarageMenuAppPageTruck_License::_GetAllMenuTypes(
    KQFoodTruckKind kind) {
    const int storeLevel = Archives().Status().BusinessLevel_GetCurrentLevel();
    std::vector<KQMenuType> cookable;
    std::vector<KQMenuType> locked;
    for (const KQMenuType menu : KQInteractableType::GetAllMenuTypesFor(kind)) {
        const auto* info = Tables().MenuInfo.MenuInfoOf(menu);
        // A recipe without a table entry is dropped here, which lets the sort below read each
        // entry unchecked.
        if (menu == kNoMenu || !info)
            continue;
        (info->UnlockStoreLevel > storeLevel ? locked : cookable).push_back(menu);
    }
    std::ranges::sort(cookable);
    // Stable, so recipes of one level keep the order of the kind's own list. At store level 3,
    // unlock levels 5, 3, 4 give the level 3 recipe first, then 4, then 5.
    std::ranges::stable_sort(locked, {}, [](KQMenuType menu) {
        return Tables().MenuInfo.MenuInfoOf(menu)->UnlockStoreLevel;
    });
    cookable.insert(cookable.end(), locked.begin(), locked.end());
    return cookable;
}

void KQPfUIGarageMenuAppPageTruck_License::_FillRow(KQPfUIManagingAppLicenseItemList& row,
                                                    int rowIndex) {
    // Every recipe of a truck is the player's from the start, so there is nothing to buy: a press
    // only draws the cards again.
    row.OnButtonAcquireRecipe = {this, [this](auto&) { _listScrollView->RefreshShownRows(); }};
    row.ShowRowOf(Recipes(), rowIndex);
}

void KQPfUIGarageMenuAppPageTruck_License::_ShowHintOn(KQPfUIManagingAppLicenseItemListItem& card) {
    constexpr float kHintDelay = 0.3f;
    _TryToShowTutorialTap(card._btnAcquire->GetCenterPoint(), kHintDelay);
}

Routine KQPfUIGarageMenuAppPageTruck_License::_CoroutineTryToShowCurrentTaskTutorial(
    KQStaticTaskInfoData task) {
    co_await NextFrame();
    if (task.TaskType == KQTask::Task_AcquireLicence)
        _PointAt(task.TargetRecipeType);
}
