/*
 * Keeps a truck's machines in one map keyed by machine type, and answers questions about them or
 * changes them on behalf of callers. Reads take the machine through _Read, or through a direct
 * find where absence needs its own answer, and then ask the machine itself. Changes to a machine
 * that is here go through _Change, which finds it, runs one mutator and hands the outcome to
 * _Commit. The adding methods write the map first and call _Commit themselves. _Change never
 * creates a machine, so one must be added before ingredients, grill units or menus can be put in
 * it. The Util_ totals are worked out from the map on each call, so there is no stored sum to keep
 * in step.
 */
#include "game/archive/truck/stock_machine.h"

#include "game/archive/format/archive_stream.h"
#include "game/archive/lookup.h"
#include "game/archive/record_bounds.h"

namespace {
using Machine = KQArchiveTypeMachineData;
}

void ArchiveFoodTruckStockMachine::_OnClear() { _retainedMachine.Clear(); }

// The same call serves loading and saving, so the bound from record_bounds::Types() belongs to
// both directions. A change to what is passed here changes the stored layout.
void ArchiveFoodTruckStockMachine::_Transfer(ArchiveStream& io) {
    io(AtMost(record_bounds::Types(), _retainedMachine));
}

// Returns a reference, not a copy, so the getters below can hand on references to a machine's
// inner maps. Such a reference must not be kept across a Clear or a reload, which discards the
// entry behind it.
const Machine& ArchiveFoodTruckStockMachine::_Read(KQType machineType) const {
    return FindOrBlank(_retainedMachine, machineType);
}

// The common path of the changing methods. The mutator may be a member function of Machine or a
// lambda that takes Machine&, since std::invoke accepts both. False means that the machine is
// missing or that the mutator refused; the caller can't tell which from the result.
template <class Mutator, class... Args>
bool ArchiveFoodTruckStockMachine::_Change(KQType machineType, bool updateArchive, Mutator mutator,
                                           const Args&... args) {
    // The look-up must not use operator[], which would add a machine for an unknown type just
    // because somebody tried to change it.
    Machine* machine = MachineOf(machineType);
    if (!machine)
        return false;
    // Stays true for a mutator that doesn't return bool, as it has no way to report a refusal. The
    // lambda in SetTransformValue is such a case: it counts as a change even when the new value
    // equals the old one.
    bool changed = true;
    // The choice is made at compile time because a void result can't be assigned to changed. Only
    // an exact bool is taken as the outcome; a mutator returning int would have its result dropped
    // and count as a change. Keep this in mind when altering a mutator's return type.
    if constexpr (std::is_same_v<std::invoke_result_t<Mutator, Machine&, Args...>, bool>)
        changed = std::invoke(mutator, *machine, args...);
    else
        std::invoke(mutator, *machine, args...);
    return _Commit(changed, updateArchive);
}

// The result is a new map, but its pointers lead to the entries of _retainedMachine. Writing
// through them changes the truck's own data without passing _Commit, so such a change causes no
// save by itself. The pointers end with the entries, for instance on Clear.
OrderedMap<KQType, Machine*> ArchiveFoodTruckStockMachine::GetAllMachines(
    bool includeOnlyStaffWorkableMachine) {
    OrderedMap<KQType, Machine*> machines;
    // Bound by reference on purpose: with a copy, &machine would point at a loop variable that is
    // gone after each round. The filter asks about the machine's SelfType, while the result keeps
    // the map's key.
    for (auto& [type, machine] : _retainedMachine)
        if (!includeOnlyStaffWorkableMachine || IsMachineStaffCanWork(machine.SelfType))
            machines.Add(type, &machine);
    return machines;
}

// Adds 1 for a machine that passes and 0 for one that doesn't. With five machines of which three
// are staff-workable, true gives 3 and false gives 5. Purchase isn't looked at, so machines not
// yet bought count too.
int ArchiveFoodTruckStockMachine::GetAllMachineCount(bool includeOnlyStaffWorkableMachine) const {
    return SumOver(_retainedMachine, [&](const auto& entry) {
        return int(!includeOnlyStaffWorkableMachine ||
                   IsMachineStaffCanWork(entry.second.SelfType));
    });
}

// Gives a pointer into the map, or null for an unknown type. Changes made through it skip _Commit;
// use the methods that take updateArchive when the change has to be saved.
Machine* ArchiveFoodTruckStockMachine::MachineOf(KQType machineType) {
    return _retainedMachine.Find(machineType);
}

// The key comes from the machine's own SelfType, so key and field agree from the start. When the
// type is taken, Add reports false, the old machine stays as it was and _Commit is told that
// nothing changed.
bool ArchiveFoodTruckStockMachine::AddMachine(const Machine& machine, bool updateArchive) {
    return _Commit(_retainedMachine.Add(machine.SelfType, machine), updateArchive);
}

bool ArchiveFoodTruckStockMachine::AddOrUpdateMachine(const Machine& machine, bool updateArchive) {
    // Replaces the whole record, contents included: ingredients, grill units and menus of an
    // earlier machine of this type give way to those in the argument. AddEmptyMachine, by
    // contrast, touches only a few fields.
    _retainedMachine[machine.SelfType] = machine;
    return _Commit(true, updateArchive);
}

bool ArchiveFoodTruckStockMachine::AddEmptyMachine(KQType machineType, bool isPurchased,
                                                   bool updateArchive) {
    // None must be turned away before operator[] below, which would otherwise create an entry
    // under it.
    if (machineType == KQType::None)
        return false;
    // Finds the machine or creates it. Since only the fields below are written, what an existing
    // machine holds survives. Its purchase flag doesn't: calling this with isPurchased false for a
    // bought machine makes it unbought, and the Util_ totals then leave it out.
    Machine& machine = _retainedMachine[machineType];
    machine.ID = 0;
    machine.SelfType = machineType;
    machine.SetMachinePurchased(isPurchased);
    machine.SetMachineUpgradeLevel(1);
    return _Commit(true, updateArchive);
}

bool ArchiveFoodTruckStockMachine::SetTransformValue(KQType machineType, const KQTransformValue& tv,
                                                     bool updateArchive) {
    return _Change(machineType, updateArchive,
                   [&](Machine& machine) { machine.TransformValue = tv; });
}

bool ArchiveFoodTruckStockMachine::GetTransformValue(KQType machineType,
                                                     KQTransformValue& tv) const {
    return CopyTransformOf(_retainedMachine.Find(machineType), tv);
}

bool ArchiveFoodTruckStockMachine::IsMachinePurchased(KQType machineType) const {
    return _Read(machineType).IsMachinePurchased();
}

// The outcome of _Change is dropped, so a call for a machine that the truck lacks passes without a
// sign. Add the machine first, or check with MachineOf, if that matters.
void ArchiveFoodTruckStockMachine::SetMachinePurchased(KQType machineType, bool isPurchased,
                                                       bool updateArchive) {
    _Change(machineType, updateArchive, &Machine::SetMachinePurchased, isPurchased);
}

// Looks up directly so that the 0 for a missing machine is settled here and doesn't hang on the
// level a blank machine would report. AddEmptyMachine starts at 1, one above this value.
int ArchiveFoodTruckStockMachine::GetMachineUpgradeLevel(KQType machineType) const {
    const Machine* machine = _retainedMachine.Find(machineType);
    return machine ? machine->GetMachineUpgradeLevel() : 0;
}

void ArchiveFoodTruckStockMachine::SetMachineUpgradeLevel(KQType machineType, int level,
                                                          bool updateArchive) {
    _Change(machineType, updateArchive, &Machine::SetMachineUpgradeLevel, level);
}

int ArchiveFoodTruckStockMachine::GetIngredientCount(KQType machineType, KQCookingStatus status,
                                                     KQType ingredient) const {
    return _Read(machineType).GetIngredientCount(status, ingredient);
}

bool ArchiveFoodTruckStockMachine::PopupIngredient(KQType machineType, KQCookingStatus status,
                                                   KQType ingredient, bool updateArchive) {
    return _Change(machineType, updateArchive, &Machine::PopupIngredient, status, ingredient);
}

bool ArchiveFoodTruckStockMachine::PushIngredient(KQType machineType, KQCookingStatus status,
                                                  KQType ingredient, int count,
                                                  bool updateArchive) {
    return _Change(machineType, updateArchive, &Machine::PushIngredient, status, ingredient, count);
}

int ArchiveFoodTruckStockMachine::Grill_GetGrillCount(KQType machineType) const {
    return _Read(machineType).GetAllGrillCount();
}

bool ArchiveFoodTruckStockMachine::Grill_GetIngredients(KQType machineType, int grill, int point,
                                                        KQDataTypeIngredientType& unit) const {
    return _Read(machineType).GetIngredientInGrill(grill, point, unit);
}

// Adds the IngredientCount of each point whose type matches. Points with 2 and 3 of the wanted
// ingredient and one with 4 of another give 5. Util_GetIngredientCountInFoodTruck would count the
// same grill as 2, because it goes by points.
int ArchiveFoodTruckStockMachine::Grill_GetIngredientCount(KQType machineType, int grill,
                                                           KQType ingredient) const {
    return SumOver(_Read(machineType).GetAllIngredientsInGrill(grill), [&](const auto& point) {
        return point.second.IngredientType == ingredient ? point.second.IngredientCount : 0;
    });
}

bool ArchiveFoodTruckStockMachine::Grill_RemoveIngredient(KQType machineType, int grill, int point,
                                                          bool updateArchive) {
    return _Change(machineType, updateArchive, &Machine::RemoveIngredientFromGrill, grill, point);
}

bool ArchiveFoodTruckStockMachine::Grill_RemoveAllIngredient(KQType machineType, int grill,
                                                             bool updateArchive) {
    return _Change(machineType, updateArchive, &Machine::RemoveAllIngredientsInGrill, grill);
}

bool ArchiveFoodTruckStockMachine::Grill_PushIngredient(KQType machineType, int grill, int point,
                                                        const KQDataTypeIngredientType& unit,
                                                        bool updateArchive) {
    return _Change(machineType, updateArchive, &Machine::PushIngredientInGrill, grill, point, unit);
}

bool ArchiveFoodTruckStockMachine::Grill_SetIngredientCookStatus(KQType machineType, int grill,
                                                                 int point, KQCookingStatus status,
                                                                 bool updateArchive) {
    return _Change(machineType, updateArchive, &Machine::SetIngredientInGrillCookingStatus, grill,
                   point, status);
}

bool ArchiveFoodTruckStockMachine::Grill_SetIngredientCookingStartTime(KQType machineType,
                                                                       int grill, int point,
                                                                       DateTime time,
                                                                       bool updateArchive) {
    return _Change(machineType, updateArchive, &Machine::SetIngredientInGrillCookingStartTime,
                   grill, point, time);
}

KQGrillWorkingStatus ArchiveFoodTruckStockMachine::Grill_GetWorkingStatus(KQType machineType,
                                                                          int grill) const {
    return _Read(machineType).GetGrillWorkingStatus(grill);
}

void ArchiveFoodTruckStockMachine::Grill_SetWorkingStatus(KQType machineType, int grill,
                                                          KQGrillWorkingStatus status,
                                                          bool updateArchive) {
    _Change(machineType, updateArchive, &Machine::SetGrillWorkingStatus, grill, status);
}

DateTime ArchiveFoodTruckStockMachine::Grill_GetWorkingStartTime(KQType machineType,
                                                                 int grill) const {
    return _Read(machineType).GetGrillWorkingStartTime(grill);
}

void ArchiveFoodTruckStockMachine::Grill_SetWorkingStartTime(KQType machineType, int grill,
                                                             DateTime time, bool updateArchive) {
    _Change(machineType, updateArchive, &Machine::SetGrillWorkingStartTime, grill, time);
}

// A blank machine mustn't answer here: an index from it would name a free point on a machine that
// doesn't exist. Hence the direct look-up and the -1. Callers must test for a negative value, as 0
// is an index like the others.
int ArchiveFoodTruckStockMachine::Grill_GetEmptyPointIndex(KQType machineType, int grill,
                                                           int maxPointCount) const {
    const Machine* machine = _retainedMachine.Find(machineType);
    return machine ? machine->GetEmptyPointIndexInGrill(grill, maxPointCount) : -1;
}

// Hands out the machine's own map by reference. Copy it before calling methods that push or remove
// units on the same grill while walking through it.
const Machine::GrillPoints& ArchiveFoodTruckStockMachine::Grill_Util_GetAllIngredientsInGrill(
    KQType machineType, int grill) const {
    return _Read(machineType).GetAllIngredientsInGrill(grill);
}

// Tells only whether the type is in the map. To learn whether a certain menu is there, use
// CompletedMenu_GetMenuCount.
bool ArchiveFoodTruckStockMachine::CompletedMenu_HasMenu(KQType machineType) const {
    return _retainedMachine.Contains(machineType);
}

int ArchiveFoodTruckStockMachine::CompletedMenu_GetMenuCount(KQType machineType,
                                                             KQMenuType menu) const {
    return _Read(machineType).GetCompletedMenuCount(menu);
}

const MenuCounts& ArchiveFoodTruckStockMachine::CompletedMenu_GetCountAll(
    KQType machineType) const {
    return _Read(machineType).GetAllCompletedMenuCount();
}

bool ArchiveFoodTruckStockMachine::CompletedMenu_Push(KQType machineType, int storageIndex,
                                                      KQMenuType menu, bool updateArchive) {
    return _Change(machineType, updateArchive, &Machine::PushCompletedMenu, storageIndex, menu);
}

// Turns the yes or no of _Change into an index: removing from storage 2 returns 2 on success and
// -1 otherwise. Success in storage 0 returns 0, so the result must be compared with -1 and not
// used as a truth value.
int ArchiveFoodTruckStockMachine::CompletedMenu_RemoveMenu(KQType machineType, int storageIndex,
                                                           KQMenuType menu, bool updateArchive) {
    return _Change(machineType, updateArchive, &Machine::RemoveCompletedMenu, storageIndex, menu)
               ? storageIndex
               : -1;
}

const Machine::CompletedMenus& ArchiveFoodTruckStockMachine::CompletedMenu_Util_GetAll(
    KQType machineType) const {
    return _Read(machineType).GetAllCompletedMenus();
}

bool ArchiveFoodTruckStockMachine::ReadyToCookMenu_HasMenu(KQType machineType) const {
    return _retainedMachine.Contains(machineType);
}

int ArchiveFoodTruckStockMachine::ReadyToCookMenu_GetMenuCount(KQType machineType,
                                                               KQMenuType menu) const {
    return _Read(machineType).GetReadyToCookMenuCount(menu);
}

const MenuCounts& ArchiveFoodTruckStockMachine::ReadyToCookMenu_GetCountAll(
    KQType machineType) const {
    return _Read(machineType).GetAllReadyToCookMenuCount();
}

bool ArchiveFoodTruckStockMachine::ReadyToCookMenu_Push(KQType machineType, int storageIndex,
                                                        int pushIndex, KQMenuType menu,
                                                        bool updateArchive) {
    return _Change(machineType, updateArchive, &Machine::PushReadyToCookMenu, storageIndex,
                   pushIndex, menu);
}

// Unlike CompletedMenu_RemoveMenu, the result doesn't depend on whether something was removed. For
// storage 3 of a machine that is here it is 3 in either case, so it is no proof of a removal.
int ArchiveFoodTruckStockMachine::ReadyToCooKMenu_RemoveMenu(KQType machineType, int storageIndex,
                                                             int pushIndex, KQMenuType menu,
                                                             bool updateArchive) {
    // Both checks have to come first, because the result of _Change below is ignored and a missing
    // machine would otherwise yield the index as well.
    if (storageIndex < 0 || !MachineOf(machineType))
        return -1;
    _Change(machineType, updateArchive, &Machine::RemoveReadyToCookMenu, storageIndex, pushIndex,
            menu);
    return storageIndex;
}

int ArchiveFoodTruckStockMachine::SliceDesk_GetMenuCount(KQType machineType) const {
    return _Read(machineType).WaitingToSliceMenu_GetCount();
}

// Reads the menu without taking it. SliceDesk_RemoveMenu returns nothing, so a caller who needs to
// know which menu leaves the desk must peek before removing.
KQMenuType ArchiveFoodTruckStockMachine::SliceDesk_PeekMenu(KQType machineType) const {
    return _Read(machineType).WaitingToSliceMenu_Peek();
}

void ArchiveFoodTruckStockMachine::SliceDesk_PushMenu(KQType machineType, KQMenuType menu,
                                                      bool updateArchive) {
    _Change(machineType, updateArchive, &Machine::WaitingToSliceMenu_Push, menu);
}

void ArchiveFoodTruckStockMachine::SliceDesk_RemoveMenu(KQType machineType, bool updateArchive) {
    _Change(machineType, updateArchive, &Machine::WaitingToSliceMenu_Pop);
}

int ArchiveFoodTruckStockMachine::Util_GetIngredientCountInFoodTruck(KQType machineType,
                                                                     KQType ingredient,
                                                                     bool includeRaw,
                                                                     bool includeCooked,
                                                                     bool includeOnGrill) const {
    // A missing machine becomes a blank one, which isn't bought, so the check below covers both
    // cases with one 0.
    const Machine& machine = _Read(machineType);
    if (!machine.IsMachinePurchased())
        return 0;
    // Each flag switches its own term on or off. With 4 raw, 2 cooked and 3 grill points of the
    // ingredient, raw and grill without cooked give 4 + 0 + 3 = 7. With the three flags false the
    // sum is 0.
    return (includeRaw ? machine.GetIngredientCount(KQCookingStatus::Raw, ingredient) : 0) +
           (includeCooked ? machine.GetIngredientCount(KQCookingStatus::Cooked, ingredient) : 0) +
           (includeOnGrill ? machine.GetIngredientCountInGrill(ingredient) : 0);
}

int ArchiveFoodTruckStockMachine::Util_GetAllIngredientCountInFoodTruck(KQType ingredient,
                                                                        bool includeRaw,
                                                                        bool includeCooked,
                                                                        bool includeOnGrill) const {
    // Passes the key on instead of the machine, so the rule that unbought machines count as 0
    // stays in one place.
    return SumOver(_retainedMachine, [&](const auto& entry) {
        return Util_GetIngredientCountInFoodTruck(entry.first, ingredient, includeRaw,
                                                  includeCooked, includeOnGrill);
    });
}

// Builds a fresh map of totals by ingredient, which the caller owns. An ingredient that wasn't
// found has no entry, so look it up with that in mind.
IngredientCounts ArchiveFoodTruckStockMachine::Util_GetAllIngredientCount(
    bool includeRaw, bool includeCooked, bool includeOnGrill) const {
    IngredientCounts counts;
    for (const auto& [type, machine] : _retainedMachine) {
        // Repeats the purchase rule because this method walks the machines itself and doesn't go
        // through Util_GetIngredientCountInFoodTruck. A change to the rule has to be made in both.
        if (!machine.IsMachinePurchased())
            continue;
        if (includeRaw)
            AddCounts(counts, machine.GetAllIngredients(KQCookingStatus::Raw));
        if (includeCooked)
            AddCounts(counts, machine.GetAllIngredients(KQCookingStatus::Cooked));
        // Adds each unit's own count: two points with 2 and 3 of one ingredient raise its total by
        // 5, not by 2. Comparing this total with those of the two methods above therefore works
        // only while each unit's count is 1. AddSaturated keeps a large sum at the limit of the
        // type instead of letting it overflow.
        if (includeOnGrill)
            for (const int grill : machine.GetAllGrillIndicesHasIngredient())
                for (const auto& [point, unit] : machine.GetAllIngredientsInGrill(grill))
                    counts[unit.IngredientType] =
                        AddSaturated(counts[unit.IngredientType], unit.IngredientCount);
    }
    return counts;
}
