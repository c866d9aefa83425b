/*
 * Sends the chef to a station that can make an ordered menu and works it there, one tap at a time.
 * A choosing step picks the most urgent job; the job's handler then repeats itself while its taps
 * are accepted, and goes back to choosing when there is nothing left to do. When no job is found,
 * the chef tries to change role. The stock and order counts come from the truck's records, and the
 * menu being assembled is also registered as pending in the shared stock, so that the choice of
 * menus counts it. That registration must be removed when the assembly ends.
 */
#include "game/archive/truck/truck_wrapper.h"
#include "game/kitchen/food/cookable.h"
#include "game/kitchen/machines/grill.h"
#include "game/kitchen/machines/machine.h"
#include "game/kitchen/machines/main_station.h"
#include "game/kitchen/machines/prep_tray.h"
#include "game/people/staff_food_truck_crew.h"
#include "game/people/staff_hand_prop.h"
#include "game/store/food_truck.h"
#include "game/store/game_manager.h"
#include "game/store/points/shuffle_bag.h"
#include "game/tables/static_data.h"

// The chef works a station by the same taps as the player. A job is chosen by the very test that
// its step makes: one that the step then refused would be chosen again and again.

using Crew = KQPfNPCStaffFoodTruckCrew;

namespace {

MenuCounts UnservedMenus(ArchiveFoodTruckWrapper& truck) {
    return truck.CustomerWaitingMenu().GetAllCustomerWaitingMenus(true);
}

int CookedCountOf(const KQPfMachineBase& machine, KQType ingredient) {
    return machine.FoodTruck_GetFoodTruckArchiveData()->StockMachine().GetIngredientCount(
        machine.InteractableType(), KQCookingStatus::Cooked, ingredient);
}

/// The station's last menu is neither being made nor stored yet while it is checked: counting
/// it keeps the chef from making a second one for the same order.
KQMenuType FinishingMenuOf(const KQPfMachineBase& machine) {
    // A station of another kind gives a null cast and so kNoMenu.
    const auto* station = dynamic_cast<const KQPfCookingMachineMainBase*>(&machine);
    return station ? station->FinishingMenu() : kNoMenu;
}

/// What its cooked tray will still take once all that is being cooked has gone there.
int RoomForCooked(const KQPfMachineBase& machine, KQType ingredient) {
    const KQPfPrepTrayBase* tray = machine.PrepTray_Find(KQCookingStatus::Cooked, ingredient);
    // Without a cooked tray there is no room, so the ingredient is never put on the grill.
    if (!tray)
        return 0;
    const auto& record = machine.FoodTruck_GetFoodTruckArchiveData()->StockMachine();
    // With 8 spaces, 3 cooked units stored and 2 units on each of two grills, the room is 8 - 3 -
    // 4 = 1, so one more may be grilled. The result can fall to 0 or below, and the caller
    // therefore tests for more than 0.
    int room = tray->GetTotalContainerSpaceCount() - CookedCountOf(machine, ingredient);
    for (int grill = 0; grill < machine.Grill_GetGrillCount(); ++grill)
        room -= record.Grill_GetIngredientCount(machine.InteractableType(), grill, ingredient);
    return room;
}

/// The grills and baskets with something done for which a tray has room.
std::vector<KQPfMachineGrillBase*> GrillsToClear(const KQPfMachineBase& machine) {
    const auto hasRoom = [&](const GrillItem& item) {
        return machine.PrepTray_GetAvailableTrayToPush(KQCookingStatus::Cooked,
                                                       item.ingredient->InteractableType());
    };
    std::vector<KQPfMachineGrillBase*> grills =
        machine.Grill_GetAllGrillWithCompletedIngredients(false);
    // One finished item that fits is enough to keep a grill in the list. A grill whose finished
    // items all lack room is dropped, or the chef would keep choosing to clear it without being
    // able to.
    std::erase_if(grills, [&](const KQPfMachineGrillBase* grill) {
        return std::ranges::none_of(grill->GetCookingCompleteIngredients(false, true), hasRoom);
    });
    return grills;
}

/// A basket holds one ingredient at a time.
bool HasBasketFor(const KQPfMachineBase& machine, KQType ingredient) {
    for (int i = 0; i < machine.Grill_GetGrillCount(); ++i) {
        const KQPfMachineGrillBase& basket = *machine.Grill_GetGrill(i);
        // An empty basket takes any ingredient it accepts; a started one only more of what it
        // already holds, and only while it has space.
        if (basket.IsAcceptableIngredient(ingredient) && basket.GetEmptyCount() > 0 &&
            (basket.IsEmpty() || basket.GetFirstGrillingIngredientType() == ingredient))
            return true;
    }
    return false;
}

bool TapBasket(KQPfMachineBase& machine, const KQPfMachineGrillBase& basket) {
    return machine.Simulate_TapObject(basket.InteractableType(), basket.GrillIndex);
}

/// Taps, and lets what that takes out of `source` pass through the hand on its way, as the player's
/// food passes before their eyes; the hand shows it while it is unseen.
bool TapThroughHand(const Node& source, const KQPfStaffHandProp* hand,
                    const std::function<bool()>& tap) {
    // The units are noted before the tap, because afterwards those that were taken are no longer
    // among the children of the source.
    std::vector<Lease<KQPfCookableObjectBase>> inside;
    for (KQPfCookableObjectBase* unit : source.GetAllInChildren<KQPfCookableObjectBase>())
        inside.emplace_back(*unit);
    if (!tap())
        return false;
    // The hand only affects what is seen: without an active one the tap still counts and returns
    // true. Of four units noted, a tap that takes one animates just that one, as the other three
    // are still inside the source; a lease that has become empty is skipped.
    if (hand && hand->IsActiveAndEnabled())
        for (const Lease<KQPfCookableObjectBase>& unit : inside)
            if (unit && !unit->GetNode().IsInside(source))
                unit->DO_SetOutFrom(hand->GetNode(), hand->_holdDuration);
    return true;
}

}  // namespace

// Only for a menu of which none is finished: a full rack makes room for that one, but for no
// second.
KQPfMachineBase* Crew::_Chef_MachineToWork() const {
    ArchiveFoodTruckWrapper& truck = *_TruckRecord();
    for (const KQMenuType menu : UnservedMenus(truck).Keys()) {
        // Only the kinds of menu matter here, not how many of each are ordered; the exact count is
        // weighed later, in _Chef_MainStation_FindMenuToMake.
        if (truck.CompletedMenu_Has(menu, 1))
            continue;
        for (KQPfMachineBase* machine : _workingFoodTruck->Machine_FindAllMachineToCook(menu, true))
            if (machine->CanStaffOccupy())
                return machine;
    }
    return nullptr;
}

void Crew::_Handle_Chef_WaitAvailableMachine() {
    InvokeAnim(KQNPCAnimType::Staff_IdleNormal);
    KQPfMachineBase* machine = _Chef_MachineToWork();
    if (!machine)
        return _Staff_MoveToReadyStatus(Status::Common_None);
    // Occupied before the walk, so the machine already counts as taken while the chef is on the
    // way.
    machine->Occupy(this);
    _chef_currentMachine = machine;
    _SetOutFor(machine->GetStaffWorkingPoint(), kOnTheSpot, Status::Chef_MainStation_Ready);
}

void Crew::_Handle_Chef_Cooking_Ready() {
    const KQType type = _chef_currentMachine->InteractableType();
    if (IsInteractableKindMainMachine(type))
        _TransitStaffStatusTo(Status::Chef_MainStation_WaitChooseWhatToDo);
    else if (IsInteractableKindSideMachine(type))
        _TransitStaffStatusTo(Status::Chef_SideStation_WaitChooseWhatToDo);
}

// Shared by both kinds of station. Common_None stands for no job found, which is the chef's way
// out of the station.
void Crew::_Chef_Begin(Status job) {
    InvokeAnim(KQNPCAnimType::Staff_IdleNormal);
    if (job == Status::Common_None)
        _TryToChangeStaffRole();
    else
        _TransitStaffStatusTo(job);
}

// The animation and the hand prop follow only an accepted tap. The callers take false as the sign
// to go back to choosing, while true leaves the status as it is, so the same job runs again on the
// next step.
bool Crew::_Chef_Tap(const KQPfPrepTrayBase& tray) {
    const bool accepted = TapThroughHand(tray.GetNode(), _handProp, [&] {
        return _chef_currentMachine->Simulate_TapObject(
            KQType::PreparationTray, tray.AcceptableCookingStatus(), tray.StockType());
    });
    if (accepted) {
        InvokeAnim(KQNPCAnimType::Staff_Chef_Work);
        _Chef_Hold(tray.StockType(), tray.AcceptableCookingStatus());
    }
    return accepted;
}

void Crew::_Chef_Hold(KQType ingredient, KQCookingStatus status) {
    if (_handProp)
        _handProp->Hold(ingredient, status);
}

void Crew::_Chef_CleanUpCooking() {
    // The check keeps the removal paired with _Chef_MainStation_BuildFoodToMake: a second call
    // finds kNoMenu and does not take away a pending entry that belongs to another cook.
    if (_chef_cookingMenu != kNoMenu)
        GameManager().Stock().PendingMakingMenu_Remove(_chef_cookingMenu, _staffType);
    _chef_cookingMenu = kNoMenu;
    _chef_cookingMenuIngredientIndex = -1;
}

// At a main station: grilling comes first, then clearing the grill, then assembling.

void Crew::_Handle_Chef_MainStation_WaitChooseWhatToDo() {
    _Chef_Begin(_Chef_MainStation_BuildWhatToDo());
}

// More than a query: when it settles on a menu, it also registers that menu as pending, so call it
// only when the returned status will be entered.
Crew::Status Crew::_Chef_MainStation_BuildWhatToDo() {
    const KQPfMachineBase& machine = *_chef_currentMachine;
    if (_Chef_MainStation_FindTrayToTapToGrill(machine.PrepTray_GetAvailableTrayToCook(false)))
        return Status::Chef_MainStation_Roast_Ingredient;
    if (!GrillsToClear(machine).empty())
        return Status::Chef_MainStation_Move_RoastComplete;
    const KQMenuType menu = _Chef_MainStation_FindMenuToMake();
    if (menu == kNoMenu)
        return Status::Common_None;
    _Chef_MainStation_BuildFoodToMake(menu);
    return Status::Chef_MainStation_Make_MainFood;
}

KQPfPrepTrayBase* Crew::_Chef_MainStation_FindTrayToTapToGrill(const Trays& trays) const {
    const KQPfMachineBase& machine = *_chef_currentMachine;
    if (machine.Grill_GetEmptyCountFromAll() == 0)
        return nullptr;
    // Takes the first tray that fits, so the order of the list is the order of preference. The
    // choosing step needs only to know that there is one, while the roasting step sorts its list
    // first.
    for (KQPfPrepTrayBase* tray : trays)
        if (tray->CanPickUp() && RoomForCooked(machine, tray->StockType()) > 0)
            return tray;
    return nullptr;
}

KQMenuType Crew::_Chef_MainStation_FindMenuToMake() const {
    const KQPfMachineBase& machine = *_chef_currentMachine;
    ArchiveFoodTruckWrapper& truck = *_TruckRecord();
    for (const auto& [menu, count] : UnservedMenus(truck)) {
        // Adds up what is finished, what is pending and what the station is just finishing. With 3
        // ordered, 1 finished, 1 pending and 1 being finished, 3 are covered and the menu is
        // passed over; with none pending, 2 are covered and one more is made.
        const int covered = truck.CompletedMenu_GetCount(menu) +
                            GameManager().Stock().PendingMakingMenu_GetCount(menu) +
                            int(FinishingMenuOf(machine) == menu);
        if (covered < count && machine.CanCookMenu(menu) &&
            machine.HasAllIngredientReadyToMakeMenu(menu) &&
            machine.HasSpaceToStoreCompletedMenu(menu))
            return menu;
    }
    return kNoMenu;
}

void Crew::_Chef_MainStation_BuildFoodToMake(KQMenuType menu) {
    _chef_cookingMenu = menu;
    // -1 means that the menu itself has not been tapped yet; from 0 on it is the index of the next
    // ingredient.
    _chef_cookingMenuIngredientIndex = -1;
    GameManager().Stock().PendingMakingMenu_Add(menu, _staffType);
}

void Crew::_Handle_Chef_MainStation_RoastIngredient() {
    const KQPfMachineBase& machine = *_chef_currentMachine;
    Trays trays = Shuffled(machine.PrepTray_GetAvailableTrayToCook(true));
    // Ingredients with the fewest cooked units come first. The sort is stable, so trays with equal
    // counts keep their shuffled order: with counts of 2, 0 and 0, either empty one may lead, but
    // the 2 is always last.
    std::ranges::stable_sort(trays, {}, [&](const KQPfPrepTrayBase* tray) {
        return CookedCountOf(machine, tray->StockType());
    });
    const KQPfPrepTrayBase* tray = _Chef_MainStation_FindTrayToTapToGrill(trays);
    if (!tray || !_Chef_Tap(*tray))
        _TransitStaffStatusTo(Status::Chef_MainStation_WaitChooseWhatToDo);
}

void Crew::_Handle_Chef_MainStation_MoveRoastComplete() {
    KQPfMachineBase& machine = *_chef_currentMachine;
    const KQPfMachineGrillBase* grill = machine.Grill_GetGrill(0);
    // Read before the tap, which may empty the grill; the hand then still shows the right
    // ingredient.
    const KQType done = grill ? grill->GetFirstGrillingIngredientType() : KQType::None;
    if (grill && TapThroughHand(grill->GetNode(), _handProp, [&] {
            return machine.Simulate_TapObject(grill->InteractableType());
        })) {
        InvokeAnim(KQNPCAnimType::Staff_Chef_Work);
        _Chef_Hold(done, KQCookingStatus::Cooked);
    }
    if (GrillsToClear(machine).empty())
        _TransitStaffStatusTo(Status::Chef_MainStation_WaitChooseWhatToDo);
}

void Crew::_Handle_Chef_MainStation_MakeMainFood() {
    // True means that there is more to tap, so the status stays. False covers both a finished menu
    // and a refused one, and either way the pending entry is given up.
    if (_Chef_MainStation_Assemble())
        return;
    _Chef_CleanUpCooking();
    _TransitStaffStatusTo(Status::Chef_MainStation_WaitChooseWhatToDo);
}

bool Crew::_Chef_MainStation_Assemble() {
    KQPfMachineBase& machine = *_chef_currentMachine;
    const auto units = Tables().MenuInfo.Util_GetIngredientsFor(_chef_cookingMenu);
    // A reference to the member, so progress survives from one step to the next. A menu of three
    // units takes four accepted taps: the first chooses the menu and sets 0, the others add units
    // 0, 1 and 2. The last leaves 3, and the method returns false.
    int& next = _chef_cookingMenuIngredientIndex;
    if (next < 0) {
        // A refused menu ends the job at once. A refused or missing ingredient tray, by contrast,
        // leaves the index alone, and the same unit is tried again on the next step.
        if (!machine.Simulate_TapMenuToChoose(_chef_cookingMenu))
            return false;
        InvokeAnim(KQNPCAnimType::Staff_Chef_Work);
        next = 0;
    } else if (const KQPfPrepTrayBase* tray =
                   machine.PrepTray_Find(units[next].CookingStatus, units[next].IngredientType);
               tray && TapThroughHand(tray->GetNode(), _handProp, [&] {
                   return machine.Simulate_TapObject(KQType::PreparationTray,
                                                     units[next].CookingStatus,
                                                     units[next].IngredientType);
               })) {
        _Chef_Hold(units[next].IngredientType, units[next].CookingStatus);
        ++next;
    }
    return next < CountOf(units);
}

// At a side station: loading a basket comes first, then frying, then emptying it, then packing.

void Crew::_Handle_Chef_SideStation_WaitChooseWhatToDo() {
    _Chef_Begin(_Chef_SideStation_BuildWhatToDoFor());
}

Crew::Status Crew::_Chef_SideStation_BuildWhatToDoFor() const {
    // Here only the existence of a tray counts, so the list is not shuffled; the step that taps
    // asks for a random order.
    if (_Chef_SideStation_FindTrayToFry(false))
        return Status::Chef_SideStation_PutIngredientInToFryer;
    if (_chef_currentMachine->Grill_GetGrillWithReadyToWork())
        return Status::Chef_SideStation_StartFrying;
    if (!GrillsToClear(*_chef_currentMachine).empty())
        return Status::Chef_SideStation_MoveFryedIngredient;
    return _Chef_SideStation_FindTrayToMakeSide() ? Status::Chef_SideStation_MakeSide
                                                  : Status::Common_None;
}

KQPfPrepTrayBase* Crew::_Chef_SideStation_FindTrayToFry(bool randomly) const {
    const KQPfMachineBase& machine = *_chef_currentMachine;
    Trays trays = machine.PrepTray_GetAvailableTrayToCook(randomly);
    // Trays whose ingredient no basket can take now are removed first, so the choice by demand
    // falls only on those that can really be loaded.
    std::erase_if(trays, [&](const KQPfPrepTrayBase* tray) {
        return !HasBasketFor(machine, tray->StockType());
    });
    return _Chef_SideMachine_DecidePrepTrayToTapForFryer(trays);
}

KQPfPrepTrayBase* Crew::_Chef_SideStation_FindTrayToMakeSide() const {
    // Frying and packing share one rule of choice; here it is applied to the cooked trays instead
    // of those waiting to be fried.
    return _Chef_SideMachine_DecidePrepTrayToTapForFryer(
        _chef_currentMachine->PrepTray_FindAllForCookingStatus(KQCookingStatus::Cooked));
}

// What a customer waits for, or else the side of which there are fewest.
KQPfPrepTrayBase* Crew::_Chef_SideMachine_DecidePrepTrayToTapForFryer(
    const Trays& prepTrays) const {
    ArchiveFoodTruckWrapper& truck = *_TruckRecord();
    const MenuCounts ordered = UnservedMenus(truck);
    KQPfPrepTrayBase* scarcest = nullptr;
    int fewest = 0;
    for (KQPfPrepTrayBase* tray : prepTrays) {
        const KQMenuType menu = Tables().MenuInfo.MenuFromIngredient(tray->StockType());
        // No room to store the finished side rules its tray out. This is also what stops the chef
        // from stocking up without end when nobody has ordered.
        if (tray->IsContainerSpaceEmpty() || menu == kNoMenu ||
            !_chef_currentMachine->HasSpaceToStoreCompletedMenu(menu))
            continue;
        const int finished = truck.CompletedMenu_GetCount(menu);
        // The first tray with unmet demand wins at once: with 2 ordered and 1 finished it is
        // returned without looking at the rest.
        if (finished < ordered.ValueOr(menu))
            return tray;
        // The first candidate is taken whatever its count, and later ones only if strictly fewer
        // are finished. With counts of 3, 1 and 1 the second tray is kept, so among equals the
        // order of the list decides.
        if (!scarcest || finished < fewest) {
            scarcest = tray;
            fewest = finished;
        }
    }
    return scarcest;
}

// Runs again after each accepted tap with a fresh choice, so baskets are filled as far as trays
// and space allow before the chef turns to frying.
void Crew::_Handle_Chef_SideStation_PutIngredientInToFryer() {
    const KQPfPrepTrayBase* tray = _Chef_SideStation_FindTrayToFry(true);
    if (!tray || !_Chef_Tap(*tray))
        _TransitStaffStatusTo(Status::Chef_SideStation_WaitChooseWhatToDo);
}

void Crew::_Handle_Chef_SideStation_StartFrying() {
    const KQPfMachineGrillBase* basket = _chef_currentMachine->Grill_GetGrillWithReadyToWork();
    // Baskets are started one per step. The status changes only once none is ready; after a
    // refused tap the chef stays and tries again.
    if (!basket)
        _TransitStaffStatusTo(Status::Chef_SideStation_WaitChooseWhatToDo);
    else if (TapBasket(*_chef_currentMachine, *basket))
        InvokeAnim(KQNPCAnimType::Staff_Chef_Work);
}

void Crew::_Handle_Chef_SideStation_MoveFryedIngredient() {
    bool accepted = false;
    KQType fried = KQType::None;
    for (const KQPfMachineGrillBase* basket : Shuffled(GrillsToClear(*_chef_currentMachine))) {
        // Noted before the tap, which may empty the basket and with it the answer to what was
        // inside.
        const KQType inside = basket->GetFirstGrillingIngredientType();
        accepted = TapThroughHand(basket->GetNode(), _handProp,
                                  [&] { return TapBasket(*_chef_currentMachine, *basket); });
        if (accepted)
            fried = inside;
    }
    if (accepted) {
        InvokeAnim(KQNPCAnimType::Staff_Chef_Work);
        _Chef_Hold(fried, KQCookingStatus::Cooked);
    } else
        _TransitStaffStatusTo(Status::Chef_SideStation_WaitChooseWhatToDo);
}

void Crew::_Handle_Chef_SideStation_MakeSide() {
    // Chosen anew on every step, because each packed side changes the finished counts and may move
    // the demand to another tray.
    const KQPfPrepTrayBase* tray = _Chef_SideStation_FindTrayToMakeSide();
    if (!tray || !_Chef_Tap(*tray))
        _TransitStaffStatusTo(Status::Chef_SideStation_WaitChooseWhatToDo);
}
