/*
 * Each camera phase, takes the live rig's shot, mixes it with the outgoing one while a blend
 * lasts, and writes the result to the node and its Camera. A change of live rig starts a new
 * blend. The shot last shown is kept, because the next blend may have to start from it.
 */
#include "engine/camera/camera_brain.h"

#include "engine/render/camera.h"
#include "engine/scene/engine.h"

namespace {

/// Angle by angle, so that the horizon stays level on the way between two upright shots.
Quat BlendUpright(Quat from, Quat to, float t) {
    const Vec3 a = EulerAngles(from);
    const Vec3 b = EulerAngles(to);
    return Euler(LerpAngle(a.x, b.x, t), LerpAngle(a.y, b.y, t), LerpAngle(a.z, b.z, t));
}

Shot Blend(const Shot& from, const Shot& to, float t) {
    return {.position = Lerp(from.position, to.position, t),
            .rotation = BlendUpright(from.rotation, to.rotation, t),
            .lens = {Lerp(from.lens.fieldOfView, to.lens.fieldOfView, t),
                     Lerp(from.lens.orthographicSize, to.lens.orthographicSize, t)}};
}

}  // namespace

void CameraBrain::OnEnable() {
    Engine::Current().On(Phase::Cameras).Add(this, &CameraBrain::_Update);
}

void CameraBrain::OnDisable() { Engine::Current().On(Phase::Cameras).Remove(this); }

void CameraBrain::_Update() {
    VirtualCamera* live = VirtualCamera::Live();
    if (!live)
        return;
    if (live != _live)
        _BeginBlend(*live);

    // Stopping at the blend's time makes IsBlending false from then on; a time of 0 shows the live
    // shot at once.
    _elapsed = std::min(_elapsed + Time::Delta(), _blend.time);
    if (!IsBlending()) {
        _Show(live->GetShot());
        return;
    }
    // The outgoing rig may still move, so its shot is taken anew; once it is gone or disabled,
    // _from keeps the last one.
    if (_outgoing && _outgoing->IsActiveAndEnabled())
        _from = _outgoing->GetShot();
    // IsBlending held above, so the time is above 0. One second into a four-second blend gives
    // 0.25, which easing turns into about 0.16.
    const float t = _elapsed / _blend.time;
    const bool eases = _blend.style == BlendStyle::EaseInOut;
    _Show(Blend(_from, live->GetShot(), eases ? glm::smoothstep(0.0f, 1.0f, t) : t));
}

void CameraBrain::_BeginBlend(VirtualCamera& to) {
    // Must come before _live, _blend and _elapsed are overwritten. A blend that was broken off
    // belongs to neither rig, so the new one starts from the shown still.
    _outgoing = IsBlending() ? nullptr : _live;
    _live = to;
    _from = _shown.value_or(Shot{});
    _blend = defaultBlend;
    if (!_shown || _blend.style == BlendStyle::Cut)
        _blend.time = 0;
    _elapsed = 0;
}

void CameraBrain::_Show(const Shot& shot) {
    Node& node = GetNode();
    if (node.Position() != shot.position || node.Rotation() != shot.rotation)
        node.SetPositionAndRotation(shot.position, shot.rotation);
    if (Camera* camera = node.Get<Camera>()) {
        camera->fieldOfView = shot.lens.fieldOfView;
        camera->orthographicSize = shot.lens.orthographicSize;
    }
    _shown = shot;
}
