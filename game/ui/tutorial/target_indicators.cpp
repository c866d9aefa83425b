#include "game/ui/tutorial/target_indicators.h"

#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/core/my_helper.h"
#include "game/ui/tutorial/marker_band.h"

namespace {

constexpr float kFollowDampening = 8;

std::optional<Vec3> AnglesOf(KQDirection direction) {
    switch (direction) {
    case KQDirection::Up: return Vec3{0, 0, 180};
    case KQDirection::Down: return Vec3{0, 0, 0};
    case KQDirection::Left: return Vec3{0, 0, -90};
    case KQDirection::Right: return Vec3{0, 0, 90};
    case KQDirection::Forward: return Vec3{-90, 0, 0};
    case KQDirection::Backward: return Vec3{90, 0, 0};
    default: return std::nullopt;
    }
}

}  // namespace

void KQPfTargetIndicator::SetTargetDirection(KQDirection direction) {
    if (const auto angles = AnglesOf(direction); angles && Wired(_pivot))
        _pivot->SetLocalEulerAngles(*angles);
}

std::optional<Vec3> KQPfTargetIndicator::ShownAt() const {
    if (!_pivot || !_pivot->IsActiveInHierarchy())
        return std::nullopt;
    const Renderer* body = _pivot->GetInChildren<Renderer>();
    return body ? body->WorldBounds().Center() : _pivot->Position();
}

void KQPfTargetIndicator::Cleanup() {
    _target = nullptr;
    _targetOffset = {};
    ShowObject(true, false);
    SetTargetDirection(KQDirection::Down);
}

void KQPfTargetIndicator::OnUpdate() {
    if (_target)
        SetPosition(_target->Position() + _targetOffset);
    if (const Camera* camera = MyHelper::GetCamera())
        SetLocalScale(
            Vec3{Clamp01(Distance(camera->GetNode().Position(), Position()) / _fullSizeDistance)});
}

void KQPfUITargetIndicator::OnCreate() {
    SetEnabled(Wired(_arrowImage) && Wired(_canvas));
    SetActive(_rootTarget, false);
    SetActive(_arrowImage, false);
}

void KQPfUITargetIndicator::Cleanup() {
    _target = nullptr;
    _worldArrow = {};
    _targetOffset = {};
    ShowObject(true, false);
}

void KQPfUITargetIndicator::OnUpdate() {
    if (_target && MyHelper::GetCamera())
        _Aim();
    _Glide();
    if (_imageExclamation)
        _imageExclamation->GetNode().SetRotation({});
}

void KQPfUITargetIndicator::_Aim() {
    const IVec2 screen = GetPlatform().ScreenSize();
    const Vec3 projected = MyHelper::WorldToScreenPoint(_target->Position() + _targetOffset);
    const bool inFront = projected.z > 0;
    const Vec2 point = inFront ? Vec2(projected) : -Vec2(projected);
    const Vec2 inset = glm::clamp(point, Vec2(_gap), glm::max(Vec2(screen) - _gap, _gap));
    const Vec2 onCanvas = _canvas->GetNode().InverseTransformPoint({inset, 0});
    // Under the stick or a button the target is as hidden as off the screen, and the arrow at the
    // edge, clear of them, says where it is; unless the arrow in the world over it is in sight.
    const std::optional<Vec3> worldArrow = _worldArrow ? _worldArrow->ShownAt() : std::nullopt;
    const bool onScreen = _IsInSight(projected) ||
                          (worldArrow && _IsInSight(MyHelper::WorldToScreenPoint(*worldArrow)));

    if (_useTarget && _rootTarget) {
        SetActive(_rootTarget, onScreen);
        _rootTarget->SetAnchoredPosition(onCanvas);
    }
    SetActive(_arrowImage, !onScreen);
    if (onScreen)
        return;
    const Vec2 heading = point - Vec2(screen / 2);
    const float degrees = std::atan2(heading.y, heading.x) * kRadToDeg;
    const Node& arrow = _arrowImage->GetNode();
    const Vec2 clear = marker_band::ClearPlace(
        inset, marker_band::FootprintOf(arrow, degrees), _gap, *_canvas,
        arrow.IsActiveSelf() ? std::optional(Vec2(arrow.Position())) : std::nullopt);
    _targetAnchoredPos = _canvas->GetNode().InverseTransformPoint({clear, 0});
    _targetRotation = ::Euler(0, 0, degrees);
}

bool KQPfUITargetIndicator::_IsInSight(const Vec3& projected) const {
    const Vec2 screen = Vec2(GetPlatform().ScreenSize());
    const Vec2 point = Vec2(projected);
    return projected.z > 0 && glm::all(glm::greaterThanEqual(point, Vec2(_gap))) &&
           glm::all(glm::lessThanEqual(point, glm::max(screen - _gap, Vec2(_gap)))) &&
           !marker_band::IsUnderAControl(point, *_canvas);
}

void KQPfUITargetIndicator::_Glide() {
    const float share = MyHelper::DampenFactor(kFollowDampening, Time::Delta());
    Node& arrow = _arrowImage->GetNode();
    _arrowImage->SetAnchoredPosition(
        Lerp(_arrowImage->AnchoredPosition(), _targetAnchoredPos, share));
    arrow.SetRotation(Slerp(arrow.Rotation(), _targetRotation, share));
}
