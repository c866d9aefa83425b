/*
 * Switches between camera rigs and moves the anchor node given as the look-at parent. The anchor
 * can follow a target or make timed moves, with position and rotation in separate slots so that
 * they can run side by side. Each update applies the following first and the timed moves after it,
 * so a timed move has the last word. Callbacks run when a move ends, or at once when there is
 * nothing to animate.
 */
#include "game/flow/cameras/camera_changer.h"

#include "game/core/my_helper.h"
#include "game/core/objects/scene_object.h"
#include "game/flow/cameras/free_look_handler.h"

namespace {
constexpr float kShortestMove = 0.01f;
}

void ControllerCameraChanger::OnCreate() {
    if (!Wired(_virtualCameraLookAtParent) || !Wired(_virtualCameraLookAtObject))
        return;
    for (FreeLookCamera* rig : {_camLevelStart, _camCharacterPlay, _camCharacterCustom}) {
        if (rig) {
            // _SetActiveCamera turns off only what is listed here.
            _virtualCameras.emplace_back(rig);
            SetActive(rig, false);
        }
    }
    SetActive(_camCharacterPlay, true);
}

void ControllerCameraChanger::_SetActiveCamera(VirtualCamera* camera) {
    // Null gets past this test on purpose of the first condition: it switches off every listed
    // rig.
    if (camera && camera == _activeCamera)
        return;
    _activeCamera = camera;
    for (const VirtualCamera* listed : _virtualCameras)
        if (listed != camera)
            SetActive(listed, false);
    SetActive(camera, true);
}

void ControllerCameraChanger::SetActiveCameraCustom(KQCMHandlerFreeLook& pose) {
    if (!_camCharacterCustom)
        return;
    // The pose gets the rig before the switch; otherwise the rig would go live as it was last
    // left.
    pose.BeginMoveCamera(_camCharacterCustom, true);
    _SetActiveCamera(_camCharacterCustom);
}

void ControllerCameraChanger::SetPlayCameraLenzOrthoSize(float orthoSize) {
    if (_camCharacterPlay)
        _camCharacterPlay->lens.orthographicSize = orthoSize;
}

Vec3 ControllerCameraChanger::GetLookAtObjectPosition() const {
    return _virtualCameraLookAtObject ? _virtualCameraLookAtObject->Position() : Vec3{0};
}

void ControllerCameraChanger::SetLookAtObjectPosition(Vec3 position, float duration,
                                                      Action onComplete) {
    // The callback still runs, so a caller that waits for it can go on.
    if (!_CanMoveAnchor())
        return onComplete();
    // The start is captured now, so a move that replaces another continues from where the anchor
    // stands.
    const auto apply = [this, from = _virtualCameraLookAtParent->Position(), position](float t) {
        _virtualCameraLookAtParent->SetPosition(Lerp(from, position, t));
    };
    _Begin(_positionMove, {apply, duration, std::move(onComplete)});
}

void ControllerCameraChanger::SetLookAtObjectRotation(Quat rotation, float duration,
                                                      Action onComplete) {
    if (!_CanMoveAnchor())
        return onComplete();
    const Quat from = _virtualCameraLookAtParent->Rotation();
    // A quaternion and its negative are the same rotation. With a negative dot product the blend
    // would take the long way round, so the sign is flipped.
    const Quat to = glm::dot(from, rotation) < 0 ? -rotation : rotation;
    const auto apply = [this, from, to](float t) {
        // A linear blend of two unit quaternions is shorter than a unit, hence the normalize.
        // glm::lerp needs t within 0..1, which both callers of apply keep to.
        _virtualCameraLookAtParent->SetRotation(glm::normalize(glm::lerp(from, to, t)));
    };
    _Begin(_rotationMove, {apply, duration, std::move(onComplete)});
}

void ControllerCameraChanger::_Begin(std::optional<Move>& slot, Move move) {
    // The move that was in the slot is dropped, and its callback does not run.
    slot.reset();
    if (move.duration > 0) {
        move.duration = std::max(move.duration, kShortestMove);
        slot = std::move(move);
    } else {
        // Without a duration the anchor jumps to the end and the callback runs before this
        // returns.
        move.apply(1);
        move.onComplete();
    }
}

void ControllerCameraChanger::_Advance(std::optional<Move>& move) {
    if (!move)
        return;
    move->elapsed += Time::Delta();
    // Clamped so that a long frame lands exactly on the goal: 2.1 seconds of a 2 second move gives
    // 1.
    const float t = Clamp01(move->elapsed / move->duration);
    move->apply(t);
    // The slot is emptied before the callback runs, so a move that the callback begins there is
    // kept.
    if (t >= 1)
        std::exchange(move, std::nullopt)->onComplete();
}

void ControllerCameraChanger::BeginFollowing(Node* follow, Vec3 offset, bool applyRotation,
                                             float dampen) {
    _following = {follow, offset, applyRotation, dampen};
    // A new target drops both timed moves without their callbacks. Null ends the following and
    // leaves them running.
    if (follow) {
        _positionMove.reset();
        _rotationMove.reset();
    }
}

void ControllerCameraChanger::OnUpdate() {
    if (_following.target && _virtualCameraLookAtParent)
        _Follow();
    _Advance(_positionMove);
    _Advance(_rotationMove);
}

void ControllerCameraChanger::_Follow() {
    Node& anchor = *_virtualCameraLookAtParent;
    const Vec3 goal = _following.target->Position() + _following.offset;
    // The share of the remaining way to cover in this frame. At 0.25, an anchor 8 units off moves
    // 2 units, then 1.5, so it slows as it nears the goal.
    const float share = MyHelper::DampenFactor(_following.dampen, Time::Delta());
    anchor.SetPosition(Lerp(anchor.Position(), goal, share));
    // The rotation is not damped; it takes the target's direction at once.
    if (_following.turns)
        anchor.SetRotation(LookRotation(_following.target->Forward()));
}
