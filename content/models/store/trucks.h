#pragma once

#include "content/models/store/truck_plan.h"
#include "engine/mesh/model.h"
#include "engine/render/texture.h"
#include "game/catalog/menu_types.h"

/// A truck is three models at the truck's origin: its front, which never changes; the body of its
/// level; and its rear end, moved by `truck_plan::RearShift`. The truck's type picks the dish, the
/// paint and the name; an unknown one looks like the first hot-dog truck.
namespace models {

/// Turn the flaps by this, in their own space, to open the windows. They are modelled closed.
inline constexpr Vec3 kFlapOpenAngles{0, 0, 70};
/// The local yaw of the door's leaves when they are shut; they start open, flat on the rear wall.
inline constexpr float kDoorLeafShutYaw = 0;

/// The cab. Pieces: "Top" (sign and dish), and under it "OrderFlap" and "PickUpFlap".
const Model& TruckFront(KQFoodTruckType type);
/// Pieces: "Top" (the roof and the window wall above the sill, which the garage lifts off),
/// "MenuChalk" (under "Top": lines chalked on the menu board, for a truck without price signs),
/// "Floor" (which takes the light map) and "GroundShade". Point "MenuBoard" (under "Top") is the
/// middle of the menu board's blackboard, facing out (`menu_board.h` lays it out).
const Model& TruckBody(KQFoodTruckType type, int level);
/// Pieces: "LeftLeaf" and "RightLeaf", the halves of the door, each on its hinge.
const Model& TruckRearEnd(KQFoodTruckType type);
/// A whole truck with its windows open, in one piece, for icons. Built anew at each call and not
/// kept, since an icon keeps the picture and a truck's meshes are large.
Model WholeTruck(KQFoodTruckType type, int level = 1);
/// A toy of about 1,200 triangles, 1 m long, for the garage's boards.
const Model& ToyTruck(KQFoodTruckType type);

/// The floors of all levels in one map, so that trucks of different levels can share it. The
/// floor of each level is mapped to its own part: read it with a scale of 1 and no offset.
const TexturePtr& TruckFloorLight();

}  // namespace models
