#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <optional>

class KQPfFurnitureInstallableArea;
class KQPfInteractableObjectBase;

/// Whether a piece of furniture may stand where it is, and if not, why.
enum class FurnitureFit : int32_t {
    Fits,
    OffItsFloor,  ///< A corner of its footprint lies on no floor that takes it.
    Blocked,      ///< It overlaps another object, or room that is kept free.
};

/// Every corner of its footprint must lie on a floor that takes it, and it may overlap no other
/// object and no room that is kept free.
FurnitureFit FitOfFurniture(const KQPfInteractableObjectBase& piece);
inline bool IsFurnitureInstallable(const KQPfInteractableObjectBase& piece) {
    return FitOfFurniture(piece) == FurnitureFit::Fits;
}

/// Whether the piece fits somewhere on the area, tried at points across it, turned either way.
/// The piece is moved to try, and put back where it stood.
bool FitsSomewhereOn(KQPfInteractableObjectBase& piece, const KQPfFurnitureInstallableArea& area);

/// The shortest move along the area, in world space, that brings every corner of the piece's
/// footprint onto it as the piece stands now; none when the footprint is wider than the area, or
/// the area has no box collider to measure it by.
std::optional<Vec3> MoveOntoArea(const KQPfInteractableObjectBase& piece,
                                 const KQPfFurnitureInstallableArea& area);
