#pragma once

#include "engine/scene/node.h"
#include "game/catalog/menu_types.h"

class KQPfMachineBase;
class KQPfStorageIngredients;
class KQPfStorageRack;
class KQPfTrayToMoveIngredients;

// Each builds a new child of `parent`, in the facility space of `truck_plan.h`, for a template that
// is being built. The truck's own set-up then tells it whose it is.

/// A main or a side station, by its type.
KQPfMachineBase& AddStation(Node& parent, KQType type, const Pose& pose);
/// A main or a side rack, by its type.
KQPfStorageRack& AddRack(Node& parent, KQType type, const Pose& pose);
KQPfStorageIngredients& AddIngredientStorage(Node& parent, KQFoodTruckKind kind, const Pose& pose);

/// Its origin is the middle of its near edge; it reaches 0.38 m along +z, and swings down from
/// there.
KQPfTrayToMoveIngredients& AddCarryTray(Node& parent, const Pose& pose);
