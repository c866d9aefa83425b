#pragma once

#include "engine/core/ordered.h"
#include "game/catalog/object_types.h"

/// Trucks, what they sell, and how far it is cooked. Saves hold these numbers.
namespace KQInteractableType {

// clang-format off
/// One value for each truck that can be owned.
NAMED_ENUM(KQFoodTruckType,
    None = 0,
    FoodTruck_HotDog_Begin = 100, FoodTruck_HotDog1 = 101, FoodTruck_HotDog2 = 102,
    FoodTruck_HotDog3 = 103, FoodTruck_HotDog_End = 199,
    FoodTruck_Taco_Begin = 200, FoodTruck_Taco1 = 201, FoodTruck_Taco2 = 202,
    FoodTruck_Taco3 = 203, FoodTruck_Taco_End = 299,
    FoodTruck_Burger_Begin = 300, FoodTruck_Burger1 = 301, FoodTruck_Burger2 = 302,
    FoodTruck_Burger3 = 303, FoodTruck_Burger_End = 399);

NAMED_ENUM(KQFoodTruckKind,
    None = 0, FoodTruck_HotDog = 101, FoodTruck_Taco = 201, FoodTruck_Burger = 301);

/// One value for each recipe.
NAMED_ENUM(KQMenuType,
    None = 0,
    Drink_Begin = 2000, DrinkCola = 2001, DrinkLemonLime = 2002, Drink_End = 2003,
    HotDog_Begin = 10000, HotDog_Classic = 10001, HotDog_Cheese = 10002,
    HotDog_PickleCheese = 10003, HotDog_BaconCheese = 10004, HotDog_DoubleSausage = 10005,
    HotDog_End = 14999,
    HotDogSide_Begin = 15000, HotDogSide_CornDog = 15001, HotDogSide_CheeseFries = 15002,
    HotDogSide_End = 15999,
    Taco_Begin = 20000, Taco_Classic = 20001, Taco_Cheese = 20002, Taco_Guacamole = 20003,
    Taco_GrilledChicken = 20004, Taco_Supreme = 20005, Taco_End = 24999,
    TacoSide_Begin = 25000, TacoSide_Nachos = 25001, TacoSide_ChurroBites = 25002,
    TacoSide_End = 25999,
    Burger_Begin = 30000, Burger_Classic = 30001, Burger_Cheese = 30002, Burger_Bacon = 30003,
    Burger_DoubleBurger = 30004, Burger_TrippleBurger = 30005, Burger_End = 34999,
    BurgerSide_Begin = 35000, BurgerSide_FrenchFries = 35001, BurgerSide_ChickenNugget = 35002,
    BurgerSide_End = 35999);

/// A main kind is assembled in a wrapper; a side kind is the same truck's second dish.
NAMED_ENUM(KQMenuKind,
    None = 0, Drink = 11, HotDog = 1001, HotDogSide = 1002, Taco = 2001, TacoSide = 2002,
    Burger = 3001, BurgerSide = 3002);

NAMED_ENUM(KQCookingStatus, None = 0, Raw = 101, Cooking = 201, Cooked = 301, Burned = 401);
NAMED_ENUM(KQGrillWorkingStatus, None = 0, Working = 1, Complete = 2);
// clang-format on

constexpr bool IsFoodTruckTypeHotDog(KQFoodTruckType type) {
    return IsBetween(type, KQFoodTruckType::FoodTruck_HotDog_Begin,
                     KQFoodTruckType::FoodTruck_HotDog_End);
}
constexpr bool IsFoodTruckTypeTaco(KQFoodTruckType type) {
    return IsBetween(type, KQFoodTruckType::FoodTruck_Taco_Begin,
                     KQFoodTruckType::FoodTruck_Taco_End);
}
constexpr bool IsFoodTruckTypeBurger(KQFoodTruckType type) {
    return IsBetween(type, KQFoodTruckType::FoodTruck_Burger_Begin,
                     KQFoodTruckType::FoodTruck_Burger_End);
}
KQFoodTruckKind FoodTruckKindOf(KQFoodTruckType type);
/// None for drinks.
KQFoodTruckKind FoodTruckKindForMenu(KQMenuKind menuKind);

const std::vector<KQFoodTruckType>& GetAllFoodTruckTypes();
const std::vector<KQFoodTruckType>& GetAllFoodTruckHotDogTypes();
const std::vector<KQFoodTruckType>& GetAllFoodTruckTacoTypes();
const std::vector<KQFoodTruckType>& GetAllFoodTruckBurgerTypes();

constexpr bool IsMenuTypeHotDog(KQMenuType menu) {
    return IsBetween(menu, KQMenuType::HotDog_Begin, KQMenuType::HotDog_End);
}
constexpr bool IsMenuTypeHotDogSide(KQMenuType menu) {
    return IsBetween(menu, KQMenuType::HotDogSide_Begin, KQMenuType::HotDogSide_End);
}
constexpr bool IsMenuTypeTaco(KQMenuType menu) {
    return IsBetween(menu, KQMenuType::Taco_Begin, KQMenuType::Taco_End);
}
constexpr bool IsMenuTypeTacoSide(KQMenuType menu) {
    return IsBetween(menu, KQMenuType::TacoSide_Begin, KQMenuType::TacoSide_End);
}
constexpr bool IsMenuTypeBurger(KQMenuType menu) {
    return IsBetween(menu, KQMenuType::Burger_Begin, KQMenuType::Burger_End);
}
constexpr bool IsMenuTypeBurgerSide(KQMenuType menu) {
    return IsBetween(menu, KQMenuType::BurgerSide_Begin, KQMenuType::BurgerSide_End);
}
constexpr bool IsMenuTypeDrink(KQMenuType menu) {
    return IsBetween(menu, KQMenuType::Drink_Begin, KQMenuType::Drink_End);
}
constexpr bool IsMenuTypeMain(KQMenuType menu) {
    return IsMenuTypeHotDog(menu) || IsMenuTypeTaco(menu) || IsMenuTypeBurger(menu);
}
constexpr bool IsMenuTypeSide(KQMenuType menu) {
    return IsMenuTypeHotDogSide(menu) || IsMenuTypeTacoSide(menu) || IsMenuTypeBurgerSide(menu);
}
constexpr bool IsMenuHaveWrapper(KQMenuType menu) { return IsMenuTypeMain(menu); }
constexpr bool IsMenuTypeDrinkCola(KQMenuType menu) { return menu == KQMenuType::DrinkCola; }
constexpr bool IsMenuTypeDrinkLemonLime(KQMenuType menu) {
    return menu == KQMenuType::DrinkLemonLime;
}
KQMenuKind MenuKindOf(KQMenuType menu);

/// Ascending, drinks included.
const std::vector<KQMenuType>& GetAllMenuTypes();
/// Empty for None.
const std::vector<KQMenuType>& GetAllMenuTypesFor(KQMenuKind menuKind);
/// The main menus, then the sides; empty for None.
std::vector<KQMenuType> GetAllMenuTypesFor(KQFoodTruckKind truckKind);
/// The main kind, then the side kind; empty for None.
std::vector<KQMenuKind> GetAllMenuKindsFor(KQFoodTruckKind truckKind);
const std::vector<KQMenuType>& GetAllDefaultAcquiredMenus();
/// How often each menu occurs; None is left out.
OrderedMap<KQMenuType, int> MenuListToDictionary(const std::vector<KQMenuType>& menus);

/// None for anything but a named cooking station.
KQMenuKind GetMenuKindCookableInMachine(KQType machineType);
bool IsMenuKindCanBeCookedInMachine(KQType machineType, KQMenuKind menuKind);
bool IsMenuTypeCanBeCookedInMachine(KQType machineType, KQMenuType menu);
/// Those of `menus` that the machine cooks, in their order and with their repeats.
std::vector<KQMenuType> GetPossibleMenusInMachine(KQType machineType,
                                                  const std::vector<KQMenuType>& menus);

/// Raw, Cooking and Cooked.
const std::vector<KQCookingStatus>& GetAllCookedStatus();
/// What an ingredient of a recipe can be: Raw or Cooked.
const std::vector<KQCookingStatus>& GetAllCookedStatusToMakeMenu();

}  // namespace KQInteractableType

using KQInteractableType::KQCookingStatus;
using KQInteractableType::KQFoodTruckKind;
using KQInteractableType::KQFoodTruckType;
using KQInteractableType::KQGrillWorkingStatus;
using KQInteractableType::KQMenuKind;
using KQInteractableType::KQMenuType;
