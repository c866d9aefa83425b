/*
 * Checks the catalog's enum tables by calling their free functions with raw numbers as well as
 * named members, so that values without a name are covered too. The tests build no fixture and
 * share no state. What they have in common is Numbers, which turns a list of enum values into ints
 * that can be compared with a plain list. The expected numbers are written out here, so
 * renumbering or adding members in the catalog has to be matched in this file.
 */
#include "game/catalog/catalog.h"

#include "game/catalog/direction.h"
#include "game/catalog/level_types.h"
#include "game/catalog/menu_type_list.h"
#include "tests/support/engine_test.h"

#include <gmock/gmock.h>

namespace {

using namespace DescriptorElement;
using namespace KQInteractableType;
using testing::ElementsAre;
using testing::IsEmpty;

// Keeps order and duplicates, so an ElementsAre on the result also checks the order of the list.
template <class E>
std::vector<int> Numbers(const std::vector<E>& values) {
    std::vector<int> numbers;
    for (E value : values)
        numbers.push_back(ToInt(value));
    return numbers;
}

TEST(Catalog, ARangeHoldsItsUnnamedValuesButNotItsBounds) {
    // Each row holds the lowest and the highest number that its predicate accepts.
    const struct {
        bool (*predicate)(KQType);
        int first, last;
    } ranges[] = {
        {IsTypeCounter, 11, 12},
        {IsInteractableTypeKiosk, 41002, 41998},
        {IsInteractableTypeMenuServeTable, 201, 203},
        {IsInteractableKindInventory, 4500, 59998},
        {IsInteractableKindMachine, 5201, 5201},
        {IsInteractableKindMainMachine, 5401, 5408},
        {IsMachineStaffCanWork, 5511, 5518},
        {IsInteractableKindIngredient, 10002, 29998},
        {IsIngredientTypeDrink, 10501, 10502},
        {IsInteractableKindStorageRack, 30201, 30203},
        {IsInteractableKindInventoryTable, 40001, 40998},
        {IsInteractableKindInventoryDecorator, 50001, 59997},
        {IsInteractableKindContainerBox, 60001, 69998},
        {IsInteractableKindStorage, 70001, 79998},
    };
    for (const auto& [holds, first, last] : ranges) {
        EXPECT_TRUE(holds(KQType(first)) && holds(KQType(last))) << first;
        // The neighbours just outside must both be refused. For the counter row, 11 and 12 hold
        // while 10 and 13 do not.
        EXPECT_FALSE(holds(KQType(first - 1)) || holds(KQType(last + 1))) << first;
    }
    // 5201 passes IsInteractableKindMachine above, yet staff cannot work it.
    EXPECT_FALSE(IsMachineStaffCanWork(KQType(5201)));
}

TEST(Catalog, ListsHoldTheNamedMembersInOrder) {
    // Sorted with None in front means that no listed type has a number below that of None.
    EXPECT_TRUE(std::ranges::is_sorted(GetAllInteractableTypes()));
    EXPECT_EQ(GetAllInteractableTypes().front(), KQType::None);
    // These counts pin the length of each list, so a member added to one of them has to be counted
    // here too.
    EXPECT_EQ(GetAllInventoryTypes().size(), 64u);
    EXPECT_EQ(GetAllInventoryTypeIngredient().size(), 26u);
    EXPECT_EQ(GetAllContainerBoxTypes().size(), 44u);
    EXPECT_EQ(GetAllInteractableKinds().size(), 31u);
    EXPECT_EQ(GetAllInteractableActions().size(), 27u);
    EXPECT_EQ(GetAllStaffTypes().size(), 13u);
    EXPECT_THAT(
        Numbers(GetAllInteractableMachineTypes()),
        ElementsAre(5301, 5302, 5311, 5312, 5401, 5402, 5411, 5412, 5501, 5502, 5511, 5512));
    // Cash runs from the highest number down, unlike the machines above, which run upwards.
    EXPECT_THAT(Numbers(GetAllCashTypes()),
                ElementsAre(205, 204, 203, 202, 201, 105, 104, 103, 102, 101));
    EXPECT_THAT(Numbers(GetAllCityTypes()), ElementsAre(101, 201, 301));
    EXPECT_THAT(GetAllMachineTypeOf(KQInteractableKind::InventoryMachineDrink), IsEmpty());
}

TEST(Catalog, TheMenuListsHoldEveryNamedMenuButTheBoundsOfTheRanges) {
    std::vector<KQMenuType> named;
    // The expected list is built from the names of the enum, so a new menu must also turn up in
    // GetAllMenuTypes without any change here.
    for (const KQMenuType menu : EnumValues<KQMenuType>()) {
        const std::string_view name = EnumName(menu);
        if (menu != KQMenuType::None && !name.ends_with("_Begin") && !name.ends_with("_End"))
            named.push_back(menu);
    }
    // Sorting makes the comparison below demand ascending numbers from GetAllMenuTypes.
    std::ranges::sort(named);
    EXPECT_EQ(GetAllMenuTypes(), named);
    for (const KQFoodTruckKind truck :
         {KQFoodTruckKind::FoodTruck_HotDog, KQFoodTruckKind::FoodTruck_Taco,
          KQFoodTruckKind::FoodTruck_Burger}) {
        const std::vector<KQMenuType> menus = GetAllMenuTypesFor(truck);
        // An assertion that ends the test, because front() on an empty vector is undefined.
        ASSERT_FALSE(menus.empty()) << EnumName(truck);
        EXPECT_TRUE(IsMenuTypeMain(menus.front())) << EnumName(truck);
        EXPECT_TRUE(std::ranges::is_partitioned(menus, IsMenuTypeMain)) << "mains, then sides";
        // A menu of this truck must be listed exactly once and a menu of another truck not at all,
        // which catches duplicates as well as strays.
        for (const KQMenuType menu : named)
            EXPECT_EQ(std::ranges::count(menus, menu),
                      FoodTruckKindForMenu(MenuKindOf(menu)) == truck ? 1 : 0)
                << EnumName(menu);
    }
}

TEST(Catalog, AKindGoesByRangeButOnlyNamedMachinesCook) {
    // Pairs of a type and the kind expected for it. Kinds do not follow the order of the types:
    // 9001 gives 6102 while 9002 gives 6101. A type without a kind gives 0, as 9003 does.
    const std::pair<int, int> kinds[] = {{12, 101},    {41500, 101}, {5201, 4901},  {5303, 801},
                                         {9001, 6102}, {9002, 6101}, {9003, 0},     {32101, 303},
                                         {40111, 401}, {40200, 0},   {70201, 5102}, {70311, 5112},
                                         {80001, 0}};
    for (const auto& [type, kind] : kinds)
        EXPECT_EQ(ToInt(InteractableKindOf(KQType(type))), kind) << type;

    EXPECT_EQ(FoodTruckKindOf(KQFoodTruckType(104)), KQFoodTruckKind::FoodTruck_HotDog);
    EXPECT_EQ(MenuKindOf(KQMenuType(14999)), KQMenuKind::None);
    EXPECT_EQ(StaffKindOf(KQStaffType(700)), KQStaffKind::ADStaff);

    const std::vector menus{KQMenuType::HotDog_Cheese, KQMenuType::None, KQMenuType::DrinkCola,
                            KQMenuType::HotDog_Cheese};
    // The repeated hot dog comes back twice, so the filter keeps duplicates; None and the cola are
    // dropped.
    EXPECT_THAT(Numbers(GetPossibleMenusInMachine(KQType(5302), menus)), ElementsAre(10002, 10002));
    // 5303 has a kind, 801 in the table above, but cooks none of these menus.
    EXPECT_THAT(GetPossibleMenusInMachine(KQType(5303), menus), IsEmpty());
    // The repeated menu is merged into one count of 2, and one of the other two entries gets no
    // count.
    EXPECT_THAT(MenuListToDictionary(menus).Values(), ElementsAre(2, 1));
}

TEST(Catalog, FurnitureTurnsInQuartersAboutItsOwnVertical) {
    using enum KQRotationType;
    // None counts as no turn: one step forward gives 90 and one step back gives 270. From 270 a
    // step forward wraps to 0.
    EXPECT_EQ(RotateTypeRotate(None), Rotation90);
    EXPECT_EQ(RotateTypeRotate(Rotation270), Rotation0);
    EXPECT_EQ(RotateTypeInverseRotate(None), Rotation270);
    EXPECT_EQ(RotateTypeRotate(KQRotationType(5)), None);

    const Quat rolled = Euler(0, 0, 90);
    EXPECT_EQ(RotationOf(rolled, Rotation0), rolled);
    // The roll leaves the forward axis where it was, so a quarter about the world's vertical would
    // end at axis::kRight. Turning about the furniture's own vertical ends at its own right
    // instead.
    EXPECT_TRUE(IsNear(RotationOf(rolled, Rotation90) * axis::kForward, rolled * axis::kRight));
}

TEST(Catalog, CashHasItsAmountAndLabel) {
    EXPECT_EQ(CashAmountOf(KQCashType::Cent_5), 0.05f);
    EXPECT_EQ(CashStringOf(KQCashType::Cent_25), "¢ 25");
    EXPECT_EQ(CashStringOf(KQCashType::Bill_20), "$ 20");
    EXPECT_EQ(CashStringOf(KQCashType::Cent_Begin), "");
}

TEST(Catalog, LevelListsWrapAndSurviveANegativeIndex) {
    EXPECT_EQ(NextMapOf(KQMapType::Map1), KQMapType::None);
    EXPECT_EQ(ToInt(GetEnvironmentTypeOf(12)), 102);
    // The remainder of a negative number is negative in C++, so -3 cannot be wrapped by a bare
    // remainder; it still has to give a real entry.
    EXPECT_EQ(ToInt(GetEnvironmentTypeOf(-3)), 101);
    EXPECT_EQ(TargetOfDailyQuest(KQDailyQuestType::CompleteAllQuest), 7);
}

TEST(Catalog, ADiagonalMoveIsSidewaysInSpaceAndVerticalInThePlane) {
    using namespace KQDirectionType;
    EXPECT_EQ(MovingDirectionOf(Vec3(0), Vec3(1, 1, 0)), KQDirection::Right);
    // The largest component decides: -2 along z outweighs the 1 along x and y.
    EXPECT_EQ(MovingDirectionOf(Vec3(0), Vec3(1, 1, -2)), KQDirection::Backward);
    // A move this small counts as standing still.
    EXPECT_EQ(MovingDirectionOf(Vec3(0), Vec3(1e-6f)), KQDirection::None);
    EXPECT_EQ(MovingDirectionOf(Vec2(0), Vec2(1, 1)), KQDirection::Up);
    // The difference in x does not fit in 32 bits. Wrapped around it would be 1, the 5 in y would
    // win and the answer would be up, so the subtraction needs a wider type.
    EXPECT_EQ(MovingDirectionOf(IVec2(INT32_MAX, 0), IVec2(INT32_MIN, 5)), KQDirection::Left);
}

}  // namespace
