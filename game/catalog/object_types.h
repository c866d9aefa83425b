/*
 * Sorts one long numbered list of game objects into families by the span a number falls in. The
 * predicates compare numbers directly, and the broader ones join narrower ones, so a changed range
 * reaches whatever is built on it. Many have Kind in their name but take a KQType and do not ask
 * InteractableKindOf, which works from its own table. The list functions return the named types
 * that pass a predicate. Nothing here keeps state that callers can change, so the calls may come
 * in any order.
 */
#pragma once

#include "engine/core/math.h"
#include "game/catalog/enum_ranges.h"

/// What can stand in a branch or a truck, be carried, stored or delivered. Saves hold these
/// numbers, so none ever changes its meaning. Predicates take any number, named or not.
namespace KQInteractableType {

// clang-format off
NAMED_ENUM(KQType,
    None = 0, NotUsed = 1,
    Counter_FrontDesk_Begin = 10, Counter_FrontDesk1 = 11, Counter_FrontDesk_End = 13,
    PreparationTray = 61, FoodWrapper = 71, MenuObject = 101,
    MenuServeTable_Begin = 200, MenuServeTable_Front = 201, MenuServeTable_End = 204,
    MenuTag_Begin = 1100, MenuTag_MenuTag = 1101, MenuTag_End = 1102,
    TrashCan_Begin = 2000, TrashCan_TrashCan = 2001, TrashCan_End = 2002,
    TipBox = 3001, ADContainerBox = 4001,
    Inventory_Begin = 4499,
    DrinkMachine_Begin = 5200, DrinkMachine_End = 5202,
    HotDogMachine_Begin = 5300, HotDogMachine_HotDogMachine_1 = 5301,
    HotDogMachine_HotDogMachine_2 = 5302, HotDogMachine_End = 5309,
    HotDogFryerMachine_Begin = 5310, HotDogFryerMachine_Fryer_1 = 5311,
    HotDogFryerMachine_Fryer_2 = 5312, HotDogFryerMachine_End = 5319,
    TacoMachine_Begin = 5400, TacoMachine_TacoMachine_1 = 5401, TacoMachine_TacoMachine_2 = 5402,
    TacoMachine_End = 5409,
    TacoSideMachine_Begin = 5410, TacoSideMachine_SideStation_1 = 5411,
    TacoSideMachine_SideStation_2 = 5412, TacoSideMachine_End = 5419,
    BurgerMachine_Begin = 5500, BurgerMachine_BurgerMachine_1 = 5501,
    BurgerMachine_BurgerMachine_2 = 5502, BurgerMachine_End = 5509,
    BurgerSideMachine_Begin = 5510, BurgerSideMachine_SideStation_1 = 5511,
    BurgerSideMachine_SideStation_2 = 5512, BurgerSideMachine_End = 5519,
    Grill_GrillInMainStation = 9001, Grill_FryerInSideStation = 9002,
    InventoryIngredient_Begin = 10001,
    Ingredient_Drink_Begin = 10500, Ingredient_Drink_End = 10503,
    Ingredient_HotDog_Bun = 11001, Ingredient_HotDog_Sausage = 11002,
    Ingredient_HotDog_Ketchup = 11003, Ingredient_HotDog_Cheese = 11004,
    Ingredient_HotDog_Pickle = 11005, Ingredient_HotDog_Onion = 11006,
    Ingredient_HotDog_Bacon = 11007,
    Ingredient_HotDog_CornDog = 11051, Ingredient_HotDog_CheeseFries = 11052,
    Ingredient_Taco_Tortilla = 11101, Ingredient_Taco_GroundBeef = 11102,
    Ingredient_Taco_Salsa = 11103, Ingredient_Taco_ShreddedCheese = 11104,
    Ingredient_Taco_Guacamole = 11105, Ingredient_Taco_GrilledChicken = 11106,
    Ingredient_Taco_Nachos = 11151, Ingredient_Taco_ChurroBites = 11152,
    Ingredient_Burger_BunTop = 11201, Ingredient_Burger_BunBottom = 11202,
    Ingredient_Burger_Patty = 11203, Ingredient_Burger_Cheese = 11204,
    Ingredient_Burger_Lettuce = 11205, Ingredient_Burger_Tomato = 11206,
    Ingredient_Burger_Bacon = 11207,
    Ingredient_Burger_FrenchFries = 11251, Ingredient_Burger_ChickenNugget = 11252,
    InventoryIngredient_End = 29999,
    InventoryStorageContainer_Begin = 30000,
    StorageRackMain_Begin = 30100, StorageRackMain_HotDog = 30101, StorageRackMain_Taco = 30102,
    StorageRackMain_Burger = 30103, StorageRackMain_End = 30104,
    StorageRackSide_Begin = 30200, StorageRackSide_HotDog = 30201, StorageRackSide_Taco = 30202,
    StorageRackSide_Burger = 30203, StorageRackSide_End = 30204,
    InventoryStorageContainer_End = 31999,
    InventoryBoxStorageContainer_Begin = 32000,
    StorageContainerBox_Begin = 32100, StorageContainerBox_End = 32102,
    IngredientsStorage_Begin = 32110, IngredientsStorage = 32111, IngredientsStorage_End = 32112,
    InventoryBoxStorageContainer_End = 32999,
    InventoryTable_Begin = 40000,
    Table_Begin = 40100, Table_TableAnd2Chair_1 = 40101, Table_TableAnd4Chair_1 = 40111,
    Table_TableAnd4Chair_2 = 40112, Table_End = 40113,
    InventoryTable_End = 40999,
    Kiosk_Begin = 41001, Kiosk_End = 41999,
    InventoryDecoration_Begin = 50000,
    DecorationPicture_Begin = 50200, DecorationPicture_Small1 = 50201,
    DecorationPicture_Small2 = 50202, DecorationPicture_Small3 = 50203,
    DecorationPicture_Small4 = 50204, DecorationPicture_Small5 = 50205,
    DecorationPicture_Small6 = 50206, DecorationPicture_End = 50207,
    DecorationPlant_Begin = 50300, DecorationPlant_Small1 = 50301, DecorationPlant_Small2 = 50302,
    DecorationPlant_Small3 = 50303, DecorationPlant_Small4 = 50304, DecorationPlant_Small5 = 50305,
    DecorationPlant_Small6 = 50306, DecorationPlant_End = 50307,
    DecorationShelf_Begin = 50400, DecorationShelf_Book = 50401, DecorationShelf_Plant = 50402,
    DecorationShelf_End = 50403,
    InventoryDecoration_End = 59998,
    Inventory_End = 59999,
    ContainerBox_Begin = 60000,
    ContainerBox_BoxItemSmall = 60011, ContainerBox_BoxFurnitureSmall = 60012,
    ContainerBox_PizzaDough = 60101, ContainerBox_TomatoSauce = 60102,
    ContainerBox_BBQSauce = 60103, ContainerBox_BuffaloSauce = 60104, ContainerBox_Cheese = 60105,
    ContainerBox_Pepperoni = 60106, ContainerBox_Mushroom = 60107, ContainerBox_BlackOlive = 60108,
    ContainerBox_GreenPepper = 60109, ContainerBox_Sausage = 60110, ContainerBox_Steak = 60111,
    ContainerBox_Chicken = 60112,
    ContainerBox_Cola = 60201, ContainerBox_LemonLime = 60202,
    ContainerBox_FrenchFries = 60301, ContainerBox_CheeseSticks = 60302,
    ContainerBox_HotDog_Bun = 60401, ContainerBox_HotDog_Sausage = 60402,
    ContainerBox_HotDog_Ketchup = 60403, ContainerBox_HotDog_Cheese = 60404,
    ContainerBox_HotDog_Pickle = 60405, ContainerBox_HotDog_Onion = 60406,
    ContainerBox_HotDog_Bacon = 60407,
    ContainerBox_HotDog_CornDog = 60451, ContainerBox_HotDog_CheeseFries = 60452,
    ContainerBox_Taco_Tortilla = 60501, ContainerBox_Taco_GroundBeef = 60502,
    ContainerBox_Taco_Salsa = 60503, ContainerBox_Taco_ShreddedCheese = 60504,
    ContainerBox_Taco_Guacamole = 60505, ContainerBox_Taco_GrilledChicken = 60506,
    ContainerBox_Taco_Nachos = 60551, ContainerBox_Taco_ChurroBites = 60552,
    ContainerBox_Burger_BunTop = 60601, ContainerBox_Burger_BunBottom = 60602,
    ContainerBox_Burger_Patty = 60603, ContainerBox_Burger_Cheese = 60604,
    ContainerBox_Burger_Lettuce = 60605, ContainerBox_Burger_Tomato = 60606,
    ContainerBox_Burger_Bacon = 60607,
    ContainerBox_Burger_FrenchFries = 60651, ContainerBox_Burger_ChickenNugget = 60652,
    ContainerBox_End = 69999,
    Storage_Begin = 70000,
    Storage_Pizza_Begin = 70100, Storage_Pizza = 70101, Storage_Pizza_End = 70103,
    Storage_Side_Begin = 70200, Storage_Side = 70201, Storage_Side_End = 70203,
    Storage_HotDog_Begin = 70300, Storage_HotDog = 70301, Storage_HotDog_End = 70309,
    Storage_HotDogSide_Begin = 70310, Storage_HotDogSide = 70311, Storage_HotDogSide_End = 70319,
    Storage_Taco_Begin = 70320, Storage_Taco = 70321, Storage_Taco_End = 70329,
    Storage_TacoSide_Begin = 70330, Storage_TacoSide = 70331, Storage_TacoSide_End = 70339,
    Storage_Burger_Begin = 70340, Storage_Burger = 70341, Storage_Burger_End = 70349,
    Storage_BurgerSide_Begin = 70350, Storage_BurgerSide = 70351, Storage_BurgerSide_End = 70359,
    Storage_End = 79999,
    Storage_Box_Begin = 80000, Storage_Box = 80001, Storage_Box_End = 80002,
    Storage_Ingredient = 80011,
    CustomerCup_Begin = 90100, CustomerCupCoffee = 90101, CustomerCupJuice = 90102,
    CustomerCupBlender = 90103, CustomerCup_End = 90104,
    CustomerTray = 90201, CustomerTrayTrash = 90202, CustomerPaymentType = 90301);

// A coarser sorting than KQType, with numbers of its own: 101 is Counter here but MenuObject
// there, so a value must never be cast from one enum to the other. InteractableKindOf is the way
// across. Several types share a kind, as HotDogMachine_HotDogMachine_1 and
// HotDogMachine_HotDogMachine_2 do, and there is no single type to go back to; GetAllMachineTypeOf
// returns a list for that reason.
NAMED_ENUM(KQInteractableKind,
    None = 0, Counter = 101, InventoryIngredient = 201, InventoryStorageRackMain = 301,
    InventoryStorageRackSide = 302, InventroyStorageContainerBox = 303,
    InventoryStorageIngredients = 304, InventoryTable = 401, InventoryDecoratorPicture = 501,
    InventoryDecoratorPlant = 502, InventoryDecoratorShelf = 503,
    InventoryMachineHotDogStation = 801, InventoryMachineHotDogFryer = 802,
    InventoryMachineTacoMainStation = 811, InventoryMachineTacoSideStation = 812,
    InventoryMachineBurgerMainStation = 821, InventoryMachineBurgerSideStation = 822,
    InventoryMachineDrink = 4901, ContainerBox = 5001, Storage_Pizza = 5101, Storage_Side = 5102,
    Storage_HotDog = 5111, Storage_HotDogSide = 5112, Storage_Taco = 5121, Storage_TacoSide = 5122,
    Storage_Burger = 5131, Storage_BurgerSide = 5132, FoodWrapper = 6001,
    SideStation_FryerFryer = 6101, MainStation_Grill = 6102, PreparationTray = 7001);

/// The slots inside a box, shelf or storage: columns by rows, and how far apart they are.
NAMED_ENUM(KQContainerSpaceType,
    None = 0, Space1x1 = 101, Space2x2Narrow = 201, Space2x2Medium = 202, Space2x2Wide = 203,
    Space3x3Narrow = 301, Space3x3Medium = 302, Space3x3Wide = 303, Space4x2Narrow = 401,
    Space4x2Medium = 402, Space4x2Wide = 403, Space4x3Narrow = 501, Space4x3Medium = 502,
    Space4x3Wide = 503, SpaceCircle12Narrow = 601, SpaceCircle12Medium = 602,
    SpaceCircle12Wide = 603, SpaceIngredient8Set = 701, SpaceIngredientLiquid = 801);

/// Where a piece of furniture attaches.
NAMED_ENUM(KQAttachAreaType, None = 0, Floor = 101, Wall = 201);

/// Quarter turns of placed furniture.
NAMED_ENUM(KQRotationType,
    None = 0, Rotation0 = 1001, Rotation90 = 2001, Rotation180 = 3001, Rotation270 = 4001);
// clang-format on

// Counters and what stands about a branch.
constexpr bool IsTypeCounter(KQType type) {
    // Front desks only. A kiosk has the same kind, Counter, but its numbers start at 41001, so it
    // fails here and needs IsTypeCounterOrKiosk.
    return IsBetween(type, KQType::Counter_FrontDesk_Begin, KQType::Counter_FrontDesk_End);
}
// Forwards to IsTypeCounter, so the two names cannot give different answers.
constexpr bool IsInteractableTypeFrontDesk(KQType type) { return IsTypeCounter(type); }
constexpr bool IsInteractableTypeKiosk(KQType type) {
    // The enum names just the two ends of this range. A kiosk numbered 41002 has no name, yet it
    // passes, because the test looks at the number alone.
    return IsBetween(type, KQType::Kiosk_Begin, KQType::Kiosk_End);
}
constexpr bool IsTypeCounterOrKiosk(KQType type) {
    // Gives the same answer as asking whether the kind is Counter, but by number.
    // GetMenuServeTableFor relies on it to hand a serve table to both.
    return IsTypeCounter(type) || IsInteractableTypeKiosk(type);
}
constexpr bool IsInteractableTypeMenuServeTable(KQType type) {
    // Accepts the whole range from 200 to 204, wider than the front table alone; 202 passes here
    // and fails IsInteractableTypeMenuServeTableFront.
    return IsBetween(type, KQType::MenuServeTable_Begin, KQType::MenuServeTable_End);
}
constexpr bool IsInteractableTypeMenuServeTableFront(KQType type) {
    // This is the one table that MenuServeTableOfCounter and GetMenuServeTableFor hand out.
    return type == KQType::MenuServeTable_Front;
}
// Compares with the one real value, so the range markers 1100 and 1102 fail. The trash can test
// below works the same way.
constexpr bool IsInteractableKindMenuTag(KQType type) { return type == KQType::MenuTag_MenuTag; }
constexpr bool IsInteractableKindTrashCan(KQType type) { return type == KQType::TrashCan_TrashCan; }
// A tip box passes this test but has no kind: InteractableKindOf gives None for it, so code that
// branches on the kind must ask here instead.
constexpr bool IsInteractableKindTipBox(KQType type) { return type == KQType::TipBox; }
/// The box of stock that a rewarded video gives.
constexpr bool IsInteractableKindADContainerBox(KQType type) {
    // At 4001 this box lies far from the range that begins at 60000, so
    // IsInteractableKindContainerBox is false for it. Code that should treat both as boxes has to
    // ask both questions.
    return type == KQType::ADContainerBox;
}
constexpr bool IsInteractableKindCustomerCup(KQType type) {
    // Covers the coffee, juice and blender cups, 90101 to 90103. The trays begin at 90201 and
    // fail.
    return IsBetween(type, KQType::CustomerCup_Begin, KQType::CustomerCup_End);
}
constexpr bool IsInteractableKindTrayTrash(KQType type) {
    // Matches the used tray alone; CustomerTray, one number lower, fails.
    return type == KQType::CustomerTrayTrash;
}
/// Whatever can be installed or stocked.
constexpr bool IsInteractableKindInventory(KQType type) {
    // One wide span, 4499 to 59999, encloses machines, grill and fryer parts, ingredients, racks,
    // tables, kiosks and decorations. A new type of these must be numbered inside it to count.
    // Front desks (11) lie below it, and delivered boxes (60000 and up) and food plates (70000 and
    // up) lie above it.
    return IsBetween(type, KQType::Inventory_Begin, KQType::Inventory_End);
}
constexpr bool IsInteractableKindInventoryTable(KQType type) {
    // The range reaches well past the tables named so far, which end at 40112, so new tables can
    // be added without touching this test. The kiosks start just after it, at 41001.
    return IsBetween(type, KQType::InventoryTable_Begin, KQType::InventoryTable_End);
}
constexpr bool CanInstallInteractableTypeAtPlace(KQType type) {
    // Tables are the only types accepted. Machines, racks and decorations get false even though
    // they count as inventory.
    return IsInteractableKindInventoryTable(type);
}
constexpr bool IsInteractableKindInventoryDecorator(KQType type) {
    // Spans pictures, plants and shelves together, gaps included. A number such as 50250 passes
    // here but belongs to none of the three, and so has no kind.
    return IsBetween(type, KQType::InventoryDecoration_Begin, KQType::InventoryDecoration_End);
}

// Machines and their parts.
constexpr bool IsInteractableKindDrinkMachine(KQType type) {
    // As with the kiosks, only the ends are named: the machine numbered 5201 passes without having
    // a name.
    return IsBetween(type, KQType::DrinkMachine_Begin, KQType::DrinkMachine_End);
}
constexpr bool IsInteractableKindHotDogMachine(KQType type) {
    // Each truck's main and side stations sit in neighbouring blocks of ten: this range ends at
    // 5309 and the fryers begin at 5310. The blocks must not grow into each other, or one machine
    // would count as both main and side.
    return IsBetween(type, KQType::HotDogMachine_Begin, KQType::HotDogMachine_End);
}
constexpr bool IsInteractableKindHotDogFryerMachine(KQType type) {
    return IsBetween(type, KQType::HotDogFryerMachine_Begin, KQType::HotDogFryerMachine_End);
}
constexpr bool IsInteractableKindTacoMachine(KQType type) {
    return IsBetween(type, KQType::TacoMachine_Begin, KQType::TacoMachine_End);
}
constexpr bool IsInteractableKindTacoSideMachine(KQType type) {
    return IsBetween(type, KQType::TacoSideMachine_Begin, KQType::TacoSideMachine_End);
}
constexpr bool IsInteractableKindBurgerMachine(KQType type) {
    return IsBetween(type, KQType::BurgerMachine_Begin, KQType::BurgerMachine_End);
}
constexpr bool IsInteractableKindBurgerSideMachine(KQType type) {
    return IsBetween(type, KQType::BurgerSideMachine_Begin, KQType::BurgerSideMachine_End);
}
constexpr bool IsInteractableKindMainMachine(KQType type) {
    // The first dish of each truck: 5301, 5401 and 5501 pass, while their side stations 5311, 5411
    // and 5511 fail. A new truck's main station has to be joined in here to reach
    // IsMachineStaffCanWork and IsInteractableKindMachine.
    return IsInteractableKindHotDogMachine(type) || IsInteractableKindTacoMachine(type) ||
           IsInteractableKindBurgerMachine(type);
}
constexpr bool IsInteractableKindSideMachine(KQType type) {
    // Counterpart of IsInteractableKindMainMachine. No machine passes both, as their ranges do not
    // overlap.
    return IsInteractableKindHotDogFryerMachine(type) || IsInteractableKindTacoSideMachine(type) ||
           IsInteractableKindBurgerSideMachine(type);
}
constexpr bool IsMachineStaffCanWork(KQType type) {
    // Main and side stations, but no drink machines: 5301 and 5311 pass, 5201 fails.
    return IsInteractableKindMainMachine(type) || IsInteractableKindSideMachine(type);
}
constexpr bool IsInteractableKindMachine(KQType type) {
    // Adds the drink machines to those that staff can work. The grill and fryer parts, 9001 and
    // 9002, are not machines by this test, although they count as inventory.
    return IsInteractableKindDrinkMachine(type) || IsMachineStaffCanWork(type);
}
constexpr bool IsInteractableTypeGrillInCookingStation(KQType type) {
    // This is the part inside a main station and not the station itself, so the machine predicates
    // are false for it.
    return type == KQType::Grill_GrillInMainStation;
}
constexpr bool IsInteractableTypeFryerInSideStation(KQType type) {
    return type == KQType::Grill_FryerInSideStation;
}
constexpr bool IsInteractableTypePreparationTray(KQType type) {
    return type == KQType::PreparationTray;
}
constexpr bool IsInteractableTypeFoodWrapper(KQType type) { return type == KQType::FoodWrapper; }

// Ingredients.
constexpr bool IsInteractableKindIngredient(KQType type) {
    // Drinks are numbered inside this range, so an ingredient is not always food; use
    // IsIngredientTypeDrink to tell them apart.
    return IsBetween(type, KQType::InventoryIngredient_Begin, KQType::InventoryIngredient_End);
}
constexpr bool DoesItemChangePurchasableMenu(KQType type) {
    // True for every ingredient, drinks included, and false for the box it is delivered in:
    // Ingredient_HotDog_Bun (11001) passes, ContainerBox_HotDog_Bun (60401) does not.
    return IsInteractableKindIngredient(type);
}
constexpr bool IsIngredientTypeDrink(KQType type) {
    // A small part of the ingredient range: 10501 and 10502 pass here and also pass
    // IsInteractableKindIngredient.
    return IsBetween(type, KQType::Ingredient_Drink_Begin, KQType::Ingredient_Drink_End);
}
constexpr bool IsInteractableKindIngredientSauce(KQType type) {
    // The sauces are named one by one because their numbers are not adjacent. Salsa is 11103 and
    // guacamole 11105, so a range over the two would also take in the shredded cheese at 11104. A
    // new sauce must be added by hand.
    return type == KQType::Ingredient_HotDog_Ketchup || type == KQType::Ingredient_Taco_Salsa ||
           type == KQType::Ingredient_Taco_Guacamole;
}
/// Every ingredient is paid for.
constexpr bool IsFreeIngredient(KQType) { return false; }

// What holds food, ingredients or boxes.
constexpr bool IsInteractableKindInventoryStorageContainer(KQType type) {
    // Holds the racks, 30100 to 30204, with room to spare. The storage for boxes and ingredients
    // starts at 32000 and has its own test, so the two never overlap.
    return IsBetween(type, KQType::InventoryStorageContainer_Begin,
                     KQType::InventoryStorageContainer_End);
}
constexpr bool IsInteractableKindStorageRackMain(KQType type) {
    // The racks for main dishes; 30101 passes here, while the side rack of the same truck, 30201,
    // passes only the next test.
    return IsBetween(type, KQType::StorageRackMain_Begin, KQType::StorageRackMain_End);
}
constexpr bool IsInteractableKindStorageRackSide(KQType type) {
    return IsBetween(type, KQType::StorageRackSide_Begin, KQType::StorageRackSide_End);
}
constexpr bool IsInteractableKindStorageRack(KQType type) {
    // Narrower than IsInteractableKindInventoryStorageContainer: 30150 lies in that range but in
    // neither rack range, so it is not a rack.
    return IsInteractableKindStorageRackMain(type) || IsInteractableKindStorageRackSide(type);
}
constexpr bool IsInteractableKindInventoryBoxStorageContainer(KQType type) {
    // Covers both the storage for container boxes and IngredientsStorage (32111), so a true result
    // does not say which of them it is.
    return IsBetween(type, KQType::InventoryBoxStorageContainer_Begin,
                     KQType::InventoryBoxStorageContainer_End);
}
/// A truck's whole ingredient storage.
constexpr bool IsInteractableTypeIngredientStorage(KQType type) {
    // Matches 32111 alone, while InteractableKindOf gives InventoryStorageIngredients by the range
    // around it.
    return type == KQType::IngredientsStorage;
}
/// One bin of that storage.
constexpr bool IsInteractableTypeIngredientStorageStorage(KQType type) {
    // At 80011 the bin lies outside both the inventory range and the range of food plates, so this
    // is the only predicate here that recognises it.
    return type == KQType::Storage_Ingredient;
}
constexpr bool IsInteractableKindContainerBox(KQType type) {
    // Covers boxes of ingredients as well as the two for general goods, BoxItemSmall and
    // BoxFurnitureSmall. A true result therefore does not mean that an ingredient is inside.
    return IsBetween(type, KQType::ContainerBox_Begin, KQType::ContainerBox_End);
}
/// A plate of finished menus.
constexpr bool IsInteractableKindStorage(KQType type) {
    // The name is broader than the test: Storage_Box (80001) and Storage_Ingredient (80011) lie
    // past 79999 and fail. Their own predicates cover them.
    return IsBetween(type, KQType::Storage_Begin, KQType::Storage_End);
}
constexpr bool IsInteractableTypeBoxStorage(KQType type) { return type == KQType::Storage_Box; }

/// None for what has no kind of its own, such as serve tables, bins, cups and trays.
KQInteractableKind InteractableKindOf(KQType type);
/// None for anything but a counter.
KQType MenuServeTableOfCounter(KQType counter);
/// None for anything but a counter or a kiosk.
KQType GetMenuServeTableFor(KQType counterType);

/// Begins with None and NotUsed. Like every list here it holds named members only, ascending.
const std::vector<KQType>& GetAllInteractableTypes();
/// Empty: no object is a price tag.
const std::vector<KQType>& GetAllInteractablePriceTagTypes();
const std::vector<KQType>& GetAllInteractableMenuTagTypes();
const std::vector<KQType>& GetAllInteractableTrashCanTypes();
// The widest of the machine lists: drink machines with the main and side stations of all three
// trucks. The lists that follow split it by family.
const std::vector<KQType>& GetAllInteractableMachineTypes();
const std::vector<KQType>& GetAllInteractableDrinkMachineTypes();
const std::vector<KQType>& GetAllInteractableHotDogMachineTypes();
const std::vector<KQType>& GetAllInteractableHotDogFryerMachineTypes();
const std::vector<KQType>& GetAllInteractableTacoMachineTypes();
const std::vector<KQType>& GetAllInteractableTacoSideMachineTypes();
const std::vector<KQType>& GetAllInteractableBurgerMachineTypes();
const std::vector<KQType>& GetAllInteractableBurgerSideMachineTypes();
// Includes the grill and fryer parts, since their numbers fall inside the inventory range. Filter
// with IsInteractableKindMachine if only whole machines are wanted.
const std::vector<KQType>& GetAllInventoryTypes();
// Drink ingredients are part of this list.
const std::vector<KQType>& GetAllInventoryTypeIngredient();
const std::vector<KQType>& GetAllInventoryTables();
// The racks, main and side; IngredientsStorage is in the next list instead.
const std::vector<KQType>& GetAllInventoryTypeStorageContainer();
const std::vector<KQType>& GetAllInventoryTypeBoxStorageContainer();
const std::vector<KQType>& GetAllInventoryTypeDecoration();
// Food plates only, without Storage_Box and Storage_Ingredient.
const std::vector<KQType>& GetAllStorageTypes();
const std::vector<KQType>& GetAllContainerBoxTypes();
// Split from the kiosks by number, because both have the kind Counter and could not be told apart
// by it.
const std::vector<KQType>& GetAllCounterTypesForStaff();
const std::vector<KQType>& GetAllCounterTypesForKiosk();
const std::vector<KQType>& GetAllMenuServeTableTypes();
// Holds IngredientsStorage alone, as its predicate accepts a single value.
const std::vector<KQType>& GetAllIngredientStorageTypes();
/// The machines of one kind of cooking station; empty for any other kind, drinks included.
const std::vector<KQType>& GetAllMachineTypeOf(KQInteractableKind machineKind);
/// Begins with None.
const std::vector<KQInteractableKind>& GetAllInteractableKinds();

/// How many items fit; 0 for None.
int ContainableCountOf(KQContainerSpaceType spaceType);

/// `baseRotation`, turned about its own vertical.
Quat RotationOf(Quat baseRotation, KQRotationType rotationType);
/// The next and the previous quarter turn. None counts as Rotation0; an unnamed value gives None.
KQRotationType RotateTypeRotate(KQRotationType rotationType);
// None gives Rotation270 here and Rotation90 in RotateTypeRotate. The two functions undo each
// other for the four named turns, but None does not come back: one step forward and one back leave
// it at Rotation0.
KQRotationType RotateTypeInverseRotate(KQRotationType rotationType);

}  // namespace KQInteractableType

using KQInteractableType::KQAttachAreaType;
using KQInteractableType::KQContainerSpaceType;
using KQInteractableType::KQInteractableKind;
using KQInteractableType::KQRotationType;
using KQInteractableType::KQType;
