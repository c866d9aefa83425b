/*
 * Lays a line on the canvas from the aim to a target in the world and slides its texture so that
 * it seems to flow. ShowLineToTarget stores the nodes and the reach and starts the fade of the
 * circle; OnUpdate then decides anew each time whether the line shows, and sizes it. Cleanup
 * undoes this, both at creation and for the pool.
 */
#include "game/ui/tutorial/direction_line.h"

#include "engine/physics/physics.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/my_helper.h"

float AimLineAt(RectTransform& origin, RectTransform& end, Vec3 posInWorld) {
    Node& from = origin.GetNode();
    // The end moves first, since the angle and the length below are both taken from its new
    // position.
    end.GetNode().SetPosition(MyHelper::WorldToOverlayPoint(posInWorld));
    const Vec2 pixels = end.GetNode().Position() - from.Position();
    // An end 100 to the right and 100 above gives 45 degrees, which turns the origin's x axis
    // towards it.
    from.SetEulerAngles({0, 0, std::atan2(pixels.y, pixels.x) * kRadToDeg});
    // Measured in the origin's own space, which takes its scale out: at a scale of 2, 200 pixels
    // are 100 units.
    return Length(from.InverseTransformPoint(end.GetNode().Position()));
}

void KQPfUITutorialDirectionToTarget::OnCreate() {
    if (Wired(_pivot) && Wired(_rootForImage) && Wired(_imageAimCircle) &&
        Wired(_imageLineToTarget) && Wired(_imageEndCircle))
        Cleanup();
}

void KQPfUITutorialDirectionToTarget::ShowLineToTarget(
    Lease<KQPfInteractableObjectBase> targetInteractableObject, Node* fromObject,
    Node* targetObject, float minDistanceToTarget) {
    if (!fromObject || !targetObject || minDistanceToTarget <= 0)
        return;
    _targetInteractableObject = targetInteractableObject;
    _fromObject = fromObject;
    _targetObject = targetObject;
    _minDistance = minDistanceToTarget;
    _imageLineToTarget->uvRect.min = {0, 0};
    // A second call without a Cleanup between would otherwise add another endless fade to the same
    // circle.
    tween::Kill(_imageAimCircle);
    tween::Tint(*_imageAimCircle, _aimCircleColorEnd, _durationAimCircleFade)
        .From(_aimCircleColorStart)
        .SetEase(Ease::InOutSine)
        .SetLoops(kLoopForever, Loop::Yoyo);
}

void KQPfUITutorialDirectionToTarget::Cleanup() {
    tween::Kill(_imageAimCircle);
    _imageAimCircle->SetColor(_aimCircleColorStart);
    _pivot->SetActive(false);
    _fromObject = _targetObject = nullptr;
    _targetInteractableObject = nullptr;
    // A SetCanShow(false) from one use must not keep the line hidden in the next.
    _canShow = true;
    _minDistance = 0;
}

void KQPfUITutorialDirectionToTarget::OnUpdate() {
    const bool show = _MayShow();
    _pivot->SetActive(show);
    if (!show)
        return;
    const float length =
        AimLineAt(*_rootForImage, _imageEndCircle->GetRect(), _targetObject->Position());
    RectTransform& line = _imageLineToTarget->GetRect();
    line.SetSize({length, line.Size().y});
    Rect& window = _imageLineToTarget->uvRect;
    window.min.x -= _lineFlowSpeed * Time::Delta();
    // The repeats grow with the line, so the pattern is not stretched: at a base width of 5, 200
    // units show 10 repeats.
    window.size.x = length * _lineUVBaseWidth / 100;
}

bool KQPfUITutorialDirectionToTarget::_MayShow() const {
    if (!_canShow || !_fromObject || !_targetObject)
        return false;
    const Vec3 from = _fromObject->Position();
    const Vec3 to = _targetObject->Position();
    const float distance = Distance(from, to);
    // The ray comes last, so it is cast only for a target that is near and not behind the camera.
    // It ends at the target's distance, so an obstacle beyond the target does not hide the line.
    return distance <= _minDistance && MyHelper::WorldToScreenPoint(to).z >= 0 &&
           !Physics::Raycast({from, Normalized(to - from)}, distance,
                             TagName::GetLayerMaskForObstacle());
}
