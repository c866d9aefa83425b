/*
 * Runs the store through seven managers that sit on its own node. `_Initialize` gathers them into
 * `_sequences`, and starting, stopping and cleaning up then pass through that list in the same
 * order. Stopping and cleaning up also drop the city, which has to register again before the
 * questions about its points get an answer. The remaining methods add up menu prices and tell
 * whether customers may come.
 */
#include "game/store/game_manager.h"

#include "game/archive/archive_manager.h"
#include "game/core/money.h"
#include "game/store/city/city.h"
#include "game/store/food_truck.h"
#include "game/tables/static_data.h"

// Gives a reference, so the manager must exist by the time of the call.
KQGameManager& GameManager() { return *Ref(KQGameManager::Instance()); }

void KQGameManager::_Initialize() {
    const Node& node = GetNode();
    _lightMapManager = node.Get<KQGameManagerLightMap>();
    _dayAndNight = node.Get<KQGameManagerDayAndNight>();
    _order = node.Get<KQGameManagerOrder>();
    _stock = node.Get<KQGameManagerStock>();
    _customer = node.Get<KQGameManagerCustomer>();
    _staff = node.Get<KQGameManagerStaff>();
    _npc = node.Get<KQGameManagerNPC>();
    // If one is missing, `_sequences` stays empty, and starting, stopping and cleaning up then
    // reach no manager.
    if (!Wired(_lightMapManager) || !Wired(_dayAndNight) || !Wired(_order) || !Wired(_stock) ||
        !Wired(_customer) || !Wired(_staff) || !Wired(_npc))
        return;
    _sequences = {_lightMapManager, _dayAndNight, _order, _stock, _customer, _staff, _npc};
    // All of the pointers are set by now, so a manager can get hold of another one here, though a
    // later one in the list has not been initialized yet.
    for (KQGameManagerBase* manager : _sequences)
        manager->Initialize();
}

void KQGameManager::StartGame() {
    for (KQGameManagerBase* manager : _sequences)
        manager->StartGame();
}

void KQGameManager::StopGame() {
    for (KQGameManagerBase* manager : _sequences)
        manager->StopGame();
    // Last, so that the managers can still reach the city while they stop.
    _ForgetBranch();
}

void KQGameManager::Cleanup() {
    for (KQGameManagerBase* manager : _sequences)
        manager->Cleanup();
    _ForgetBranch();
}

void KQGameManager::_ForgetBranch() {
    _containerBoxHeldByStaffCache.Clear();
    _city = nullptr;
}

void KQGameManager::City_Register(KQPfCity* city) { _city = city; }

Node* KQGameManager::City_GetStoreRandomInitialEntrancePointForCustomer() const {
    return _city ? _city->GetStoreRandomInitialEntrancePointForCustomer() : nullptr;
}

// Null when there is no city or no such truck, since the truck's position decides the point.
Node* KQGameManager::City_GetStoreRandomMenuWaitPointForCustomer(
    KQFoodTruckType foodTruckType) const {
    const KQPfFoodTruckBase* truck = Stock().FoodTruck_Get(foodTruckType);
    return _city && truck ? _city->Section_GetNearestCustomerMenuWaitPoints(truck->Position())
                          : nullptr;
}

int KQGameManager::City_GetStoreMenuWaitPointMaxCount() const {
    return _city ? _city->Section_GetStoreMaxCountForMenuWaitingCustomer() : 0;
}

// Hands out the priorities in turn and starts again at the first after the last, so they stay in
// range and neighbours in the sequence differ.
int KQGameManager::_TakeAvoidancePriority() {
    const int priority = _nextAvoidancePriority;
    _nextAvoidancePriority =
        priority < kLastAvoidancePriority ? priority + 1 : kFirstAvoidancePriority;
    return priority;
}

float KQGameManager::UtilCalculateTotalPriceOfMenu(KQMenuType recipe) {
    // An empty slot costs nothing and is never looked up, so lists may contain `kNoMenu`.
    return recipe == kNoMenu ? 0 : Archives().FoodTruckMenuPrice().GetPriceOf(recipe);
}

float KQGameManager::UtilCalculateTotalPriceOfMenu(const std::vector<KQMenuType>& menus) {
    float total = 0;
    for (const KQMenuType menu : menus)
        total += UtilCalculateTotalPriceOfMenu(menu);
    // Rounded once, on the sum, so that the rounding of single prices does not pile up.
    return AfxGlobal::RoundMoney(total);
}

float KQGameManager::UtilCalculateTotalPriceOfMenu(const std::vector<KQMenuType>& menus1,
                                                   const std::vector<KQMenuType>& menus2) {
    // Both parts are rounded already, but adding two floats can bring back a tiny error, so the
    // sum is rounded again.
    return AfxGlobal::RoundMoney(UtilCalculateTotalPriceOfMenu(menus1) +
                                 UtilCalculateTotalPriceOfMenu(menus2));
}

bool KQGameManager::Util_IsTimeInStoreOpeningTime() const {
    return Tables().StoreOption.IsTimeInStoreOpeningTime(DayAndNight().GetCurrentTime());
}

bool KQGameManager::Util_CanCustomerVisitStore() const {
    return Stock().FoodTruck_GetOpenedCount() > 0 && Util_IsTimeInStoreOpeningTime();
}
