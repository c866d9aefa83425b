#include "game/ui/hud/aim.h"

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

namespace {

/// Metres outside a kitchen's walls within which an eye counts as in it: in the doorway.
constexpr float kInTheDoorway = 0.15f;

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
    const auto first = Physics::Raycast(GetRay(), reach, Physics::kDefaultRaycastLayers);
    if (first && TagName::IsLayerObstacle(first->collider->GetNode().Layer()))
        return nullptr;

    // The hits come nearest first, so only a better rank replaces the best so far.
    KQPfInteractableObjectBase* best = nullptr;
    int bestRank = 0;
    const Ray ray = GetRay();
    for (const RaycastHit& hit : Physics::RaycastAll(ray, reach, _layerMaskForInteractable)) {
        auto* object = ComponentAt<KQPfInteractableObjectBase>(hit);
        if (!object || object->IgnoreInteractableTarget() || IsInAnotherRoom(ray.origin, hit.point))
            continue;
        const KQType type = object->InteractableType();
        if (!aimableInteractableType.empty() && !Contains(aimableInteractableType, type))
            continue;
        const int rank = Tables().RaycastPriority.GetPriorityOf(type);
        if (!best || rank < bestRank) {
            best = object;
            bestRank = rank;
        }
    }
    return best;
}

KQPfNPCStaffBase* KQPfUIAim::GetInteractableStaff() const {
    return ComponentAt<KQPfNPCStaffBase>(GetRaycastHit(Physics::kDefaultRaycastLayers));
}

KQPfFurnitureInstallableArea* KQPfUIAim::GetFurnitureInstallableArea(
    KQType interactableToInstall) const {
    const auto hit = GetRaycastHit(_layerMaskForPlaceFurture);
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
