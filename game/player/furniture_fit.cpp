/*
 * Decides whether a piece of furniture may stand at its current pose, and searches an area for a
 * good place to put it. The test has two parts: a box overlap finds foreign objects and kept-free
 * room, then a short ray at each corner looks for a floor that takes the piece. Both read the live
 * scene, so trying another spot means really moving the node; KeptPose puts it back afterwards.
 * StandOn does the placing for both FitsAt and RoomiestSpotOn, so that they judge the same slid
 * position.
 */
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
/// Trying steps to each side of a spot within which a piece that is put down there should fit too.
constexpr int kRoomSteps = 2;

/// Puts a node back where it stood when this goes.
class KeptPose {
public:
    // Takes the world pose now, so it must be constructed before the first trial move. It holds
    // only a reference, and the node has to outlive it.
    explicit KeptPose(Node& node)
        : _node(node), _position(node.Position()), _rotation(node.Rotation()) {}
    ~KeptPose() { _node.SetPositionAndRotation(_position, _rotation); }
    KeptPose(const KeptPose&) = delete;
    KeptPose& operator=(const KeptPose&) = delete;

private:
    Node& _node;
    Vec3 _position;
    Quat _rotation;
};

template <class T>
const T* ComponentOf(const Collider& collider) {
    return UtilComponentFinder::FindComponent<T>(&collider.GetNode());
}

const KQPfFurnitureInstallableArea* FindInstallableAreaAt(const KQPfInteractableObjectBase& piece,
                                                          const Ray& ray, float distance) {
    const KQPfFurnitureInstallableArea* found = nullptr;
    // The loop goes on after a floor is found, because a kept-free area among the later hits still
    // rules the spot out. Areas that belong to the piece itself are passed over.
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
    // A piece without corners is refused explicitly, since all_of is true for an empty list.
    return !edges.empty() && std::ranges::all_of(edges, [&](const Node* edge) {
        // The ray starts 0.1 in front of the corner and runs 0.2 backwards, so it meets a floor up
        // to 0.1 on either side of the corner.
        const Ray inwards{edge->Position() + edge->Forward() * kEdgeReach, -edge->Forward()};
        const auto* area = FindInstallableAreaAt(piece, inwards, 2 * kEdgeReach);
        return area && area->CanInteractableTypeBeInstalled(piece.InteractableType());
    });
}

/// Along one axis of the area: the shift that brings [low, high] inside [from, to].
std::optional<float> ShiftInside(float low, float high, float from, float to) {
    // Once the width is known to fit, at most one end can stick out, and the shift cannot push the
    // other end over. With an area from -1 to 1, a span from -1.25 to -0.25 gives 0.25.
    if (high - low > to - from)
        return std::nullopt;
    if (low < from)
        return from - low;
    return high > to ? to - high : 0;
}

}  // namespace

std::optional<FurnitureObstacle> ObstacleTo(const KQPfInteractableObjectBase& piece) {
    // The piece's own colliders and its own free room lie inside its node and would otherwise
    // block it everywhere.
    const auto isForeign = [&](const Component* other) {
        return other && !other->GetNode().IsInside(piece.GetNode());
    };
    const Bounds bounds = piece.GetInstallAreaBounds();
    const std::vector<Collider*> met = Physics::OverlapBox(bounds.Center(), bounds.Extents());
    // An object itself is named before the room beside it, which it overlaps as well.
    for (const Collider* collider : met)
        if (const auto* object = ComponentOf<KQPfInteractableObjectBase>(*collider);
            isForeign(object))
            return FurnitureObstacle{.object = object};
    for (const Collider* collider : met)
        if (const auto* room = ComponentOf<KQPfUnInstallableArea>(*collider); isForeign(room))
            return FurnitureObstacle{
                .object = room->GetNode().GetInParent<KQPfInteractableObjectBase>(),
                .isItsRoom = true};
    return std::nullopt;
}

FurnitureFit FitOfFurniture(const KQPfInteractableObjectBase& piece) {
    // First, since another piece's free room also hides the floor from the corners' rays.
    if (ObstacleTo(piece))
        return FurnitureFit::Blocked;
    return IsFurnitureInAttachArea(piece) ? FurnitureFit::Fits : FurnitureFit::OffItsFloor;
}

void StandOn(KQPfInteractableObjectBase& piece, const KQPfFurnitureInstallableArea& area,
             Vec3 point, KQRotationType turn) {
    // The pose is set first because MoveOntoArea measures the corners where they stand now, turn
    // included. If it finds no move, the piece stays on the given point.
    piece.GetNode().SetPositionAndRotation(point, area.GetInstallableRotationWith(turn));
    if (const auto move = MoveOntoArea(piece, area))
        piece.GetNode().SetPosition(piece.Position() + *move);
}

bool FitsAt(KQPfInteractableObjectBase& piece, const KQPfFurnitureInstallableArea& area, Vec3 point,
            KQRotationType turn) {
    const KeptPose kept(piece.GetNode());
    StandOn(piece, area, point, turn);
    // The result is worked out before the destructor of kept restores the pose.
    return IsFurnitureInstallable(piece);
}

std::optional<Vec3> RoomiestSpotOn(KQPfInteractableObjectBase& piece,
                                   const KQPfFurnitureInstallableArea& area, KQRotationType turn) {
    const auto* box = area.GetNode().Get<BoxCollider>();
    if (!box)
        return std::nullopt;
    // Rounds down, but to at least one point along each side. A side of 1.3 gives 3 points at
    // -0.4, 0 and 0.4 from the middle; a side of 0.3 gives just the middle.
    const IVec2 count = glm::max(IVec2(Vec2{box->Size().x, box->Size().z} / kTryingStep), 1);
    const auto pointAt = [&](IVec2 at) {
        const Vec2 offset = (Vec2(at) - Vec2(count - 1) / 2.0f) * kTryingStep;
        return area.LocalPositionToWorld(
            {box->Center().x + offset.x, 0, box->Center().z + offset.y});
    };

    struct Try {
        Vec3 stood;
        bool fits;
    };
    // All spots are tried before any is rated, since the room at one depends on its neighbours.
    // The list is filled x by x, and the index x * count.y + z relies on that order.
    std::vector<Try> tries;
    tries.reserve(size_t(count.x * count.y));
    {
        const KeptPose kept(piece.GetNode());
        for (int x = 0; x < count.x; ++x)
            for (int z = 0; z < count.y; ++z) {
                StandOn(piece, area, pointAt({x, z}), turn);
                // Keeps the position after the slide, which near an edge differs from the grid
                // point.
                tries.push_back({piece.Position(), IsFurnitureInstallable(piece)});
            }
    }
    // A crosshair past the area's edge puts the piece where one at the edge does.
    const auto fitsAt = [&](IVec2 at) {
        at = glm::clamp(at, IVec2{0}, count - 1);
        return tries[size_t(at.x * count.y + at.y)].fits;
    };
    // Counts how many steps out the piece still fits in all four straight directions; diagonals
    // are not looked at. If a neighbour one step away fails, the room is 0; if the first failure
    // is two steps away, it is 1.
    const auto roomAt = [&](IVec2 at) {
        int room = 0;
        while (room < kRoomSteps && fitsAt(at + IVec2{room + 1, 0}) &&
               fitsAt(at - IVec2{room + 1, 0}) && fitsAt(at + IVec2{0, room + 1}) &&
               fitsAt(at - IVec2{0, room + 1}))
            ++room;
        return room;
    };

    const Vec3 middle = area.LocalPositionToWorld({box->Center().x, 0, box->Center().z});
    std::optional<Vec3> best;
    // Starts below 0 so that a spot that fits but has no room about it can still be chosen.
    int bestRoom = -1;
    float bestDistance = kInfinity;
    for (int x = 0; x < count.x; ++x)
        for (int z = 0; z < count.y; ++z) {
            const Try& here = tries[size_t(x * count.y + z)];
            if (!here.fits)
                continue;
            const int room = roomAt({x, z});
            const float distance = Distance(Flat(here.stood), Flat(middle));
            // Room outranks distance: a spot with room 2 far from the middle beats one with room 1
            // at the middle. On a full tie the spot tried first stays.
            if (room > bestRoom || (room == bestRoom && distance < bestDistance)) {
                best = here.stood;
                bestRoom = room;
                bestDistance = distance;
            }
        }
    return best;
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
        // Measured in the area's own axes, so that a turned area can be compared with its box side
        // by side.
        const Vec3 local = area.WorldPositionToLocalPosition(corner->Position());
        low = glm::min(low, local);
        high = glm::max(high, local);
    }
    // The box is narrowed at both ends, so a side of 1 takes a footprint of at most 0.96.
    const Vec3 from = box->Center() - box->Size() / 2.0f + kInsideTheEdge;
    const Vec3 to = box->Center() + box->Size() / 2.0f - kInsideTheEdge;
    const auto x = ShiftInside(low.x, high.x, from.x, to.x);
    const auto z = ShiftInside(low.z, high.z, from.z, to.z);
    if (!x || !z)
        return std::nullopt;
    // Subtracting the transformed origin leaves a pure displacement: the area's own position
    // cancels out, while its rotation still applies.
    return area.LocalPositionToWorld({*x, 0, *z}) - area.LocalPositionToWorld({});
}
