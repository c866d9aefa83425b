/*
 * Maps catalog kinds to the ids of their pool templates. Some kinds are looked up in tables of
 * runs, which pair consecutive kinds with consecutive ids; trucks and main menus are chosen by
 * predicates, and wrappers by a menu's place in the list of its kind. Because ids are computed by
 * addition, the results rest on the order of the enums: a value inserted in the middle of a run
 * shifts the matches after it. A kind without an entry gives None, and only a main menu without a
 * wrapper is reported as a fault.
 */
#include "game/core/pool_ids.h"

#include "engine/core/faults.h"
#include "game/catalog/menu_type_list.h"
#include "game/catalog/pool_id_list.h"

namespace {

using enum KQObjectPoolItemType;

/// The `count` kinds from `first` on have the ids from `firstId` on.
template <class Kind>
struct Run {
    Kind first;
    PoolId firstId;
    // Left out, it makes the run a single pair.
    int count = 1;
};

template <class Kind, size_t N>
PoolId LookUp(const Run<Kind> (&runs)[N], Kind kind) {
    // With a first kind of 20, a first id of 100 and a count of 3, kind 22 passes because 22 < 23,
    // and gives 100 + 22 - 20 = 102; kind 23 is outside. The first run that matches wins, so of
    // two overlapping runs the later one is hidden where they meet.
    for (const Run<Kind>& run : runs)
        if (kind >= run.first && ToInt(kind) < ToInt(run.first) + run.count)
            return PoolId(ToInt(run.firstId) + ToInt(kind) - ToInt(run.first));
    return None;
}

// A count has to hold in both enums: the row of Ingredient_HotDog_Bun covers that kind and the six
// after it, and gives the seven ids from KQPfIngredientHotDogBun on. The machines have a row for
// each kind because two of them share one template, which a longer run cannot express, as its ids
// rise with its kinds.
constexpr Run<KQType> kObjects[] = {
    {KQType::HotDogMachine_HotDogMachine_1, KQPfMachineHotDogStation},
    {KQType::HotDogMachine_HotDogMachine_2, KQPfMachineHotDogStation},
    {KQType::HotDogFryerMachine_Fryer_1, KQPfMachineHotDogFryer},
    {KQType::HotDogFryerMachine_Fryer_2, KQPfMachineHotDogFryer},
    {KQType::TacoMachine_TacoMachine_1, KQPfMachineTacoStation},
    {KQType::TacoMachine_TacoMachine_2, KQPfMachineTacoStation},
    {KQType::TacoSideMachine_SideStation_1, KQPfMachineTacoSideStation},
    {KQType::TacoSideMachine_SideStation_2, KQPfMachineTacoSideStation},
    {KQType::BurgerMachine_BurgerMachine_1, KQPfMachineBurgerStation},
    {KQType::BurgerMachine_BurgerMachine_2, KQPfMachineBurgerStation},
    {KQType::BurgerSideMachine_SideStation_1, KQPfMachineBurgerSideStation},
    {KQType::BurgerSideMachine_SideStation_2, KQPfMachineBurgerSideStation},

    {KQType::Ingredient_HotDog_Bun, KQPfIngredientHotDogBun, 7},
    {KQType::Ingredient_HotDog_CornDog, KQPfIngredientHotDogCornDog, 2},
    {KQType::Ingredient_Taco_Tortilla, KQPfIngredientTacoTortilla, 6},
    {KQType::Ingredient_Taco_Nachos, KQPfIngredientTacoNachos, 2},
    {KQType::Ingredient_Burger_BunTop, KQPfIngredientBurgerBunTop, 7},
    {KQType::Ingredient_Burger_FrenchFries, KQPfIngredientBurgerFrenchFries, 2},

    {KQType::StorageRackMain_HotDog, KQPfStorageRackHotDogMain},
    {KQType::StorageRackMain_Taco, KQPfStorageRackTacoMain},
    {KQType::StorageRackMain_Burger, KQPfStorageRackBurgerMain},
    {KQType::StorageRackSide_HotDog, KQPfStorageRackHotDogSide},
    {KQType::StorageRackSide_Taco, KQPfStorageRackTacoSide},
    {KQType::StorageRackSide_Burger, KQPfStorageRackBurgerSide},

    {KQType::Table_TableAnd2Chair_1, KQPfTableTableAnd2Chair_1},
    {KQType::Table_TableAnd4Chair_1, KQPfTableTableAnd4Chair_1, 2},
    {KQType::DecorationPicture_Small1, KQPfDecoratorPictureSmall1, 6},
    {KQType::DecorationPlant_Small1, KQPfDecoratorPlantSmall1, 6},
    {KQType::DecorationShelf_Book, KQPfDecoratorShelfBook, 2},

    {KQType::ContainerBox_BoxItemSmall, KQPfContainerBoxItemSmall, 2},
    {KQType::ContainerBox_PizzaDough, KQPfContainerBoxPizzaDough, 9},
    {KQType::ContainerBox_Sausage, KQPfContainerBoxSausage, 3},
    {KQType::ContainerBox_Cola, KQPfContainerBoxCola, 2},
    {KQType::ContainerBox_FrenchFries, KQPfContainerBoxFrenchFries, 2},
    {KQType::ContainerBox_HotDog_Bun, KQPfContainerBoxHotDogBun, 7},
    {KQType::ContainerBox_HotDog_CornDog, KQPfContainerBoxHotDogCornDog, 2},
    {KQType::ContainerBox_Taco_Tortilla, KQPfContainerBoxTacoTortilla, 6},
    {KQType::ContainerBox_Taco_Nachos, KQPfContainerBoxTacoNachos, 2},
    {KQType::ContainerBox_Burger_BunTop, KQPfContainerBoxBurgerBunTop, 7},
    {KQType::ContainerBox_Burger_FrenchFries, KQPfContainerBoxBurgerFrenchFries, 2},
};

// With a row for each city, the order of the two enums does not matter here.
constexpr Run<KQCityType> kCities[] = {
    {KQCityType::City1, KQPfCity1},
    {KQCityType::City2, KQPfCity2},
    {KQCityType::City3, KQPfCity3},
};

// Covers Customer1 and the five kinds after it, with six consecutive ids.
constexpr Run<KQCustomerType> kCustomers[] = {{KQCustomerType::Customer1, KQPfNPCCustomer1, 6}};

constexpr Run<KQStaffType> kStaff[] = {
    {KQStaffType::Busser1, KQPfNPCStaffBusser1, 4},
    {KQStaffType::FoodTruckCrew_1, KQPfNPCStaffFoodTruckCrew_1, 7},
};

constexpr Run<KQPaymentType> kPayments[] = {
    {KQPaymentType::CreditCard, KQPfUICheckoutCard},
    {KQPaymentType::Cash, KQPfUICheckoutCash},
};

// Read only after the three main-menu tests in PoolIdOf have failed, so a row for a menu that
// passes one of them would have no effect.
constexpr Run<KQMenuType> kSideMenus[] = {
    {KQMenuType::HotDogSide_CornDog, KQPfSideMenuHotDogCornDog},
    {KQMenuType::HotDogSide_CheeseFries, KQPfSideMenuHotDogCheeseFries},
    {KQMenuType::TacoSide_Nachos, KQPfSideMenuTacoNachos, 2},
    {KQMenuType::BurgerSide_FrenchFries, KQPfSideMenuBurgerFrenchFries, 2},
};

/// The wrapper of a kind's first main menu; the n-th main menu of a kind has the n-th wrapper.
constexpr std::pair<KQMenuKind, PoolId> kFirstWrappers[] = {
    {KQMenuKind::HotDog, KQPfHotDogWrapperClassic},
    {KQMenuKind::Taco, KQPfTacoWrapperClassic},
    {KQMenuKind::Burger, KQPfBurgerWrapperClassic},
};

constexpr Run<KQType> kPouredSauces[] = {
    {KQType::Ingredient_Taco_Salsa, KQPfVisualEffectSaucePouringSalsa},
    {KQType::Ingredient_Taco_Guacamole, KQPfVisualEffectSaucePouringGuacamole},
};

}  // namespace

PoolId PoolIdOf(KQType type) { return LookUp(kObjects, type); }

PoolId PoolIdOf(KQCityType city) { return LookUp(kCities, city); }

PoolId PoolIdOf(KQCharacterType character) {
    return character == KQCharacterType::PlayerCharacter1 ? KQPfMainCharacter1 : None;
}

PoolId PoolIdOf(KQFoodTruckType truck) {
    if (IsFoodTruckTypeHotDog(truck))
        return KQPfFoodTruckHotDog;
    if (IsFoodTruckTypeTaco(truck))
        return KQPfFoodTruckTaco;
    // A truck that passes none of the three tests gets None.
    return IsFoodTruckTypeBurger(truck) ? KQPfFoodTruckBurger : None;
}

PoolId PoolIdOf(KQCustomerType customer) { return LookUp(kCustomers, customer); }

PoolId PoolIdOf(KQStaffType staff) { return LookUp(kStaff, staff); }

PoolId PoolIdOf(KQPaymentType payment) { return LookUp(kPayments, payment); }

PoolId PoolIdOf(KQMenuType menu) {
    if (IsMenuTypeHotDog(menu))
        return KQPfFoodObjectHotDog;
    if (IsMenuTypeTaco(menu))
        return KQPfFoodObjectTaco;
    return IsMenuTypeBurger(menu) ? KQPfFoodObjectBurger : LookUp(kSideMenus, menu);
}

PoolId WrapperPoolIdOf(KQMenuType menu) {
    // Other menus leave here without a report, since having no wrapper is normal for them; for a
    // main menu it is a fault.
    if (!IsMenuTypeMain(menu))
        return None;
    const KQMenuKind kind = MenuKindOf(menu);
    const auto first =
        std::ranges::find(kFirstWrappers, kind, &std::pair<KQMenuKind, PoolId>::first);
    // The place in this list is the offset from the first wrapper, so the list and the wrapper ids
    // must keep the same order. The menu at place 2 of the HotDog list gets the id 2 above
    // KQPfHotDogWrapperClassic.
    const std::vector<KQMenuType>& mains = KQInteractableType::GetAllMenuTypesFor(kind);
    const auto place = std::ranges::find(mains, menu) - mains.begin();
    // The end of the table must not be dereferenced, so a kind without a row is given None before
    // the sum is made.
    const PoolId wrapper =
        first == std::end(kFirstWrappers) ? None : PoolId(ToInt(first->second) + int(place));
    // The id comes from a sum and not from a table entry, so it may name no template; this test
    // keeps such an id from reaching the caller.
    if (IsTemplateId(wrapper))
        return wrapper;
    ReportFault("the main menu {} has no wrapper: pool_id_list.h names no id {}", EnumName(menu),
                ToInt(wrapper));
    return None;
}

// Salsa and guacamole are poured; ketchup has no row there and gets None, as its effect comes from
// SauceBottlePoolIdOf.
PoolId SaucePouringPoolIdOf(KQType sauce) { return LookUp(kPouredSauces, sauce); }

PoolId SauceBottlePoolIdOf(KQType sauce) {
    return sauce == KQType::Ingredient_HotDog_Ketchup ? KQPfVisualEffectSauceBottleSpreadKetchup
                                                      : None;
}

PoolId CustomerCupPoolId() { return KQPfCustomerCup; }
