/*
 * Walks and turns the player by touches. GoTo picks a place to stand, WalkTo follows the
 * navigation path there through _SteerTo, and _TryToAimAt drags the view with LookAt until the
 * game reports the object as the player's target. Walking keeps one finger on the joystick,
 * remembered in _stickFinger between calls of _PushStick, and _ReleaseStick has to lift it at the
 * end. Stick, WalkTo and LookAt first call _WaitForControl, since touches are of use only when the
 * stick is there and the view is the player's own.
 */
#include "engine/camera/camera_brain.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/kitchen/facility.h"
#include "game/kitchen/front/table_base.h"
#include "game/kitchen/front/tray_trash.h"
#include "game/kitchen/storage/ingredient_storage.h"
#include "game/player/character_player.h"
#include "game/player/input_simulator.h"
#include "tools/robot/robot.h"

namespace {

constexpr int kStickFinger = 1;

// Walking, in metres and seconds.
constexpr float kCornerTolerance = 0.12f;
constexpr float kGoalTolerance = 0.06f;
constexpr float kBrakingDistance = 0.3f;
// Less than kLeastProgress gained in this time counts as being stuck.
constexpr float kProgressPeriod = 0.5f;
constexpr float kLeastProgress = 0.1f;
constexpr float kSidestepSeconds = 0.35f;
constexpr int kMostSidesteps = 8;
constexpr float kStandOff = 1.5f;

// Looking. A drag lasts longer than a tap can, so that it never acts on what it starts on.
constexpr float kDragSeconds = 0.25f;
constexpr float kSettleSeconds = 0.35f;
constexpr float kLongestDrag = 0.45f;  ///< Of the screen.
constexpr float kLookTolerance = 0.7f;
constexpr int kMostDrags = 12;

// In degrees, positive upwards: (0, 1, 1) gives 45.
float PitchOf(Vec3 direction) {
    return std::atan2(direction.y, Length(Flat(direction))) * kRadToDeg;
}

/// The drag, in pixels, that turns the view from one direction to another.
Vec2 DragBetween(const KQPfCharacterPlayer& player, Vec3 from, Vec3 to) {
    const auto slope = [](float degrees) { return std::tan(degrees * kDegToRad); };
    // Yaw follows the drag evenly, but pitch follows it by its tangent. With limits of -60 and 60
    // degrees the slope per degree is 2 × 1.732 / 120 = 0.0289, so a look from 0 up to 45 degrees
    // takes 1 / 0.0289 = 34.6 units before the sensitivity is divided out.
    const float slopePerDegree =
        (slope(player._maxVerticalAngle) - slope(player._minVerticalAngle)) /
        (player._maxVerticalAngle - player._minVerticalAngle);
    const Vec2 units{DeltaAngle(YawOf(from), YawOf(to)) / player._horizontalRotateSensitiveness,
                     (slope(PitchOf(to)) - slope(PitchOf(from))) / slopePerDegree /
                         player._verticalRotateSensitiveness};
    return units / player._inputSimulator->LookUnitsPerPixel();
}

/// The direction to the point, as far as the player can bend their neck.
Vec3 ReachableDirection(const KQPfCharacterPlayer& player, Vec3 point) {
    const Vec3 direction = point - player.GetBodyEyePoint().Position();
    // Without the clamp, LookAt would chase a point overhead that the view can never reach, and
    // use up its drags.
    const float pitch =
        Clamp(PitchOf(direction), player._minVerticalAngle, player._maxVerticalAngle);
    return Euler(-pitch, YawOf(direction), 0) * axis::kForward;
}

float LengthOf(const std::vector<Vec3>& path) {
    float length = 0;
    for (size_t i = 1; i < path.size(); ++i)
        length += Distance(path[i - 1], path[i]);
    return length;
}

/// The nearest place on foot from which a thing that stands in the open is in plain view.
Vec3 PlaceToSee(const KQPfCharacterPlayer& player, Vec3 point, const Node& thing) {
    const float eyeHeight = player.GetBodyEyePoint().Position().y - player.Position().y;
    // Stays the answer if none of the places tried will do; it is then up to WalkTo to find a way
    // or fail.
    Vec3 best = point;
    float shortest = kInfinity;
    // Tries twelve places, 30 degrees apart, on a ring of 1.5 m round the point, each moved to
    // walkable ground within 0.3 m.
    for (float yaw = 0; yaw < 360; yaw += 30) {
        const auto place =
            Navigation::SamplePosition(Flat(point) + Yaw(yaw) * axis::kForward * kStandOff, 0.3f);
        if (!place)
            continue;
        const Vec3 eye = *place + axis::kUp * eyeHeight;
        const auto hit = Physics::Raycast({eye, Normalized(point - eye)}, Distance(eye, point));
        const std::vector<Vec3> path = Navigation::FindPath(player.Position(), *place);
        // Drops a place if anything but the thing itself blocks the view from eye height, if the
        // path is missing or ends short of it, or if the walk is no shorter than the best so far.
        // The length of an empty path is 0, so without its own test it would win.
        if ((hit && !hit->collider->GetNode().IsInside(thing)) || path.empty() ||
            Distance(path.back(), *place) > kCornerTolerance || LengthOf(path) >= shortest)
            continue;
        best = *place;
        shortest = LengthOf(path);
    }
    return best;
}

Vec3 PlaceToUse(const KQPfCharacterPlayer& player, const KQPfInteractableObjectBase& object) {
    // Across the aisle, back to back, is another facility's working spot, where the crew would
    // have to wait for the player to go.
    constexpr float kStepBack = 0.1f;
    constexpr float kStepAside = 0.7f;  // To see past whoever works there.
    const Node& node = object.GetNode();
    // Beside the table, where a busser stands, and not behind a guest who still sits there.
    if (const auto* trash = node.Get<KQPfCustomerTrayTrash>(); trash && trash->ParentTable)
        if (const Node* point = trash->ParentTable->GetChairCleaningPoint(trash->ParentChairIndex))
            return point->Position();
    if (const auto* storage = node.GetInParent<KQPfStorageIngredients>())
        return storage->Position() - storage->GetNode().Forward() * kStandOff;
    const auto* facility = node.GetInParent<KQPfStaffOccupyFacilityBase>();
    if (facility && facility->ParentFoodTruckRef()) {
        const float aside = facility->IsOccupiedByStaff() ? kStepAside : 0;
        return facility->GetStaffWorkingPosition(false) + facility->GetNode().Right() * aside -
               facility->GetStaffWorkingDirection() * kStepBack;
    }
    return PlaceToSee(player, object.GetInteractableCollider()->WorldBounds().Center(), node);
}

}  // namespace

void Robot::_WaitForControl() {
    const KQPfCharacterPlayer& player = Player();
    const auto* brain = Camera::Main()->GetNode().Get<CameraBrain>();
    // WaitUntil looks for pop-ups only after a glance has failed, so one that is up while the
    // condition already holds would be missed without this call.
    TryToDismissPopup();
    WaitUntil("the joystick and the player's own view", [&] {
        return Device().stick && !player.IsTurningToTarget() && !(brain && brain->IsBlending());
    });
}

void Robot::_PushStick(Vec2 push) {
    const StickArea stick = *Device().stick;
    // The first touch lands in the centre whatever the push is, and a later call moves it. A
    // caller must make sure that the device has a stick.
    if (!_stickFinger) {
        _stickFinger = stick.center;
        Hands().Press(kStickFinger, stick.center);
    } else {
        _stickFinger = stick.center + push * stick.radius;
        Hands().Move(kStickFinger, *_stickFinger);
    }
}

void Robot::_ReleaseStick() {
    // Clearing the finger first means that a second call neither releases anything nor runs a
    // frame.
    if (const auto finger = std::exchange(_stickFinger, std::nullopt)) {
        Hands().Release(kStickFinger, *finger);
        RunFrame();
    }
}

void Robot::Stick(Vec2 push, float seconds, Vec2 look) {
    _WaitForControl();
    _PushStick({0, 0});
    RunFrame();
    // The frame just run may have taken the stick away.
    if (Device().stick)
        _PushStick(push);
    // If the UI leaves no free point, the look is dropped, but the push still lasts its full time.
    if (const auto start = look != Vec2{0, 0} ? sight::FreeScreenPoint() : std::nullopt)
        Drag(*start, *start + look, seconds);
    else
        Wait(seconds);
    _ReleaseStick();
}

void Robot::WalkTo(Vec3 point) {
    _WaitForControl();
    const std::vector<Vec3> path = Navigation::FindPath(Player().Position(), point);
    if (path.empty())
        FailPlay("there is no way to ({:.2f}, {:.2f})", point.x, point.z);
    // The first point of the path is its start, so steering begins with the second. Only the last
    // one needs the tighter tolerance.
    for (size_t i = 1; i < path.size(); ++i)
        _SteerTo(path[i], i + 1 == path.size() ? kGoalTolerance : kCornerTolerance);
    _ReleaseStick();
}

void Robot::_SteerTo(Vec3 corner, float tolerance) {
    const KQPfCharacterPlayer& player = Player();
    const auto remaining = [&] { return Flat(corner - player.Position()); };
    const auto steer = [&](float degreesAside) {
        // The stick can go away in the middle of a walk. Lifting the finger makes the next push
        // start again from the centre.
        if (!Device().stick) {
            _ReleaseStick();
            _WaitForControl();
        }
        // Undoing the player's rotation turns the offset from world axes into the player's own
        // right and forward, which are the axes of the stick.
        const Vec3 way = glm::inverse(player.Rotation()) * Yaw(degreesAside) * remaining();
        // Pushes fully down to 0.3 m, then eases off: 0.15 m gives half a push. At 0.06 m it is
        // 0.3 and not 0.2, so the player does not come to a halt short of the corner.
        _PushStick(Normalized(Vec2{way.x, way.z}) * Clamp(Length(way) / kBrakingDistance, 0.3f, 1));
        return Length(way) <= tolerance;
    };

    for (int sidesteps = 0;;) {
        const float before = Length(remaining());
        if (TryWaitUntil([&] { return steer(0); }, kProgressPeriod))
            return;
        // Progress does not reset the count of sidesteps, which holds for the whole stretch to
        // this corner.
        if (before - Length(remaining()) >= kLeastProgress)
            continue;
        // Something that the paths do not know of is in the way, such as a box.
        if (before < kBrakingDistance)
            return;
        if (++sidesteps > kMostSidesteps) {
            _ReleaseStick();
            FailPlay("stuck at ({:.2f}, {:.2f}) on the way to ({:.2f}, {:.2f})",
                     player.Position().x, player.Position().z, corner.x, corner.z);
        }
        // Sidesteps 1 to 4 go to one side and 5 to 8 to the other, in case the first side is shut
        // off. At 80 degrees they still gain a little ground.
        const float aside = sidesteps <= kMostSidesteps / 2 ? 80 : -80;
        TryWaitUntil([&] { return steer(aside); }, kSidestepSeconds);
    }
}

void Robot::LookAt(Vec3 point) {
    // Each round measures the view afresh, so the next drag makes up for what the last one missed.
    for (int drags = 0; drags < kMostDrags; ++drags) {
        _WaitForControl();
        const Vec3 view = Camera::Main()->GetNode().Forward();
        const Vec3 wanted = ReachableDirection(Player(), point);
        const auto start = sight::FreeScreenPoint();
        // Comes before the test for a free point, as a view that is already right needs no room on
        // the screen.
        if (Angle(view, wanted) <= kLookTolerance)
            return;
        if (!start)
            FailPlay("the UI leaves no room for a look");

        // Cuts a long turn into several drags: on a screen 2000 pixels wide, 1500 pixels become
        // 900 and then 600.
        const Vec2 limit = Vec2(Device().ScreenSize()) * kLongestDrag;
        Drag(*start, *start + glm::clamp(DragBetween(Player(), view, wanted), -limit, limit),
             kDragSeconds);
        // Lets the view come to rest, or the next round would measure it while it still turns.
        Wait(kSettleSeconds);
    }
    FailPlay("cannot look at ({:.2f}, {:.2f}, {:.2f})", point.x, point.y, point.z);
}

bool Robot::_TryToAimAt(const KQPfInteractableObjectBase& object) {
    _WaitForControl();
    // Something may cover part of the collider, so a look at one point can pick out another
    // object; the next point may be clear.
    for (const Vec3& point : sight::PointsIn(*object.GetInteractableCollider())) {
        LookAt(point);
        if (Player().AimedInteractable() == &object)
            return true;
    }
    return false;
}

void Robot::AimAt(const KQPfInteractableObjectBase& object) {
    if (_TryToAimAt(object))
        return;
    // Read after the last look, so the message names what was in the way there.
    const KQPfInteractableObjectBase* aimed = Player().AimedInteractable();
    FailPlay("cannot aim at {}, only at {}", object.GetNode().Path(),
             aimed ? aimed->GetNode().Path() : "nothing");
}

void Robot::GoTo(const KQPfInteractableObjectBase& object) {
    _WaitForControl();
    const Vec3 place = PlaceToUse(Player(), object);
    WalkTo(place);
    if (_TryToAimAt(object))
        return;
    // Someone at work there stands in the way, and people are solid: a step to either side
    // looks past them.
    constexpr float kStepPast = 0.6f;
    // Taken after the failed aim, when the player faces the object, so that right and left lie
    // across the line of sight.
    const Vec3 side = Player().GetNode().Right() * kStepPast;
    for (const Vec3& aside : {place + side, place - side}) {
        if (const auto spot = Navigation::SamplePosition(aside, 0.3f)) {
            WalkTo(*spot);
            if (_TryToAimAt(object))
                return;
        }
    }
    // Tries once more from wherever the player has ended up, and fails with the name of what is
    // aimed at instead.
    AimAt(object);
}

void Robot::GoTo(const Node& node) {
    if (const auto* object = node.Get<KQPfInteractableObjectBase>())
        return GoTo(*object);
    WalkTo(PlaceToSee(Player(), node.Position(), node));
    LookAt(node.Position());
}
