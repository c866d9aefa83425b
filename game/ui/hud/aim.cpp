#include "game/ui/hud/aim.h"

#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/enclosure.h"
#include "engine/ui/image.h"
#include "game/core/my_helper.h"
#include "game/core/tag_name.h"
#include "game/core/util/component_finder.h"
#include "game/kitchen/interactable.h"
#include "game/people/staff_base.h"
#include "game/store/city/install_areas.h"
#include "game/tables/static_data.h"
#include "game/ui/kit/bars/gliding_bars.h"

#include <span>

namespace {

/// Metres outside a kitchen's walls within which an eye counts as in it: in the doorway.
constexpr float kInTheDoorway = 0.15f;
/// Of the screen's height, how far from the crosshair a thing still counts as aimed at when the
/// crosshair itself is on nothing; searched in rings of spokes, from the inside out.
constexpr float kNearMissOfScreen = 0.025f;
constexpr int kNearMissRings = 3;
constexpr int kNearMissSpokes = 8;
/// Metres from the eye that a bend reaches below the view: the floor a step ahead of the feet.
constexpr float kArmsReach = 1.8f;
/// Degrees between the looks below the view, down to the steepest.
constexpr float kBelowViewStep = 6;
constexpr float kSteepestLook = 86;
/// Degrees to either side of the view that those looks turn: first close to it, then out to about
/// where a wide phone's screen ends, since a box at the feet but a little to one side shows only
/// at the screen's bottom corner.
constexpr float kBelowViewNear[] = {0, -15, 15};
constexpr float kBelowViewFar[] = {-30, 30, -45, 45};

/// Whether the point lies in a kitchen in which the eye is not. The aim stops at a kitchen's walls
/// and windows: from outside, only what stands in the windows or on their ledges is aimed at.
bool IsInAnotherRoom(Vec3 eye, Vec3 point) {
    return std::ranges::any_of(Enclosure::AllActive(), [&](const Enclosure* kitchen) {
        return kitchen->Holds(point) && !kitchen->Holds(eye, kInTheDoorway);
    });
}

template <class T>
T* ComponentAt(const std::optional<RaycastHit>& hit) {
    return hit ? UtilComponentFinder::FindComponent<T>(&hit->collider->GetNode()) : nullptr;
}

}  // namespace

void KQPfUIAim::OnCreate() {
    Wired(_pivot);
    Wired(_imgAim);
    Wired(_progressHolding);
}

Ray KQPfUIAim::GetRay() const {
    const Camera* camera = MyHelper::GetCamera();
    return camera ? camera->ScreenPointToRay(Vec2(_imgAim->GetNode().Position())) : Ray{};
}

KQPfInteractableObjectBase* KQPfUIAim::GetInteractableObject(
    const std::vector<KQType>& aimableInteractableType, float reach) const {
    const Camera* camera = MyHelper::GetCamera();
    if (!camera)
        return nullptr;
    const Vec2 crosshair = Vec2(_imgAim->GetNode().Position());
    if (const Aimed aimed = _AimedAlong(GetRay(), aimableInteractableType, reach);
        aimed.object || aimed.blocked)
        return aimed.object;

    // A small thing is hard to hold squarely in the crosshair: what lies just beside it counts,
    // the nearest to the crosshair first, so that of two side by side the one it is on still wins.
    // A crosshair on a wall is on the wall, though.
    const float tolerance = kNearMissOfScreen * float(GetPlatform().ScreenSize().y);
    for (int ring = 1; ring <= kNearMissRings; ++ring) {
        const float radius = tolerance * float(ring) / kNearMissRings;
        Aimed best;
        for (int spoke = 0; spoke < kNearMissSpokes; ++spoke) {
            const float angle = 2 * kPi * float(spoke) / kNearMissSpokes;
            const Vec2 offset = radius * Vec2{std::cos(angle), std::sin(angle)};
            const Aimed aimed = _AimedAlong(camera->ScreenPointToRay(crosshair + offset),
                                            aimableInteractableType, reach);
            if (aimed.object && (!best.object || aimed.rank < best.rank ||
                                 (aimed.rank == best.rank && aimed.distance < best.distance)))
                best = aimed;
        }
        if (best.object)
            return best.object;
    }
    return nullptr;
}

KQPfUIAim::Aimed KQPfUIAim::_AimedAlong(const Ray& ray,
                                        const std::vector<KQType>& aimableInteractableType,
                                        float reach) const {
    const auto first = Physics::Raycast(ray, reach, Physics::kDefaultRaycastLayers);
    if (first && TagName::IsLayerObstacle(first->collider->GetNode().Layer()))
        return {.blocked = true};

    // The hits come nearest first, so only a better rank replaces the best so far.
    Aimed best;
    for (const RaycastHit& hit : Physics::RaycastAll(ray, reach, _layerMaskForInteractable)) {
        auto* object = ComponentAt<KQPfInteractableObjectBase>(hit);
        if (!object || object->IgnoreInteractableTarget() || IsInAnotherRoom(ray.origin, hit.point))
            continue;
        const KQType type = object->InteractableType();
        if (!aimableInteractableType.empty() && !Contains(aimableInteractableType, type))
            continue;
        const int rank = Tables().RaycastPriority.GetPriorityOf(type);
        if (!best.object || rank < best.rank)
            best = {.object = object, .rank = rank, .distance = hit.distance};
    }
    return best;
}

KQPfInteractableObjectBase* KQPfUIAim::GetBoxBelowView() const {
    const std::vector<KQType>& boxes = KQInteractableType::GetAllContainerBoxTypes();
    const Ray view = GetRay();
    const float viewPitch = std::asin(Clamp(view.direction.y, -1.0f, 1.0f)) * kRadToDeg;
    const float yaw = YawOf(view.direction);
    for (const std::span<const float> sides :
         {std::span<const float>(kBelowViewNear), std::span<const float>(kBelowViewFar)})
        for (float pitch = viewPitch - kBelowViewStep; pitch >= -kSteepestLook;
             pitch -= kBelowViewStep)
            for (const float side : sides) {
                const Vec3 direction = Euler(-pitch, yaw + side, 0) * axis::kForward;
                if (const Aimed aimed = _AimedAlong({view.origin, direction}, boxes, kArmsReach);
                    aimed.object && aimed.object->CanPickUp())
                    return aimed.object;
            }
    return nullptr;
}

KQPfNPCStaffBase* KQPfUIAim::GetInteractableStaff() const {
    return ComponentAt<KQPfNPCStaffBase>(GetRaycastHit(Physics::kDefaultRaycastLayers));
}

KQPfFurnitureInstallableArea* KQPfUIAim::GetFurnitureInstallableArea(
    KQType interactableToInstall) const {
    return _InstallableAreaAlong(GetRay(), kReach, interactableToInstall);
}

KQPfFurnitureInstallableArea* KQPfUIAim::GetFurnitureInstallableAreaUnder(
    Vec3 point, KQType interactableToInstall) const {
    constexpr float kProbe = 1;  ///< Metres above and below the point.
    return _InstallableAreaAlong({point + axis::kUp * kProbe, -axis::kUp}, 2 * kProbe,
                                 interactableToInstall);
}

KQPfFurnitureInstallableArea* KQPfUIAim::_InstallableAreaAlong(const Ray& ray, float reach,
                                                               KQType interactableToInstall) const {
    const auto hit = Physics::Raycast(ray, reach, _layerMaskForPlaceFurture);
    auto* area = ComponentAt<KQPfFurnitureInstallableArea>(hit);
    if (!area || !area->CanInteractableTypeBeInstalled(interactableToInstall))
        return nullptr;
    area->SetInstallableSpot(hit->point);
    return area;
}

std::optional<RaycastHit> KQPfUIAim::GetRaycastHit(LayerMask layers) const {
    return Physics::Raycast(GetRay(), kReach, layers);
}

std::optional<RaycastHit> KQPfUIAim::GetRaycastHitExclude(const Node& exclude,
                                                          LayerMask layers) const {
    const Ray ray = GetRay();
    std::vector<RaycastHit> hits = Physics::RaycastAll(ray, kReach, layers);
    std::erase_if(hits,
                  [&](const RaycastHit& hit) { return hit.collider->GetNode().IsInside(exclude); });
    if (hits.empty())
        return std::nullopt;
    return std::ranges::min(hits, {}, [&](const RaycastHit& hit) {
        return glm::distance(ray.origin, hit.collider->GetNode().Position());
    });
}

void KQPfUIAim::ShowAimUI(bool show) { _pivot->SetActive(show); }
void KQPfUIAim::ProgressHoldingShow(bool show) { _progressHolding->ShowObject(show, false); }
void KQPfUIAim::ProgressHoldingSetValue(float value) { _progressHolding->SetValue(value, false); }
