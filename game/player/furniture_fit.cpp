#include "game/player/furniture_fit.h"

#include "engine/physics/physics.h"
#include "game/core/util/component_finder.h"
#include "game/kitchen/interactable.h"
#include "game/store/city/install_areas.h"

namespace {

/// Metres to either side of a corner within which its floor must lie.
constexpr float kEdgeReach = 0.1f;

template <class T>
const T* ComponentOf(const Collider& collider) {
    return UtilComponentFinder::FindComponent<T>(&collider.GetNode());
}

const KQPfFurnitureInstallableArea* FindInstallableAreaAt(const KQPfInteractableObjectBase& piece,
                                                          const Ray& ray, float distance) {
    const KQPfFurnitureInstallableArea* found = nullptr;
    for (const RaycastHit& hit : Physics::RaycastAll(ray, distance, kAllLayers)) {
        const auto* keptFree = ComponentOf<KQPfUnInstallableArea>(*hit.collider);
        if (keptFree && !piece.IsUninstallableAreaOf(keptFree))
            return nullptr;
        if (!found)
            found = ComponentOf<KQPfFurnitureInstallableArea>(*hit.collider);
    }
    return found;
}

bool IsFurnitureInAttachArea(const KQPfInteractableObjectBase& piece) {
    const std::vector<Ref<Node>> edges = piece.GetRaycastEdgeForInstall();
    return !edges.empty() && std::ranges::all_of(edges, [&](const Node* edge) {
        const Ray inwards{edge->Position() + edge->Forward() * kEdgeReach, -edge->Forward()};
        const auto* area = FindInstallableAreaAt(piece, inwards, 2 * kEdgeReach);
        return area && area->CanInteractableTypeBeInstalled(piece.InteractableType());
    });
}

}  // namespace

FurnitureFit FitOfFurniture(const KQPfInteractableObjectBase& piece) {
    const auto isForeign = [&](const Component* other) {
        return other && !other->GetNode().IsInside(piece.GetNode());
    };
    const Bounds bounds = piece.GetInstallAreaBounds();
    const bool isBlocked = std::ranges::any_of(
        Physics::OverlapBox(bounds.Center(), bounds.Extents()), [&](const Collider* collider) {
            return isForeign(ComponentOf<KQPfUnInstallableArea>(*collider)) ||
                   isForeign(ComponentOf<KQPfInteractableObjectBase>(*collider));
        });
    // First, since another piece's free room also hides the floor from the corners' rays.
    if (isBlocked)
        return FurnitureFit::Blocked;
    return IsFurnitureInAttachArea(piece) ? FurnitureFit::Fits : FurnitureFit::OffItsFloor;
}
