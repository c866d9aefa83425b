/*
 * Describes shapes as functions from a point to its signed distance from the edge, negative
 * inside, and paints them into distance-field sprites. Each operation wraps copies of the
 * functions it is given, so a sample runs through the whole chain.
 */
#include "engine/ui/draw/distance_field.h"

namespace figure {
namespace {

constexpr int kInnerSide = 96;  // Texels; the spread is added all round.

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 run = to - from;
    // The share of the segment at which the point projects: for (1, 3) on a run from (0, 0) to (4,
    // 0) it is 4 / 16 = 0.25, so the distance is 3.
    const float along = InverseLerp(0, glm::dot(run, run), glm::dot(point - from, run));
    return Distance(point, from + run * along);
}

Vec2 Direction(float degrees) {
    return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
}

}  // namespace

Figure Figure::Moved(Vec2 by) const {
    return {[inner = distance, by](Vec2 p) { return inner(p - by); }};
}

Figure Figure::Turned(float degrees) const {
    return {[inner = distance, x = Direction(degrees)](Vec2 p) {
        // Turns the point back instead of the figure: at 90 degrees, (0, 1) reads what the figure
        // has at (1, 0).
        return inner({p.x * x.x + p.y * x.y, p.y * x.x - p.x * x.y});
    }};
}

Figure Figure::Grown(float by) const {
    return {[inner = distance, by](Vec2 p) { return inner(p) - by; }};
}

Figure Figure::Outline(float width) const {
    // The rim straddles the edge, with half the width on either side.
    return {[inner = distance, width](Vec2 p) { return std::abs(inner(p)) - width / 2; }};
}

Figure operator+(Figure a, Figure b) {
    return {[a, b](Vec2 p) { return std::min(a.distance(p), b.distance(p)); }};
}

Figure operator-(Figure a, Figure b) {
    // Inside means within `a` and outside `b`. Near the cut this can be less than the true
    // distance.
    return {[a, b](Vec2 p) { return std::max(a.distance(p), -b.distance(p)); }};
}

Figure Disc(float radius, Vec2 center) {
    return {[=](Vec2 p) { return Distance(p, center) - radius; }};
}

Figure RoundedBox(Vec2 size, float radius, Vec2 center) {
    return {[=](Vec2 p) {
        // Shrinks the box by the radius and grows it back below, which rounds the corners; the
        // radius must not exceed half the shorter side. For size (2, 1), radius 0.2 and the point
        // (1.5, 0), `beyond` is (0.7, -0.3) and the result 0.5.
        const Vec2 beyond = glm::abs(p - center) - size / 2.0f + radius;
        const float inside = std::min(std::max(beyond.x, beyond.y), 0.0f);
        return Length(glm::max(beyond, 0.0f)) + inside - radius;
    }};
}

Figure Polygon(std::vector<Vec2> corners) {
    return {[corners = std::move(corners)](Vec2 p) {
        float nearest = kInfinity;
        bool inside = false;
        for (size_t i = 0; i < corners.size(); ++i) {
            const Vec2 a = corners[i];
            const Vec2 b = corners[(i + 1) % corners.size()];
            nearest = std::min(nearest, DistanceToSegment(p, a, b));
            // Counts the edges crossed to the right of the point; an odd number means inside,
            // whichever way the corners run. The uneven comparison counts a shared corner once and
            // skips level edges, which would divide by zero.
            if ((a.y > p.y) != (b.y > p.y) && p.x < Lerp(a.x, b.x, InverseLerp(a.y, b.y, p.y)))
                inside = !inside;
        }
        return inside ? -nearest : nearest;
    }};
}

Figure Stroke(std::vector<Vec2> points, float width) {
    return {[points = std::move(points), width](Vec2 p) {
        float nearest = kInfinity;
        // With fewer than two points the distance stays infinite.
        for (size_t i = 1; i < points.size(); ++i)
            nearest = std::min(nearest, DistanceToSegment(p, points[i - 1], points[i]));
        return nearest - width / 2;
    }};
}

Figure Arc(float radius, float from, float to, float width, Vec2 center) {
    // Even for a full circle, 32 chords stray from the curve by less than half a percent of the
    // radius.
    constexpr int kSteps = 32;
    std::vector<Vec2> points;
    for (int step = 0; step <= kSteps; ++step)
        points.push_back(center + Direction(Lerp(from, to, float(step) / kSteps)) * radius);
    return Stroke(std::move(points), width);
}

SpritePtr MakeSprite(Figure figure) {
    constexpr IVec2 kSize{kInnerSide + 2 * kFieldSpread};
    constexpr float kTexelsPerUnit = kInnerSide / 2.0f;
    // Owns the figure and the size, because the lazy texture may paint after this function has
    // returned.
    const auto paint = [figure = std::move(figure), size = kSize] {
        return Bitmap::Paint(size, [&](Vec2 uv) {
            // The inner texels span -1 to 1 in figure units; the spread lies beyond that.
            const Vec2 point = (uv - 0.5f) * Vec2(size) / kTexelsPerUnit;
            const float texels = figure.distance(point) * kTexelsPerUnit;
            // Alpha is 0.5 on the edge, 1 at a full spread inside and 0 at a full spread outside.
            return Color::White().WithAlpha(0.5f - texels / (2 * kFieldSpread));
        });
    };
    return Sprite::Make(Texture::MakeLazy(kSize, paint, {.distanceField = true}));
}

}  // namespace figure
