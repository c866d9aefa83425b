#pragma once

#include "engine/physics/physics.h"
#include "game/catalog/object_types.h"

class Image;
class KQPfFurnitureInstallableArea;
class KQPfInteractableObjectBase;
class KQPfNPCStaffBase;
class KQPfUIProgressBarEx;

/// The crosshair, and the answer to what the player is looking at. It remembers nothing: every
/// question casts anew, 5 m from the camera, and gives null when there is no such thing.
class KQPfUIAim : public Component {
public:
    static constexpr float kReach = 5;  ///< Metres from the camera.

    // Set by the template.
    Ref<Node> _pivot;
    Ref<Image> _imgAim;  ///< The rays go through it.
    LayerMask _layerMaskForInteractable = 0xffffff;
    LayerMask _layerMaskForPlaceFurture = 0xffffff;
    Ref<KQPfUIProgressBarEx> _progressHolding;

    Ray GetRay() const;

    /// The best by the aiming table's rank, then the nearest; none when the first thing in the way
    /// is an obstacle. Only one of these types, unless the list is empty. Nothing inside a kitchen
    /// answers an eye outside it, not through a window either. When the crosshair is on nothing,
    /// what lies a few pixels beside it is taken, the nearest to the crosshair first; not when
    /// the crosshair is on an obstacle.
    KQPfInteractableObjectBase* GetInteractableObject(
        const std::vector<KQType>& aimableInteractableType = {}, float reach = kReach) const;
    /// A box on the ground in front of the feet, below the view and so out of the crosshair's
    /// reach however low the player looks: the nearest that a look further down would meet.
    KQPfInteractableObjectBase* GetBoxBelowView() const;
    /// Only when nothing stands before them.
    KQPfNPCStaffBase* GetInteractableStaff() const;
    /// Only an area that takes the type. Its installable spot is moved to where it is aimed at.
    KQPfFurnitureInstallableArea* GetFurnitureInstallableArea(KQType interactableToInstall) const;
    /// The same for the area straight under a point, within a metre above or below it.
    KQPfFurnitureInstallableArea* GetFurnitureInstallableAreaUnder(
        Vec3 point, KQType interactableToInstall) const;

    std::optional<RaycastHit> GetRaycastHit(LayerMask layers) const;
    /// Of the hits outside that subtree, the one whose collider's node is nearest.
    std::optional<RaycastHit> GetRaycastHitExclude(const Node& exclude, LayerMask layers) const;

    void ShowAimUI(bool show);
    /// The ring that fills, from 0 to 1, while a touch is held.
    void ProgressHoldingShow(bool show);
    void ProgressHoldingSetValue(float value);

protected:
    void OnCreate() override;

private:
    struct Aimed {
        KQPfInteractableObjectBase* object = nullptr;
        int rank = 0;
        float distance = 0;
        bool blocked = false;  ///< An obstacle is the first thing in the way.
    };
    KQPfFurnitureInstallableArea* _InstallableAreaAlong(const Ray& ray, float reach,
                                                        KQType interactableToInstall) const;
    Aimed _AimedAlong(const Ray& ray, const std::vector<KQType>& aimableInteractableType,
                      float reach) const;
};
