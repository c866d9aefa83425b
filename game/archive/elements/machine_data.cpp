/*
 * Keeps the contents of one cooking machine in maps keyed by storage, slot, grill and point index,
 * and moves them through the archive stream. Finished and ready-to-cook menus each have a count
 * per menu beside them, which pushes and removals also update and loading rebuilds, so a new
 * mutator has to touch both. Changes that need an existing entry look it up with `Find` and report
 * false when it is absent, while pushes and the grill status setters create entries through
 * `operator[]`. Grill contents and grill working status are separate maps, so changing one leaves
 * the other as it was.
 */
#include "game/archive/elements/machine_data.h"

#include "game/archive/format/archive_stream.h"
#include "game/archive/lookup.h"
#include "game/archive/record_bounds.h"

void KQArchiveTypeGrillWorkingStatus::Transfer(ArchiveStream& io) {
    io(WorkingStatus, WorkingStartTime, _reserved);
}

void KQArchiveTypeMachineData::Transfer(ArchiveStream& io) {
    // The base fields come first in the record. Reading and writing share this sequence, so
    // reordering the fields would make existing records unreadable.
    KQArchiveTypeObjectDataBase::Transfer(io);
    using namespace record_bounds;
    io(_isMachinePurchased, _machineUpgradeLevel, AtMost(kSlots, kMenusInSlot, _completedMenus),
       AtMost(kSlots, kSlots, _readyToCookMenu), AtMost(kMenusInSlot, _waitingSlicePizzaMenus),
       AtMost(Types(), _ingredientsRaw), AtMost(Types(), _ingredientsCooked),
       AtMost(kSlots, kSlots, _ingredientsInGrill), AtMost(kSlots, _grillWorkingStatus), _reserved);
    // `AtMost` above limits how many entries a tray has; the units in each entry are bounded
    // separately here.
    io.BoundCounts(_ingredientsRaw, kUnits);
    io.BoundCounts(_ingredientsCooked, kUnits);
    // The count caches are not part of the record, so they have to be derived from the menus just
    // read.
    if (io.IsReading())
        _CountMenus();
}

// Adds to the caches without clearing them first, so it relies on their being empty when a record
// is read.
void KQArchiveTypeMachineData::_CountMenus() {
    for (const auto& [storageIndex, menus] : _completedMenus)
        for (const KQMenuType menu : menus)
            ++_completedMenuCountCache[menu];
    for (const auto& [storageIndex, slots] : _readyToCookMenu)
        for (const auto& [slot, menu] : slots)
            ++_readyToCookMenuCountCache[menu];
}

bool KQArchiveTypeMachineData::PushCompletedMenu(int storageIndex, KQMenuType menu) {
    if (storageIndex < 0)
        return false;
    // The first push to a storage index creates its list. Appending keeps the oldest menu in
    // front, which `RemoveCompletedMenu` relies on to take the newest.
    _completedMenus[storageIndex].push_back(menu);
    ++_completedMenuCountCache[menu];
    return true;
}

bool KQArchiveTypeMachineData::RemoveCompletedMenu(int storageIndex, KQMenuType menu) {
    auto* menus = _completedMenus.Find(storageIndex);
    // The menu is taken out as the last of these tests, so the count below drops only after a real
    // removal.
    if (storageIndex < 0 || !menus || !RemoveLast(*menus, menu))
        return false;
    CountDown(_completedMenuCountCache, menu);
    return true;
}

int KQArchiveTypeMachineData::GetCompletedMenuCount(KQMenuType menu) const {
    return _completedMenuCountCache.ValueOr(menu);
}

bool KQArchiveTypeMachineData::PushReadyToCookMenu(int storageIndex, int pushIndex,
                                                   KQMenuType menu) {
    if (storageIndex < 0 || pushIndex < 0)
        return false;
    // Overwrites whatever the slot held, and the count of the overwritten menu is not lowered.
    _readyToCookMenu[storageIndex][pushIndex] = menu;
    ++_readyToCookMenuCountCache[menu];
    return true;
}

bool KQArchiveTypeMachineData::RemoveReadyToCookMenu(int storageIndex, int pushIndex,
                                                     KQMenuType menu) {
    auto* slots = _readyToCookMenu.Find(storageIndex);
    // Success depends on the slot alone: `menu` is not compared with what the slot held and only
    // selects the count to lower.
    if (storageIndex < 0 || !slots || !slots->Remove(pushIndex))
        return false;
    // Because `menu` may differ from the slot's content, its count can already be 0. It then stays
    // 0 instead of going to -1, and a menu that was never counted gets no entry.
    if (int* count = _readyToCookMenuCountCache.Find(menu))
        *count = std::max(*count - 1, 0);
    return true;
}

int KQArchiveTypeMachineData::GetReadyToCookMenuCount(KQMenuType menu) const {
    return _readyToCookMenuCountCache.ValueOr(menu);
}

KQMenuType KQArchiveTypeMachineData::WaitingToSliceMenu_Peek() const {
    return ElementOrDefault(_waitingSlicePizzaMenus, 0);
}

KQMenuType KQArchiveTypeMachineData::WaitingToSliceMenu_Pop() {
    // The exchange empties the whole list before its first element is returned, so a second pop
    // gives the default menu.
    return ElementOrDefault(std::exchange(_waitingSlicePizzaMenus, {}), 0);
}

void KQArchiveTypeMachineData::WaitingToSliceMenu_Push(KQMenuType menu) {
    // Pushing `kNoMenu` leaves a waiting menu in place; any other menu replaces it, so the list
    // never grows past one here.
    if (menu != kNoMenu)
        _waitingSlicePizzaMenus = {menu};
}

// Null for a status other than `Raw` and `Cooked`, which callers must rule out before they
// dereference it.
IngredientCounts* KQArchiveTypeMachineData::_TrayOf(KQCookingStatus status) {
    if (status == KQCookingStatus::Raw)
        return &_ingredientsRaw;
    return status == KQCookingStatus::Cooked ? &_ingredientsCooked : nullptr;
}

const IngredientCounts& KQArchiveTypeMachineData::GetAllIngredients(KQCookingStatus status) const {
    if (status == KQCookingStatus::Raw)
        return _ingredientsRaw;
    return status == KQCookingStatus::Cooked ? _ingredientsCooked : Blank<IngredientCounts>();
}

int KQArchiveTypeMachineData::GetIngredientCount(KQCookingStatus status, KQType ingredient) const {
    return GetAllIngredients(status).ValueOr(ingredient);
}

bool KQArchiveTypeMachineData::PushIngredient(KQCookingStatus status, KQType ingredient,
                                              int count) {
    IngredientCounts* tray = _TrayOf(status);
    // The sum saturates instead of overflowing. A status without a tray changes nothing and gives
    // false.
    if (tray)
        (*tray)[ingredient] = AddSaturated((*tray)[ingredient], count);
    return tray != nullptr;
}

bool KQArchiveTypeMachineData::PopupIngredient(KQCookingStatus status, KQType ingredient) {
    // Also covers a status without a tray: its count reads as 0 from the blank map, so `_TrayOf`
    // below cannot return null.
    if (GetIngredientCount(status, ingredient) <= 0)
        return false;
    CountDown(*_TrayOf(status), ingredient);
    return true;
}

const KQArchiveTypeMachineData::GrillPoints& KQArchiveTypeMachineData::GetAllIngredientsInGrill(
    int grillIndex) const {
    return FindOrBlank(_ingredientsInGrill, grillIndex);
}

std::vector<int> KQArchiveTypeMachineData::GetAllGrillIndicesHasIngredient() const {
    std::vector<int> indices;
    for (const auto& [grillIndex, points] : _ingredientsInGrill)
        if (!points.IsEmpty())
            indices.push_back(grillIndex);
    return indices;
}

int KQArchiveTypeMachineData::GetIngredientCountInGrill(KQType ingredient) const {
    int count = 0;
    for (const auto& [grillIndex, points] : _ingredientsInGrill)
        for (const auto& [pointIndex, unit] : points)
            count += unit.IngredientType == ingredient;
    return count;
}

bool KQArchiveTypeMachineData::PushIngredientInGrill(int grillIndex, int pointIndex,
                                                     const KQDataTypeIngredientType& unit) {
    _ingredientsInGrill[grillIndex][pointIndex] = unit;
    return true;
}

bool KQArchiveTypeMachineData::GetIngredientInGrill(int grillIndex, int pointIndex,
                                                    KQDataTypeIngredientType& unit) const {
    const auto* stored = GetAllIngredientsInGrill(grillIndex).Find(pointIndex);
    // For an empty point the caller's `unit` keeps its former value, so the result must be checked
    // first.
    if (stored)
        unit = *stored;
    return stored != nullptr;
}

// Looks up both levels with `Find`, so asking for an unused grill or point doesn't create an entry
// that `GetAllGrillCount` would count.
KQDataTypeIngredientType* KQArchiveTypeMachineData::_UnitAt(int grillIndex, int pointIndex) {
    GrillPoints* points = _ingredientsInGrill.Find(grillIndex);
    return points ? points->Find(pointIndex) : nullptr;
}

bool KQArchiveTypeMachineData::SetIngredientInGrillCookingStatus(int grillIndex, int pointIndex,
                                                                 KQCookingStatus status) {
    auto* unit = _UnitAt(grillIndex, pointIndex);
    if (unit)
        unit->CookingStatus = status;
    return unit != nullptr;
}

bool KQArchiveTypeMachineData::SetIngredientInGrillCookingStartTime(int grillIndex, int pointIndex,
                                                                    DateTime time) {
    auto* unit = _UnitAt(grillIndex, pointIndex);
    if (unit)
        unit->CookingStartTime = time;
    return unit != nullptr;
}

bool KQArchiveTypeMachineData::RemoveIngredientFromGrill(int grillIndex, int pointIndex) {
    GrillPoints* points = _ingredientsInGrill.Find(grillIndex);
    // Only the point goes; the grill's own entry stays, even with no points left.
    return points && points->Remove(pointIndex);
}

bool KQArchiveTypeMachineData::RemoveAllIngredientsInGrill(int grillIndex) {
    // Erases the grill's entry itself, so `GetAllGrillCount` falls by one. Its working status is
    // kept.
    return _ingredientsInGrill.Remove(grillIndex);
}

int KQArchiveTypeMachineData::GetEmptyPointIndexInGrill(int grillIndex, int maxCount) const {
    const GrillPoints& points = GetAllIngredientsInGrill(grillIndex);
    // With points 0 and 2 taken and `maxCount` 4, point 0 is skipped and 1 is returned. An unused
    // grill reads as blank and gives 0, and a `maxCount` of 0 gives -1.
    for (int pointIndex = 0; pointIndex < maxCount; ++pointIndex)
        if (!points.Contains(pointIndex))
            return pointIndex;
    return -1;
}

KQGrillWorkingStatus KQArchiveTypeMachineData::GetGrillWorkingStatus(int grillIndex) const {
    const auto* grill = _grillWorkingStatus.Find(grillIndex);
    return grill ? grill->WorkingStatus : KQGrillWorkingStatus::None;
}

void KQArchiveTypeMachineData::SetGrillWorkingStatus(int grillIndex, KQGrillWorkingStatus status) {
    // The first use of a grill creates its entry, whose start time defaults to the current time
    // until it is set.
    _grillWorkingStatus[grillIndex].WorkingStatus = status;
}

DateTime KQArchiveTypeMachineData::GetGrillWorkingStartTime(int grillIndex) const {
    const auto* grill = _grillWorkingStatus.Find(grillIndex);
    return grill ? grill->WorkingStartTime : DateTime();
}

void KQArchiveTypeMachineData::SetGrillWorkingStartTime(int grillIndex, DateTime time) {
    _grillWorkingStatus[grillIndex].WorkingStartTime = time;
}
