#include "engine/core/time.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/character_controller.h"
#include "game/archive/archive_manager.h"
#include "game/core/afx_global.h"
#include "game/core/my_helper.h"
#include "game/flow/store_day/store_day.h"
#include "game/kitchen/front/trash_can_base.h"
#include "game/player/character_player.h"
#include "game/player/input_simulator.h"
#include "game/store/doors/doorway.h"
#include "game/store/food_truck.h"
#include "game/store/game_manager.h"
#include "game/tables/static_data.h"
#include "game/ui/hud/interactable_actions.h"

namespace {

constexpr float kMoveDirectionNomalizeFactor = 0.70710653f;
/// Gravity pulls only above this height, so no floor is higher.
constexpr float kGroundHeight = 0.1f;
constexpr float kYawSnapDegrees = 0.1f;
/// Degrees above the lowest pitch that still count as looking as low as the neck goes: the easing
/// comes that close within a moment of the drag.
constexpr float kLowestLookTolerance = 1;

// A scripted turn takes a third of a second, as far as these speeds in degrees a second allow.
constexpr float kTurnsPerSecond = 3;
constexpr float kSlowestTurn = 20;
constexpr float kFastestTurn = 180;
/// Where it leaves the look, as a share of the range from the bottom.
constexpr float kTurnEndHeight = 0.4f;

float ClampYaw(float yaw) { return AfxGlobal::ClampAngle(yaw, -360, 360); }

/// Metres between a person's body and the player's middle that nothing ever crosses: the reach of
/// the view's near plane, and a little more, so that the view never goes into anybody.
constexpr float kPersonalCore = 0.1f;
/// Share of the overlap of the two bodies by which the player is eased out in a second: the room
/// that their bodies take is soft, so that two people at work on both sides of the aisle still let
/// the player through between them.
constexpr float kBodyFirmness = 8;
/// Metres by which two bodies may touch before that pushes: people who walk by keep their own
/// distance from the player, and nobody is shoved for brushing past.
constexpr float kBodiesTouch = 0.1f;
/// Metres a second at which a player caught inside somebody's core, by one who walked into them,
/// is eased out of it.
constexpr float kEasingOut = 2;
/// Metres: people on another floor are no bother.
constexpr float kSameFloor = 1;
constexpr float kCoincident = 0.001f;
/// Metres round the player among which to look for people.
constexpr float kPeopleReach = 2;

/// The flat move that keeps a player of radius `radius`, who steps from `from` by `step`, out of
/// the people around: never in their core, and eased out of the room that their bodies take, also
/// while walking. A step that leans past somebody slides round them, as round anything solid.
Vec3 StepAmongPeople(Vec3 from, Vec3 step, float radius, float seconds) {
    const Vec3 to = from + step;
    Vec3 out{0};
    for (const Pedestrian& person : AgentsAround(from, kPeopleReach)) {
        if (std::abs(from.y - person.position.y) > kSameFloor)
            continue;
        const Vec3 awayBefore = Flat(from - person.position);
        const Vec3 away = Flat(to - person.position);
        const float room = person.radius + radius - kBodiesTouch;
        if (Length(away) >= room)
            continue;
        // Straight through the middle there is no nearer side.
        const Vec3 way = Length(away) > kCoincident         ? Normalized(away)
                         : Length(awayBefore) > kCoincident ? Normalized(awayBefore)
                                                            : -axis::kForward;
        const float core = person.radius + kPersonalCore;
        const float stood = Length(awayBefore);
        const float least = stood >= core ? core : std::min(core, stood + kEasingOut * seconds);
        const float eased = (room - Length(away)) * std::min(1.0f, kBodyFirmness * seconds);
        const float push = std::max(eased, least - Length(away));
        out += way * push;
    }
    return out;
}

/// Metres across the ground from somebody within which a step that something solid turned aside
/// never takes the player nearer them. Between a wall and a person, as between a window's ledge and
/// the customer who stands at it, the soft room round people cannot ease the player aside, and a
/// slide along the wall would carry the eye on until their head filled the view: the slide stops
/// here, where the head leaves most of the view free. In the open, people are slid round as before.
constexpr float kFaceRoom = 0.7f;
/// Metres by which a move may come out other than asked, from rounding, and still count as free.
constexpr float kFreeMove = 0.0001f;

/// Whether a move from `from` to `to`, which something solid turned aside, is to be taken back: it
/// took the player nearer somebody within kFaceRoom, and did not ease them out of anybody's core,
/// which comes first.
bool NearsAFace(Vec3 from, Vec3 to) {
    bool nears = false;
    for (const Pedestrian& person : AgentsAround(from, kPeopleReach)) {
        if (std::abs(from.y - person.position.y) > kSameFloor)
            continue;
        const float before = Length(Flat(from - person.position));
        const float after = Length(Flat(to - person.position));
        if (before < person.radius + kPersonalCore)
            return false;
        nears = nears || (after < kFaceRoom && after < before);
    }
    return nears;
}

/// A step into a kitchen's doorway that would meet its frame slides along it into the doorway.
Vec3 StepThroughDoorways(Vec3 from, Vec3 step, float radius) {
    for (const KQPfFoodTruckBase* truck : GameManager().Stock().FoodTruck_GetAll())
        if (const KQDoorway* doorway = truck->_doorway)
            step = doorway->Guide(from, step, radius);
    return step;
}

Quat NormalizedLerp(Quat from, Quat to, float t) {
    const Quat nearer = glm::dot(from, to) < 0 ? -to : to;
    return glm::normalize(from * (1 - t) + nearer * t);
}

}  // namespace

void KQPfCharacterPlayer::EnableCharacterController(bool enable) {
    _characterController->SetEnabled(enable);
}

void KQPfCharacterPlayer::SetPosition(Vec3 position) {
    GetNode().SetPosition(position);
    EnableCharacterController(true);
}

void KQPfCharacterPlayer::SetHorizontalRotateAngle(float angle) {
    _targetRotateH = ClampYaw(angle);
    SetRotation(Yaw(_targetRotateH));
}

void KQPfCharacterPlayer::SetLookAt(Vec3 point) {
    SetHorizontalRotateAngle(YawOf(Normalized(Flat(point - Position()))));
}

void KQPfCharacterPlayer::_UpdateForMove(float dt) {
    const float eased = Lerp(_currentSpeed, _moveSpeed, _accelaration * dt);
    _currentSpeed = float(RoundToInt(eased * 1000)) / 1000;

    const float gravity = Position().y > kGroundHeight ? _gravity : 0;
    const Vec3 push = GetNode().Right() * _inputSimulator->GetJoystickHorizontal() +
                      GetNode().Forward() * _inputSimulator->GetJoystickVertical() +
                      axis::kUp * gravity * dt;
    const float radius = _characterController->WorldVolume().radius;
    const Vec3 step = StepThroughDoorways(
        Position(), push * kMoveDirectionNomalizeFactor * _currentSpeed * dt, radius);
    const Vec3 from = Position();
    const Vec3 move = step + StepAmongPeople(from, Flat(step), radius, dt);
    _characterController->Move(move);
    const bool turnedAside = Length(Flat(Position() - from - move)) > kFreeMove;
    if (turnedAside && NearsAFace(from, Position()))
        GetNode().SetPosition(from);
}

void KQPfCharacterPlayer::_ComputeLookRange() {
    const float depth = _cameraLookAt->LocalPosition().z;
    if (depth <= 0)
        return;
    const auto [low, high] = std::minmax(_minVerticalAngle, _maxVerticalAngle);
    _cameraLootAtMinPos = depth * std::tan(low * kDegToRad);
    _cameraLootAtMaxPos = depth * std::tan(high * kDegToRad);
    const float heightPerDegree =
        high > low ? std::abs(_cameraLootAtMaxPos - _cameraLootAtMinPos) / (high - low) : 0;
    _cameraLookAtMoveSpeed = _verticalRotateSensitiveness * heightPerDegree;
}

bool KQPfCharacterPlayer::_IsLookingAsLowAsAllowed() const {
    const Vec3 point = _cameraLookAt->LocalPosition();
    if (point.z <= 0)
        return false;
    const float pitch = std::atan2(point.y, point.z) * kRadToDeg;
    return pitch <= std::min(_minVerticalAngle, _maxVerticalAngle) + kLowestLookTolerance;
}

void KQPfCharacterPlayer::_OnRotatingDelta(float horizontal, float vertical) {
    if (_scriptedTurn)
        return;
    _MoveLookTargets(horizontal, vertical);
    // A move that comes after this frame's easing, just before the view is placed, is eased in
    // from where the frame began, as though it had come with the frame's other input; unless
    // something else has turned the player since.
    const EasedLook& eased = _easedLook;
    if (eased.frame == Time::Frame() && Rotation() == eased.toRotation &&
        _cameraLookAt->LocalPosition().y == eased.toHeight) {
        SetRotation(eased.fromRotation);
        _SetLookHeight(eased.fromHeight);
        _EaseLook(eased.dt);
    }
}

void KQPfCharacterPlayer::_UpdateForRotateTarget() {
    _MoveLookTargets(_inputSimulator->GetRotationAxisHorizontal(),
                     -_inputSimulator->GetRotationAxisVertical());
}

void KQPfCharacterPlayer::_MoveLookTargets(float horizontal, float vertical) {
    if (horizontal != 0) {
        const float turn = _horizontalRotateSensitiveness * horizontal;
        _targetRotateH = ClampYaw(_targetRotateH + (_inverseRotateHorizontally ? -turn : turn));
        _flagRotateH = true;
    }
    if (vertical != 0) {
        const float rise = _cameraLookAtMoveSpeed * vertical;
        _targetCameraLootAtPos =
            Clamp(_targetCameraLootAtPos + (_inverseRotateVertically ? -rise : rise),
                  _cameraLootAtMinPos, _cameraLootAtMaxPos);
        _flagRotateV = true;
    }
}

void KQPfCharacterPlayer::_EaseLook(float dt) {
    _easedLook = {.frame = Time::Frame(),
                  .dt = dt,
                  .fromRotation = Rotation(),
                  .fromHeight = _cameraLookAt->LocalPosition().y};
    const float share = MyHelper::DampenFactor(_lookEasing, dt);
    if (_flagRotateH) {
        const Quat target = Yaw(_targetRotateH);
        const Quat eased = NormalizedLerp(Rotation(), target, share);
        _flagRotateH = Angle(eased, target) > kYawSnapDegrees;
        SetRotation(_flagRotateH ? eased : target);
    }
    if (_flagRotateV)
        _SetLookHeight(Lerp(_cameraLookAt->LocalPosition().y, _targetCameraLootAtPos, share));
    _easedLook.toRotation = Rotation();
    _easedLook.toHeight = _cameraLookAt->LocalPosition().y;
}

void KQPfCharacterPlayer::_LevelTheLook() {
    _targetCameraLootAtPos = Clamp(0.0f, _cameraLootAtMinPos, _cameraLootAtMaxPos);
    _flagRotateV = true;
}

void KQPfCharacterPlayer::_SetLookHeight(float height) {
    const Vec3 point = _cameraLookAt->LocalPosition();
    _cameraLookAt->SetLocalPosition({point.x, height, point.z});
}

void KQPfCharacterPlayer::TryToShowCameraAtTarget(const Node* target) {
    if (!target)
        return;
    const Quat end = Yaw(YawOf(target->Position() - Position()));
    const float angle = Angle(end, Rotation());
    _scriptedTurn = {
        .start = Yaw(_targetRotateH),
        .end = end,
        .startHeight = _targetCameraLootAtPos,
        .endHeight = Lerp(_cameraLootAtMinPos, _cameraLootAtMaxPos, kTurnEndHeight),
        .duration = angle / Clamp(angle * kTurnsPerSecond, kSlowestTurn, kFastestTurn),
    };
    _SayTheViewTurns(angle, _scriptedTurn->duration);
    _uiInteractableAction->ResetAllContinuousButtonWorking();
}

void KQPfCharacterPlayer::_UpdateScriptedTurn(float dt) {
    if (!_scriptedTurn)
        return;
    ScriptedTurn& turn = *_scriptedTurn;
    turn.elapsed += dt;
    const float t = turn.duration > 0 ? Clamp01(turn.elapsed / turn.duration) : 1;
    SetRotation(NormalizedLerp(turn.start, turn.end, t));
    _SetLookHeight(Lerp(turn.startHeight, turn.endHeight, t));
    if (t < 1)
        return;
    _targetRotateH = ClampYaw(EulerAngles(turn.end).y);
    _targetCameraLootAtPos = turn.endHeight;
    _scriptedTurn.reset();
}

void KQPfCharacterPlayer::_TryToShowCameraAtTrashCan() {
    const KQStaticTaskInfoData* task = _CurrentTask();
    if (!task || task->TaskType != KQTask::Task_TrashEmptyContainerBox || !_parentTask ||
        !_parentTask->City())
        return;
    if (const auto* can = GameManager().Stock().FindNearestTrashCan(Position(), true, false))
        TryToShowCameraAtTarget(&can->GetStaffWorkingPoint());
}
