#include "game/player/furniture_fit.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/core/util/component_finder.h"
#include "game/kitchen/interactable.h"
#include "game/store/city/install_areas.h"

namespace {

/// Metres to either side of a corner within which its floor must lie.
constexpr float kEdgeReach = 0.1f;
/// Metres inside the edge of its floor at which a corner that is moved onto it comes to rest.
constexpr float kInsideTheEdge = 0.02f;
/// Metres between the points of a floor at which a piece is tried.
constexpr float kTryingStep = 0.4f;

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

/// Along one axis of the area: the shift that brings [low, high] inside [from, to].
std::optional<float> ShiftInside(float low, float high, float from, float to) {
    if (high - low > to - from)
        return std::nullopt;
    if (low < from)
        return from - low;
    return high > to ? to - high : 0;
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

bool FitsSomewhereOn(KQPfInteractableObjectBase& piece, const KQPfFurnitureInstallableArea& area) {
    const auto* box = area.GetNode().Get<BoxCollider>();
    if (!box)
        return false;
    Node& node = piece.GetNode();
    const Vec3 keptPosition = node.Position();
    const Quat keptRotation = node.Rotation();
    const Vec3 from = box->Center() - box->Size() / 2.0f;
    const Vec3 to = box->Center() + box->Size() / 2.0f;
    bool fits = false;
    for (const KQRotationType turn : {KQRotationType::Rotation0, KQRotationType::Rotation90})
        for (float x = from.x + kTryingStep / 2; x < to.x && !fits; x += kTryingStep)
            for (float z = from.z + kTryingStep / 2; z < to.z && !fits; z += kTryingStep) {
                node.SetPositionAndRotation(area.LocalPositionToWorld({x, 0, z}),
                                            area.GetInstallableRotationWith(turn));
                fits = IsFurnitureInstallable(piece);
            }
    node.SetPositionAndRotation(keptPosition, keptRotation);
    return fits;
}

std::optional<Vec3> MoveOntoArea(const KQPfInteractableObjectBase& piece,
                                 const KQPfFurnitureInstallableArea& area) {
    const auto* box = area.GetNode().Get<BoxCollider>();
    const std::vector<Ref<Node>> corners = piece.GetRaycastEdgeForInstall();
    if (!box || corners.empty())
        return std::nullopt;
    Vec3 low{std::numeric_limits<float>::max()};
    Vec3 high{std::numeric_limits<float>::lowest()};
    for (const Node* corner : corners) {
        const Vec3 local = area.WorldPositionToLocalPosition(corner->Position());
        low = glm::min(low, local);
        high = glm::max(high, local);
    }
    const Vec3 from = box->Center() - box->Size() / 2.0f + kInsideTheEdge;
    const Vec3 to = box->Center() + box->Size() / 2.0f - kInsideTheEdge;
    const auto x = ShiftInside(low.x, high.x, from.x, to.x);
    const auto z = ShiftInside(low.z, high.z, from.z, to.z);
    if (!x || !z)
        return std::nullopt;
    return area.LocalPositionToWorld({*x, 0, *z}) - area.LocalPositionToWorld({});
}
