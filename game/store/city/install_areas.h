#pragma once

#include "game/catalog/object_types.h"
#include "game/core/objects/scene_object.h"

class KQPfBranchSection;

/// A patch of floor or wall on which furniture of certain kinds may stand. Its node carries the
/// collider that the aim looks for.
class KQPfFurnitureInstallableArea : public Component {
public:
    enum class Space : int32_t { World, Local };

    // Set by the template.
    Ref<Node> _rootGuide;  ///< Shown while a piece that it takes is being placed; optional.
    KQAttachAreaType _attachAreaType = KQAttachAreaType::Floor;
    KQRotationType _fixRotationTypeTo = KQRotationType::None;  ///< None leaves it to the player.
    std::vector<KQInteractableKind> _acceptableKinds;
    std::vector<KQType> _accetableTypes;

    /// The section whose extension wall this is; null for any other area.
    Ref<KQPfBranchSection> ConnectedSection;

    KQAttachAreaType AttachAreaType() const { return _attachAreaType; }
    KQRotationType FixRotationTypeTo() const { return _fixRotationTypeTo; }
    /// By its type or by its kind; None is never taken.
    bool CanInteractableTypeBeInstalled(KQType type) const;
    void ShowGuide(bool show) { SetActive(_rootGuide, show); }

    /// Where the piece that is aimed here stands. The spot moves with the area.
    void SetInstallableSpot(Vec3 position, Space space = Space::World);
    Vec3 GetInstallablePointInWorld() const {
        return LocalPositionToWorld(_installableSpotInLocal);
    }
    Quat GetInstallableRotationWith(KQRotationType rotationType) const;
    Vec3 LocalPositionToWorld(Vec3 p) const { return GetNode().TransformPoint(p); }
    Vec3 WorldPositionToLocalPosition(Vec3 p) const { return GetNode().InverseTransformPoint(p); }

protected:
    void OnCreate() override { ShowGuide(false); }

private:
    Vec3 _installableSpotInLocal{0};
};

/// The footprint of a piece of furniture, which is hidden except while the piece is being placed.
class KQPfInstallArea : public SceneObjectProperty {
public:
    // Set by the template.
    /// The placement test looks for an install area within 0.1 of each, along its forward axis.
    std::vector<Ref<Node>> _areaEdges;

    const std::vector<Ref<Node>>& GetAreaEdges() const { return _areaEdges; }

protected:
    void OnCreate() override;
};

/// Marks the collider on its node as room where no other piece may stand. It blocks nobody.
class KQPfUnInstallableArea : public Component {
protected:
    void OnCreate() override;
};
