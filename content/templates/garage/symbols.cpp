/*
 * Registers builders for two pooled symbols, one for a truck and one for a staff member. The
 * static module object at the end does the registering, so no other code calls the builders by
 * name.
 */
#include "content/models/garage/garage.h"
#include "content/models/store/trucks.h"
#include "content/templates/pooled.h"
#include "engine/render/add_model.h"
#include "game/catalog/pool_id_list.h"
#include "game/garage/branch_boards.h"

namespace {

/// The toy of each kind wears the paint of its first truck.
constexpr std::pair<KQFoodTruckKind, KQFoodTruckType> kToys[] = {
    {KQFoodTruckKind::FoodTruck_HotDog, KQFoodTruckType::FoodTruck_HotDog1},
    {KQFoodTruckKind::FoodTruck_Taco, KQFoodTruckType::FoodTruck_Taco1},
    {KQFoodTruckKind::FoodTruck_Burger, KQFoodTruckType::FoodTruck_Burger1},
};

void BuildTruckSymbol(Node& root) {
    auto& symbol = root.Add<KQPfGarage_Symbol_Truck>();
    // One symbol carries the toys of all three kinds and lists each beside its kind, so the
    // component can pick the toy for a truck without having a new model made.
    for (const auto& [kind, paint] : kToys) {
        MeshRenderer& toy = AddModel(root, std::string(EnumName(kind)), models::ToyTruck(paint));
        symbol._truckTypeInfos.push_back({kind, toy.GetNode()});
    }
}

void BuildBusserSymbol(Node& root) {
    root.Add<KQPfGarage_Symbol_Staff>();
    AddModel(root, "Toy", models::ToyBusser());
}

const ContentModule kGarageSymbols([](Resources& resources) {
    AddPooled(resources, PoolId::KQPfGarage_Symbol_Truck, BuildTruckSymbol);
    AddPooled(resources, PoolId::KQPfGarage_Symbol_Staff, BuildBusserSymbol);
});

}  // namespace
