#include "game/ui/tutorial/target_indicators.h"

#include "engine/physics/physics.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/enclosure.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/core/my_helper.h"
#include "game/core/tag_name.h"
#include "game/store/doors/doorway.h"
#include "game/store/guide_line.h"
#include "game/ui/tutorial/marker_band.h"

namespace {

constexpr float kFollowDampening = 8;
/// Metres across the ground within which a corner of the way is as good as reached: the next one
/// beyond it is where the way goes on.
constexpr float kBendReached = 1.5f;
/// Metres of the way past a corner that show where it goes on from there, and the steps in which
/// they are looked at.
constexpr float kPastTheBend = 3;
constexpr float kPastTheBendStep = 0.5f;
/// Where the way on the ground turns next, seen from the eye; none while it runs straight to its
/// end or is not drawn.
std::optional<Vec3> NextBendOf(const Lease<KQPfGuideLineToTarget>& way, Vec3 eye) {
    if (!way || !way->GetNode().IsActiveInHierarchy())
        return std::nullopt;
    return way->NextBend(eye, kBendReached);
}

/// Metres outside a kitchen's walls within which an eye counts as in it: in the doorway.
constexpr float kInTheDoorway = 0.15f;
/// Metres from a kitchen's walls within which a doorway counts as one of theirs: it stands in the
/// opening, on the inner face.
constexpr float kDoorwayInTheWalls = 0.3f;

/// Whether the eye stands in one of the kitchen's doorways, between the sides of its frame and on
/// its threshold or step. From there the kitchen and the square both lie in plain view through the
/// opening: its walls stand between the eye and nothing, and the doorway is no more to lead to.
bool IsInADoorwayOf(const Enclosure& kitchen, Vec3 eye) {
    return std::ranges::any_of(KQDoorway::AllActive(), [&](const KQDoorway* doorway) {
        const Node& node = doorway->GetNode();
        if (!kitchen.Holds(node.Position(), kDoorwayInTheWalls))
            return false;
        const Vec3 local = node.InverseTransformPoint(eye);
        const float in = glm::dot(local, axis::kForward);
        return std::abs(glm::dot(local, axis::kRight)) <= doorway->_width / 2 &&
               in <= kInTheDoorway && in >= -doorway->_reach;
    });
}

/// Whether a kitchen's walls stand between the eye and the point: one of them is in it and the
/// other is not, so that the point can be seen at most through a window.
bool AreWallsBetween(Vec3 eye, Vec3 point) {
    return std::ranges::any_of(Enclosure::AllActive(), [&](const Enclosure* kitchen) {
        return kitchen->Holds(point) != kitchen->Holds(eye, kInTheDoorway) &&
               !IsInADoorwayOf(*kitchen, eye);
    });
}
/// Metres above a doorway's floor at which the arrow's tip hangs in it: at eye height, where a
/// player who looks for the way in looks, and under the lintel.
constexpr float kOverTheDoorway = 1.5f;

/// The doorway that the way from the eye to the point passes first: out of a kitchen that holds
/// the eye and not the point, or else into one that holds the point and not the eye. Null where no
/// kitchen's walls stand between them, or where that kitchen has no doorway.
KQDoorway* DoorwayBetween(Vec3 eye, Vec3 point) {
    KQDoorway* in = nullptr;
    for (const Enclosure* kitchen : Enclosure::AllActive()) {
        const bool eyeIn = kitchen->Holds(eye, kInTheDoorway);
        if (eyeIn == kitchen->Holds(point) || IsInADoorwayOf(*kitchen, eye))
            continue;
        const auto doorways = KQDoorway::AllActive();
        const auto doorway = std::ranges::find_if(doorways, [&](const KQDoorway* doorway) {
            return kitchen->Holds(doorway->GetNode().Position(), kDoorwayInTheWalls);
        });
        if (doorway == doorways.end())
            continue;
        if (eyeIn)
            return *doorway;
        in = in ? in : *doorway;
    }
    return in;
}

/// Where the arrow's tip hangs in a doorway.
Vec3 OverTheDoorway(const KQDoorway& doorway) {
    return doorway.GetNode().Position() + Vec3{0, kOverTheDoorway, 0};
}

/// Whether a wall stands between the eye and that point.
bool IsBehindAWall(Vec3 eye, Vec3 point) {
    const float distance = Distance(eye, point);
    return distance > 0 && Physics::Raycast({eye, (point - eye) / distance}, distance,
                                            TagName::GetLayerMaskForObstacle())
                               .has_value();
}

/// Where the main camera is; none without one.
std::optional<Vec3> Eye() {
    const Camera* camera = MyHelper::GetCamera();
    return camera ? std::optional(camera->GetNode().Position()) : std::nullopt;
}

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

/// The way from the middle of the screen, in screen pixels, towards a point in the camera's axes
/// (x right, y up, z forward). In front of the eye it is the way to where the point shows. Behind
/// it, where the projection mirrors the point through the middle, it is taken from where the point
/// lies beside and above the eye, turned the more off the side of the shorter turn (the left,
/// straight behind) the farther behind it lies. So it runs on without a jump as the point passes
/// from just in front of the eye, where it shows far off the screen, to just behind.
Vec2 HeadingTowards(Vec3 local) {
    if (local.z > 0)
        return {local.x, local.y};
    const float side = local.x > 0 ? 1.0f : -1.0f;
    return {side * std::max(std::abs(local.x), -local.z), local.y};
}

/// Where the way from the screen's middle along `heading` meets the band `gap` pixels in from the
/// screen's edges.
Vec2 EdgeAlong(Vec2 heading, Vec2 screen, float gap) {
    const Vec2 middle = screen / 2.0f;
    const Vec2 reach = glm::max(middle - gap, Vec2(0));
    const Vec2 size = glm::abs(heading);
    if (size.x <= 0 && size.y <= 0)
        return {gap, middle.y};
    const float across = size.x > 0 ? reach.x / size.x : kInfinity;
    const float up = size.y > 0 ? reach.y / size.y : kInfinity;
    return middle + heading * std::min(across, up);
}

/// Whether a projected point lies on the screen, in front of the eye.
bool IsOnTheScreen(Vec3 projected, Vec2 screen) {
    return projected.z > 0 && projected.x >= 0 && projected.y >= 0 && projected.x <= screen.x &&
           projected.y <= screen.y;
}

}  // namespace

void KQPfTargetIndicator::SetTargetDirection(KQDirection direction) {
    if (!AnglesOf(direction))
        return;
    _currentDirection = direction;
    if (!_doorway)
        _TurnTo(direction);
}

void KQPfTargetIndicator::HangInDoorway(KQDoorway* doorway) {
    Node* node = doorway ? &doorway->GetNode() : nullptr;
    if (node == _doorway.Get())
        return;
    _doorway = node;
    SetActive(_seenThroughWalls, !doorway);
    _TurnTo(doorway ? KQDirection::Down : _currentDirection);
    if (doorway)
        SetPosition(OverTheDoorway(*doorway));
    else if (_target)
        SetPosition(_target->Position() + _targetOffset);
}

void KQPfTargetIndicator::_TurnTo(KQDirection direction) {
    if (const auto angles = AnglesOf(direction); angles && Wired(_pivot))
        _pivot->SetLocalEulerAngles(*angles);
}

void KQPfTargetIndicator::SetEdgeArrowLeadsElsewhere(bool elsewhere) {
    _edgeArrowLeadsElsewhere = elsewhere;
    _Show();
}

void KQPfTargetIndicator::ShowObject(bool show, bool /*withEffect*/) {
    _shown = show;
    _Show();
}

std::optional<Vec3> KQPfTargetIndicator::ShownAt() const {
    if (!_pivot || !_pivot->IsActiveInHierarchy())
        return std::nullopt;
    const Renderer* body = _pivot->GetInChildren<Renderer>();
    return body ? body->WorldBounds().Center() : _pivot->Position();
}

void KQPfTargetIndicator::SetCoveredByAControl(bool covered) {
    _coveredByAControl = covered;
    _Show();
}

std::optional<Rect> KQPfTargetIndicator::ShownOnScreen() const {
    return _pivot && _pivot->IsActiveInHierarchy() ? PlaceOnScreen() : std::nullopt;
}

std::optional<Rect> KQPfTargetIndicator::PlaceOnScreen() const {
    const Renderer* body = _pivot ? _pivot->GetInChildren<Renderer>(Inactive::Include) : nullptr;
    if (!body || !MyHelper::GetCamera())
        return std::nullopt;
    const Bounds bounds = body->WorldBounds();
    Vec2 min{kInfinity}, max{-kInfinity};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 at{corner & 1 ? bounds.max.x : bounds.min.x,
                      corner & 2 ? bounds.max.y : bounds.min.y,
                      corner & 4 ? bounds.max.z : bounds.min.z};
        const Vec3 projected = MyHelper::WorldToScreenPoint(at);
        if (projected.z <= 0)
            return std::nullopt;
        min = glm::min(min, Vec2(projected));
        max = glm::max(max, Vec2(projected));
    }
    return Rect::FromCorners(min, max);
}

void KQPfTargetIndicator::Cleanup() {
    _target = nullptr;
    _targetOffset = {};
    _doorway = nullptr;
    SetActive(_seenThroughWalls, true);
    _edgeArrowLeadsElsewhere = false;
    _coveredByAControl = false;
    ShowObject(true, false);
    SetTargetDirection(KQDirection::Down);
}

void KQPfTargetIndicator::OnUpdate() {
    if (const KQDoorway* doorway = _doorway ? _doorway->Get<KQDoorway>() : nullptr)
        SetPosition(OverTheDoorway(*doorway));
    else if (_target)
        SetPosition(_target->Position() + _targetOffset);
    if (const Camera* camera = MyHelper::GetCamera())
        SetLocalScale(
            Vec3{Clamp01(Distance(camera->GetNode().Position(), Position()) / _fullSizeDistance)});
}

void KQPfTargetIndicator::_Show() {
    SetActive(_pivot, _shown && !_edgeArrowLeadsElsewhere && !_coveredByAControl);
}

void KQPfUITargetIndicator::OnCreate() {
    SetEnabled(Wired(_arrowImage) && Wired(_canvas));
    SetActive(_rootTarget, false);
    SetActive(_arrowImage, false);
}

void KQPfUITargetIndicator::SetWay(Lease<KQPfGuideLineToTarget> way) { _way = std::move(way); }

void KQPfUITargetIndicator::Cleanup() {
    if (_worldArrow) {
        _worldArrow->SetEdgeArrowLeadsElsewhere(false);
        _worldArrow->HangInDoorway(nullptr);
    }
    _target = nullptr;
    _worldArrow = {};
    _way = {};
    _aimedAtTarget = {};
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
    const Vec3 eye = MyHelper::GetCamera()->GetNode().Position();
    // From the other side of a kitchen's walls the target shows at most through a window, and the
    // way to it is through the doorway: both arrows lead there, until the player is through.
    KQDoorway* doorway = DoorwayBetween(eye, target);
    if (_worldArrow)
        _worldArrow->HangInDoorway(doorway);
    const Vec3 goal = doorway ? OverTheDoorway(*doorway) : target;
    // Round a corner or through a wall, the target is no way to turn to: the way's next corner is,
    // at the eye's height, so that the arrow says which way to turn, however near the corner. A
    // corner beyond the doorway waits until the player is through it.
    std::optional<Vec3> bend = _NextBend();
    if (doorway && bend && AreWallsBetween(eye, *bend))
        bend.reset();
    const Vec3 lead = bend ? Vec3{bend->x, eye.y, bend->z} : goal;
    const Vec3 projected = MyHelper::WorldToScreenPoint(lead);
    // Where the way leads into a kitchen or out of it, the target may show through a window, and
    // what shows the way is the line on the ground: the corner counts as in sight only where that
    // line, at it or a little past it, is in view and not behind a wall. A corner near by lies
    // below the view, and the arrow, at the bottom edge, then says to look down to it.
    const bool throughWalls = bend && AreWallsBetween(eye, target);
    const Vec3 ground = bend ? MyHelper::WorldToScreenPoint(*bend) : Vec3{0};
    const bool wayInSight = throughWalls ? _IsWayInSightPast(*bend)
                            : bend       ? _IsInSight(projected) || _IsInSight(ground)
                                         : false;
    const bool lookDown = throughWalls && !wayInSight && ground.z > 0 && _IsInSight(projected);
    // Off the screen, the arrow stands on the way from the middle towards where its point lies.
    const Vec3 aim = lookDown ? *bend : lead;
    const Vec3 aimOnScreen = lookDown ? ground : projected;
    const Node& camera = MyHelper::GetCamera()->GetNode();
    const Vec2 point = IsOnTheScreen(aimOnScreen, Vec2(screen))
                           ? Vec2(aimOnScreen)
                           : EdgeAlong(HeadingTowards(glm::conjugate(camera.Rotation()) *
                                                      (aim - camera.Position())),
                                       Vec2(screen), _gap);
    const Vec2 inset = glm::clamp(point, Vec2(_gap), glm::max(Vec2(screen) - _gap, _gap));
    // Under the stick or a button the target is as hidden as off the screen, and the arrow at the
    // edge, clear of them, says where it is; unless the arrow in the world over it is in sight.
    // That arrow stands back where a control would cover it, and the one at the edge shows.
    const bool worldArrowCovered = _IsWorldArrowCovered();
    if (_worldArrow)
        _worldArrow->SetCoveredByAControl(worldArrowCovered);
    const std::optional<Vec3> alsoSeen =
        !bend && _worldArrow ? _worldArrow->ShownAt() : std::nullopt;
    // With the target itself under the reticle, there is nothing left to lead to; unless it is
    // seen through a window, and its work is done on the other side.
    const bool aimedAt = !doorway && _aimedAtTarget && _aimedAtTarget();
    const bool onScreen =
        aimedAt || (bend ? wayInSight
                         : !worldArrowCovered &&
                               (_IsInSight(projected) ||
                                (alsoSeen && _IsInSight(MyHelper::WorldToScreenPoint(*alsoSeen)))));

    if (_useTarget && _rootTarget) {
        const Vec3 onTarget = MyHelper::WorldToScreenPoint(target);
        SetActive(_rootTarget, _IsInSight(onTarget));
        _rootTarget->SetAnchoredPosition(
            _canvas->GetNode().InverseTransformPoint({Vec2(onTarget), 0}));
    }
    const bool wasShown = _arrowImage->GetNode().IsActiveSelf();
    SetActive(_arrowImage, !onScreen);
    if (_worldArrow)
        _worldArrow->SetEdgeArrowLeadsElsewhere(throughWalls && !onScreen);
    if (onScreen)
        return;
    Node& arrow = _arrowImage->GetNode();
    const Vec2 now = Vec2(arrow.Position());
    // A target in plain view whose arrow above would lie under a control is pointed at from close
    // beside it: one at the screen's edge would lead the eye away from it.
    const std::optional<Beside> beside = worldArrowCovered && !bend && _IsInSight(projected)
                                             ? _BesideOf(Vec2(projected))
                                             : std::nullopt;
    const Vec2 heading = beside ? beside->heading : point - Vec2(screen / 2);
    const float degrees = std::atan2(heading.y, heading.x) * kRadToDeg;
    const Rect footprint = marker_band::FootprintOf(arrow, degrees);
    const Vec2 clear = beside
                           ? beside->at
                           : marker_band::ClearPlace(inset, footprint, _gap, *_canvas,
                                                     wasShown ? std::optional(now) : std::nullopt);
    _targetAnchoredPos = _canvas->GetNode().InverseTransformPoint({clear, 0});
    _targetRotation = ::Euler(0, 0, degrees);
    // It glides along the edge, but hops over the HUD rather than slide across it, and appears
    // where it belongs rather than slide there from where it last showed.
    if (!wasShown || !marker_band::IsClearWay(now, clear, footprint, *_canvas)) {
        _arrowImage->SetAnchoredPosition(_targetAnchoredPos);
        arrow.SetRotation(_targetRotation);
    }
}

std::optional<KQPfUITargetIndicator::Beside> KQPfUITargetIndicator::_BesideOf(Vec2 target) const {
    constexpr float kApart = 12;  ///< Canvas units between the arrow's tip and the target.
    const Vec2 screen = Vec2(GetPlatform().ScreenSize());
    const Rect band{Vec2(_gap), glm::max(screen - 2.0f * _gap, Vec2(0))};
    const Node& arrow = _arrowImage->GetNode();
    // Below it first, pointing up as the arrow over it would point down; then from either side,
    // and from above. Where a control covers each of those, as beside a target at the screen's
    // edge next to the hand button, the arrow keeps to the edge of the screen instead.
    for (const Vec2& heading : {Vec2{0, 1}, Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, -1}}) {
        const Rect footprint =
            marker_band::FootprintOf(arrow, std::atan2(heading.y, heading.x) * kRadToDeg);
        // How far the drawn arrow reaches from its origin towards the target.
        const float reach = heading.x > 0   ? footprint.Max().x
                            : heading.x < 0 ? -footprint.min.x
                            : heading.y > 0 ? footprint.Max().y
                                            : -footprint.min.y;
        const Vec2 at = target - heading * (reach + kApart * Canvas::ScaleFactor());
        const Rect drawn{at + footprint.min, footprint.size};
        if (!band.Contains(drawn.min) || !band.Contains(drawn.Max()))
            continue;
        if (marker_band::ShareUnderAControl(drawn, *_canvas) <= 0)
            return Beside{at, heading};
    }
    return std::nullopt;
}

std::optional<Vec3> KQPfUITargetIndicator::_NextBend() const {
    const std::optional<Vec3> eye = Eye();
    return eye ? NextBendOf(_way, *eye) : std::nullopt;
}

bool KQPfUITargetIndicator::_IsWayInSightPast(Vec3 bend) const {
    const Vec3 eye = MyHelper::GetCamera()->GetNode().Position();
    for (float past = 0; past <= kPastTheBend; past += kPastTheBendStep) {
        const Vec3 point = _way->PastCorner(bend, past);
        if (_IsInSight(MyHelper::WorldToScreenPoint(point)) && !IsBehindAWall(eye, point))
            return true;
    }
    return false;
}

bool KQPfUITargetIndicator::_IsInSight(const Vec3& projected) const {
    const Vec2 screen = Vec2(GetPlatform().ScreenSize());
    const Vec2 point = Vec2(projected);
    return projected.z > 0 && glm::all(glm::greaterThanEqual(point, Vec2(_gap))) &&
           glm::all(glm::lessThanEqual(point, glm::max(screen - _gap, Vec2(_gap)))) &&
           !marker_band::IsUnderAControl(point, *_canvas);
}

bool KQPfUITargetIndicator::_IsWorldArrowCovered() const {
    // A control over a corner of the box round it leaves it plain to see. Once it stands back, it
    // comes out only well clear, so that it does not flicker at a control's edge as it bobs.
    constexpr float kCovered = 0.1f;        ///< Of the box round it on the screen.
    constexpr float kComingOutMargin = 24;  ///< Canvas units.
    std::optional<Rect> place = _worldArrow ? _worldArrow->PlaceOnScreen() : std::nullopt;
    if (!place)
        return false;
    // Only what shows counts: an arrow that reaches off the screen's edge is judged by its part on
    // the screen, which a control in the corner may cover.
    const Vec2 low = glm::max(place->min, Vec2{0});
    const Vec2 high = glm::min(place->min + place->size, Vec2(GetPlatform().ScreenSize()));
    if (high.x <= low.x || high.y <= low.y)
        return false;
    place = Rect::FromCorners(low, high);
    const Vec2 margin{_worldArrow->IsCoveredByAControl() ? kComingOutMargin * Canvas::ScaleFactor()
                                                         : 0.0f};
    return marker_band::ShareUnderAControl({place->min - margin, place->size + 2.0f * margin},
                                           *_canvas) > kCovered;
}

void KQPfUITargetIndicator::_Glide() {
    const float share = MyHelper::DampenFactor(kFollowDampening, Time::Delta());
    Node& arrow = _arrowImage->GetNode();
    _arrowImage->SetAnchoredPosition(
        Lerp(_arrowImage->AnchoredPosition(), _targetAnchoredPos, share));
    arrow.SetRotation(Slerp(arrow.Rotation(), _targetRotation, share));
}
