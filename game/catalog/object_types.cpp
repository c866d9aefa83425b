/*
 * Maps object types to kinds, gathers the types of a family into lists, counts the slots of a
 * container space and turns placed furniture. Kinds come from a table of number spans plus four
 * single values, while the lists run the header's predicates over the named types. The two routes
 * do not consult each other, so a new family needs both a table row and a predicate to show up in
 * both. The rotation functions share one ordered list of quarter turns, in which a position
 * doubles as an angle.
 */
#include "game/catalog/object_types.h"

namespace KQInteractableType {
namespace {

using Kind = KQInteractableKind;
using enum KQType;

// Each row holds the two markers of a span and the kind it stands for. No two spans overlap, so a
// type fits at most one row; keep it so when adding one. Front desks and kiosks share
// Kind::Counter, so the kind alone cannot tell them apart. Some spans are narrower than the family
// predicates: 40050 passes IsInteractableKindInventoryTable, whose range runs from 40000 to 40999,
// yet no row holds it, because the table row begins at 40100.
constexpr EnumRange<KQType, Kind> kKindRanges[] = {
    {Counter_FrontDesk_Begin, Counter_FrontDesk_End, Kind::Counter},
    {Kiosk_Begin, Kiosk_End, Kind::Counter},
    {DrinkMachine_Begin, DrinkMachine_End, Kind::InventoryMachineDrink},
    {HotDogMachine_Begin, HotDogMachine_End, Kind::InventoryMachineHotDogStation},
    {HotDogFryerMachine_Begin, HotDogFryerMachine_End, Kind::InventoryMachineHotDogFryer},
    {TacoMachine_Begin, TacoMachine_End, Kind::InventoryMachineTacoMainStation},
    {TacoSideMachine_Begin, TacoSideMachine_End, Kind::InventoryMachineTacoSideStation},
    {BurgerMachine_Begin, BurgerMachine_End, Kind::InventoryMachineBurgerMainStation},
    {BurgerSideMachine_Begin, BurgerSideMachine_End, Kind::InventoryMachineBurgerSideStation},
    {InventoryIngredient_Begin, InventoryIngredient_End, Kind::InventoryIngredient},
    {StorageRackMain_Begin, StorageRackMain_End, Kind::InventoryStorageRackMain},
    {StorageRackSide_Begin, StorageRackSide_End, Kind::InventoryStorageRackSide},
    {StorageContainerBox_Begin, StorageContainerBox_End, Kind::InventroyStorageContainerBox},
    {IngredientsStorage_Begin, IngredientsStorage_End, Kind::InventoryStorageIngredients},
    {Table_Begin, Table_End, Kind::InventoryTable},
    {DecorationPicture_Begin, DecorationPicture_End, Kind::InventoryDecoratorPicture},
    {DecorationPlant_Begin, DecorationPlant_End, Kind::InventoryDecoratorPlant},
    {DecorationShelf_Begin, DecorationShelf_End, Kind::InventoryDecoratorShelf},
    {ContainerBox_Begin, ContainerBox_End, Kind::ContainerBox},
    {Storage_Pizza_Begin, Storage_Pizza_End, Kind::Storage_Pizza},
    {Storage_Side_Begin, Storage_Side_End, Kind::Storage_Side},
    {Storage_HotDog_Begin, Storage_HotDog_End, Kind::Storage_HotDog},
    {Storage_HotDogSide_Begin, Storage_HotDogSide_End, Kind::Storage_HotDogSide},
    {Storage_Taco_Begin, Storage_Taco_End, Kind::Storage_Taco},
    {Storage_TacoSide_Begin, Storage_TacoSide_End, Kind::Storage_TacoSide},
    {Storage_Burger_Begin, Storage_Burger_End, Kind::Storage_Burger},
    {Storage_BurgerSide_Begin, Storage_BurgerSide_End, Kind::Storage_BurgerSide},
};

// The position in this array is the number of quarter turns, so the order must stay ascending:
// Rotation180 sits at 2 and stands for 2 * 90 = 180 degrees. The enum's own values, 1001 to 4001,
// cannot serve as an index.
constexpr KQRotationType kQuarterTurns[] = {KQRotationType::Rotation0, KQRotationType::Rotation90,
                                            KQRotationType::Rotation180,
                                            KQRotationType::Rotation270};

// `quarters` must not be negative: in C++ a negative left operand gives a negative remainder,
// which would index before the array. A backward step is therefore passed as 3.
KQRotationType Turned(KQRotationType from, int quarters) {
    // None is not in the array, so without this test the lookup would miss it and furniture with
    // no rotation set could never be turned.
    const int index = from == KQRotationType::None ? 0 : IndexOf(kQuarterTurns, from);
    // The remainder closes the circle: Rotation270 sits at 3, and (3 + 1) % 4 = 0 gives Rotation0.
    // None is qualified here because a bare None means KQType::None through the using enum above.
    return index < 0 ? KQRotationType::None : kQuarterTurns[(index + quarters) % 4];
}

}  // namespace

KQInteractableKind InteractableKindOf(KQType type) {
    // These four values lie in none of the table's spans, so each is named here. The grill and the
    // fryer, 9001 and 9002, fall between the machines, which end at 5519, and the ingredients,
    // which begin at 10001.
    switch (type) {
    case Grill_GrillInMainStation: return Kind::MainStation_Grill;
    case Grill_FryerInSideStation: return Kind::SideStation_FryerFryer;
    case PreparationTray: return Kind::PreparationTray;
    case FoodWrapper: return Kind::FoodWrapper;
    default: return KindByRange(kKindRanges, type);
    }
}

KQType MenuServeTableOfCounter(KQType counter) {
    // A kiosk gets None here although its kind is also Counter; GetMenuServeTableFor is the
    // variant that accepts both.
    return IsTypeCounter(counter) ? MenuServeTable_Front : None;
}

KQType GetMenuServeTableFor(KQType counterType) {
    return IsTypeCounterOrKiosk(counterType) ? MenuServeTable_Front : None;
}

const std::vector<KQType>& GetAllInteractableTypes() { return AllMembers<KQType>(); }
const std::vector<KQType>& GetAllInteractablePriceTagTypes() { return NoMembers<KQType>(); }
const std::vector<KQType>& GetAllInteractableMenuTagTypes() {
    // The predicate tests for one value and not a span, so the markers MenuTag_Begin and
    // MenuTag_End stay out of the list.
    return MembersWhere<KQType, IsInteractableKindMenuTag>();
}
const std::vector<KQType>& GetAllInteractableTrashCanTypes() {
    return MembersWhere<KQType, IsInteractableKindTrashCan>();
}
const std::vector<KQType>& GetAllInteractableMachineTypes() {
    return MembersWhere<KQType, IsInteractableKindMachine>();
}
const std::vector<KQType>& GetAllInteractableDrinkMachineTypes() {
    return MembersWhere<KQType, IsInteractableKindDrinkMachine>();
}
const std::vector<KQType>& GetAllInteractableHotDogMachineTypes() {
    return MembersWhere<KQType, IsInteractableKindHotDogMachine>();
}
const std::vector<KQType>& GetAllInteractableHotDogFryerMachineTypes() {
    return MembersWhere<KQType, IsInteractableKindHotDogFryerMachine>();
}
const std::vector<KQType>& GetAllInteractableTacoMachineTypes() {
    return MembersWhere<KQType, IsInteractableKindTacoMachine>();
}
const std::vector<KQType>& GetAllInteractableTacoSideMachineTypes() {
    return MembersWhere<KQType, IsInteractableKindTacoSideMachine>();
}
const std::vector<KQType>& GetAllInteractableBurgerMachineTypes() {
    return MembersWhere<KQType, IsInteractableKindBurgerMachine>();
}
const std::vector<KQType>& GetAllInteractableBurgerSideMachineTypes() {
    return MembersWhere<KQType, IsInteractableKindBurgerSideMachine>();
}
const std::vector<KQType>& GetAllInventoryTypes() {
    return MembersWhere<KQType, IsInteractableKindInventory>();
}
const std::vector<KQType>& GetAllInventoryTypeIngredient() {
    return MembersWhere<KQType, IsInteractableKindIngredient>();
}
const std::vector<KQType>& GetAllInventoryTables() {
    return MembersWhere<KQType, IsInteractableKindInventoryTable>();
}
const std::vector<KQType>& GetAllInventoryTypeStorageContainer() {
    return MembersWhere<KQType, IsInteractableKindInventoryStorageContainer>();
}
const std::vector<KQType>& GetAllInventoryTypeBoxStorageContainer() {
    return MembersWhere<KQType, IsInteractableKindInventoryBoxStorageContainer>();
}
const std::vector<KQType>& GetAllInventoryTypeDecoration() {
    return MembersWhere<KQType, IsInteractableKindInventoryDecorator>();
}
const std::vector<KQType>& GetAllStorageTypes() {
    return MembersWhere<KQType, IsInteractableKindStorage>();
}
const std::vector<KQType>& GetAllContainerBoxTypes() {
    return MembersWhere<KQType, IsInteractableKindContainerBox>();
}
const std::vector<KQType>& GetAllCounterTypesForStaff() {
    return MembersWhere<KQType, IsTypeCounter>();
}
const std::vector<KQType>& GetAllCounterTypesForKiosk() {
    return MembersWhere<KQType, IsInteractableTypeKiosk>();
}
const std::vector<KQType>& GetAllMenuServeTableTypes() {
    return MembersWhere<KQType, IsInteractableTypeMenuServeTable>();
}
const std::vector<KQType>& GetAllIngredientStorageTypes() {
    return MembersWhere<KQType, IsInteractableTypeIngredientStorage>();
}

const std::vector<KQType>& GetAllMachineTypeOf(KQInteractableKind machineKind) {
    // A new truck needs its main and side kinds added here, or its stations give an empty list
    // without any error.
    switch (machineKind) {
    case Kind::InventoryMachineHotDogStation: return GetAllInteractableHotDogMachineTypes();
    case Kind::InventoryMachineHotDogFryer: return GetAllInteractableHotDogFryerMachineTypes();
    case Kind::InventoryMachineTacoMainStation: return GetAllInteractableTacoMachineTypes();
    case Kind::InventoryMachineTacoSideStation: return GetAllInteractableTacoSideMachineTypes();
    case Kind::InventoryMachineBurgerMainStation: return GetAllInteractableBurgerMachineTypes();
    case Kind::InventoryMachineBurgerSideStation: return GetAllInteractableBurgerSideMachineTypes();
    default: return NoMembers<KQType>();
    }
}

const std::vector<KQInteractableKind>& GetAllInteractableKinds() { return AllMembers<Kind>(); }

int ContainableCountOf(KQContainerSpaceType spaceType) {
    using Space = KQContainerSpaceType;
    // Narrow, medium and wide change the spacing and not the count, so they share a result: 4x2
    // gives 8 and 4x3 gives 12. A space type that is not listed counts as holding nothing.
    switch (spaceType) {
    case Space::Space1x1: return 1;
    case Space::Space2x2Narrow:
    case Space::Space2x2Medium:
    case Space::Space2x2Wide: return 4;
    case Space::Space4x2Narrow:
    case Space::Space4x2Medium:
    case Space::Space4x2Wide:
    case Space::SpaceIngredient8Set: return 8;
    case Space::Space3x3Narrow:
    case Space::Space3x3Medium:
    case Space::Space3x3Wide: return 9;
    case Space::Space4x3Narrow:
    case Space::Space4x3Medium:
    case Space::Space4x3Wide:
    case Space::SpaceCircle12Narrow:
    case Space::SpaceCircle12Medium:
    case Space::SpaceCircle12Wide:
    case Space::SpaceIngredientLiquid: return 12;
    default: return 0;
    }
}

Quat RotationOf(Quat baseRotation, KQRotationType rotationType) {
    const int quarters = IndexOf(kQuarterTurns, rotationType);
    // Rotation0 has index 0 and None has no index, so one test returns the base unchanged for
    // both. Rotation270 has index 3 and gives Yaw(270). Quaternion products do not commute: the
    // turn stays on the right so that it applies in the base's own frame.
    return quarters > 0 ? baseRotation * Yaw(90 * float(quarters)) : baseRotation;
}

KQRotationType RotateTypeRotate(KQRotationType rotationType) { return Turned(rotationType, 1); }

KQRotationType RotateTypeInverseRotate(KQRotationType rotationType) {
    // Three quarters forward equal one back: Rotation0 goes to (0 + 3) % 4 = 3, Rotation270, and
    // Rotation90 goes to (1 + 3) % 4 = 0, Rotation0.
    return Turned(rotationType, 3);
}

}  // namespace KQInteractableType
