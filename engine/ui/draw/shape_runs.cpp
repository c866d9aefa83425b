#include "engine/ui/draw/shape_runs.h"

namespace {

/// Pixels. A software renderer spends about as long on a draw as on shading this many more pixels
/// with a texture read than without.
constexpr float kLargestBoxToMix = 12000;

struct Shape {
    size_t from;
    size_t to;
    Vec2 min;
    Vec2 max;
};

bool Meet(const Shape& a, const Shape& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

struct Run {
    bool sampled;
    Vec2 min{kInfinity};
    Vec2 max{-kInfinity};
    std::vector<Shape> shapes;

    bool Meets(const Shape& shape) const {
        return Meet({0, 0, min, max}, shape) &&
               std::ranges::any_of(shapes, [&](const Shape& s) { return Meet(s, shape); });
    }
    void Add(const Shape& shape) {
        min = glm::min(min, shape.min);
        max = glm::max(max, shape.max);
        shapes.push_back(shape);
    }
};

bool IsSampled(const UiVertex& vertex) { return vertex.mode.picture || vertex.mode.field; }

Shape ShapeAt(const UiDrawList& list, size_t from, size_t to) {
    Shape shape{from, from, Vec2{kInfinity}, Vec2{-kInfinity}};
    const uint32_t first = list.indices[from];
    for (; shape.to < to && list.indices[shape.to] == first; shape.to += 3) {
        for (size_t i = shape.to; i < shape.to + 3; ++i) {
            const Vec2 corner(list.vertices[list.indices[i]].position);
            shape.min = glm::min(shape.min, corner);
            shape.max = glm::max(shape.max, corner);
        }
    }
    return shape;
}

}  // namespace

std::vector<ShapeRun> GatherShapeRuns(UiDrawList& list, size_t from, size_t to) {
    std::vector<Run> runs;
    for (size_t at = from; at < to;) {
        const Shape shape = ShapeAt(list, at, to);
        at = shape.to;
        const bool sampled = IsSampled(list.vertices[list.indices[shape.from]]);
        // A small box costs less read with the atlas than it would in a draw of its own.
        const Vec2 size = shape.max - shape.min;
        const bool anywhere = !sampled && size.x * size.y < kLargestBoxToMix;
        // The earliest run of its kind after the last run that holds a shape it meets.
        Run* home = nullptr;
        Run* any = nullptr;
        for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
            if (run->sampled == sampled)
                home = &*run;
            any = &*run;
            if (run->Meets(shape))
                break;
        }
        if (!home && anywhere)
            home = any;
        if (!home)
            home = &runs.emplace_back(Run{.sampled = sampled});
        home->Add(shape);
    }

    std::vector<uint32_t> sorted;
    sorted.reserve(to - from);
    std::vector<ShapeRun> gathered;
    for (const Run& run : runs) {
        ShapeRun& out = gathered.emplace_back(ShapeRun{from + sorted.size(), 0, run.sampled});
        for (const Shape& shape : run.shapes)
            sorted.insert(sorted.end(), list.indices.begin() + shape.from,
                          list.indices.begin() + shape.to);
        out.to = from + sorted.size();
    }
    std::ranges::copy(sorted, list.indices.begin() + from);
    return gathered;
}
