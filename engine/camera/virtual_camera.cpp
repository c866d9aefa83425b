/*
 * Keeps each engine's enabled rigs sorted by priority and works out the shot of a rig on request.
 * Enabling, disabling and changing priority maintain the order, so Live only has to take the last
 * entry. GetShot builds the position first, since the direction to the lookAt node depends on it.
 */
#include "engine/camera/virtual_camera.h"

#include "engine/core/containers.h"
#include "engine/core/services.h"
#include "engine/platform/platform.h"

namespace {

/// The enabled rigs by rising priority, so that the last is live.
struct Rigs {
    std::vector<VirtualCamera*> ranked;
};

/// Sines at unrelated rates never visibly repeat, and leave the game's generator alone.
Quat Wobble(const CameraNoise& noise) {
    if (noise.amplitudeGain == 0 || noise.frequencyGain == 0)
        return {};
    const double phase = Time::Now() * noise.frequencyGain * 2 * kPi;
    const auto wave = [phase](double slow, double fast) {
        // The weights add up to 1, so x and y stay within amplitudeGain degrees and z within half
        // of that.
        return float(0.7 * std::sin(phase * slow) + 0.3 * std::sin(phase * fast));
    };
    return Euler(Vec3{wave(0.83, 2.17), wave(0.61, 1.79), wave(0.47, 1.31) / 2} *
                 noise.amplitudeGain);
}

}  // namespace

float Lens::FieldOfViewAt(float aspect) const {
    if (aspect >= keepsWidthOf)
        return fieldOfView;
    // Scales the tangent of the half angle: 60 degrees kept for a shape of 2 becomes about 98 on a
    // square screen, as 0.577 doubles to 1.155.
    return 2 * std::atan(std::tan(fieldOfView * kDegToRad / 2) * keepsWidthOf / aspect) * kRadToDeg;
}

VirtualCamera* VirtualCamera::Live() {
    const auto& ranked = PerEngine<Rigs>().ranked;
    return ranked.empty() ? nullptr : ranked.back();
}

void VirtualCamera::SetPriority(int priority) {
    if (std::exchange(_priority, priority) == priority || !IsActiveAndEnabled())
        return;
    // The rig has to leave the list before it is inserted again, as the search needs sorted
    // priorities and _priority has already changed.
    VirtualCamera::OnDisable();
    VirtualCamera::OnEnable();
}

Shot VirtualCamera::GetShot() const {
    const Node& node = GetNode();
    const Vec3 position =
        follow ? follow->Position() + follow->Rotation() * _Offset() : node.Position();
    const Vec3 sight = lookAt ? Normalized(lookAt->Position() - position) : Vec3{0};
    const Quat rotation = sight != Vec3{0} ? LookRotation(sight) : node.Rotation();
    // Sides of at least 1 keep the aspect from dividing by zero.
    const Vec2 screen = glm::max(GetPlatform().ScreenSize(), 1);
    return {position,
            rotation * Wobble(noise),
            {lens.FieldOfViewAt(screen.x / screen.y), lens.orthographicSize}};
}

void VirtualCamera::OnEnable() {
    auto& ranked = PerEngine<Rigs>().ranked;
    // Inserts behind equals: among priorities 0, 5, 5 a new 5 goes last and becomes live.
    ranked.insert(std::ranges::upper_bound(ranked, _priority, {}, &VirtualCamera::Priority), this);
}

void VirtualCamera::OnDisable() { RemoveFirst(PerEngine<Rigs>().ranked, this); }

Vec3 FreeLookCamera::_Offset() const {
    // Clamped so that the curve ends at the outer orbits. At 0.25 the weights are 0.375 bottom,
    // 0.75 middle and -0.125 top, which add up to 1.
    const float t = Clamp01(yAxis);
    const auto point = [](Orbit orbit) { return Vec3{0, orbit.height, -orbit.radius}; };
    // The parabola through the three.
    const Vec3 behind = point(bottomOrbit) * ((1 - t) * (1 - 2 * t)) +
                        point(middleOrbit) * (4 * t * (1 - t)) +
                        point(topOrbit) * (t * (2 * t - 1));
    // The yaw turns only the orbit point; followOffset stays fixed in the followed node's space.
    return followOffset + Yaw(xAxis) * behind;
}
