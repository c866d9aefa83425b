#pragma once

#include "game/core/single_instance.h"
#include "game/store/managers/customer_manager.h"
#include "game/store/managers/day_and_night.h"
#include "game/store/managers/light_map_manager.h"
#include "game/store/managers/npc_manager.h"
#include "game/store/managers/order_manager.h"
#include "game/store/managers/staff_manager.h"
#include "game/store/managers/stock_manager.h"

class KQPfCity;

/// The heart of the store: one lasting node that carries the seven sub-managers, and starts, stops
/// and cleans them in the order of the getters below. Each runs its own frames.
class KQGameManager : public Component, public SingleInstance<KQGameManager> {
public:
    KQGameManagerLightMap& LightMapManager() const { return *_lightMapManager; }
    KQGameManagerDayAndNight& DayAndNight() const { return *_dayAndNight; }
    KQGameManagerOrder& Order() const { return *_order; }
    KQGameManagerStock& Stock() const { return *_stock; }
    KQGameManagerCustomer& Customer() const { return *_customer; }
    KQGameManagerStaff& Staff() const { return *_staff; }
    KQGameManagerNPC& NPC() const { return *_npc; }

    void StartGame();
    /// For leaving the store in mid-day: nothing of the branch stays registered.
    void StopGame();
    /// Ends the day. The sub-managers still count as started.
    void Cleanup();

    /// Null outside a store day; the look-ups below then give null or 0.
    KQPfCity* City() const { return _city; }
    void City_Register(KQPfCity* city);
    Node* City_GetStoreRandomInitialEntrancePointForCustomer() const;
    /// In the open section that is nearest to the truck; null for a truck that is not here.
    Node* City_GetStoreRandomMenuWaitPointForCustomer(KQFoodTruckType foodTruckType) const;
    int City_GetStoreMenuWaitPointMaxCount() const;

    /// One counter serves both: 50, 51, ... 99, 50.
    int GetNextAvoidancePriority_Customer() { return _TakeAvoidancePriority(); }
    int GetNextAvoidancePriority_Staff() { return _TakeAvoidancePriority(); }

    /// At today's prices. The sums are rounded to cents; a single price is not.
    static float UtilCalculateTotalPriceOfMenu(KQMenuType recipe);
    static float UtilCalculateTotalPriceOfMenu(const std::vector<KQMenuType>& menus);
    static float UtilCalculateTotalPriceOfMenu(const std::vector<KQMenuType>& menus1,
                                               const std::vector<KQMenuType>& menus2);

    bool Util_IsTimeInStoreOpeningTime() const;
    /// Within opening hours, while some truck's window is open.
    bool Util_CanCustomerVisitStore() const;

    // The boxes that somebody, the player included, is carrying.
    void ContainerBox_SetHeldByStaff(uint64_t boxID) { _containerBoxHeldByStaffCache.Add(boxID); }
    void ContainerBox_SetUnheldByStaff(uint64_t boxID) {
        _containerBoxHeldByStaffCache.Remove(boxID);
    }
    bool ContainerBox_IsHeldByStaff(uint64_t boxID) const {
        return _containerBoxHeldByStaffCache.Contains(boxID);
    }

protected:
    void OnCreate() override { _Register(); }

private:
    static constexpr int kFirstAvoidancePriority = 50;
    static constexpr int kLastAvoidancePriority = 99;

    void _OnRegistered() override { _Initialize(); }
    void _Initialize();
    void _ForgetBranch();
    int _TakeAvoidancePriority();

    Ref<KQGameManagerLightMap> _lightMapManager;
    Ref<KQGameManagerDayAndNight> _dayAndNight;
    Ref<KQGameManagerOrder> _order;
    Ref<KQGameManagerStock> _stock;
    Ref<KQGameManagerCustomer> _customer;
    Ref<KQGameManagerStaff> _staff;
    Ref<KQGameManagerNPC> _npc;
    std::vector<Ref<KQGameManagerBase>> _sequences;
    Ref<KQPfCity> _city;
    OrderedSet<uint64_t> _containerBoxHeldByStaffCache;
    int _nextAvoidancePriority = kFirstAvoidancePriority;
};

/// The game manager, which is there from before the first scene until the last node has ended.
KQGameManager& GameManager();
