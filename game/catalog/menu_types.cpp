/*
 * Sorts menus and food trucks into kinds and answers which menus belong to a truck and which a
 * machine can cook. A menu's number decides its kind through the range table, and the kind then
 * links it to a truck or a machine, so most questions pass through MenuKindOf first. A new kind
 * must be entered in several places that have to agree: the range table, its own test, the lists
 * by kind, and the truck and machine switches. A new recipe inside an existing range needs none of
 * these.
 */
#include "game/catalog/menu_types.h"

#include "game/catalog/menu_type_list.h"

namespace KQInteractableType {
namespace {

using Menu = KQMenuType;
using Truck = KQFoodTruckType;

// KindByRange takes the first row that holds the value, so the ranges should not overlap.
constexpr EnumRange<Truck, KQFoodTruckKind> kTruckRanges[] = {
    {Truck::FoodTruck_HotDog_Begin, Truck::FoodTruck_HotDog_End, KQFoodTruckKind::FoodTruck_HotDog},
    {Truck::FoodTruck_Taco_Begin, Truck::FoodTruck_Taco_End, KQFoodTruckKind::FoodTruck_Taco},
    {Truck::FoodTruck_Burger_Begin, Truck::FoodTruck_Burger_End, KQFoodTruckKind::FoodTruck_Burger},
};

// The bounds themselves have no kind: 10002 is a HotDog and 15001 a HotDogSide, but 14999 and
// 15000 both give None.
constexpr EnumRange<Menu, KQMenuKind> kMenuRanges[] = {
    {Menu::Drink_Begin, Menu::Drink_End, KQMenuKind::Drink},
    {Menu::HotDog_Begin, Menu::HotDog_End, KQMenuKind::HotDog},
    {Menu::HotDogSide_Begin, Menu::HotDogSide_End, KQMenuKind::HotDogSide},
    {Menu::Taco_Begin, Menu::Taco_End, KQMenuKind::Taco},
    {Menu::TacoSide_Begin, Menu::TacoSide_End, KQMenuKind::TacoSide},
    {Menu::Burger_Begin, Menu::Burger_End, KQMenuKind::Burger},
    {Menu::BurgerSide_Begin, Menu::BurgerSide_End, KQMenuKind::BurgerSide},
};

}  // namespace

NAMED_ENUM_TABLE(KQMenuType);

// This test and its siblings for the other kinds also serve as template arguments of MembersWhere
// further down, so they must keep the form of a plain function from a menu to bool.
bool IsMenuTypeHotDog(KQMenuType menu) {
    return IsBetween(menu, KQMenuType::HotDog_Begin, KQMenuType::HotDog_End);
}
bool IsMenuTypeHotDogSide(KQMenuType menu) {
    return IsBetween(menu, KQMenuType::HotDogSide_Begin, KQMenuType::HotDogSide_End);
}
bool IsMenuTypeTaco(KQMenuType menu) {
    return IsBetween(menu, KQMenuType::Taco_Begin, KQMenuType::Taco_End);
}
bool IsMenuTypeTacoSide(KQMenuType menu) {
    return IsBetween(menu, KQMenuType::TacoSide_Begin, KQMenuType::TacoSide_End);
}
bool IsMenuTypeBurger(KQMenuType menu) {
    return IsBetween(menu, KQMenuType::Burger_Begin, KQMenuType::Burger_End);
}
bool IsMenuTypeBurgerSide(KQMenuType menu) {
    return IsBetween(menu, KQMenuType::BurgerSide_Begin, KQMenuType::BurgerSide_End);
}
bool IsMenuTypeDrink(KQMenuType menu) {
    return IsBetween(menu, KQMenuType::Drink_Begin, KQMenuType::Drink_End);
}
// Drinks are neither main nor side, so a menu that fails this test is not necessarily a side.
bool IsMenuTypeMain(KQMenuType menu) {
    return IsMenuTypeHotDog(menu) || IsMenuTypeTaco(menu) || IsMenuTypeBurger(menu);
}
bool IsMenuTypeSide(KQMenuType menu) {
    return IsMenuTypeHotDogSide(menu) || IsMenuTypeTacoSide(menu) || IsMenuTypeBurgerSide(menu);
}
bool IsMenuHaveWrapper(KQMenuType menu) { return IsMenuTypeMain(menu); }
bool IsMenuTypeDrinkCola(KQMenuType menu) { return menu == KQMenuType::DrinkCola; }
bool IsMenuTypeDrinkLemonLime(KQMenuType menu) { return menu == KQMenuType::DrinkLemonLime; }

KQFoodTruckKind FoodTruckKindOf(KQFoodTruckType type) { return KindByRange(kTruckRanges, type); }

// The reverse of GetAllMenuKindsFor; the two must pair the same kinds. Drink belongs to no single
// truck kind and gives None.
KQFoodTruckKind FoodTruckKindForMenu(KQMenuKind menuKind) {
    switch (menuKind) {
    case KQMenuKind::HotDog:
    case KQMenuKind::HotDogSide: return KQFoodTruckKind::FoodTruck_HotDog;
    case KQMenuKind::Taco:
    case KQMenuKind::TacoSide: return KQFoodTruckKind::FoodTruck_Taco;
    case KQMenuKind::Burger:
    case KQMenuKind::BurgerSide: return KQFoodTruckKind::FoodTruck_Burger;
    default: return KQFoodTruckKind::None;
    }
}

const std::vector<Truck>& GetAllFoodTruckTypes() { return AllMembersButNone<Truck>(); }
const std::vector<Truck>& GetAllFoodTruckHotDogTypes() {
    return MembersWhere<Truck, IsFoodTruckTypeHotDog>();
}
const std::vector<Truck>& GetAllFoodTruckTacoTypes() {
    return MembersWhere<Truck, IsFoodTruckTypeTaco>();
}
const std::vector<Truck>& GetAllFoodTruckBurgerTypes() {
    return MembersWhere<Truck, IsFoodTruckTypeBurger>();
}

KQMenuKind MenuKindOf(KQMenuType menu) { return KindByRange(kMenuRanges, menu); }

const std::vector<Menu>& GetAllMenuTypes() { return AllMembersButNone<Menu>(); }

// Each test has a static list of its own inside MembersWhere, filled at the first request, so the
// reference stays valid and later calls cost no copying. An unknown kind gets a shared empty list.
const std::vector<Menu>& GetAllMenuTypesFor(KQMenuKind menuKind) {
    switch (menuKind) {
    case KQMenuKind::Drink: return MembersWhere<Menu, IsMenuTypeDrink>();
    case KQMenuKind::HotDog: return MembersWhere<Menu, IsMenuTypeHotDog>();
    case KQMenuKind::HotDogSide: return MembersWhere<Menu, IsMenuTypeHotDogSide>();
    case KQMenuKind::Taco: return MembersWhere<Menu, IsMenuTypeTaco>();
    case KQMenuKind::TacoSide: return MembersWhere<Menu, IsMenuTypeTacoSide>();
    case KQMenuKind::Burger: return MembersWhere<Menu, IsMenuTypeBurger>();
    case KQMenuKind::BurgerSide: return MembersWhere<Menu, IsMenuTypeBurgerSide>();
    default: return NoMembers<Menu>();
    }
}

// Joined anew at each call, hence returned by value. For the hot dog truck it holds five main
// menus and then two sides; drinks are never among them.
std::vector<Menu> GetAllMenuTypesFor(KQFoodTruckKind truckKind) {
    std::vector<Menu> menus;
    // The inner call takes a menu kind and so picks the other overload; this is no recursion.
    for (KQMenuKind menuKind : GetAllMenuKindsFor(truckKind))
        std::ranges::copy(GetAllMenuTypesFor(menuKind), std::back_inserter(menus));
    return menus;
}

// The main kind stands first, which puts main menus ahead of sides in the joined list.
std::vector<KQMenuKind> GetAllMenuKindsFor(KQFoodTruckKind truckKind) {
    switch (truckKind) {
    case KQFoodTruckKind::FoodTruck_HotDog: return {KQMenuKind::HotDog, KQMenuKind::HotDogSide};
    case KQFoodTruckKind::FoodTruck_Taco: return {KQMenuKind::Taco, KQMenuKind::TacoSide};
    case KQFoodTruckKind::FoodTruck_Burger: return {KQMenuKind::Burger, KQMenuKind::BurgerSide};
    default: return {};
    }
}

const std::vector<Menu>& GetAllDefaultAcquiredMenus() {
    // One classic main menu for each of the three truck kinds.
    static const std::vector menus{Menu::HotDog_Classic, Menu::Taco_Classic, Menu::Burger_Classic};
    return menus;
}

// Counts how often each menu occurs, skipping None: DrinkCola, None, DrinkCola gives a single
// entry with the count 2.
OrderedMap<Menu, int> MenuListToDictionary(const std::vector<Menu>& menus) {
    OrderedMap<Menu, int> counts;
    for (Menu menu : menus)
        if (menu != Menu::None)
            ++counts[menu];
    return counts;
}

// Both models of a machine cook the same kind, and a machine has only one. No machine yields
// Drink, and objects that are no cooking machine yield None.
KQMenuKind GetMenuKindCookableInMachine(KQType machineType) {
    switch (machineType) {
    case KQType::HotDogMachine_HotDogMachine_1:
    case KQType::HotDogMachine_HotDogMachine_2: return KQMenuKind::HotDog;
    case KQType::HotDogFryerMachine_Fryer_1:
    case KQType::HotDogFryerMachine_Fryer_2: return KQMenuKind::HotDogSide;
    case KQType::TacoMachine_TacoMachine_1:
    case KQType::TacoMachine_TacoMachine_2: return KQMenuKind::Taco;
    case KQType::TacoSideMachine_SideStation_1:
    case KQType::TacoSideMachine_SideStation_2: return KQMenuKind::TacoSide;
    case KQType::BurgerMachine_BurgerMachine_1:
    case KQType::BurgerMachine_BurgerMachine_2: return KQMenuKind::Burger;
    case KQType::BurgerSideMachine_SideStation_1:
    case KQType::BurgerSideMachine_SideStation_2: return KQMenuKind::BurgerSide;
    default: return KQMenuKind::None;
    }
}

bool IsMenuKindCanBeCookedInMachine(KQType machineType, KQMenuKind menuKind) {
    // Without the first test, None would match the None of an object that cooks nothing, and the
    // answer would wrongly be true.
    return menuKind != KQMenuKind::None && menuKind == GetMenuKindCookableInMachine(machineType);
}

bool IsMenuTypeCanBeCookedInMachine(KQType machineType, KQMenuType menu) {
    return IsMenuKindCanBeCookedInMachine(machineType, MenuKindOf(menu));
}

// Keeps the order and the duplicates of the input, so a menu ordered twice is returned twice.
std::vector<Menu> GetPossibleMenusInMachine(KQType machineType, const std::vector<Menu>& menus) {
    std::vector<Menu> possible;
    for (Menu menu : menus)
        if (IsMenuTypeCanBeCookedInMachine(machineType, menu))
            possible.push_back(menu);
    return possible;
}

const std::vector<KQCookingStatus>& GetAllCookedStatus() {
    static const std::vector statuses{KQCookingStatus::Raw, KQCookingStatus::Cooking,
                                      KQCookingStatus::Cooked};
    return statuses;
}

// Leaves out Cooking, the state between the two listed here.
const std::vector<KQCookingStatus>& GetAllCookedStatusToMakeMenu() {
    static const std::vector statuses{KQCookingStatus::Raw, KQCookingStatus::Cooked};
    return statuses;
}

}  // namespace KQInteractableType
