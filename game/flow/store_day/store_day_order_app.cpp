// The phone and what it changes in the store; deliveries, and the boxes that are thrown away.
#include "game/archive/archive_manager.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/audio_manager.h"
#include "game/core/managers.h"
#include "game/core/object_pool.h"
#include "game/dialogs/achievements.h"
#include "game/dialogs/not_enough_guides.h"
#include "game/flow/store_day/restoration.h"
#include "game/flow/store_day/store_day.h"
#include "game/flow/store_level.h"
#include "game/kitchen/boxes/container_box.h"
#include "game/kitchen/front/counter_base.h"
#include "game/kitchen/front/trash_can_base.h"
#include "game/order_app/order_app.h"
#include "game/store/city/city.h"
#include "game/store/game_manager.h"
#include "game/tables/locale_handler.h"
#include "game/tables/static_data.h"
#include "game/tables/terms.h"

namespace {

// Opens the phone, one at a time, and turns the events it raises into changes in the running
// store. LaunchOrderApp binds two handlers: InvokeOnCityChangedByOrderApp sorts the events by kind
// and unpacks their loosely typed values, and _OnEventOrderAppClosing settles what depends on the
// pages seen. Deliveries and thrown-away boxes come in through handlers of their own, which change
// the branch's saved boxes first and the world after that. Many of these paths end by reporting a
// task as complete.
constexpr float kTrashFadeDuration = 0.5f;

// Counts as one upgrade by the player, whichever kind of speed was raised: the kind is not passed
// on.
void OnCityChangeWorkingSpeedUpgraded() {
    GameManager().Staff().NotifyWorkingSpeedUpgraded();
    Archives().Achievements().TryToUpdateValue(
        KQWorkedBy::ByPlayer, KQAchievementType::UpgradeWorkingSpeed, true, 1, {}, true, true);
}

}  // namespace

void KQTaskMyGameMain::LaunchOrderApp(KQTabMenuItemType appType, KQTabMenuItemType subTab,
                                      Callback<void(KQPfUIOrderApp&)> onExit) {
    // With the app already open only the main tab changes; the subTab and onExit of this second
    // call are dropped.
    if (_uiOrderApp) {
        _uiOrderApp->SetActiveTabMenu(appType);
        return;
    }
    // Emptied before the app exists, so that only pages shown during this visit count when it
    // closes.
    _orderAppShownPage.Clear();
    _uiOrderApp = Pool().PopupObject<KQPfUIOrderApp>(PoolId::KQPfUIOrderApp);
    if (!_uiOrderApp)
        return;
    // Both handlers are bound before the tab is set, so a page that reports itself while it is
    // being opened is not missed.
    _uiOrderApp->OnEventAppClosing = {this, &KQTaskMyGameMain::_OnEventOrderAppClosing};
    _uiOrderApp->OnEventCityChanged = {this, &KQTaskMyGameMain::InvokeOnCityChangedByOrderApp};
    _uiOrderApp->SetActiveTabMenu(appType, subTab);
    // onExit runs while _uiOrderApp is still set, so a launch from inside it would only switch the
    // tab.
    _uiOrderApp->ShowDialog({this, [this, onExit](KQPfUIOrderApp& app) {
                                 onExit(app);
                                 _uiOrderApp = nullptr;
                             }});
    _TryToClearHandClick();
}

void KQTaskMyGameMain::_OnEventOrderAppClosing() {
    // Having looked at the prices is enough.
    if (_orderAppShownPage.Contains(KQTabMenuItemType::Play_Manage_MenuPrice))
        UserTask_ProcessComplete(KQTask::Task_SetPriceOfMenuInApp);
    // Emptied so that a second closing event does not complete the task again.
    _orderAppShownPage.Clear();
}

void KQTaskMyGameMain::_OnClickedAchievement() {
    if (auto* dialog = Pool().PopupObject<KQPfUIAchievements>(PoolId::KQPfUIAchievements))
        dialog->ShowDialogBox(true, GameController_GetUIEnergy(), {this, [] {}});
}

void KQTaskMyGameMain::_OnShowGuideForNotEnoughEnergy(KQReasonNotEnoughEnergy /*reason*/) {
    // The pointer doubles as the mark that a guide is open: further shortages are ignored until
    // onExit clears it.
    if (_uiGuideNotEnoughEnergy)
        return;
    _uiGuideNotEnoughEnergy =
        Pool().PopupObject<KQPfUIGuideNotEnoughEnergy>(PoolId::KQPfUIGuideNotEnoughEnergy);
    if (!_uiGuideNotEnoughEnergy)
        return;
    const auto onExit = [this](bool toBank) {
        // Cleared before the bank opens, so that a shortage reported from there can bring up a new
        // guide.
        _uiGuideNotEnoughEnergy = nullptr;
        if (toBank)
            LaunchOrderApp(KQTabMenuItemType::Play_Bank, KQTabMenuItemType::Play_Bank_Bank);
    };
    _uiGuideNotEnoughEnergy->SetReasonText(Localized(terms::MessageNoEnergyReasonRetry));
    _uiGuideNotEnoughEnergy->ShowDialogBox(true, true, {this, onExit});
}

// Which parameter holds what depends on the event. Where As yields nothing the case mostly does
// nothing, while Or puts in a default that is passed on.
void KQTaskMyGameMain::InvokeOnCityChangedByOrderApp(KQPfUIOrderAppPageBase* page,
                                                     KQCityChangeEventType event, Value param1,
                                                     Value param2, Value param3) {
    // Where an event is about a work place and a member of staff, the member comes second.
    const std::optional<uint64_t> member = param2.As<uint64_t>();
    switch (event) {
        using enum KQCityChangeEventType;
    case Store_InventoryOrdered:
        if (const auto item = param1.As<KQType>())
            UserTask_ProcessComplete(KQTask::Task_OrderInventory, {.interactable = *item});
        break;
    case Store_SectionOpened: _ProcessAfterWorkForOpenSection(param1.Or(0)); break;
    case Store_RecipeLicenseChanged:
        if (const auto menu = param1.As<KQMenuType>())
            _OnRecipeLicenseChanged(*menu);
        break;
    case Store_RecipePriceChanged:
        if (const auto menu = param1.As<KQMenuType>()) {
            // Names the recipe, unlike the completion on closing, which needs only the page to
            // have been seen.
            UserTask_ProcessComplete(KQTask::Task_SetPriceOfMenuInApp, {.recipe = *menu});
            MenuTag_RefreshMenuPrice(*menu);
        }
        break;
    case StoreService_Opened:
        if (const auto service = param1.As<KQStoreServiceType>(); service && _city)
            GameManager().Stock().FoodTruck_StoreService_Open(*service, true);
        break;
    case Archive_ContainerBoxRemoved:
        for (uint64_t id : param1.Or(std::vector<uint64_t>{}))
            GameManager().Stock().RemoveInteractableObject(id, 0, true);
        break;
    case FoodTruckCrew_ChangeWorkPlace:
        ProcessAssignStaffFoodTruckCrew(param1.Or<uint64_t>(0), param3.Or(KQFoodTruckType::None));
        break;
    case Busser_ChangeWorkPlace:
        // Here the second value is the branch, not a member of staff; for the truck crew the work
        // place comes third.
        ProcessAssignStaffBusser(param1.Or<uint64_t>(0), param2.Or(KQCityType::None));
        break;
    case OrderApp_OnShowPage:
        // A page that reports itself while hidden, itself or through a parent, does not count as
        // seen.
        if (page && page->GetNode().IsActiveInHierarchy())
            _orderAppShownPage.Add(page->TabPageType());
        break;
    case OrderApp_FoodTruckCrew_Assigned:
    case OrderApp_Busser_Assigned:
        if (member)
            _NotifyStaffAssigned(*member);
        break;
    case OrderApp_FoodTruckCrew_Unassigned:
        if (member)
            NotifyFoodTruckCrewUnassigned(*member);
        break;
    case OrderApp_Busser_Unassigned:
        if (member)
            NotifyBusserUnassigned(*member);
        break;
    case OrderApp_WorkingSpeed_Upgraded:
        if (param1.As<KQWorkSpeedType>())
            OnCityChangeWorkingSpeedUpgraded();
        break;
    case OrderApp_Branch_Upgraded:
        // The upgrade touches the city only if it is the branch now loaded; for another branch
        // there is nothing here to change.
        if (const auto level = param2.As<int>();
            level && _city && param1.As<KQCityType>() == _city->CityType())
            _city->Section_NotifyBranchUpgraded(*level);
        break;
    default: break;
    }
}

void KQTaskMyGameMain::MenuTag_RefreshMenuPrice(KQMenuType menu) {
    GameManager().Stock().FoodTruck_MenuTag_RefreshPriceFor(menu);
}

void KQTaskMyGameMain::_OnRecipeLicenseChanged(KQMenuType menu) {
    // kNoMenu skips the refreshing of the stock, but the task is still reported below.
    if (menu != kNoMenu) {
        KQGameManagerStock& stock = GameManager().Stock();
        stock.FoodTruck_NotifyMenuLicenseAcquired();
        stock.RefreshAvailableStockAndRecipe();
        stock.RefreshAcquiredMenu();
        stock.FoodTruck_MenuTag_RefreshLockStatus();
    }
    UserTask_ProcessComplete(KQTask::Task_AcquireLicence, {.recipe = menu});
}

void KQTaskMyGameMain::_ProcessAfterWorkForOpenSection(int sectionLevel) {
    // Also catches the 0 that stands in when the event brings no level.
    if (sectionLevel <= 0)
        return;
    UserTask_ProcessComplete(KQTask::Task_ExpandStore, {.number = sectionLevel});
    _RefreshBranchSections();
}

void KQTaskMyGameMain::TryToOpenNewCounter(KQFoodTruckType truck, KQType counterType) {
    KQPfCounterBase* counter = GameManager().Stock().FoodTruck_GetCounter(truck, counterType);
    if (!counter)
        return;
    // Reached only if the truck has such a counter in the store, so no other is saved as open.
    Archives().FoodTruckDataOf(truck)->GlobalData().Facility_SetOpened(counterType, true);
    counter->SetFacilityOpened(true);
    restoration::LoadTipBoxes();
}

void KQTaskMyGameMain::_OnHandleOrder(const KQDataTypeOrderInfo& order, int maxDeliveryCount) {
    ArchiveBranchWrapper* branch = Archives().CurrentBranchData();
    const int first = order.OrderProcessedCount;
    // Takes up after the items already processed: with 5 items, 3 of them processed and a maximum
    // of 4, count is min(2, 4) = 2 and the loop runs over indices 3 and 4. The order is const
    // here, so its processed count is not advanced.
    const int count = std::min(CountOf(order.OrderItems) - first, maxDeliveryCount);
    if (!_city || !branch || first < 0 || count <= 0)
        return;
    for (int index = first; index < first + count; ++index) {
        const auto saved = NewDeliveryBox(order.OrderItems[index], *_city);
        // A box that cannot be saved ends the whole batch, without the sound; those delivered
        // before it stay.
        if (!saved || !branch->StockContainerBox().AddNewBox(*saved, true))
            return;
        // The box in the world gets the ID of its saved record, by which _OnHandleTrashThrowAway
        // later removes both.
        if (KQPfContainerBox* box = GameManager().Stock().CreateNewContainerBoxAt(
                *saved, saved->Position(), saved->Rotation(), saved->ID))
            box->StartTrackingTransform();
        // Reported for each saved box, not once for the order.
        UserTask_ProcessComplete(KQTask::Task_WaitOrderOrUseEnergy);
    }
    Hub().Audio->PlaySfxOrderDelivered();
}

// An empty box is always taken, a filled one only when the order button is visible or there is no
// level to ask.
bool KQTaskMyGameMain::TrashTakesBox(const KQPfContainerBox& box) const {
    // Nothing may be lost before the player has a way to order more.
    return box.IsEmptyBox() || !_parentLevel || _parentLevel->UIOrderButton_IsVisible();
}

void KQTaskMyGameMain::_OnHandleTrashThrowAway(KQPfTrashCanBase* trashCan,
                                               KQPfInteractableObjectBase* trash) {
    auto* box = As<KQPfContainerBox>(trash);
    ArchiveBranchWrapper* branch = Archives().CurrentBranchData();
    if (!trashCan || !box || !branch)
        return;
    if (!TrashTakesBox(*box))
        return;
    // The record goes first: if it cannot be removed, the box stays in the world as it was.
    if (!branch->StockContainerBox().RemoveBox(box->ID(), true))
        return;
    Hub().Audio->PlaySfxTrashBox();
    // The removal waits as long as the fade lasts, 0.5, because the box is still moved and faded
    // below.
    GameManager().Stock().RemoveInteractableObject(box->ID(), kTrashFadeDuration, false);
    // IsBoxOnSpot passes over held boxes, so one that is fading away does not keep the next gift
    // from coming.
    box->SetIsBoxHeld(true);
    box->SetObjectParent(&trashCan->GetIndicatorPoint());
    box->DoLocalFadeOut(0, kTrashFadeDuration, true);
    // Filled boxes count for this task too.
    UserTask_ProcessComplete(KQTask::Task_TrashEmptyContainerBox);
}
