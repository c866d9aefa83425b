/*
 * Handles the player taking and leaving staffed facilities, and the dialogs for serving orders and
 * pricing menus. Each start handler goes through _Occupy, which takes the player's free movement
 * away, and then records the facility as the current one; each stop handler goes through
 * _Unoccupy, which gives movement back and forgets all current facilities. The dialogs report
 * through callbacks bound here, which change the archives, money and tasks and then refresh what
 * is on screen. _parentTask may be null throughout, and the steps that need it are then skipped.
 */
#include "engine/camera/virtual_camera.h"
#include "game/archive/archive_manager.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/audio_manager.h"
#include "game/core/events.h"
#include "game/core/managers.h"
#include "game/core/wallet.h"
#include "game/dialogs/kitchen/order_board.h"
#include "game/dialogs/kitchen/order_board_row.h"
#include "game/dialogs/prices/recipe_price.h"
#include "game/flow/store_day/store_day.h"
#include "game/kitchen/front/menu_serve_table.h"
#include "game/kitchen/front/menu_tag.h"
#include "game/kitchen/front/serving.h"
#include "game/kitchen/machines/machine.h"
#include "game/player/character_player.h"
#include "game/player/input_simulator.h"
#include "game/store/doors/store_door.h"
#include "game/tables/static_data.h"
#include "game/tables/terms.h"
#include "game/ui/hud/interactable_actions.h"

namespace {
/// Seconds that the view takes to get to a facility, and back.
constexpr float kCameraBlendTime = 1;
}  // namespace

bool KQPfCharacterPlayer::_Occupy(KQPfStaffOccupyFacilityBase& facility) {
    // Whoever is working here is sent off first, as the player takes precedence over staff.
    if (facility.IsOccupiedByStaff())
        facility.UnoccupyCurrentStaff(true);
    if (!facility.Occupy(this))
        return false;
    // Done only after Occupy succeeds, so a refused attempt leaves the player moving and the
    // camera where it was.
    _SetFreeToRoam(false);
    _ActivateCamera(facility.GetVirtualCameraForPlayer(), kCameraBlendTime);
    return true;
}

// A refusal returns before anything is changed. On success all three current facilities are
// cleared, whichever kind was left, so callers must go on with their own reference.
bool KQPfCharacterPlayer::_Unoccupy(KQPfStaffOccupyFacilityBase& facility) {
    if (!facility.Unoccupy(this))
        return false;
    _ClearCheckoutPanel();
    _currentCounter = nullptr;
    _currentMachine = nullptr;
    _currentMenuServeTable = nullptr;
    _SetFreeToRoam(true);
    _LevelTheLook();
    _ActivateCamera(_characterCamera, kCameraBlendTime);
    return true;
}

// The one switch between roaming and working: input, movement, door detection, buttons, aim hint
// and target outline go on or off together. A call with false needs a later call with true, or the
// player stays stuck.
void KQPfCharacterPlayer::_SetFreeToRoam(bool isFree) {
    EnableInput(isFree);
    EnableCharacterController(isFree);
    _doorDetectorCollider->EnableCollider(isFree);
    _uiInteractableAction->ShowInteractableButtons(isFree);
    _ShowAimHint(isFree);
    if (_currentTargetInteractable)
        _currentTargetInteractable->ShowOutline(isFree, false);
    if (!_parentTask)
        return;
    _parentTask->TryToShowTargetIndicator(isFree);
    if (isFree)
        _parentTask->HireStaffByRV_TryToShow(true);
    else
        _parentTask->HireStaffByRV_TryToHide(true);
}

void KQPfCharacterPlayer::_StepBackFrom(const KQPfStaffOccupyFacilityBase& facility) {
    if (const Node* leaving = facility._posPlayerLeaving) {
        // The move comes first because the look target is built from the new position.
        SetPosition(facility.GetPlayerLeavingPosition());
        SetLookAt(Position() + leaving->Forward());
        return;
    }
    // With no leaving marker, the player is put behind the working spot, still facing the
    // facility. The direction is normalized so that the offset is a true distance: working at (2,
    // 0, 5) and facing (0, 0, 1) with an offset of 0.5, they end at (2, 0, 4.5).
    const Vec3 facing = Normalized(facility.GetStaffWorkingDirection());
    SetPosition(facility.GetStaffWorkingPosition(true) - facing * _offsetCameraForUnoccupyFacility);
    SetLookAt(Position() + facing);
}

bool KQPfCharacterPlayer::_HandleInteractableActionOccupyMachine(KQPfMachineBase& machine) {
    _ReportTask(KQTask::Task_EnterMachineToCook, machine.InteractableType());
    if (!_Occupy(machine))
        return false;
    _currentMachine = machine;
    if (_parentTask)
        _parentTask->UI_PendingCustomerOrder_SetCurrentWorkingMachine(
            machine.FoodTruck_GetParentFoodTruckType(), machine.InteractableType());
    _TryToShowUIExitFacility(KQInteractionType::Machine_Unoccupy, &machine);
    return true;
}

bool KQPfCharacterPlayer::_HandleInteractableActionUnccupyMachine(KQPfMachineBase& machine) {
    if (!_Unoccupy(machine))
        return false;
    // The player is not stepped back from a machine; the horizontal angle is taken from the
    // present yaw, so that looking around carries on from there.
    SetHorizontalRotateAngle(Euler().y);
    if (_parentTask)
        _parentTask->UI_PendingCustomerOrder_SetCurrentWorkingMachine(KQFoodTruckType::None,
                                                                      KQType::None);
    return true;
}

bool KQPfCharacterPlayer::_HandleInteratableActionStartMenuServeTable(KQPfMenuServeTable& table) {
    if (!_Occupy(table))
        return false;
    _currentMenuServeTable = table;

    ReturnToPool(_uiMenuServeTableApp);
    _uiMenuServeTableApp = _Popup<KQPfUIMenuServeTableApp>(PoolId::KQPfUIMenuServeTableApp);
    // Without a board the table is still occupied, so the action counts as handled.
    if (!_uiMenuServeTableApp)
        return true;
    _uiMenuServeTableApp->OnButtonServeMenu = {this, &KQPfCharacterPlayer::_OnButtonServeMenu};
    _uiMenuServeTableApp->OnButtonServeMenuDisabled = {
        this, &KQPfCharacterPlayer::_OnButtonServeMenuDisabled};
    _uiMenuServeTableApp->OnXPBoostApplied = {this, &KQPfCharacterPlayer::_OnXPBoostApplied};
    // The member is emptied first, so that the board now closing is not returned to the pool
    // again. Leaving then goes through the ordinary interaction, with the table that is current
    // when the board closes.
    const auto onExit = [this] {
        _uiMenuServeTableApp = nullptr;
        _OnInvokeInteractionType(KQInteractionType::MenuServeTable_Unoccupy,
                                 _currentMenuServeTable.Get());
    };
    _uiMenuServeTableApp->ShowDialog(&table, {this, onExit});
    return true;
}

bool KQPfCharacterPlayer::_HandleInteratableActionStopMenuServeTable(KQPfMenuServeTable& table) {
    ReturnToPool(_uiMenuServeTableApp);
    if (!_Unoccupy(table))
        return false;
    _StepBackFrom(table);
    return true;
}

void KQPfCharacterPlayer::_OnButtonServeMenu(KQPfMenuServeTable& table,
                                             KQPfUIMenuServeTableAppItem& row) {
    // The board may let go of the row as soon as its order is served.
    const uint64_t orderID = row.OrderID();
    const MenuCounts menus = row.GetOrderedMenu();
    // Checked before serving, so that a full tray gets its own message.
    if (table.Tray_IsFull()) {
        _Refuse(terms::MessageNoSpaceInServeTable);
        return;
    }
    if (!ServeOrder(table, orderID, menus, KQWorkedBy::ByPlayer)) {
        // Serving can fail for other reasons; the player is told to cook only when the truck
        // really lacks some of the ordered menus.
        const ArchiveFoodTruckWrapper* truck = table.FoodTruck_GetFoodTruckArchiveData();
        if (truck && !truck->CompletedMenu_HasAll(menus))
            _Refuse(terms::MessageMakeMenuToServe);
        return;
    }

    Hub().Audio->PlaySfxOrderReady();
    row.EnableButton(false);
    if (_uiMenuServeTableApp) {
        _uiMenuServeTableApp->TryToRemoveOrderIDFromList(orderID, true);
        _uiMenuServeTableApp->RefreshMenuServeItemStatus(true);
        _uiMenuServeTableApp->NotifyMenuServeSucceeded();
    }
    if (_parentTask) {
        _parentTask->UI_PendingCustomerOrder_Refresh();
        _ReportTask(KQTask::Task_ServeCustomer);
        _parentTask->AddStoreExpByServing(KQWorkedBy::ByPlayer, 1);
    }
    // Sent last, so that listeners find the board and the pending orders already refreshed.
    Events().Broadcast(events::kMenuServed);
}

void KQPfCharacterPlayer::_OnButtonServeMenuDisabled(KQPfMenuServeTable&,
                                                     KQPfUIMenuServeTableAppItem& row) {
    // A button disabled for another reason than missing menus gives no message.
    if (!row.HasAllMenu())
        _Refuse(terms::MessageMakeMenuToServe);
}

void KQPfCharacterPlayer::_OnXPBoostApplied() {
    const Vec3 place = _parentTask ? _parentTask->UI_DayAndTime_GetCenterPosition() : Vec3{0};
    Hub().Util_Effect_ShowUpgradedInUGUI(place, true, false);
    if (_parentTask)
        _parentTask->UI_DayAndTime_StoreLevel_RefreshXPBoostStatus();
}

bool KQPfCharacterPlayer::_HandleInteractableActionMenuSetPrice() {
    // A dialog that is already open counts as handled, so repeating the action does not open a
    // second one.
    if (_dlgQueryRecipePrice)
        return true;
    auto* tag = As<KQPfMenuTag>(_currentTargetInteractable);
    if (!tag || tag->MenuType() == kNoMenu)
        return false;
    _dlgQueryRecipePrice = _Popup<KQPfUIQueryRecipePrice>(PoolId::KQPfUIQueryRecipePrice);
    if (!_dlgQueryRecipePrice)
        return true;

    // Switched off only once a dialog exists, since its exit callback is what switches input on
    // again.
    _inputSimulator->SetEnabled(false);
    // Runs for a changed price and for a plain close alike, so input comes back either way. The
    // tag is held as a lease and checked before use, because it may be gone by the time the dialog
    // closes.
    const auto onExit = [this, asked = Lease(*tag)](bool priceUpdated, KQMenuType menu, float) {
        _dlgQueryRecipePrice = nullptr;
        _inputSimulator->SetEnabled(true);
        if (!priceUpdated)
            return;
        // The tag would go on showing the old price, and so would the same menu's other tags.
        if (asked)
            asked->RefreshPrice();
        if (_parentTask) {
            _parentTask->UserTask_ProcessComplete(KQTask::Task_SetPriceOfMenuInStore,
                                                  {.recipe = menu});
            _parentTask->MenuTag_RefreshMenuPrice(menu);
        }
    };
    _dlgQueryRecipePrice->OnButtonAcquireMenu = {this, &KQPfCharacterPlayer::_OnButtonAcqureMenu};
    _dlgQueryRecipePrice->ShowDialogBox(tag->MenuType(), false, true, {this, onExit});
    return true;
}

void KQPfCharacterPlayer::_OnButtonAcqureMenu(KQPfUIQueryRecipePrice& dialog, KQMenuType menu) {
    const auto* recipe = Tables().MenuInfo.MenuInfoOf(menu);
    // An unknown menu, or one already acquired, is ignored, so a repeated press does not charge
    // twice.
    if (!recipe || Archives().FoodTruckMenuPrice().IsMenuAcquired(menu))
        return;
    if (!CanPay(recipe->MenuAcquiringPrice)) {
        _Refuse(terms::TextNotEnoughMoney);
        return;
    }
    Hub().Util_Effect_ShowUpgradedInUGUI(dialog.GetCenterPosition(), true, false);
    {
        // The licence and its price are recorded as one change, so that neither is saved without
        // the other. The block ends the transaction before the dialog is refreshed. A price of 50
        // is passed on as -50.
        const ArchiveTransaction purchase;
        Archives().FoodTruckMenuPrice().AcquireMenu(menu, true);
        ChangeMoneyWithEffect(-recipe->MenuAcquiringPrice);
    }
    dialog.RefreshUILockStatus();
    if (_parentTask)
        _parentTask->InvokeOnCityChangedByOrderApp(
            nullptr, KQCityChangeEventType::Store_RecipeLicenseChanged, menu);
}
