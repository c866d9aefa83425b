#pragma once

#include "engine/navigation/navigation.h"
#include "game/archive/archive_manager.h"
#include "game/core/object_pool.h"
#include "game/store/city/city.h"
#include "game/store/food_truck.h"
#include "game/store/game_manager.h"
#include "game/tables/static_data.h"
#include "tests/support/game_test.h"

/// Puts up a branch from the real templates, without the store scene, its player or its HUD.
class BranchTest : public GameTest {
protected:
    static KQGameManagerStock& Stock() { return GameManager().Stock(); }

    /// With all sections open and its ground walkable.
    static KQPfCity& AddCity(KQCityType type = KQCityType::City1) {
        KQPfCity& city = *Pool().CreateCity<KQPfCity>(type, nullptr);
        city.Section_SetBranchSection(city.GetBranchSectionCount());
        Navigation::AddData(city.navMeshData());
        GameManager().City_Register(&city);
        return city;
    }

    /// Registered, with its window still shut and its machines not yet opened. Without a city it
    /// stands at the origin.
    static KQPfFoodTruckBase& AddTruck(KQFoodTruckType type = KQFoodTruckType::FoodTruck_HotDog1,
                                       int level = 1, int site = 0) {
        KQPfFoodTruckBase& truck = *Pool().CreateFoodTruck(type, nullptr);
        if (const KQPfCity* city = GameManager().City())
            truck.GetNode().SetLocalPose(city->GetFoodTruckPoint(site)->WorldPose());
        truck.SetFoodTruckUpgradeLevel(level);
        Stock().FoodTruck_Register(&truck);
        return truck;
    }

    static void BuyAllFacilities(KQFoodTruckType truck) {
        ArchiveFoodTruckWrapper& records = *Archives().FoodTruckDataOf(truck);
        for (const KQType type : Tables().FoodTruck.GetAllFoodTruckFacilities(truck)) {
            if (IsInteractableKindMachine(type))
                records.StockMachine().AddEmptyMachine(type, true, false);
            else if (IsInteractableKindStorageRack(type))
                records.StorageRack().AddStorageRack(type, false);
        }
    }
};
