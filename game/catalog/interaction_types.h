#pragma once

#include "game/catalog/enum_ranges.h"

/// The actions that the player can be offered.
namespace KQInteractableType {

// clang-format off
NAMED_ENUM(KQInteractionType,
    None = 0, Counter_StartCheckout = 1, Counter_StopCheckout = 2, Machine_Occupy = 11,
    Machine_Unoccupy = 12, MenuServeTable_Occupy = 21, MenuServeTable_Unoccupy = 22,
    Unlock_Target = 31,
    Common_Begin = 1000, CommonPickUp = 1001, CommonDrop = 1002, Common_End = 1003,
    Box_Begin = 2000, BoxOpen = 2001, BoxClose = 2002, BoxPlaceItem = 2003, BoxThrowAway = 2004,
    BoxPlaceAtShelf = 2005, Box_End = 2006,
    IngredientStorage_PickUp = 2101, IngredientStorage_Place = 2102,
    CookingMachine_PrepTray_Place = 2201,
    MenuTag_Begin = 3100, MenuTag_SetPrice = 3101, MenuTag_End = 3102,
    PlaceFurniture_Begin = 4000, PlaceFurniture_Place = 4011, PlaceFurniture_RotateNormal = 4021,
    PlaceFurniture_RotateInverse = 4022, PlaceFurniture_Repack = 4031, PlaceFurniture_End = 4041,
    Order_Begin = 5001, Order_AcceptOrder = 5002, Order_End = 5003,
    Trash_Begin = 6001, Trash_CleanUpTable = 6002, Trash_End = 6003,
    TipBox_Collect = 6101, ADContainerBox_Collect = 6201);

/// How an action's button looks.
NAMED_ENUM(KQInteractionButtonKind, None = 0, HandPick = 101, OpenClose = 111, Drop = 121);
// clang-format on

/// None for the actions that have buttons of their own, such as leaving or placing furniture.
KQInteractionButtonKind InteractionButtonKindOf(KQInteractionType action);
/// Ascending, beginning with None.
const std::vector<KQInteractionType>& GetAllInteractableActions();
const std::vector<KQInteractionType>& GetAllInteractionForBox();

}  // namespace KQInteractableType

using KQInteractableType::KQInteractionButtonKind;
using KQInteractableType::KQInteractionType;
