#include "engine/physics/character_controller.h"

#include "engine/physics/physics_world.h"

namespace {
/// Overlaps shallower than this are let be, so that standing still is still.
constexpr float kSkin = 0.001f;
constexpr int kPushRounds = 4;
/// A normal with more height than this belongs to a top or a ceiling.
constexpr float kLevelNormal = 0.9f;
}  // namespace

void CharacterController::Move(Vec3 displacement) {
    if (!IsActiveAndEnabled())
        return;
    Volume capsule = WorldVolume();
    const Vec3 start = capsule.center;

    Bounds reach = capsule.GetBounds();
    reach.Encapsulate(Bounds{reach.min + displacement, reach.max + displacement});
    const std::vector<Volume> solids = PerEngine<PhysicsWorld>().SolidsFor(
        *this, {reach.min - capsule.radius, reach.max + capsule.radius});

    // Strides well under the radius cannot cross a wall, however thin.
    const int strides = std::max(CeilToInt(Length(displacement) / (capsule.radius / 3)), 1);
    for (int stride = 0; stride < strides; ++stride) {
        const Vec3 before = capsule.center;
        capsule.center += displacement / float(strides);
        _PushOut(capsule, solids);
        // Nor can a squeeze between two things.
        capsule.center = MoveTowards(before, capsule.center, capsule.radius / 2);
    }
    if (capsule.center != start)
        GetNode().SetPosition(GetNode().Position() + (capsule.center - start));
}

void CharacterController::_PushOut(Volume& capsule, std::span<const Volume> solids) const {
    for (int round = 0; round < kPushRounds; ++round) {
        const Vec3 before = capsule.center;
        for (const Volume& solid : solids) {
            const Volume::Gap gap = capsule.GapTo(solid);
            if (gap.distance < -kSkin)
                capsule.center += _WayOut(capsule, gap);
        }
        if (capsule.center == before)
            return;
    }
}

// Up onto floors and steps, sideways off all else: it neither slips off a kerb nor climbs a wall.
Vec3 CharacterController::_WayOut(const Volume& capsule, const Volume::Gap& gap) const {
    const float radius = capsule.radius;
    const Vec3 lowerBall = capsule.center - capsule.extents;
    if (gap.normal.y > 0 && gap.point.y <= lowerBall.y - radius + _stepOffset) {
        const float asideSquared = LengthSquared(Flat(lowerBall - gap.point));
        const float restsAbove = std::sqrt(std::max(radius * radius - asideSquared, 0.0f));
        return axis::kUp * (gap.point.y + restsAbove - lowerBall.y);
    }
    const Vec3 sideways = Flat(gap.normal);
    if (std::abs(gap.normal.y) > kLevelNormal)
        return gap.normal * -gap.distance;
    return sideways * (-gap.distance / LengthSquared(sideways));
}
