#pragma once

#include "engine/core/math.h"
#include "game/catalog/object_types.h"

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

/// What keeps a piece of furniture from standing where it is.
struct FurnitureObstacle {
    /// The object that is in the way, or whose room it is; null for room that no object keeps.
    const KQPfInteractableObjectBase* object = nullptr;
    bool isItsRoom = false;  ///< The room kept free beside the object, not the object itself.
};

/// Every corner of its footprint must lie on a floor that takes it, and it may overlap no other
/// object and no room that is kept free.
FurnitureFit FitOfFurniture(const KQPfInteractableObjectBase& piece);
inline bool IsFurnitureInstallable(const KQPfInteractableObjectBase& piece) {
    return FitOfFurniture(piece) == FurnitureFit::Fits;
}

/// The first thing that the piece overlaps where it stands now; none when it overlaps nothing.
std::optional<FurnitureObstacle> ObstacleTo(const KQPfInteractableObjectBase& piece);

/// Puts the piece, turned so, where the crosshair on that point of the area puts it: there, or
/// slid wholly onto the area where the point is near its edge.
void StandOn(KQPfInteractableObjectBase& piece, const KQPfFurnitureInstallableArea& area,
             Vec3 point, KQRotationType turn);

/// Whether the piece, turned so, may stand where the crosshair on that point of the area puts it.
/// The piece is moved to try, and put back where it stood.
bool FitsAt(KQPfInteractableObjectBase& piece, const KQPfFurnitureInstallableArea& area, Vec3 point,
            KQRotationType turn);

/// The point of the area at which the piece, turned so, is put down with the most room about it,
/// so that a crosshair a little off the point puts it down too: of the points from which it also
/// fits up to two trying steps away along either side of the area, the nearest to the area's
/// middle, or else of those with less room. It is where the piece then stands, in world space;
/// none when the piece fits nowhere on the area. The piece is moved to try, and put back.
std::optional<Vec3> RoomiestSpotOn(KQPfInteractableObjectBase& piece,
                                   const KQPfFurnitureInstallableArea& area, KQRotationType turn);

/// The shortest move along the area, in world space, that brings every corner of the piece's
/// footprint onto it as the piece stands now; none when the footprint is wider than the area, or
/// the area has no box collider to measure it by.
std::optional<Vec3> MoveOntoArea(const KQPfInteractableObjectBase& piece,
                                 const KQPfFurnitureInstallableArea& area);
