#include "engine/render/plan/walls.h"

#include "engine/render/enclosure.h"

namespace {

/// An eye as near as this to a room counts as inside it, so that the near plane never reaches
/// through a wall to what is hidden.
constexpr float kEyeMargin = 0.5f;
/// Clip-space w below which a corner counts as beside or behind the eye.
constexpr float kNearestW = 0.01f;

using Area = Walls::Area;

/// Nothing when part of the box is behind the eye.
std::optional<Area> AreaOf(const Bounds& box, const Mat4& toClip) {
    Area area;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                         corner & 4 ? box.max.z : box.min.z};
        const Vec4 clip = toClip * Vec4(point, 1);
        if (clip.w < kNearestW)
            return std::nullopt;
        area.low = glm::min(area.low, Vec2(clip) / clip.w);
        area.high = glm::max(area.high, Vec2(clip) / clip.w);
        area.nearest = std::min(area.nearest, clip.w);
        area.farthest = std::max(area.farthest, clip.w);
    }
    return area;
}

/// Whether a thing may be seen through an opening: the line of sight to any point of it that
/// shows passes the opening first, so it meets the opening on the screen, and ends beyond it.
bool SeenThrough(const Area& opening, const Area& thing) {
    return glm::all(glm::lessThanEqual(opening.low, thing.high)) &&
           glm::all(glm::lessThanEqual(thing.low, opening.high)) &&
           thing.farthest > opening.nearest;
}

bool Encloses(const Bounds& outer, const Bounds& inner) {
    return glm::all(glm::lessThanEqual(outer.min, inner.min)) &&
           glm::all(glm::lessThanEqual(inner.max, outer.max));
}

}  // namespace

Walls::Walls(const View& view) : _view(view) {
    if (view.IsOrthographic())
        return;
    for (const Enclosure* enclosure : Enclosure::AllActive()) {
        const Mat4& toWorld = enclosure->GetNode().WorldMatrix();
        Seen seen{glm::inverse(toWorld), enclosure->room, {}};
        const Vec3 eye = seen.toRoom * Vec4(view.eye, 1);
        const Bounds near{seen.room.min - kEyeMargin, seen.room.max + kEyeMargin};
        if (seen.room.IsEmpty() || near.Contains(eye))
            continue;
        // An opening that reaches behind the eye could show anything.
        bool seesAll = false;
        for (const Bounds& opening : enclosure->openings) {
            const std::optional<Area> area = AreaOf(opening, view.viewProjection * toWorld);
            seesAll |= !area;
            if (area)
                seen.openings.push_back(*area);
        }
        if (!seesAll)
            _enclosures.push_back(std::move(seen));
    }
}

bool Walls::Hide(const Bounds& box) const {
    for (const Seen& seen : _enclosures) {
        if (!Encloses(seen.room, box.Transformed(seen.toRoom)))
            continue;
        const std::optional<Area> area = AreaOf(box, _view.viewProjection);
        return area && std::ranges::none_of(seen.openings, [&](const Area& opening) {
                   return SeenThrough(opening, *area);
               });
    }
    return false;
}
