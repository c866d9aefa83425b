/*
 * Numbers the guided tasks, the tutorial hints and the HUD tips, and sorts the tips into kinds.
 * Each group has a namespace of its own, and the using lines lift only the enumerations out of it;
 * TipKindOf is still found without its namespace, because its argument's type lives there too.
 * Task numbers go into saves and hint numbers into the tutorial record, so a new entry needs an
 * unused number and an existing one must keep its own, or stored progress would point at something
 * else.
 */
#pragma once

#include "engine/core/named_enum.h"

// What leads the player on: guided tasks, one-time hints and tips.

/// A task's sentence is DescriptionOfTask, in game/tables/task_description.h.
namespace KQTaskType {
// clang-format off
/// Saves hold these numbers.
NAMED_ENUM(KQTask,
    None = 0,
    Task_TutorialTaskGoal = 11, Task_TutorialRotate = 21, Task_TutorialMove = 31,
    Task_Ingredient_PickUp = 41, Task_Ingredient_PlaceOnMachine = 42,
    Task_PickUpContainerBox = 101, Task_OpenContainerBox = 111, Task_PlaceStockOnShelf = 121,
    Task_TrashEmptyContainerBox = 131, Task_SetPriceOfMenuInApp = 141,
    Task_SetPriceOfMenuInStore = 142, Task_CheckoutCustomer = 161, Task_PlaceBranchFurniture = 171,
    Task_OrderInventory = 181, Task_WaitOrderOrUseEnergy = 191, Task_AcquireLicence = 201,
    Task_CleanTable = 211, Task_ExpandStore = 221,
    Task_PreparePizza = 1001, Task_CookMenu = 1002, Task_EnterMachineToCook = 1011,
    Task_GrillIngredient = 1012, Task_ServeCustomer = 1101, Task_UpgradeStoreLevel = 1201,
    Task_CompleteBusinessDay = 1301,
    Task_HireStaff = 20001,
    GarageTask_FillIngredient = 50001, GarageTask_StartSelling = 50002,
    GarageTask_UpgradeIngredientStorage = 50101, GarageTask_BuyNewFoodTruck = 50201,
    GarageTask_InstallFacilityInTruck = 50301, GarageTask_UpgradeFoodTruck = 50401,
    GarageTask_BuyNewBranch = 50501, GarageTask_UpgradeBranch = 50601,
    GarageTask_AssignTruckToBranch = 50701, GarageTask_UpgradeWorkSpeed = 50801);
// clang-format on
}  // namespace KQTaskType

using KQTaskType::KQTask;

namespace KQTutorialID {
// clang-format off
/// The tutorial record counts, under these numbers, how often each hint was shown.
NAMED_ENUM(TutorialID,
    Unknown = 0, InitialIntroductionGameScreen = 1, InitialIntroductionTaskScreen = 2,
    InitialIntroductionOnTapTaskScreen = 3, SetPriceDragSlider = 21, SetPriceConfirmButton = 22,
    OrderApp_Exit = 41, TaskOpenStore = 51, MenuButton_OrderApp = 61, MenuButton_CloseBranch = 62,
    MenuButton_Achievement = 63, TapDrinkToDeliver = 131, TapDrinkToDeliver_UIHand = 132,
    TapRecipeToCompleteOrder = 201, TapRecipeToCompleteOrder_UIHand = 202, TapPaymentMethod = 301,
    TapPaymentMethod_UIHand = 302, TapStoreOpenSign = 401, TapTryTrash = 402,
    TrashCleanUpTable = 403, CloseStore_CloseButton = 1001, DailyReport_CloseButton = 1002,
    CurrentOrder_SpeedUpButton = 1101, AimDirectionLineToTarget = 2001, Checkout_Cash = 3001,
    Checkout_Card = 3002, PickUpContainerBox = 4001, OpenContainerBox = 4002,
    LeaveCookingStation = 4101, LeavePizzaOven = 4102, LeaveCounter = 4103,
    IngredientStorage_PickUp = 4201, CookingMachine_PrepTray_Place = 4202,
    MenuServeTable_ServeButton = 5001, MenuServeTable_ExitButton = 5002,
    Machine_HotDog_ChooseMenuToCook = 10001, Machine_Fryer_CookMenu = 11001,
    Machine_Fryer_Grill = 11011, Machine_HotDog_Grill = 20011, Machine_HotDog_Grill_Tap = 20012,
    Achievement_ClaimReward = 30001, Achievement_ExitUI = 30002);
// clang-format on
}  // namespace KQTutorialID

using KQTutorialID::TutorialID;

namespace KQGameTipType {

// A tip's number does not tell its kind: CloseStoreAndReview is 102, but its kind, StoreOpenClose,
// is 101. Go through TipKindOf rather than casting one to the other.
NAMED_ENUM(KQTipType, None = 0, OpenTheStore = 101, CloseStoreAndReview = 102, NoStock = 201);
// As one tip is shown per kind, tips that must be visible together need different kinds.
NAMED_ENUM(KQTipKind, None = 0, StoreOpenClose = 101, StockInStore = 201);

/// The HUD shows one tip of each kind.
constexpr KQTipKind TipKindOf(KQTipType tip) {
    switch (tip) {
    // Opening and closing the store share a kind, so these two tips compete for one place on the
    // HUD.
    case KQTipType::OpenTheStore:
    case KQTipType::CloseStoreAndReview: return KQTipKind::StoreOpenClose;
    case KQTipType::NoStock: return KQTipKind::StockInStore;
    // A tip added without a case of its own ends up here, along with None.
    default: return KQTipKind::None;
    }
}

}  // namespace KQGameTipType

using KQGameTipType::KQTipKind;
using KQGameTipType::KQTipType;
