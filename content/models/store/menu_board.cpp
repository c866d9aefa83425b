/*
 * Builds the slate strip for a menu row and shares it by height, so boards of up to seven rows use
 * the same one.
 */
#include "content/models/store/menu_board.h"

#include "content/models/palette.h"
#include "engine/mesh/shapes.h"

namespace models::menu_board {
namespace {

Model BuildRow(float height) {
    const Vec3 size{kRowSize.x, height, kRowSize.z};
    using namespace palette;
    return Model(shapes::Box(size, Lerp(kCharcoal, kSlate, 0.35f), 0.004f).At(0, 0, -size.z / 2));
}

}  // namespace

const Model& Row(int rows) { return Shared<BuildRow>(RowHeight(rows)); }

}  // namespace models::menu_board
