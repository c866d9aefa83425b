/*
 * Answers what a station holds and where more can go, on its trays, its grills and its two racks.
 * The tray finders filter the registered trays through `Those` and `_TraysOf`, and the checks for
 * menus and for room are built on them. Most of it only reads; `PrepTray_PushIngredient` and
 * `Grill_TryToPushIngredientAt` place objects, and neither touches the truck's record. Grill and
 * rack calls pass the question on and supply an answer of their own when the part does not exist.
 */
#include "game/archive/truck/stock_machine.h"
#include "game/core/chance.h"
#include "game/kitchen/food/cookable.h"
#include "game/kitchen/machines/grill.h"
#include "game/kitchen/machines/machine.h"
#include "game/kitchen/machines/prep_tray.h"
#include "game/kitchen/storage/storage_rack.h"
#include "game/tables/static_data.h"

// What a machine holds on its trays, grills and racks.

namespace {

constexpr int kShuffleSwaps = 5;

// Keeps the order of the parts, which the finders depend on when they take the first or the last
// match. The parts themselves must not be null.
template <class T, class Predicate>
std::vector<T*> Those(const std::vector<Ref<T>>& parts, Predicate matches) {
    std::vector<T*> found;
    for (T* part : parts)
        if (matches(*part))
            found.push_back(part);
    return found;
}

// A missing tray counts as empty, so the result of `PrepTray_Find` can be passed in unchecked.
int CountOn(const KQPfPrepTrayBase* tray) {
    return tray ? tray->GetContainingIngredientCount() : 0;
}

int CapacityOf(const KQPfMachineBase::Trays& trays) {
    int capacity = 0;
    for (const KQPfPrepTrayBase* tray : trays)
        capacity += tray->GetTotalContainerSpaceCount();
    return capacity;
}

}  // namespace

// Adds up raw, cooked and grilling units for each ingredient. For a need of two, one raw unit and
// one on the grill are enough. Of several trays with the same type and status only the first is
// counted.
bool KQPfMachineBase::HasAllIngredientForMenu(KQMenuType menu) const {
    const IngredientCounts needs = Tables().MenuInfo.Util_GetIngredientCountFor(menu);
    for (const auto& [type, need] : needs) {
        if (CountOn(PrepTray_Find(KQCookingStatus::Raw, type)) +
                CountOn(PrepTray_Find(KQCookingStatus::Cooked, type)) +
                Grill_GetIngredientCountInAllGrills(type, false) <
            need)
            return false;
    }
    // A menu without listed ingredients counts as one that cannot be made.
    return !needs.IsEmpty();
}

bool KQPfMachineBase::HasAllIngredientReadyToMakeMenu(KQMenuType menu) const {
    // Tallied by tray, so that units drawn from the same tray add up. If a menu takes two from a
    // tray that holds one, the first passes (1 > 1 fails) and the second does not (2 > 1).
    OrderedMap<const KQPfPrepTrayBase*, int> taken;
    for (const KQDataTypeIngredientType& unit : Tables().MenuInfo.Util_GetIngredientsFor(menu)) {
        const KQPfPrepTrayBase* tray = PrepTray_Find(unit.CookingStatus, unit.IngredientType);
        // A unit with no tray falls under the null key and fails at once, as 1 > 0.
        if (++taken[tray] > CountOn(tray))
            return false;
    }
    return !taken.IsEmpty();
}

KQPfMachineBase::Trays KQPfMachineBase::_TraysOf(KQCookingStatus status, KQType type) const {
    return Those(_prepTrayListCache, [&](const KQPfPrepTrayBase& tray) {
        return tray.AcceptableCookingStatus() == status && tray.StockType() == type;
    });
}

KQPfPrepTrayBase* KQPfMachineBase::PrepTray_Find(KQCookingStatus cookedStatus, KQType type) const {
    // The first in registering order, locked or not, full or empty; null when there is none.
    return ElementOrDefault(_TraysOf(cookedStatus, type), 0);
}

bool KQPfMachineBase::PrepTray_IsAcceptableIngredient(KQCookingStatus cookingStatus,
                                                      KQType type) const {
    // Says only that such a tray exists, not that it is unlocked or has room.
    return PrepTray_Find(cookingStatus, type);
}

KQPfMachineBase::Trays KQPfMachineBase::PrepTray_FindAllForCookingStatus(
    KQCookingStatus cookedStatus) const {
    return Those(_prepTrayListCache, [&](const KQPfPrepTrayBase& tray) {
        return tray.AcceptableCookingStatus() == cookedStatus;
    });
}

KQPfPrepTrayBase* KQPfMachineBase::PrepTray_GetAvailableTrayToPush(KQCookingStatus cookedStatus,
                                                                   KQType type) const {
    Trays open = _TraysOf(cookedStatus, type);
    // What remains is unlocked and has at least one free place, which is why no further test is
    // needed when nothing is promised.
    std::erase_if(open, [](const KQPfPrepTrayBase* tray) {
        return !tray->IsUnlocked() || tray->IsContainerSpaceFull();
    });
    if (open.empty())
        return nullptr;

    // Room is summed over all the open trays, not just the one that is returned, because a unit
    // from the wrapper may go back to any of them.
    int room = CapacityOf(open);
    for (const KQPfPrepTrayBase* tray : open)
        room -= CountOn(tray);
    // Units in the wrapper may still be rolled back, so their places are held. Trays that feed the
    // grill hold none back.
    const int promised =
        open.back()->FeedsGrill() ? 0 : WorkingDesk_GetPendingIngredientCount(type);
    // With six places and four units there is room for two. One unit in the wrapper leaves a place
    // to push into (2 > 1); two in the wrapper use up the rest (2 > 2 fails) and the answer is
    // null.
    return promised == 0 || room > promised ? open.back() : nullptr;
}

KQPfPrepTrayBase* KQPfMachineBase::PrepTray_GetAvailableTrayToPushFromArchive(
    KQCookingStatus cookedStatus, KQType type) const {
    const ArchiveFoodTruckStockMachine* record = _MachineRecord();
    // The record is measured against all trays of that type and status, locked ones included: two
    // trays of six places stop at twelve. The call below then looks at the objects on the open
    // trays, so both sides must have room.
    if (!record || record->GetIngredientCount(InteractableType(), cookedStatus, type) >=
                       CapacityOf(_TraysOf(cookedStatus, type)))
        return nullptr;
    return PrepTray_GetAvailableTrayToPush(cookedStatus, type);
}

KQPfMachineBase::Trays KQPfMachineBase::PrepTray_GetAvailableTrayToCook(bool randomly) const {
    Trays trays = Those(_prepTrayListCache, [](const KQPfPrepTrayBase& tray) {
        return tray.FeedsGrill() && !tray.IsContainerSpaceEmpty();
    });
    // Only the returned list is shuffled; the registered trays keep their order.
    if (randomly)
        UtilShuffler::ShuffleList(trays, kShuffleSwaps);
    return trays;
}

KQPfMachineBase::Trays KQPfMachineBase::PrepTray_GetAvailableTrayToPopup(
    KQCookingStatus cookingStatus, KQType ingredientType) const {
    // Locked trays stay in the list, since only emptiness rules a tray out here.
    Trays trays = _TraysOf(cookingStatus, ingredientType);
    std::erase_if(trays, std::mem_fn(&KQPfPrepTrayBase::IsContainerSpaceEmpty));
    return trays;
}

bool KQPfMachineBase::PrepTray_PushIngredient(KQPfCookableObjectBase* ingredient,
                                              const Placing& placing) {
    if (!ingredient)
        return false;
    // The ingredient's own status chooses the tray, so it must be up to date before the push: a
    // cooked unit still marked raw would go to a raw tray.
    KQPfPrepTrayBase* tray = PrepTray_GetAvailableTrayToPush(ingredient->CookingStatus(),
                                                             ingredient->InteractableType());
    // Finding a tray is not enough, as the tray itself can still refuse the unit.
    if (!tray || !tray->PushInventoryItemInContainerSpace(ingredient, placing))
        return false;
    if (placing.showVisualEffect)
        tray->ShowVisual_Reset(0, kPlacingDuration);
    return true;
}

KQPfCookableObjectBase* KQPfMachineBase::PrepTray_PeekIngredient(KQCookingStatus cookedStatus,
                                                                 KQType type) const {
    const KQPfPrepTrayBase* tray = PrepTray_GetAvailableTrayToPush(cookedStatus, type);
    return tray ? tray->PeekInventoryItemInContainerSpace() : nullptr;
}

KQPfMachineGrillBase* KQPfMachineBase::Grill_GetGrill(int grillIndex) const {
    // The index is the one that `_AddGrill` gave out.
    return ElementOrDefault(_grills, grillIndex);
}

bool KQPfMachineBase::Grill_TryToPushIngredientAt(int grillIndex, int grillingPointIndex,
                                                  KQPfCookableObjectBase* ingredient,
                                                  bool withEffect, float delay) {
    KQPfMachineGrillBase* grill = Grill_GetGrill(grillIndex);
    return grill && grill->TryToPushIngredientAt(grillingPointIndex, ingredient, withEffect, delay);
}

int KQPfMachineBase::Grill_GetEmptyCount(int grillIndex) const {
    // Goes through the list of indices, so a grill that does not exist counts as having no empty
    // place.
    return CountOf(Grill_GetEmptyIndices(grillIndex));
}

int KQPfMachineBase::Grill_GetEmptyIndex(int grillIndex) const {
    const KQPfMachineGrillBase* grill = Grill_GetGrill(grillIndex);
    return grill ? grill->GetEmptyIndex() : -1;
}

std::vector<int> KQPfMachineBase::Grill_GetEmptyIndices(int grillIndex) const {
    const KQPfMachineGrillBase* grill = Grill_GetGrill(grillIndex);
    return grill ? grill->GetEmptyIndices() : std::vector<int>{};
}

int KQPfMachineBase::Grill_GetEmptyCountFromAll() const {
    int count = 0;
    for (const KQPfMachineGrillBase* grill : _grills)
        count += grill->GetEmptyCount();
    return count;
}

// Leaves out grills that do not take the ingredient. With three places free on a grill that takes
// it and two on one that does not, this gives 3 where `Grill_GetEmptyCountFromAll` gives 5.
int KQPfMachineBase::Grill_GetEmptyCountForIngredientFromAll(KQType ingredient) const {
    int count = 0;
    for (const KQPfMachineGrillBase* grill : _grills)
        if (grill->IsAcceptableIngredient(ingredient))
            count += grill->GetEmptyCount();
    return count;
}

int KQPfMachineBase::Grill_GetIngredientCountInAllGrills(KQType ingredientType,
                                                         bool includeOnlyCompleted) const {
    int count = 0;
    for (const KQPfMachineGrillBase* grill : _grills)
        if (grill->IsAcceptableIngredient(ingredientType))
            count += grill->GetIngredientCount(ingredientType, !includeOnlyCompleted,
                                               !includeOnlyCompleted, true);
    return count;
}

std::vector<KQPfMachineGrillBase*> KQPfMachineBase::Grill_GetAllGrillWithCompletedIngredients(
    bool randomOrder) const {
    std::vector<KQPfMachineGrillBase*> grills = Those(
        _grills, [](const auto& grill) { return grill.GetCookingCompleteIngredientCount() > 0; });
    if (randomOrder)
        UtilShuffler::ShuffleList(grills, kShuffleSwaps);
    return grills;
}

KQPfMachineGrillBase* KQPfMachineBase::Grill_GetGrillWithCompletedIngredients() const {
    // Unshuffled, so the lowest grill index with something done wins.
    return ElementOrDefault(Grill_GetAllGrillWithCompletedIngredients(false), 0);
}

KQPfMachineGrillBase* KQPfMachineBase::Grill_GetGrillWithReadyToWork() const {
    // A grill that is already at work is passed over even if it holds units that are ready, so a
    // basket is not started twice.
    for (KQPfMachineGrillBase* grill : _grills)
        if (grill->GetWorkingStatus() == KQGrillWorkingStatus::None &&
            grill->GetCookingReadyIngredientCount() > 0)
            return grill;
    return nullptr;
}

KQPfStorageBase* KQPfMachineBase::CompletedMenuStorage_GetStorageOf(int storageIndex) const {
    // A station may have no rack; the rack calls from here on then give null instead of failing.
    const KQPfStorageRack* rack = _defaultCompletedMenuStorageRack;
    return rack ? rack->GetStorageOf(storageIndex) : nullptr;
}

KQPfStorageBase* KQPfMachineBase::CompletedMenuStorage_FindStorageToPopUpMenu(
    KQMenuType menu) const {
    const KQPfStorageRack* rack = _defaultCompletedMenuStorageRack;
    return rack ? rack->FindStorageToPopupMenu(menu).storage : nullptr;
}

KQPfStorageBase* KQPfMachineBase::ReadyToCookMenuStorage_GetStorageOf(int storageIndex) const {
    const KQPfStorageRack* rack = _defaultReadyToCookMenuStorageRack;
    return rack ? rack->GetStorageOf(storageIndex) : nullptr;
}

KQPfStorageBase* KQPfMachineBase::ReadyToCookMenuStorage_FindStorageToPopUpMenu(
    KQMenuType menu) const {
    const KQPfStorageRack* rack = _defaultReadyToCookMenuStorageRack;
    return rack ? rack->FindStorageToPopupMenu(menu).storage : nullptr;
}

// Null means either no rack or no free storage, and `HasSpaceToStoreReadyToCookMenu` turns both
// into a plain no.
KQPfStorageBase* KQPfMachineBase::ReadyToCookMenuStorage_FindStorageToFill() const {
    const KQPfStorageRack* rack = _defaultReadyToCookMenuStorageRack;
    return rack ? rack->FindStorageToFill() : nullptr;
}

KQPfStorageBase* KQPfMachineBase::ReadyToCookMenuStorage_GetLastStorage() const {
    const KQPfStorageRack* rack = _defaultReadyToCookMenuStorageRack;
    return rack ? rack->GetLastStorage() : nullptr;
}

RackPlace KQPfMachineBase::ReadyToCookMenuStorage_FindStoragePosition(
    const KQPfMenuObjectBase* menuObject) const {
    const KQPfStorageRack* rack = _defaultReadyToCookMenuStorageRack;
    // The answer is a value, not a pointer, so without a rack the caller gets a default
    // `RackPlace` and has to look inside it.
    return rack ? rack->FindStorageOfObject(menuObject) : RackPlace{};
}
