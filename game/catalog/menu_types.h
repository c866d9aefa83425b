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

/// One value for each recipe; menu_type_list.h lists them.
NAMED_ENUM_OPAQUE(KQMenuType);
/// KQMenuType::None, for the sources that need no other menu by name.
inline constexpr KQMenuType kNoMenu{};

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

// What a menu is, by its range.
bool IsMenuTypeHotDog(KQMenuType menu);
bool IsMenuTypeHotDogSide(KQMenuType menu);
bool IsMenuTypeTaco(KQMenuType menu);
bool IsMenuTypeTacoSide(KQMenuType menu);
bool IsMenuTypeBurger(KQMenuType menu);
bool IsMenuTypeBurgerSide(KQMenuType menu);
bool IsMenuTypeDrink(KQMenuType menu);
bool IsMenuTypeMain(KQMenuType menu);
bool IsMenuTypeSide(KQMenuType menu);
bool IsMenuHaveWrapper(KQMenuType menu);
bool IsMenuTypeDrinkCola(KQMenuType menu);
bool IsMenuTypeDrinkLemonLime(KQMenuType menu);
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

using KQInteractableType::kNoMenu;
using KQInteractableType::KQCookingStatus;
using KQInteractableType::KQFoodTruckKind;
using KQInteractableType::KQFoodTruckType;
using KQInteractableType::KQGrillWorkingStatus;
using KQInteractableType::KQMenuKind;
using KQInteractableType::KQMenuType;
