/*
 * Runs the life of a station: it wires up its trays and tap handler, polls its cooking on a timer,
 * and opens or shuts its parts to taps. `SetPossibleMenu` and `SetCanTapObjectInMachine` both end
 * in `_UpdateTappableObject`, which works out every tray's and grill's state afresh from the
 * ingredient cache and the tap flag. A tap goes from the handler through `_OnTapObject` to
 * `_OnObjectTapped`, where a derived station decides what it does. Questions about room for a
 * finished menu are answered here too, from the racks and the waiting orders.
 */
#include "game/kitchen/machines/machine.h"

#include "engine/physics/collider.h"
#include "game/archive/truck/truck_wrapper.h"
#include "game/core/util/component_finder.h"
#include "game/flow/store_day/store_day.h"
#include "game/kitchen/machines/grill.h"
#include "game/kitchen/machines/prep_tray.h"
#include "game/kitchen/storage/storage_rack.h"
#include "game/player/character_player.h"
#include "game/player/input_handler_3d_click.h"
#include "game/store/game_manager.h"
#include "game/tables/locale_handler.h"
#include "game/tables/static_data.h"
#include "game/ui/tutorial/tutorial_tap.h"

void KQPfMachineBase::_OnVerifyAwake() {
    KQPfStaffOccupyFacilityBase::_OnVerifyAwake();
    if (!_inputHandlerTap)
        _inputHandlerTap = GetNode().Get<KQInputHandler3DClick>();
    // Without both references no tap is ever delivered and the tray list stays empty, so the tray
    // finders give null.
    if (!Wired(_inputHandlerTap) || !Wired(_rootPrepTray))
        return;
    _inputHandlerTap->OnClickObject = {this, &KQPfMachineBase::_OnTapObject};
    // Matches `_canTapObjectInMachine`, which starts false; `SetCanTapObjectInMachine` switches
    // the two together from here on.
    _inputHandlerTap->SetEnabled(false);
    _RegisterTrays();
}

void KQPfMachineBase::_RegisterTrays() {
    for (const Node* child : _rootPrepTray->Children())
        if (auto* tray = child->Get<KQPfPrepTrayBase>())
            _prepTrayListCache.emplace_back(tray);
}

void KQPfMachineBase::_AddGrill(KQPfMachineGrillBase& grill) {
    // Taken before the append, so the index equals the grill's place in `_grills`: 0 for the
    // first, 1 for the second. `Grill_GetGrill` relies on that.
    grill.GrillIndex = CountOf(_grills);
    _grills.emplace_back(grill);
}

void KQPfMachineBase::OnUpdate() {
    _MyUpdate();
    // The first check comes after 0.5 seconds, the later ones a period apart. The timer is set
    // anew rather than added to, so a frame of 0.5 seconds with a period of 0.2 still makes one
    // check, not two.
    _remainedCheckIngredientCooked -= Time::Delta();
    if (_remainedCheckIngredientCooked > 0)
        return;
    _OnCheckIngredientCooked();
    _remainedCheckIngredientCooked = _checkIngredientCookedPeriod;
}

void KQPfMachineBase::Cleanup() {
    ResetMachine(false, true);
    if (_defaultCompletedMenuStorageRack)
        _defaultCompletedMenuStorageRack->Cleanup();
    for (KQPfPrepTrayBase* tray : _prepTrayListCache)
        tray->Cleanup();
    for (KQPfMachineGrillBase* grill : _grills)
        grill->Cleanup();
    KQPfStaffOccupyFacilityBase::Cleanup();
}

std::string KQPfMachineBase::GetDescriptionWhatToDo() const {
    const std::string hint = KQPfStaffOccupyFacilityBase::GetDescriptionWhatToDo();
    return hint.empty() ? KQLocaleHandler::NameOf(InteractableType()) : hint;
}

ArchiveFoodTruckStockMachine* KQPfMachineBase::_MachineRecord() const {
    ArchiveFoodTruckWrapper* truck = FoodTruck_GetFoodTruckArchiveData();
    return truck ? &truck->StockMachine() : nullptr;
}

void KQPfMachineBase::SetPossibleMenu(const std::vector<KQMenuType>& menus) {
    // The trays and the tap handler must be registered before `_UpdateTappableObject` goes through
    // them.
    _VerifyAwake();
    _possibleMenusCache = menus;
    // Has to be current before the next two calls: one unlocks trays by it, the other picks from
    // it what to offer a video for.
    _possibleIngredientCache = Tables().MenuInfo.Util_GetIngredientCountFor(menus);
    _UpdateTappableObject();
    TryToShowUIFillTrayByRV();
}

bool KQPfMachineBase::IsAcceptableMenu(KQMenuType menu) const {
    return Contains(_possibleMenusCache, menu);
}

bool KQPfMachineBase::CanCookMenu(KQMenuType menu) const {
    return IsMenuTypeCanBeCookedInMachine(InteractableType(), menu);
}

void KQPfMachineBase::_OnOccupyingByPlayer(KQPfCharacterPlayer&) {
    _TryToShowUIFillTrayByRV(true);
    SetCanTapObjectInMachine(true);
    // Its own collider would catch the taps that are meant for its parts.
    SetInteractable(false);
    _OnTryToShowTutorialHand(true);
}

void KQPfMachineBase::_OnUnoccupyingByPlayer(KQPfCharacterPlayer&) {
    _TryToClearUIFillTrayByRV();
    SetCanTapObjectInMachine(false);
    SetInteractable(true);
    _TryToClearTutorialHand();
}

bool KQPfMachineBase::SetCanTapObjectInMachine(bool enable) {
    // Stores the new value and compares the old one in one step; a repeated call changes nothing
    // and reports false.
    if (std::exchange(_canTapObjectInMachine, enable) == enable)
        return false;
    _UpdateTappableObject();
    return true;
}

void KQPfMachineBase::_UpdateTappableObject() {
    _inputHandlerTap->SetEnabled(_canTapObjectInMachine);
    for (KQPfPrepTrayBase* tray : _prepTrayListCache) {
        // Done even while taps are off, because `PrepTray_GetAvailableTrayToPush` passes over
        // locked trays whoever is working. The next line reads the lock, so it must be set first.
        tray->SetUnlocked(_possibleIngredientCache.Contains(tray->StockType()));
        tray->SetInteractable(_canTapObjectInMachine && tray->IsUnlocked());
    }
    for (KQPfMachineGrillBase* grill : _grills)
        grill->SetInteractable(_canTapObjectInMachine);
}

void KQPfMachineBase::_OnTapObject(Collider* collider) {
    if (!collider)
        return;
    if (auto* tapped =
            UtilComponentFinder::FindComponent<KQPfInteractableObjectBase>(&collider->GetNode()))
        _OnObjectTapped(tapped, true);
}

bool KQPfMachineBase::_OnObjectTapped(KQPfInteractableObjectBase*, bool) { return false; }

bool KQPfMachineBase::Simulate_TapObject(KQType, Value, Value) { return false; }

// Without a truck or an own rack the answer is no. Otherwise the own rack is asked first, then
// storage outside the station, and the orders only when both are full.
bool KQPfMachineBase::HasSpaceToStoreCompletedMenu(KQMenuType menu) const {
    ArchiveFoodTruckWrapper* truck = FoodTruck_GetFoodTruckArchiveData();
    if (!truck || !_defaultCompletedMenuStorageRack)
        return false;
    return _defaultCompletedMenuStorageRack->HasSpaceToFill() ||
           GameManager().Stock().FindExternalStorageToFillWith(FoodTruck_GetParentFoodTruckType(),
                                                               menu) ||
           _IsNeededByWaitingOrder(menu, *truck);
}

bool KQPfMachineBase::_IsNeededByWaitingOrder(KQMenuType menu,
                                              ArchiveFoodTruckWrapper& truck) const {
    const ArchiveFoodTruckCustomerWaitingMenu& orders = truck.CustomerWaitingMenu();
    const int waitingCount = orders.GetCountForCustomerWaitingMenuForAll();
    if (waitingCount == 0)
        return false;

    const auto unserved = orders.GetAllCustomerWaitingMenuForAll(true);
    const int finished = truck.CompletedMenu_GetCount(menu);
    const auto lacksMenu = [&](const KQMenuWaitingCustomerData& order) {
        // Each order is compared on its own with all finished units of the menu. An order for two
        // with one finished lacks it (2 > 1); an order for one does not (1 > 1 fails).
        return std::ranges::count(order.OrderedMenu, menu) > finished;
    };
    // Orders wait, but none of them lacks this menu. An empty list does not stop here; it goes on
    // to the test below.
    if (!unserved.empty() && std::ranges::none_of(unserved, lacksMenu))
        return false;
    // A lacking order alone is not enough: the store must be closed, the truck open, or the
    // waiting places all taken.
    return GameManager().DayAndNight().IsTimeStoreClosed() || FoodTruck_IsOpened() ||
           waitingCount >= GameManager().City_GetStoreMenuWaitPointMaxCount();
}

bool KQPfMachineBase::_RetainAllMenuToServe(const ArchiveFoodTruckWrapper* truck,
                                            const MenuCounts& menus) {
    return truck && truck->CompletedMenu_HasAll(menus);
}

bool KQPfMachineBase::HasSpaceToStoreReadyToCookMenu(KQMenuType) const {
    // Any free storage will do, so the menu is not looked at; a station without this rack has no
    // space.
    return ReadyToCookMenuStorage_FindStorageToFill();
}

void KQPfMachineBase::_UserTask_TryToProcess(KQTask type, const TaskDetails& details) const {
    // With a chef at work, or a player who has no parent task, nothing is counted.
    if (KQTaskMyGameMain* day = _occupiedPlayer ? _occupiedPlayer->ParentTask() : nullptr)
        day->UserTask_ProcessComplete(type, details);
}

void KQPfMachineBase::_TryToShowTutorialHand(Node* handPoint, bool isWorldObject) {
    // The old hand goes first, so a station never shows two, and a null point leaves it with none.
    _TryToClearTutorialHand();
    if (handPoint)
        _tutorialHand = ShowTapHand(
            *handPoint, {.inWorld = isWorldObject, .endsOnPress = false, .parent = &GetNode()});
}

void KQPfMachineBase::_TryToShowTutorialHand(const KQPfInteractableObjectBase* part) {
    _TryToShowTutorialHand(part ? &part->GetCenterPoint() : nullptr, true);
}

void KQPfMachineBase::_TryToClearTutorialHand() { ReturnToPool(_tutorialHand); }
