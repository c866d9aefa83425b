#pragma once

#include "game/core/single_instance.h"
#include "game/tables/achievements.h"
#include "game/tables/aiming.h"
#include "game/tables/branch.h"
#include "game/tables/customer_talk.h"
#include "game/tables/daily_report_tables.h"
#include "game/tables/food_truck.h"
#include "game/tables/inventory_items.h"
#include "game/tables/menu_info.h"
#include "game/tables/prices.h"
#include "game/tables/services.h"
#include "game/tables/staff_info.h"
#include "game/tables/store_option.h"
#include "game/tables/store_section.h"
#include "game/tables/task_info.h"
#include "game/tables/tip_box_info.h"
#include "game/tables/work_speed.h"

#include <filesystem>

/// Holds every design-time table. The first one to be created stays for the life of the engine; a
/// later one destroys its own node. A table that is not filled is empty, with its defaults.
class KQStaticData : public Component, public SingleInstance<KQStaticData> {
public:
    // Set by the template.
    KQStaticDataStoreOption StoreOption;
    KQStaticDataColorOption ColorOption;
    KQStaticDataMenuInfo MenuInfo;
    KQStaticDataBranch Branch;
    KQStaticDataFoodTruck FoodTruck;
    KQStaticDataMenuPriceOption MenuPriceOption;
    KQStaticDataPriceInfo EnergyPriceInfo;
    KQStaticDataTaskInfo TaskInfo;  ///< The store's chain.
    KQStaticDataTaskInfo TaskInfoGarage;
    KQStaticDataRaycastPriority RaycastPriority;
    KQStaticDataInventoryItemInfo _inventoryFood;
    KQStaticDataInventoryItemInfo _inventoryFuniture;
    KQStaticDataInventoryItemInfo _inventoryDecorator;
    KQStaticDataStaffInfo StaffInfo;
    KQStaticDataWorkSpeed WorkingSpeed;
    KQStaticDataStoreRating StoreRating;
    KQStaticDataOrderAppService OrderAppService;
    KQStaticDataTipBoxInfo TipBox;
    KQStaticDataStoreService StoreService;
    KQStaticDataStoreSection StoreSection;
    KQStaticDataCustomerTalk CustomerTalk;
    KQStaticDataSellSimulation SellSimulation;
    KQStaticDataAchievements Achievements;

    const KQStaticDataInventoryItemInfoWrapper& InventoryItemInfo() const {
        return *_inventoryItemInfo;
    }

    /// Fills every table from its file; call it before the creation hook. Throws DataError.
    void LoadTables(const std::filesystem::path& folder);

protected:
    void OnAttach() override;
    void OnCreate() override { _Register(); }
    void _OnRegistered() override { _Initialize(); }

private:
    template <class Visitor>
    void _ForEachTable(Visitor visit);
    void _Initialize();

    Ref<KQStaticDataInventoryItemInfoWrapper> _inventoryItemInfo;
};

/// The tables. A start-up template makes them, so in the game they are always there; without them
/// this stops the program.
const KQStaticData& Tables();
