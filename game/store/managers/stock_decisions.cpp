/*
 * Answers the choices that customers and staff face: what to order, which counter to queue at,
 * where to sit, what to clean and which trash can is nearest. Menu choices start from a cache by
 * kind, which RefreshAcquiredMenu has to fill first, and are narrowed by the truck's records of
 * waiting and finished menus. Counter choices draw on _CounterCandidates and differ in how they
 * filter or rank its list. Tables and trash cans come from caches of their own, and a negative
 * chair index means that there is none.
 */
#include "game/archive/archive_manager.h"
#include "game/kitchen/front/counter_base.h"
#include "game/kitchen/front/menu_serve_table.h"
#include "game/kitchen/front/table_base.h"
#include "game/kitchen/front/trash_can_base.h"
#include "game/store/food_truck.h"
#include "game/store/managers/living.h"
#include "game/store/managers/stock_manager.h"
#include "game/store/points/nearest.h"
#include "game/store/points/wait_line.h"

namespace {

constexpr float kSideDishChance = 0.6f;

// A counter without a wait line counts as having no room, so this test keeps it from customers.
bool HasRoomInLine(const KQPfCounterBase& counter) {
    return counter.WaitLine() && !counter.WaitLine()->IsFull();
}

// A counter gathered with the full ones included may lack a wait line; it counts as 0.
int LineLengthOf(const KQPfCounterBase* counter) {
    return counter->WaitLine() ? counter->WaitLine()->GetCurrentOccuypingPointCount() : 0;
}

}  // namespace

void KQGameManagerStock::RefreshAcquiredMenu() {
    // Without this, a second refresh would list each menu twice and keep those that are no longer
    // acquired.
    _availableMenuCache.Clear();
    for (const KQMenuType menu : Archives().Util_GetAllAcquiredMenus())
        _availableMenuCache[MenuKindOf(menu)].push_back(menu);
}

void KQGameManagerStock::NotifyPurchasableItemChanged(KQPfPrepTrayBase* storageChanged,
                                                      bool refreshRetainingStock) {
    // The storage serves only as a condition; the listener is not told which one changed.
    if (storageChanged && refreshRetainingStock)
        OnAvailableMenuChanged();
}

std::vector<KQMenuType> KQGameManagerStock::GetNextCustomerMenuToOrder(
    KQFoodTruckType foodTruckType) const {
    std::vector<KQMenuType> order;
    const KQPfFoodTruckBase* truck = FoodTruck_Get(foodTruckType);
    if (!truck)
        return order;
    for (const KQMenuKind kind : GetAllMenuKindsFor(truck->FoodTruckKind())) {
        const std::vector<KQMenuType> menus = _OrderableMenus(*truck, kind);
        if (menus.empty())
            continue;
        // The menus here share one kind, so the first tells whether it is a main. A main is always
        // ordered, any other kind with a chance of 0.6, so the order can come out empty when no
        // main can be sold.
        if (IsMenuTypeMain(menus.front()) || AfxGlobal::CheckProbability(kSideDishChance))
            order.push_back(RandomGenerator::PickOne(menus));
    }
    return order;
}

std::vector<KQMenuType> KQGameManagerStock::_OrderableMenus(const KQPfFoodTruckBase& truck,
                                                            KQMenuKind kind) const {
    ArchiveFoodTruckWrapper* records = Archives().FoodTruckDataOf(truck.FoodTruckType());
    if (!records || truck.Machine_GetAllForMenuKind(kind, true).empty())
        return {};
    const MenuCounts waiting = records->CustomerWaitingMenu().GetAllCustomerWaitingMenus(true);
    const MenuCounts completed = records->CompletedMenu_GetCountAll();
    MenuCounts toMake;
    // Only the shortfall is entered: 3 ordered and 1 finished leave 2 to make, while 2 ordered and
    // 2 finished add no entry.
    for (const auto& [menu, ordered] : waiting)
        if (ordered > completed.ValueOr(menu))
            toMake[menu] = ordered - completed.ValueOr(menu);
    std::vector<KQMenuType> menus = _availableMenuCache.ValueOr(kind);
    // A finished one to spare may always be sold; else the stock must make one more besides what
    // every waiting order still needs. Menus share their ingredients, so counting each menu on its
    // own would let a customer order what only the buns of a paid order could make.
    std::erase_if(menus, [&](KQMenuType menu) {
        // Raised to at least 0 for the test below. With 2 waiting and 3 finished the difference is
        // -1, and a makable count of -1 would then drop a menu that has a finished one to spare.
        const int makable = std::max(records->Util_GetMakableMenuCount(menu, false), 0);
        // Say 3 are waiting and 1 is finished, so 2 are owed. With 2 makable the menu goes, as 2
        // >= 2. With 3 makable it passes, but since 1 <= 3 the shared stock must still cover one
        // more besides toMake.
        return waiting.ValueOr(menu) - completed.ValueOr(menu) >= makable ||
               (completed.ValueOr(menu) <= waiting.ValueOr(menu) &&
                !records->Util_CanMakeOneMoreBesides(menu, toMake));
    });
    return menus;
}

std::vector<KQMenuType> KQGameManagerStock::_ChooseRandomRecipes(std::vector<KQMenuType> recipes,
                                                                 int count) {
    recipes = Shuffled(std::move(recipes));
    // The clamp keeps resize from padding the list with default menus when count is larger, and a
    // negative count from turning into a huge size. Cutting after the shuffle means no entry of
    // the input is picked twice.
    recipes.resize(Clamp(count, 0, CountOf(recipes)));
    return recipes;
}

void KQGameManagerStock::PendingMakingMenu_Add(KQMenuType menu, KQStaffType staffType) {
    if (menu != kNoMenu && staffType != KQStaffType::None)
        _pendingMakingMenus[menu].Add(staffType);
}

void KQGameManagerStock::PendingMakingMenu_Remove(KQMenuType menu, KQStaffType staffType) {
    auto* makers = _pendingMakingMenus.Find(menu);
    // The entry goes with its last maker; PendingMakingMenu_GetCount reads a missing entry as 0.
    if (makers && makers->Remove(staffType) && makers->IsEmpty())
        _pendingMakingMenus.Remove(menu);
}

int KQGameManagerStock::PendingMakingMenu_GetCount(KQMenuType menu) const {
    const auto* makers = _pendingMakingMenus.Find(menu);
    return makers ? makers->Count() : 0;
}

std::vector<KQPfCounterBase*> KQGameManagerStock::_CounterCandidates(
    bool includeCounterWithFull) const {
    std::vector<KQPfCounterBase*> candidates;
    const std::vector<KQPfFoodTruckBase*> trucks = FoodTruck_GetAll();
    // Kiosks are offered only while there is a truck; on their own they yield an empty list.
    if (trucks.empty())
        return candidates;
    for (const KQPfFoodTruckBase* truck : trucks)
        for (KQPfCounterBase* counter : truck->Counter_GetAll(true))
            if (includeCounterWithFull || HasRoomInLine(*counter))
                candidates.push_back(counter);
    for (KQPfCounterBase* kiosk : Living(_counterKioskCache))
        if (HasRoomInLine(*kiosk))
            candidates.push_back(kiosk);
    return candidates;
}

KQPfCounterBase* KQGameManagerStock::FoodTruck_GetCounterForCustomerToVisit() const {
    const std::vector<KQPfCounterBase*> counters = _CounterCandidates(false);
    // On equal lengths the first candidate wins, and truck counters are listed before kiosks.
    return counters.empty() ? nullptr : std::ranges::min(counters, {}, LineLengthOf);
}

std::vector<KQPfCounterBase*> KQGameManagerStock::FoodTruck_GetCountersForCustomerPending() const {
    std::vector<KQPfCounterBase*> counters = _CounterCandidates(false);
    std::erase_if(counters, [](KQPfCounterBase* counter) { return !counter->PendingCustomer(); });
    return counters;
}

int KQGameManagerStock::FoodTruck_GetCustomerCountWaitInCounter() const {
    int count = 0;
    for (const KQPfCounterBase* counter : _CounterCandidates(true))
        count += LineLengthOf(counter);
    return count;
}

KQCustomerOrderType KQGameManagerStock::Util_DecideCustomerOrderType(
    KQType menuServeTableTypeToServe) const {
    if (!IsInteractableTypeMenuServeTableFront(menuServeTableTypeToServe))
        return KQCustomerOrderType::ToGo;
    // Empty chairs are already spoken for by the for-here orders on the serve tables. With 5 empty
    // chairs and two tables holding 2 and 3 such orders, 0 are spare and the customer gets ToGo.
    int spareChairs = GetEmptyTableChairCountForCustomer(false);
    for (const KQPfFoodTruckBase* truck : FoodTruck_GetAll())
        for (const KQPfMenuServeTable* serveTable : truck->MenuServeTable_GetAll(false))
            spareChairs -= serveTable->GetOrderCount_ForHere();
    return spareChairs > 0 ? KQCustomerOrderType::ForHere : KQCustomerOrderType::ToGo;
}

KQPfTableBase* KQGameManagerStock::Table_Get(uint64_t tableID) const {
    return _tableCache.ValueOr(tableID);
}

std::vector<KQPfTableBase*> KQGameManagerStock::Table_GetAll() const {
    return Living(_tableCache.Values());
}

int KQGameManagerStock::FindChairToClean(uint64_t tableID) const {
    KQPfTableBase* table = Table_Get(tableID);
    // An unknown table reads like one with nothing to clean, as callers take a negative index for
    // none.
    return table ? table->GetChairIndexToClean() : -1;
}

int KQGameManagerStock::GetEmptyTableChairCountForCustomer(bool includeTrashChair) const {
    int count = 0;
    for (KQPfTableBase* table : Table_GetAll())
        count += table->GetEmptyChairCountForCustomer(includeTrashChair);
    return count;
}

TableChair KQGameManagerStock::TryOccupyTableByCustomer(KQPfNPCCustomer* customer) {
    for (KQPfTableBase* table : Shuffled(Table_GetAll())) {
        // A table being moved is passed over without being asked, because asking would already
        // occupy a chair. The shuffle spreads customers over the tables instead of filling the
        // first one.
        const int chair = table->IsRelocating() ? -1 : table->TryOccupyTableForCustomer(customer);
        if (chair >= 0)
            return {table, chair};
    }
    return {};
}

void KQGameManagerStock::UnoccupyCustomerFromTable(KQPfTableBase* table, int chairIndex) {
    if (table && chairIndex >= 0)
        table->UnOccupyCustomer(chairIndex);
}

TableChair KQGameManagerStock::FindTableToClean() const {
    for (KQPfTableBase* table : Table_GetAll()) {
        // Each table offers a single chair. When staff cannot occupy it, the search moves on to
        // the next table and does not try the others at this one.
        const int chair = table->IsRelocating() ? -1 : table->GetChairIndexToClean();
        if (chair >= 0 && table->Staff_CanOccupy(chair))
            return {table, chair};
    }
    return {};
}

void KQGameManagerStock::RegisterTrashCanForPlayer(
    const std::vector<Ref<KQPfTrashCanBase>>& trashCans) {
    for (KQPfTrashCanBase* can : Living(trashCans))
        _trashCanForPlayer.Add(can);
}

void KQGameManagerStock::RegisterIndoorTrashCan(
    const std::vector<Ref<KQPfTrashCanBase>>& trashCans) {
    for (KQPfTrashCanBase* can : trashCans)
        RegisterIndoorTrashCan(can);
}

void KQGameManagerStock::RegisterIndoorTrashCan(KQPfTrashCanBase* trashCan) {
    if (trashCan)
        _trashCanIndoor.Add(trashCan);
}

KQPfTrashCanBase* KQGameManagerStock::FindNearestTrashCan(Vec3 posFrom, bool includeForPlayer,
                                                          bool includeForCustomer) const {
    // The nearest of each group is found first, then the nearer of those two. Both distances start
    // at posFrom, so the result matches one search over both groups. A group that is not wanted
    // contributes null.
    const std::array nearestOfEach{
        includeForPlayer ? NearestOf(_trashCanForPlayer, posFrom) : nullptr,
        includeForCustomer ? NearestOf(_trashCanIndoor, posFrom) : nullptr};
    return NearestOf(nearestOfEach, posFrom);
}
