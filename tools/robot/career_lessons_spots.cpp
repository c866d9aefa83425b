/*
 * Searches outward from a point in rings, and returns the first spot that is outside the branch
 * plan's kept-clear areas and can be walked to. The cheap rectangle test runs before the path
 * search.
 */
#include "content/models/store/branch_plan.h"
#include "engine/navigation/navigation.h"
#include "game/archive/archive_manager.h"
#include "tools/robot/career_lessons.h"

namespace lessons {
namespace {

/// Metres that the player keeps from the queues, the trucks and the tables while the crew works.
constexpr float kKeepClearBy = 0.8f;
constexpr float kFarthestSpot = 12;

bool IsClearOfTheBusiness(const std::vector<Rect>& keptClear, Vec3 point) {
    const Vec2 flat{point.x, point.z};
    return std::ranges::none_of(keptClear, [&](const Rect& rect) {
        // The size grows by twice the margin because min has moved back by one: a side from 2 to 5
        // becomes 1.2 to 5.8.
        return Rect{rect.min - Vec2{kKeepClearBy}, rect.size + Vec2{2 * kKeepClearBy}}.Contains(
            flat);
    });
}

}  // namespace

Vec3 QuietSpotNear(Vec3 from) {
    const std::vector<Rect> keptClear =
        branch_plan::PlanOf(Archives().GlobalItems().CurrentBranch()).KeptClear();
    constexpr float kStep = 0.5f;
    constexpr int kDirections = 24;
    // Radius 0 tries `from` itself once; each later ring tries 24 directions, 15 degrees apart.
    for (float radius = 0; radius <= kFarthestSpot; radius += kStep)
        for (int i = 0; i < (radius == 0 ? 1 : kDirections); ++i) {
            const Vec3 point = from + Yaw(360.0f * float(i) / kDirections) * Vec3{0, 0, radius};
            if (!IsClearOfTheBusiness(keptClear, point))
                continue;
            const std::vector<Vec3> path = Navigation::FindPath(from, point);
            // A path that ends 5 cm or more from the point does not count as reaching it.
            if (!path.empty() && Distance(Flat(path.back()), Flat(point)) < 0.05f)
                return point;
        }
    FailPlay("nowhere near ({:.1f}, {:.1f}) is out of the way", from.x, from.z);
}

}  // namespace lessons
