/*
 * Loads the design tables from their JSON files and makes them ready for Tables(). One list,
 * _ForEachTable, serves two passes: LoadTables reads the files, and _Initialize lets the tables
 * work out what follows from their rows. Loading has to come before registration, which triggers
 * _Initialize. OnAttach has to come before it too, because _Initialize calls through the wrapper
 * made there.
 */
#include "game/tables/static_data.h"

#include "engine/core/json_reader.h"
#include "engine/core/log.h"

const KQStaticData& Tables() {
    const KQStaticData* tables = KQStaticData::Instance();
    Expect(tables != nullptr, "the tables are not loaded");
    return *tables;
}

template <class Visitor>
void KQStaticData::_ForEachTable(Visitor visit) {
    // A table that is missing from this list is neither read nor initialized.
    visit("store_option.json", StoreOption);
    visit("color_option.json", ColorOption);
    visit("menus.json", MenuInfo);
    visit("branches.json", Branch);
    visit("food_trucks.json", FoodTruck);
    visit("menu_prices.json", MenuPriceOption);
    visit("energy_prices.json", EnergyPriceInfo);
    visit("tasks_store.json", TaskInfo);
    visit("tasks_garage.json", TaskInfoGarage);
    visit("raycast_priority.json", RaycastPriority);
    visit("inventory_food.json", _inventoryFood);
    visit("inventory_furniture.json", _inventoryFuniture);
    visit("inventory_decorations.json", _inventoryDecorator);
    visit("staff.json", StaffInfo);
    visit("work_speeds.json", WorkingSpeed);
    visit("store_rating.json", StoreRating);
    visit("order_app_services.json", OrderAppService);
    visit("tip_boxes.json", TipBox);
    visit("store_services.json", StoreService);
    visit("store_sections.json", StoreSection);
    visit("customer_talk.json", CustomerTalk);
    visit("sell_simulation.json", SellSimulation);
    visit("achievements.json", Achievements);
}

void KQStaticData::LoadTables(const std::filesystem::path& folder) {
    // The auto& keeps the table's own type, since Read is not virtual in the base. InitializeData
    // is, so _Initialize can take a base reference.
    _ForEachTable([&](const char* file, auto& table) { JsonReader::Load(folder / file, table); });
    MenuInfo.ReportUnlistedMenus();
}

void KQStaticData::OnAttach() {
    _inventoryItemInfo = GetNode().GetOrAdd<KQStaticDataInventoryItemInfoWrapper>();
}

void KQStaticData::_Initialize() {
    _inventoryItemInfo->InitializeData(
        {&_inventoryFood, &_inventoryFuniture, &_inventoryDecorator});
    _ForEachTable([](const char*, KQStaticDataBase& table) { table.InitializeData(); });
}
