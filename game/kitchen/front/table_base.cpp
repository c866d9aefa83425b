/*
 * Runs the places of a dining table through three maps keyed by chair index: customers, staff, and
 * what lies in front of the chair. A place goes from empty to a tray, from the tray to trash, and
 * back to empty when the trash is taken or removed. The maps change independently: a customer who
 * leaves does not clear the place, and clearing it does not free the chair. A new customer
 * therefore needs both a free chair and an empty place.
 */
#include "game/kitchen/front/table_base.h"

#include "engine/physics/collider.h"
#include "game/archive/archive_manager.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/chance.h"
#include "game/core/object_pool.h"
#include "game/kitchen/front/serve_tray.h"
#include "game/kitchen/front/tray_trash.h"
#include "game/kitchen/placing.h"
#include "game/people/customer.h"
#include "game/people/staff_base.h"
#include "game/store/managers/living.h"

namespace {

constexpr int kChairShuffles = 5;

// Drinks are left out because trash shows their cups separately from food.
bool IsDish(KQMenuType menu) { return IsMenuTypeMain(menu) || IsMenuTypeSide(menu); }

}  // namespace

void KQPfTableChairBase::SetInteractable(bool interactable) {
    if (auto* collider = GetNode().Get<Collider>())
        collider->SetEnabled(interactable);
}

void KQPfTableBase::_MyAwake() {
    KQPfInventoryItemBase::_MyAwake();
    // SetInteractable uses the chair of each pair without a null test, so a pair needs its chair.
    for (const _KQChairPair& pair : _allChairs)
        Wired(pair.FoodPoint && pair.Chair);
}

void KQPfTableBase::Cleanup() {
    KQPfInventoryItemBase::Cleanup();
    // Goes over the keys rather than the map, because each call takes an entry out of the map.
    for (const int chairIndex : _occupiedTray.Keys())
        RemoveTrayTrash(chairIndex);
    // People are only forgotten here; unlike trays and trash, they are not sent back to the pool.
    _occupyingStaffCache.Clear();
    _occupiedChairCache.Clear();
}

void KQPfTableBase::SetInteractable(bool interactable) {
    KQPfInventoryItemBase::SetInteractable(interactable);
    for (const _KQChairPair& pair : _allChairs)
        pair.Chair->SetInteractable(interactable);
}

KQPfTableChairBase* KQPfTableBase::GetChairAt(int chairIndex) const {
    // An index out of range yields an empty pair and so a null chair. Other methods use this as
    // their range check before they index _allChairs.
    return ElementOrDefault(_allChairs, chairIndex).Chair;
}

Node& KQPfTableBase::GetCustomerEnteringTablePoint(int chairIndex) const {
    const KQPfTableChairBase* chair = GetChairAt(chairIndex);
    return chair ? chair->GetEnteringTablePoint() : GetNode();
}

Node& KQPfTableBase::GetCustomerSittingPoint(int chairIndex) const {
    const KQPfTableChairBase* chair = GetChairAt(chairIndex);
    return chair ? chair->GetSittingPoint() : GetNode();
}

Node* KQPfTableBase::GetChairCleaningPoint(int chairIndex) const {
    const KQPfTableChairBase* chair = GetChairAt(chairIndex);
    return chair ? &chair->GetCleaningPoint() : nullptr;
}

int KQPfTableBase::TryOccupyTableForCustomer(KQPfNPCCustomer* customer) {
    std::vector<int> freeChairs;
    // With four chairs, a customer on 1 and trash at 3, the list is 0 and 2.
    for (int chairIndex = 0; chairIndex < GetChairCount(); ++chairIndex)
        if (!IsChairOccupiedByCustomer(chairIndex) && !_occupiedTray.Contains(chairIndex))
            freeChairs.push_back(chairIndex);
    if (!customer || freeChairs.empty())
        return -1;
    UtilShuffler::ShuffleList(freeChairs, kChairShuffles);
    // The chair is booked at once, before the customer has walked there, so the next caller cannot
    // get it too.
    _occupiedChairCache[freeChairs.front()] = customer;
    return freeChairs.front();
}

bool KQPfTableBase::IsChairOccupiedByCustomer(int chairIndex) const {
    // An entry whose customer has gone back to the pool reads as empty, so the chair is free again
    // even if nobody called UnOccupyCustomer.
    return _occupiedChairCache.ValueOr(chairIndex);
}

int KQPfTableBase::GetOccupiedChairCountForCustomer() const {
    return CountOf(Living(_occupiedChairCache.Values()));
}

int KQPfTableBase::GetEmptyChairCountForCustomer(bool includeTrashChair) const {
    int count = GetChairCount() - GetOccupiedChairCountForCustomer();
    // Four chairs with one customer and trash at two others give 3 with trash chairs included and
    // 1 without. A tray that is still being eaten from is not subtracted.
    if (!includeTrashChair)
        for (const auto& [chairIndex, place] : _occupiedTray)
            count -= place.TrayTrash ? 1 : 0;
    // A chair with both a customer and trash is subtracted twice. Two occupied chairs, one of them
    // with trash, would come to -1.
    return std::max(count, 0);
}

bool KQPfTableBase::PushTrayOn(KQPfMenuServeTableTray* tray, int chairIndex) {
    if (!tray || !GetChairAt(chairIndex))
        return false;
    // Must come before the new entry is written, or it would send the new tray to the pool.
    RemoveTrayTrash(chairIndex);
    tray->SetObjectParent(_allChairs[chairIndex].FoodPoint);
    tray->DO_LocalReset(0, kPlacingDuration, true, true);
    // A fresh entry also drops any busser's reservation of the old one.
    _occupiedTray[chairIndex] = {.Tray = tray};
    return true;
}

KQPfMenuObjectBase* KQPfTableBase::PopupMenuFromTray(int chairIndex) {
    KQPfMenuServeTableTray* tray = _occupiedTray.ValueOr(chairIndex).Tray;
    return tray ? tray->PopupRandomMenu() : nullptr;
}

void KQPfTableBase::PushMenuIntoTray(int chairIndex, KQPfMenuObjectBase* menu) {
    // Without a tray at this place nothing is done with the menu, and the caller is not told.
    if (KQPfMenuServeTableTray* tray = _occupiedTray.ValueOr(chairIndex).Tray)
        tray->PushForHereMenu(menu, false, true);
}

bool KQPfTableBase::ChangeTrayToTrash(int chairIndex, float cashTip, bool updateArchive) {
    KQPfMenuServeTableTray* tray = _occupiedTray.ValueOr(chairIndex).Tray;
    ArchiveBranchWrapper* branch = Archives().CurrentBranchData();
    // A missing branch matters only when the record is to be written; it is refused before
    // anything changes.
    if (!tray || (updateArchive && !branch))
        return false;
    // Read while the tray still exists. The keys name each menu once, so two of the same drink
    // leave one entry.
    std::vector<KQMenuType> eaten = tray->GetAllMenusOnTray().Keys();
    std::erase(eaten, kNoMenu);
    // On failure the tray is still in its place and nothing has been recorded.
    if (!_MakeTrash(chairIndex, eaten, cashTip))
        return false;
    if (updateArchive) {
        branch->TrashInTable().SetTrashInfo(
            ID(), chairIndex,
            {.TableID = ID(), .ChairIndex = chairIndex, .Trashes = eaten, .CashTip = cashTip},
            true);
    }
    // The map entry already holds the trash, so this pointer is the table's last hold on the tray.
    tray->DestroySelf();
    return true;
}

bool KQPfTableBase::CreateTrashTrayAt(
    int chairIndex, const ArchiveBranchTrashInTable::ArchiveBranshDataTrashData& saved) {
    // An occupied place is refused, not replaced, so restoring cannot wipe out a tray or newer
    // trash.
    return GetChairAt(chairIndex) && !_occupiedTray.Contains(chairIndex) &&
           _MakeTrash(chairIndex, saved.Trashes, saved.CashTip);
}

KQPfCustomerTrayTrash* KQPfTableBase::_MakeTrash(int chairIndex,
                                                 const std::vector<KQMenuType>& eaten,
                                                 float cashTip) {
    auto* trash = Pool().PopupObject<KQPfCustomerTrayTrash>(PoolId::KQPfCustomerTrayTrash,
                                                            _allChairs[chairIndex].FoodPoint);
    // Leaves the map as it was, so the caller can give up without undoing anything.
    if (!trash)
        return nullptr;
    trash->ResetLocalTransform(true);
    trash->ShowTrashFood(std::ranges::any_of(eaten, IsDish));
    trash->ShowTrashSodaCup(std::ranges::any_of(eaten, KQInteractableType::IsMenuTypeDrink));
    trash->SetCashTip(cashTip);
    // The trash carries its table and chair index, which lead from the object back to its place.
    trash->ParentTable = this;
    trash->ParentChairIndex = chairIndex;
    trash->SetInteractable(true);
    _occupiedTray[chairIndex] = {.TrayTrash = trash};
    return trash;
}

bool KQPfTableBase::RemoveTrayTrash(int chairIndex) {
    // Works on a copy, whose leases outlast the entry. An entry is made with either a tray or
    // trash, so one of the two is empty.
    _KQOccupiedTray place = _occupiedTray.ValueOr(chairIndex);
    ReturnToPool(place.Tray);
    ReturnToPool(place.TrayTrash);
    return _occupiedTray.Remove(chairIndex);
}

KQPfCustomerTrayTrash* KQPfTableBase::PopupTrayTrash(int chairIndex) {
    KQPfCustomerTrayTrash* trash = PeekTrayTrash(chairIndex);
    if (!trash)
        return nullptr;
    // Only the entry goes. The trash object itself passes to the caller, and the place can be used
    // again.
    _occupiedTray.Remove(chairIndex);
    trash->SetInteractable(false);
    trash->ShowOutline(false, true);
    return trash;
}

KQPfCustomerTrayTrash* KQPfTableBase::PeekTrayTrash(int chairIndex) const {
    return _occupiedTray.ValueOr(chairIndex).TrayTrash;
}

KQPfCustomerTrayTrash* KQPfTableBase::NearestTrayTrash(Vec3 point) const {
    KQPfCustomerTrayTrash* nearest = nullptr;
    // The comparison is strict, so of two equally near the one met first stays.
    for (const auto& [chairIndex, place] : _occupiedTray)
        if (KQPfCustomerTrayTrash* trash = place.TrayTrash;
            trash &&
            (!nearest || Distance(trash->Position(), point) < Distance(nearest->Position(), point)))
            nearest = trash;
    return nearest;
}

InteractionOffers KQPfTableBase::GetInteractableActionsForTarget(
    KQPfInteractableObjectBase* holding) {
    // The position is only there to make the call; trash at any chair is enough for the offer.
    if (holding || !NearestTrayTrash(Position()))
        return {};
    return {KQInteractionType::Trash_CleanUpTable};
}

int KQPfTableBase::GetChairIndexToClean() const {
    for (const auto& [chairIndex, place] : _occupiedTray)
        if (place.TrayTrash && !place.IsReservedByBusser)
            return chairIndex;
    return -1;
}

// The mark lives in the entry, so it can be set on a tray too, but it ends once the tray becomes
// trash or the place is emptied.
bool KQPfTableBase::_SetReserved(int chairIndex, bool reserved) {
    _KQOccupiedTray* place = _occupiedTray.Find(chairIndex);
    if (place)
        place->IsReservedByBusser = reserved;
    return place;
}

bool KQPfTableBase::Staff_CanOccupy(int chairIndex) const {
    return GetChairAt(chairIndex) && !_occupyingStaffCache.ValueOr(chairIndex);
}

bool KQPfTableBase::Staff_Occupy(KQPfNPCStaffBase* staff, int chairIndex) {
    if (!staff || !GetChairAt(chairIndex))
        return false;
    // Comes before the check for a free chair, where their own chair would count as taken. Someone
    // at chair 0 who asks for 2 gets true and stays at 0.
    if (Contains(_occupyingStaffCache.Values(), staff))
        return true;
    if (!Staff_CanOccupy(chairIndex))
        return false;
    _occupyingStaffCache[chairIndex] = staff;
    return true;
}

bool KQPfTableBase::Staff_Unoccupy(KQPfNPCStaffBase* staff) {
    for (const auto& [chairIndex, occupant] : _occupyingStaffCache)
        if (staff && occupant == staff)
            return _occupyingStaffCache.Remove(chairIndex);
    return false;
}

bool KQPfTableBase::Staff_IsOccupying() const {
    // Entries of staff who have gone back to the pool do not count.
    return !Living(_occupyingStaffCache.Values()).empty();
}
