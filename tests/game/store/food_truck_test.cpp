#include "content/models/store/truck_plan.h"
#include "game/kitchen/food/cookable.h"
#include "game/kitchen/front/counter_base.h"
#include "game/kitchen/front/menu_serve_table.h"
#include "game/kitchen/machines/grill.h"
#include "game/kitchen/machines/machine.h"
#include "game/kitchen/storage/storage_rack.h"
#include "game/store/points/staff_ready_points.h"
#include "tests/support/branch_test.h"

namespace {

using FoodTruck = BranchTest;
using enum KQType;
constexpr KQFoodTruckType kHotDogs = KQFoodTruckType::FoodTruck_HotDog1;
constexpr KQType kStation = HotDogMachine_HotDogMachine_1;
constexpr KQMenuType kClassic = KQMenuType::HotDog_Classic;

TEST_F(FoodTruck, ShowsWhatIsBothBoughtAndAllowedByItsLevel) {
    Archives().FoodTruckDataOf(kHotDogs)->StorageRack().AddStorageRack(StorageRackMain_HotDog,
                                                                       false);
    KQPfFoodTruckBase& truck = AddTruck();
    const KQPfStorageRack& rack = *truck.StorageRack_Get(StorageRackMain_HotDog);
    truck.SetFoodTruckType(KQFoodTruckType::FoodTruck_Taco1);
    truck.SetFoodTruckUpgradeLevel(4);
    EXPECT_EQ(truck.FoodTruckType(), kHotDogs);
    EXPECT_TRUE(truck.Machine_Get(kStation)->IsVisible());
    EXPECT_FALSE(rack.IsVisible() || rack.IsFacilityOpened());

    truck.SetFoodTruckUpgradeLevel(3);
    EXPECT_TRUE(rack.IsVisible() && rack.IsFacilityOpened());
    EXPECT_FALSE(truck.Machine_Get(HotDogMachine_HotDogMachine_2)->IsVisible());
    EXPECT_TRUE(IsNear(truck._foodTruckEnd->LocalPosition(), {0, 0, -2.05566f}));
    EXPECT_EQ(CountOf(truck.Staff_GetReadyPoints()->GetAllPoints()),
              Tables().FoodTruck.GetMaxCrewCountFor(kHotDogs, 3));
}

TEST_F(FoodTruck, CustomersComeOnlyWhileAWindowIsOpen) {
    RunFrames();
    KQPfFoodTruckBase& truck = AddTruck();
    EXPECT_FALSE(GameManager().Util_CanCustomerVisitStore());
    int calls = 0;
    truck.DoorOrderWindow_Open(true, {Owner::Forever(), [&] { ++calls; }});
    EXPECT_TRUE(GameManager().Util_CanCustomerVisitStore());
    RunFor(3);
    EXPECT_EQ(calls, 1);
    Stock().FoodTruck_OpenAllFoodTruckDoor(false, false);
    EXPECT_FALSE(GameManager().Util_CanCustomerVisitStore());
}

TEST_F(FoodTruck, PutsSavedContentsBackWhereTheSearchesFindThem) {
    constexpr auto kRaw = KQCookingStatus::Raw;
    BuyAllFacilities(kHotDogs);
    KQPfFoodTruckBase& truck = AddTruck(kHotDogs, 2);
    truck.Machine_SetIsOpened(kStation, true);
    KQPfMachineBase* station = truck.Machine_Get(kStation);
    station->SetPossibleMenu({kClassic});

    int buns = 0;
    while (Stock().FindMachineToFillWith(kRaw, Ingredient_HotDog_Bun, false)) {
        ASSERT_TRUE(
            truck.Machine_CreateNewIngredientInMachine(kStation, kRaw, Ingredient_HotDog_Bun));
        ++buns;
    }
    EXPECT_EQ(buns, 8);
    EXPECT_FALSE(truck.Machine_CreateNewIngredientInMachine(kStation, kRaw, Ingredient_HotDog_Bun));
    EXPECT_EQ(CountOf(truck.GetNode().GetAllInChildren<KQPfCookableObjectBase>()), buns);
    EXPECT_EQ(Stock().FindMachineToFillWith(kRaw, Ingredient_HotDog_Bun, true), station);

    KQDataTypeIngredientType sausage(Ingredient_HotDog_Sausage, KQCookingStatus::Cooking);
    sausage.CookingStartTime = Time::UtcNow().AddSeconds(-600);
    ASSERT_TRUE(truck.Machine_CreateNewCookingIngredientInMachine(kStation, 0, 1, sausage));
    EXPECT_EQ(truck.Machine_FindMachineToWaitGrillIngredient(Ingredient_HotDog_Sausage), station);
    RunFor(1);
    EXPECT_EQ(station->Grill_GetGrill(0)->PeekCookingIngredient(1)->CookingStatus(),
              KQCookingStatus::Cooked);

    truck.Machine_CreateNewCompletedMenuInMachine(kStation, 0, kClassic);
    EXPECT_EQ(truck.Machine_FindDefaultStorageToPopUp(kClassic).machine, station);

    ArchiveFoodTruckStorageRack::Slots saved;
    saved[0].MenuTypes = {KQMenuType::None, kClassic};
    saved[99].MenuTypes = {kClassic};
    EXPECT_EQ(truck.StorageRack_AddCompletedMenu(StorageRackMain_HotDog, saved), nullptr);
    EXPECT_EQ(truck.StorageRack_FindStorageToPopUp(kClassic),
              truck.StorageRack_Get(StorageRackMain_HotDog)->GetStorageOf(0));
}

TEST_F(FoodTruck, CustomersOrderOnlyWhatIsNotPromisedToOthers) {
    KQPfFoodTruckBase& truck = AddTruck();
    Stock().RefreshAcquiredMenu();
    EXPECT_TRUE(Stock().GetNextCustomerMenuToOrder(kHotDogs).empty());

    truck.Machine_SetIsOpened(kStation, true);
    ArchiveFoodTruckWrapper& records = *Archives().FoodTruckDataOf(kHotDogs);
    const int portions = records.Util_GetMakableMenuCount(kClassic, false);
    ASSERT_GT(portions, 0);
    for (int order = 1; order <= portions; ++order) {
        ASSERT_EQ(Stock().GetNextCustomerMenuToOrder(kHotDogs), std::vector{kClassic});
        records.CustomerWaitingMenu().AddCustomerWaitingMenu(MenuServeTable_Front, order, order,
                                                             KQCustomerType::Customer1, 1, 0, 0,
                                                             kHotDogs, {kClassic}, false);
    }
    EXPECT_TRUE(Stock().GetNextCustomerMenuToOrder(kHotDogs).empty());
}

/// Leaving the counter or the serve table, the player lands on the aisle's floor and off every spot
/// that the crew walks to, in every kind of truck at every level: else a cook or a server would
/// wait for the player to move.
TEST_F(FoodTruck, ThePlayerLeavesAWindowForAFreeSpot) {
    // The crew's radius and the player's, with room to spare.
    constexpr float kClearance = 0.75f;
    using enum KQFoodTruckType;
    for (const KQFoodTruckType type : {FoodTruck_HotDog1, FoodTruck_Taco1, FoodTruck_Burger1}) {
        BuyAllFacilities(type);
        KQPfFoodTruckBase& truck = AddTruck(type);
        for (int level = 1; level <= truck_plan::kLevelCount; ++level) {
            SCOPED_TRACE(fmt::format("{} at level {}", EnumName(type), level));
            truck.SetFoodTruckUpgradeLevel(level);
            RunFrames(2);
            std::vector<Vec3> spots{
                truck.GetNode().Find(fmt::format("DoorPoints/Inside{}", level))->Position()};
            for (const auto* facility :
                 truck.GetNode().GetAllInChildren<KQPfStaffOccupyFacilityBase>())
                spots.push_back(facility->GetStaffWorkingPosition(false));
            for (const Node* point : truck.Staff_GetReadyPoints()->GetAllPoints())
                spots.push_back(point->Position());

            for (const KQPfStaffOccupyFacilityBase* window :
                 std::initializer_list<const KQPfStaffOccupyFacilityBase*>{
                     truck._counterFront, truck._menuServeTableFront}) {
                ASSERT_TRUE(window->_posPlayerLeaving);
                const Vec3 leaving = window->GetPlayerLeavingPosition();
                EXPECT_TRUE(Navigation::SamplePosition(leaving, 0.05f));
                for (const Vec3& spot : spots)
                    EXPECT_GE(Distance(Flat(leaving), Flat(spot)), kClearance)
                        << spot.x << " " << spot.z;
            }
        }
        truck.GetNode().SetPosition({12, 0, 0});
    }
}

}  // namespace
