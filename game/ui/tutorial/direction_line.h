#pragma once

#include "engine/core/color.h"
#include "game/core/objects/pool_item.h"

class Image;
class KQPfInteractableObjectBase;
class RawImage;
class RectTransform;

/// A flowing line from the aim to a target that is near, ahead and in plain view.
class KQPfUITutorialDirectionToTarget : public KQObjectPoolItemBase {
public:
    // Set by the template.
    Ref<Node> _pivot;
    Ref<RectTransform> _rootForImage;  ///< At the aim; turned towards the target.
    Ref<Image> _imageAimCircle;
    Color _aimCircleColorStart;
    Color _aimCircleColorEnd;
    float _durationAimCircleFade = 0.5f;
    Ref<RawImage> _imageLineToTarget;
    float _lineFlowSpeed = 1;    ///< Repeats of the texture a second.
    float _lineUVBaseWidth = 5;  ///< Repeats of the texture in 100 units.
    Ref<Image> _imageEndCircle;

    /// The line shows while the two nodes are at most that many metres apart. Ignored without
    /// either, or for a distance of 0 or less.
    void ShowLineToTarget(Lease<KQPfInteractableObjectBase> targetInteractableObject,
                          Node* fromObject, Node* targetObject, float minDistanceToTarget);
    KQPfInteractableObjectBase* GetTargetObject() const { return _targetInteractableObject.Get(); }
    bool CanShow() const { return _canShow; }
    void SetCanShow(bool canShow) { _canShow = canShow; }

    void Cleanup();
    void CleanupObjectPool() override { Cleanup(); }

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;
    bool _MayShow() const;

    bool _canShow = true;
    Lease<KQPfInteractableObjectBase> _targetInteractableObject;
    Ref<Node> _fromObject;
    Ref<Node> _targetObject;
    float _minDistance = 0;
};

/// Puts `end` over that point of the world and turns `origin` towards it. Returns the distance
/// between the two in canvas units.
float AimLineAt(RectTransform& origin, RectTransform& end, Vec3 posInWorld);
