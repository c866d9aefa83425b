#pragma once

#include "engine/core/math.h"
#include "engine/mesh/model.h"

#include <algorithm>

/// The menu board on a truck's side: a blackboard with "Menu" across its top and a slate strip
/// below that for each menu that the truck sells. In metres, in the blackboard's own space: its
/// middle at the origin, read from -z. The truck's body, its chalked lines and the price signs are
/// all laid out from here.
namespace models::menu_board {

/// The blackboard, inside the frame.
inline constexpr Vec2 kFace{0.9f, 1.32f};
/// Across the top of the blackboard, above the rows.
inline constexpr float kTitle = 0.24f;
/// Rows that stand at full height; the chalked lines of a board without signs are as many.
inline constexpr int kFullRows = 7;
/// The most rows that the blackboard takes: more would be too small to read from the queue.
inline constexpr int kMostRows = 10;
/// A strip at full height. Its depth is how far it stands out from the blackboard.
inline constexpr Vec3 kRowSize{0.84f, 0.14f, 0.012f};

/// From the middle of one row to the next, on a board of `rows`: a full row's while they fit,
/// and less for more, so that they all stay on the blackboard.
constexpr float Pitch(int rows) { return (kFace.y - kTitle) / float(std::max(rows, kFullRows)); }

/// A strip's height on a board of `rows`: it shrinks with the pitch, keeping the gaps in scale.
constexpr float RowHeight(int rows) {
    return rows <= kFullRows ? kRowSize.y : kRowSize.y * Pitch(rows) / Pitch(kFullRows);
}

/// The height of the middle of row `row` (0 at the top) on a board of `rows`.
constexpr float RowMiddle(int row, int rows) {
    return kFace.y / 2 - kTitle - Pitch(rows) * (float(row) + 0.5f);
}

/// A slate strip that carries one menu across a board of `rows`; its back is at z = 0.
const Model& Row(int rows);

}  // namespace models::menu_board
