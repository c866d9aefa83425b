#pragma once

#include "engine/mesh/model.h"

/// What an order is carried in, and where it ends. Each stands on its origin and is seen from -z.
namespace models {

/// Width and depth.
inline constexpr Vec2 kTraySize{0.49f, 0.33f};
/// The height of what lies on a tray.
inline constexpr float kTrayFloor = 0.012f;

const Model& ServeTray();
/// 0.27 m high to the top of its handles.
const Model& ToGoBag();
/// A used tray. Pieces: "Scraps", "Cup", "Tip".
const Model& TrashTray();

/// Used from +z. Piece: "Lid", modelled shut. Point: "Mouth".
const Model& TrashCan();
inline constexpr Vec3 kTrashCanSize{0.66f, 1.05f, 0.66f};
inline constexpr Vec3 kTrashLidOpenAngles{-75, 0, 0};

}  // namespace models
