/*
 * Sets up a truck from its archive records, drives a station the way a player would, and compares
 * the scene with the records afterwards. OpenTruck fills in truck, player and chef, and WorkOn
 * also sets station, which the stocking and tapping helpers use without a check, so WorkOn has to
 * come first. Stock writes record and scene together, and ExpectSceneMatchesRecords later finds
 * any place where the two have drifted apart.
 */
#include "tests/game/kitchen/kitchen_test.h"

#include "engine/camera/virtual_camera.h"
#include "engine/physics/physics.h"
#include "engine/ui/label.h"
#include "game/core/object_pool.h"
#include "game/kitchen/food/menu_object.h"
#include "game/kitchen/front/menu_serve_table.h"
#include "game/kitchen/storage/storage_rack.h"
#include "game/people/staff_base.h"
#include "game/player/character_player.h"
#include "game/store/game_manager.h"
#include "game/tables/static_data.h"
#include "tests/support/stock_books.h"

namespace {

using enum KQCookingStatus;

// Rebuilds scene objects from a saved machine, one call per unit, so a count of 3 creates three
// objects. Saved counts are read here and not booked again.
void Restore(KQPfFoodTruckBase& truck, KQType station, const KQArchiveTypeMachineData& saved) {
    for (const KQCookingStatus status : {Raw, Cooked})
        for (const auto& [ingredient, count] : saved.GetAllIngredients(status))
            for (int i = 0; i < count; ++i)
                truck.Machine_CreateNewIngredientInMachine(station, status, ingredient);
    for (const auto& [storage, menus] : saved.GetAllCompletedMenus())
        for (const KQMenuType menu : menus)
            truck.Machine_CreateNewCompletedMenuInMachine(station, storage, menu);
    for (const int grill : saved.GetAllGrillIndicesHasIngredient())
        for (const auto& [point, unit] : saved.GetAllIngredientsInGrill(grill))
            truck.Machine_CreateNewCookingIngredientInMachine(station, grill, point, unit);
    // Comes after the loop above, so the saved units are on the grills by the time a working
    // status is set.
    for (const auto& [grill, status] : saved.GetAllGrillWorkingStatus())
        truck.Machine_SetGrillWorkingStatus(station, grill, status);
}

template <class Person>
Person& Bystander() {
    Node& node = CreateNode("Somebody");
    // The node is switched off before the component is added, so the person is never part of an
    // active node.
    node.SetActive(false);
    return node.Add<Person>();
}

}  // namespace

void KitchenTest::OpenTruck(KQFoodTruckType type) {
    ArchiveFoodTruckWrapper& records = *Archives().FoodTruckDataOf(type);
    // Facilities get their records before the truck is created. Restore below dereferences the
    // machine's record without a check, so a machine without one must not reach it. Types that are
    // neither rack nor machine are skipped.
    for (const KQType facility : Tables().FoodTruck.GetAllFoodTruckFacilities(type)) {
        if (IsInteractableKindStorageRack(facility))
            records.StorageRack().AddStorageRack(facility, true);
        else if (IsInteractableKindMachine(facility))
            records.StockMachine().AddEmptyMachine(facility, true, true);
    }
    truck = Pool().CreateFoodTruck(type, nullptr);
    truck->SetFoodTruckUpgradeLevel(3);
    GameManager().Stock().FoodTruck_Register(truck);
    for (KQPfMachineBase* machine : truck->Machine_GetAll(false)) {
        const KQType machineType = machine->InteractableType();
        // Opened and given its menus before its contents are put back.
        machine->SetFacilityOpened(true);
        machine->SetPossibleMenu(GetAllMenuTypesFor(GetMenuKindCookableInMachine(machineType)));
        Restore(*truck, machineType, *records.StockMachine().MachineOf(machineType));
    }
    for (const auto& [rack, saved] : records.StorageRack().GetAllStorageRacks())
        truck->StorageRack_AddCompletedMenu(rack, saved.CompletedMenuData);
    // Orders are put back under their old IDs and types, with KQWorkedBy::None since no one is
    // serving them now. The ordered menus come from the waiting-menu record of the same table and
    // ID.
    auto& orders = records.CustomerWaitingMenu();
    for (const auto& [table, handled] : orders.MenuServeTable_GetAllHandledOrderIDs())
        for (const auto& [id, orderType] : handled)
            truck->_menuServeTableFront->Tray_TryToPutMenuOnTray(
                KQWorkedBy::None, id, orderType,
                MenuListToDictionary(orders.GetCustomerWaitingMenuOf(table, id)->OrderedMenu));
    player = Bystander<KQPfCharacterPlayer>();
    chef = Bystander<KQPfNPCStaffBase>();
}

// Adding 1 to the truck type relies on the second truck of a kind following the first in the enum.
// The station list must not be empty, because front() is called on it directly.
void KitchenTest::WorkOn(KQMenuType menu) {
    // The second truck of each kind starts with nothing in it.
    OpenTruck(KQFoodTruckType{ToInt(FoodTruckKindForMenu(MenuKindOf(menu))) + 1});
    station = truck->Machine_GetAllForMenuKind(MenuKindOf(menu), true).front();
    station->Occupy(player.Get());
}

// Books the whole amount first and then creates one object per unit. A failed assertion leaves
// this helper only, not the test that called it.
void KitchenTest::Stock(KQType ingredient, int count, KQCookingStatus status) {
    const KQType type = station->InteractableType();
    Records().StockMachine().PushIngredient(type, status, ingredient, count, true);
    for (int i = 0; i < count; ++i)
        ASSERT_TRUE(truck->Machine_CreateNewIngredientInMachine(type, status, ingredient));
}

// Takes the cooking status from the recipe, so a unit that the recipe wants cooked is stocked
// cooked and needs no grill. With portions = 2, a recipe of four rows puts eight units on the
// trays.
void KitchenTest::StockPrepared(KQMenuType menu, int portions) {
    for (const KQDataTypeIngredientType& unit : Tables().MenuInfo.Util_GetIngredientsFor(menu))
        Stock(unit.IngredientType, portions, unit.CookingStatus);
}

// Casts a ray from the station's camera to the centre of the part's bounds, so a part hidden
// behind another fails the expectation. That failure does not stop the tap: the station receives
// whatever was hit, or null if nothing was, and its answer is returned.
bool KitchenTest::TapPart(const KQPfInteractableObjectBase* part) {
    const Vec3 eye = station->GetVirtualCameraForPlayer()->GetShot().position;
    const auto hit =
        Physics::Raycast({eye, Normalized(part->GetInstallAreaBounds().Center() - eye)});
    auto* seen = hit ? hit->collider->GetNode().Get<KQPfInteractableObjectBase>() : nullptr;
    EXPECT_EQ(seen, part) << part->GetNode().Path() << " is behind "
                          << (hit ? hit->collider->GetNode().Path() : "nothing");
    return station->_OnObjectTapped(seen, true);
}

bool KitchenTest::TapTray(KQType ingredient, KQCookingStatus status) {
    return TapPart(station->PrepTray_Find(status, ingredient));
}

// Follows the order of the recipe and runs frames after each tap so the station can react before
// the next one.
void KitchenTest::TapRecipe(KQMenuType menu) {
    for (const KQDataTypeIngredientType& unit : Tables().MenuInfo.Util_GetIngredientsFor(menu)) {
        EXPECT_TRUE(TapTray(unit.IngredientType, unit.CookingStatus));
        RunFrames();
    }
}

void KitchenTest::Assemble(KQMenuType menu) {
    // Read before the menu is chosen, because the wait is for exactly one more: with 3 finished,
    // it ends at 4. Two finished menus from one assembly would time out.
    const int before = Finished(menu);
    ASSERT_TRUE(station->Simulate_TapMenuToChoose(menu));
    TapRecipe(menu);
    ASSERT_TRUE(RunUntil([&] { return Finished(menu) == before + 1; }, 2));
}

int KitchenTest::OnTray(KQType ingredient, KQCookingStatus status) const {
    return station->PrepTray_Find(status, ingredient)->GetContainingIngredientCount();
}

// Compares whole texts, so a label reading "4/4" is not found by "4".
bool KitchenTest::IsOnScreen(const std::string& text) const {
    return std::ranges::any_of(GetScenes().FindAll<Label>(),
                               [&](const Label* label) { return label->Text() == text; });
}

std::map<KQType, int> KitchenTest::AllUnits() const {
    return UnitsByTheBooks(truck->FoodTruckType());
}

void KitchenTest::ExpectSceneMatchesRecords() {
    ExpectStockToMatchRecords(*truck, nullptr);
    const ArchiveFoodTruckStockMachine& record = Records().StockMachine();
    // Sums up what the records place on trays and grills, for the comparison with the whole scene
    // further down.
    int bookedUnits = 0;
    for (const KQPfMachineBase* machine : truck->Machine_GetAll(true)) {
        const KQType type = machine->InteractableType();
        for (const KQPfPrepTrayBase* tray :
             machine->GetNode().GetAllInChildren<KQPfPrepTrayBase>()) {
            const int booked =
                record.GetIngredientCount(type, tray->AcceptableCookingStatus(), tray->StockType());
            // A unit moved into an unfinished wrapper stays booked on its tray, so 2 on the tray
            // and 1 in the wrapper match a booking of 3. For a tray that feeds the grill the
            // wrapper is left out, and its own contents alone must equal the booking.
            const int inWrapper = machine->WorkingDesk_GetPendingIngredientCount(tray->StockType());
            EXPECT_EQ(tray->GetContainingIngredientCount() + (tray->FeedsGrill() ? 0 : inWrapper),
                      booked)
                << tray->GetNode().Path();
            bookedUnits += booked;
        }
        // Goes from record to scene, so it finds missing or wrong units. A surplus unit on a grill
        // shows up in the total below instead.
        for (int index = 0; index < machine->Grill_GetGrillCount(); ++index) {
            for (const auto& [point, unit] :
                 record.Grill_Util_GetAllIngredientsInGrill(type, index)) {
                const auto* item = machine->Grill_GetGrill(index)->PeekCookingIngredient(point);
                ASSERT_TRUE(item);
                EXPECT_EQ(item->InteractableType(), unit.IngredientType);
                EXPECT_EQ(item->CookingStatus(), unit.CookingStatus);
                ++bookedUnits;
            }
        }
    }
    const auto isIngredient = [](const KQPfCookableObjectBase* object) {
        return IsInteractableKindIngredient(object->InteractableType());
    };
    // With 5 units booked on trays and 2 on grills, the scene must hold exactly 7 ingredients; an
    // eighth would be a stray one. Cookable objects that are not ingredients are filtered out
    // first.
    EXPECT_EQ(std::ranges::count_if(GetScenes().FindAll<KQPfCookableObjectBase>(), isIngredient),
              bookedUnits);

    MenuCounts shelved;
    for (const KQPfStorageBase* storage : GetScenes().FindAll<KQPfStorageBase>())
        for (const auto& [place, menu] : storage->GetAllRetainedMenus())
            ++shelved[menu->MenuType()];
    // Goes through the full list of menu types, not just those found on shelves, so a booked menu
    // without an object fails too.
    for (const KQMenuType menu : KQInteractableType::GetAllMenuTypes())
        EXPECT_EQ(shelved.ValueOr(menu), Finished(menu)) << EnumName(menu);
}
