#pragma once

#include <cstdint>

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
