#include "game/ui/tutorial/target_indicators.h"

#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/core/my_helper.h"
#include "game/store/guide_line.h"
#include "game/ui/tutorial/marker_band.h"

namespace {

constexpr float kFollowDampening = 8;
/// Metres across the ground within which a corner of the way is as good as reached: the next one
/// beyond it is where the way goes on.
constexpr float kBendReached = 1.5f;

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

/// Where the edge arrow heads for a target behind the eye: off the side that is the shorter turn
/// to it, at mid height. Behind the camera the projection mirrors a point through the screen's
/// middle, so the side is the one opposite its projected x; straight behind counts as the left.
Vec2 TowardsBehind(Vec3 projected, Vec2 screen) {
    const bool right = projected.x < screen.x / 2;
    return {right ? screen.x * 2 : -screen.x, screen.y / 2};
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

void KQPfUITargetIndicator::SetWay(Lease<KQPfGuideLineToTarget> way) { _way = std::move(way); }

void KQPfUITargetIndicator::Cleanup() {
    _target = nullptr;
    _worldArrow = {};
    _way = {};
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
    const Vec3 target = _target->Position() + _targetOffset;
    // Round a corner or through a wall, the target is no way to turn to: the way's next corner is,
    // at the eye's height, so that the arrow says which way to turn, however near the corner.
    const std::optional<Vec3> bend = _NextBend();
    const float eye = MyHelper::GetCamera()->GetNode().Position().y;
    const Vec3 lead = bend ? Vec3{bend->x, eye, bend->z} : target;
    const Vec3 projected = MyHelper::WorldToScreenPoint(lead);
    const bool inFront = projected.z > 0;
    const Vec2 point = inFront ? Vec2(projected) : TowardsBehind(projected, Vec2(screen));
    const Vec2 inset = glm::clamp(point, Vec2(_gap), glm::max(Vec2(screen) - _gap, _gap));
    // Under the stick or a button the target is as hidden as off the screen, and the arrow at the
    // edge, clear of them, says where it is; unless the arrow in the world over it is in sight, or,
    // where the way bends, the corner on the ground to which the line leads.
    const std::optional<Vec3> alsoSeen = bend          ? bend
                                         : _worldArrow ? _worldArrow->ShownAt()
                                                       : std::nullopt;
    const bool onScreen =
        _IsInSight(projected) || (alsoSeen && _IsInSight(MyHelper::WorldToScreenPoint(*alsoSeen)));

    if (_useTarget && _rootTarget) {
        const Vec3 onTarget = MyHelper::WorldToScreenPoint(target);
        SetActive(_rootTarget, _IsInSight(onTarget));
        _rootTarget->SetAnchoredPosition(
            _canvas->GetNode().InverseTransformPoint({Vec2(onTarget), 0}));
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

std::optional<Vec3> KQPfUITargetIndicator::_NextBend() const {
    const Camera* camera = MyHelper::GetCamera();
    if (!_way || !_way->GetNode().IsActiveInHierarchy() || !camera)
        return std::nullopt;
    return _way->NextBend(camera->GetNode().Position(), kBendReached);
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
