/*
 * Builds solids and surfaces as loose triangles. Boxes and lumps are made of flat faces through
 * `AddFace`, `Lathe` turns a profile about the y axis for the round forms, and `Extrude` and
 * `Sweep` join caps from `Triangulate` with walls from `AddWall`. These all end in `AddTriangle`,
 * which drops triangles without area, so callers may pass quads that have collapsed. A triangle
 * faces along the cross product of its first two edges, which is why outlines are made
 * anticlockwise before they are filled or walled.
 */
#include "engine/mesh/shapes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace shapes {
namespace {

/// Lathes, extrusions and sweeps shade smoothly across bends of less than 40 degrees.
constexpr float kSmoothCosine = 0.766f;

using Corner = Shape::Corner;

void AddTriangle(Shape& shape, const Corner& a, const Corner& b, const Corner& c) {
    const Vec3 area = glm::cross(b.position - a.position, c.position - a.position);
    if (LengthSquared(area) > 1e-18f)
        shape.corners.insert(shape.corners.end(), {a, b, c});
}

void AddQuad(Shape& shape, const Corner& a, const Corner& b, const Corner& c, const Corner& d) {
    AddTriangle(shape, a, b, c);
    AddTriangle(shape, a, c, d);
}

// Expects a flat, convex face, since it is cut into a fan from its first point. Summing the cross
// products gives a normal even when the first three points lie in a line; with fewer than three
// points the sum stays 0 and nothing is added.
void AddFace(Shape& shape, const Path& points, Color color) {
    Vec3 area{0};
    for (size_t i = 2; i < points.size(); ++i)
        area += glm::cross(points[i - 1] - points[0], points[i] - points[0]);
    if (area == Vec3(0))
        return;
    const Vec3 normal = glm::normalize(area);
    for (size_t i = 2; i < points.size(); ++i)
        AddTriangle(shape, {points[0], normal, color}, {points[i - 1], normal, color},
                    {points[i], normal, color});
}

/// A face of a convex body around the origin, its corners running either way.
void AddOutwardFace(Shape& shape, Path points, Color color) {
    // On a face that looks away from the origin, the normal has a positive product with the face's
    // points, so a negative one means that the corners run the wrong way round.
    if (glm::dot(glm::cross(points[1] - points[0], points[2] - points[0]), points[0]) < 0)
        std::ranges::reverse(points);
    AddFace(shape, points, color);
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// The normal on the right of a line: outwards, on an anticlockwise outline.
Vec2 SideNormal(Vec2 from, Vec2 to) { return glm::normalize(Vec2(to.y - from.y, from.x - to.x)); }

Vec2 BlendedIfGentle(Vec2 normal, Vec2 neighbour) {
    // The test is symmetric, so two sides that meet either share one normal at their edge or keep
    // their own. A 12-sided circle bends by 30 degrees and blends; an 8-sided one bends by 45 and
    // does not.
    return glm::dot(normal, neighbour) > kSmoothCosine ? glm::normalize(normal + neighbour)
                                                       : normal;
}

// A repeated point would make a side of no length, whose normal is NaN. Only neighbours in the
// list are compared, so `Anticlockwise` checks the last point against the first itself.
Outline WithoutRepeats(Outline points) {
    const auto same = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-6f; };
    points.erase(std::unique(points.begin(), points.end(), same), points.end());
    return points;
}

Outline Anticlockwise(const Outline& points) {
    Outline outline = WithoutRepeats(points);
    if (outline.size() > 1 && glm::distance(outline.front(), outline.back()) < 1e-6f)
        outline.pop_back();
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i)
        area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0)
        std::ranges::reverse(outline);
    return outline;
}

std::vector<Vec2> SideNormals(const Outline& outline) {
    std::vector<Vec2> normals;
    for (size_t i = 0; i < outline.size(); ++i)
        normals.push_back(SideNormal(outline[i], outline[(i + 1) % outline.size()]));
    return normals;
}

Outline Inset(const Outline& outline, float distance) {
    const std::vector<Vec2> normals = SideNormals(outline);
    Outline inset;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 before = normals[(i + outline.size() - 1) % outline.size()];
        // Dividing by 1 + the cosine puts the point `distance` from both sides: at a right angle
        // it moves by `distance` along both normals, on a straight line by `distance` along the
        // one. The floor of 0.4 limits how far the point of a sharp spike moves.
        const float mitre = std::max(0.4f, 1 + glm::dot(before, normals[i]));
        inset.push_back(outline[i] - (before + normals[i]) * distance / mitre);
    }
    return inset;
}

bool IsEar(const Outline& outline, Vec2 a, Vec2 b, Vec2 c) {
    const auto inside = [&](Vec2 p) {
        return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
               Cross(a - c, p - c) >= 0;
    };
    return Cross(b - a, c - b) > 0 && std::ranges::none_of(outline, inside);
}

/// Cuts an anticlockwise outline into anticlockwise triangles, ear by ear.
std::vector<std::array<Vec2, 3>> Triangulate(Outline outline) {
    std::vector<std::array<Vec2, 3>> triangles;
    size_t tip = 0;
    size_t misses = 0;
    // `misses` counts failures in a row. A full round without an ear, as a self-crossing outline
    // can give, ends the loop with the triangles found so far.
    while (outline.size() >= 3 && misses < outline.size()) {
        const size_t count = outline.size();
        tip %= count;
        const std::array ear{outline[(tip + count - 1) % count], outline[tip],
                             outline[(tip + 1) % count]};
        if (IsEar(outline, ear[0], ear[1], ear[2])) {
            triangles.push_back(ear);
            outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(tip));
            misses = 0;
        } else {
            ++misses;
        }
        // After a cut this skips a point, which spreads the ears round the outline instead of
        // fanning them from one place: a hexagon loses points 0, 2 and 4 first.
        ++tip;
    }
    return triangles;
}

/// The outline, filled, at depth `z`, facing along z by the sign of `facing`.
void AddCap(Shape& shape, const Outline& outline, float z, float facing, Color color) {
    // `facing` is also the normal's z, so it must be 1 or -1. For -1 the last two corners swap,
    // since the triangles come anticlockwise.
    const auto corner = [&](Vec2 point) { return Corner{Vec3(point, z), {0, 0, facing}, color}; };
    for (const auto& [a, b, c] : Triangulate(outline))
        AddTriangle(shape, corner(a), corner(facing > 0 ? b : c), corner(facing > 0 ? c : b));
}

/// The wall between two outlines of as many points; `lean` tilts its normals along z.
void AddWall(Shape& shape, const Outline& near, float nearZ, const Outline& far, float farZ,
             float lean, Color color) {
    // A chamfer takes its normals from the full outline, not from the inset one, whose short sides
    // may have shrunk away or turned over. `nearZ` must be below `farZ` for the wall to face
    // outwards.
    const std::vector<Vec2> normals = SideNormals(lean < 0 ? far : near);
    const size_t count = near.size();
    for (size_t i = 0; i < count; ++i) {
        const size_t next = (i + 1) % count;
        const auto normalBeside = [&](size_t side) {
            return glm::normalize(Vec3(BlendedIfGentle(normals[i], normals[side]), lean));
        };
        const Vec3 first = normalBeside((i + count - 1) % count);
        const Vec3 second = normalBeside(next);
        AddQuad(shape, {Vec3(near[i], nearZ), first, color},
                {Vec3(near[next], nearZ), second, color}, {Vec3(far[next], farZ), second, color},
                {Vec3(far[i], farZ), first, color});
    }
}

/// Axes that follow a path without twisting: right, up and along, at each of its points.
std::vector<glm::mat3> FramesAlong(const Path& path) {
    std::vector<glm::mat3> frames;
    Vec3 up{0, 1, 0};
    for (size_t i = 0; i < path.size(); ++i) {
        Vec3 along{0};
        if (i > 0)
            along += glm::normalize(path[i] - path[i - 1]);
        if (i + 1 < path.size())
            along += glm::normalize(path[i + 1] - path[i]);
        along = glm::normalize(along);
        // `up` and `along` must not be parallel, or `right` would have no length. A path that
        // starts straight up or down gets +x as its `right`; one that comes to run along `up`
        // later takes the previous point's direction as its new `up`.
        if (std::abs(glm::dot(up, along)) > 0.999f)
            up = i == 0 ? Vec3(0, 0, -along.y) : frames.back()[2];
        const Vec3 right = glm::normalize(glm::cross(up, along));
        // Carried on to the next point, so the frame turns only as far as the path does.
        up = glm::cross(along, right);
        frames.emplace_back(right, up, along);
    }
    return frames;
}

}  // namespace

Shape Box(Vec3 size, Color color, float chamfer) {
    // `abs` lets `Span` take its two corners in any order.
    const Vec3 outer = glm::abs(size) / 2.0f;
    const float cut = std::min({chamfer, outer.x * 0.95f, outer.y * 0.95f, outer.z * 0.95f});
    // Where the corner `signs` of the box ends on the face across `axis`.
    const auto point = [&](Vec3 signs, int axis) {
        // For a cube of side 2 with a chamfer of 0.1, corner (1, 1, 1) is at (1, 0.9, 0.9) on the
        // x face and at (0.9, 1, 0.9) on the y face.
        Vec3 extent = outer - cut;
        extent[axis] = outer[axis];
        return signs * extent;
    };
    Shape box;
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3;
        const int v = (axis + 2) % 3;
        const auto signs = [&](float onAxis, float onU, float onV) {
            Vec3 result;
            result[axis] = onAxis;
            result[u] = onU;
            result[v] = onV;
            return result;
        };
        for (const float a : {-1.0f, 1.0f}) {
            AddOutwardFace(box,
                           {point(signs(a, -1, -1), axis), point(signs(a, 1, -1), axis),
                            point(signs(a, 1, 1), axis), point(signs(a, -1, 1), axis)},
                           color);
            if (cut <= 0)
                continue;
            // The strips between this face and those across `u`. As `axis` goes round, each of the
            // 12 edges is met once.
            for (const float b : {-1.0f, 1.0f}) {
                AddOutwardFace(box,
                               {point(signs(a, b, -1), axis), point(signs(a, b, 1), axis),
                                point(signs(a, b, 1), u), point(signs(a, b, -1), u)},
                               color);
            }
        }
    }
    for (int bits = 0; cut > 0 && bits < 8; ++bits) {
        const Vec3 signs{bits & 1 ? 1 : -1, bits & 2 ? 1 : -1, bits & 4 ? 1 : -1};
        AddOutwardFace(box, {point(signs, 0), point(signs, 1), point(signs, 2)}, color);
    }
    return box;
}

Shape Block(Vec3 size, Color color, float chamfer) {
    return Box(size, color, chamfer).At(0, size.y / 2, 0);
}

Shape Span(Vec3 from, Vec3 to, Color color, float chamfer) {
    return Box(to - from, color, chamfer).At((from + to) / 2.0f);
}

Shape Tub(Vec3 size, float wall, Color color, float flare) {
    const auto rim = [&](float grown, float y) {
        const float x = size.x / 2 + grown;
        const float z = size.z / 2 + grown;
        return Path{{-x, y, -z}, {-x, y, z}, {x, y, z}, {x, y, -z}};
    };
    // The skin from the outer base up, over the rim and down to the floor, which lies `wall` above
    // the base. For a width of 1, a wall of 0.05 and a flare of 0.1, the half widths are 0.4, 0.5,
    // 0.45 and 0.35.
    const std::array rims{rim(-flare, 0), rim(0, size.y), rim(-wall, size.y),
                          rim(-wall - flare, wall)};
    Shape tub = Face(rims.front(), color).InsideOut() + Face(rims.back(), color);
    for (size_t level = 1; level < rims.size(); ++level) {
        const Path& from = rims[level - 1];
        const Path& to = rims[level];
        for (size_t i = 0; i < 4; ++i)
            AddFace(tub, {from[i], from[(i + 1) % 4], to[(i + 1) % 4], to[i]}, color);
    }
    return tub;
}

// `points` give the distance from the axis and the height. Normals are on the right of the line,
// so a profile must run upwards along the outside.
Shape Lathe(const Outline& points, Color color, int sides) {
    const Outline profile = WithoutRepeats(points);
    // Half a step round, so that a lathe of four sides is square to the axes.
    Outline around = Arc(1, 180.0f / float(sides), 360 + 180.0f / float(sides), sides);
    // In floats, the sine and cosine of a full turn are not quite those of the start; the copy
    // closes the seam exactly.
    around.back() = around.front();
    const auto corner = [&](Vec2 point, Vec2 normal, Vec2 direction) {
        return Corner{{point.x * direction.x, point.y, point.x * direction.y},
                      {normal.x * direction.x, normal.y, normal.x * direction.y},
                      color};
    };
    Shape lathe;
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        const Vec2 low = profile[i];
        const Vec2 high = profile[i + 1];
        const Vec2 normal = SideNormal(low, high);
        const Vec2 mirrored{-normal.x, normal.y};
        // At an end on the axis the surface goes on down the other side, so its neighbour is its
        // own mirror image: a dome's top blends to straight up, while a steep cone's tip stays
        // sharp. An end off the axis keeps its own normal.
        const Vec2 before = i > 0           ? SideNormal(profile[i - 1], low)
                            : low.x < 1e-6f ? mirrored
                                            : normal;
        const Vec2 after = i + 2 < profile.size() ? SideNormal(high, profile[i + 2])
                           : high.x < 1e-6f       ? mirrored
                                                  : normal;
        const Vec2 lowNormal = BlendedIfGentle(normal, before);
        const Vec2 highNormal = BlendedIfGentle(normal, after);
        for (int side = 0; side < sides; ++side) {
            AddQuad(lathe, corner(low, lowNormal, around[side]),
                    corner(high, highNormal, around[side]),
                    corner(high, highNormal, around[side + 1]),
                    corner(low, lowNormal, around[side + 1]));
        }
    }
    // The normals fan out with the radius, which would shade the flat sides of a square form as if
    // they were round.
    return sides <= 4 ? lathe.Faceted() : lathe;
}

Shape Cylinder(float radius, float height, Color color, int sides, float chamfer) {
    const float cut = std::min({chamfer, radius * 0.9f, height / 2});
    return Lathe({{0, 0},
                  {radius - cut, 0},
                  {radius, cut},
                  {radius, height - cut},
                  {radius - cut, height},
                  {0, height}},
                 color, sides);
}

Shape Cone(float radius, float topRadius, float height, Color color, int sides) {
    return Lathe({{0, 0}, {radius, 0}, {topRadius, height}, {0, height}}, color, sides);
}

Shape Sphere(float radius, Color color, int sides) {
    return Capsule(radius, 2 * radius, color, sides, 0);
}

Shape Dome(float radius, Color color, int sides) {
    Outline profile = Arc(radius, 0, 90, std::max(3, sides / 4));
    // The cosine of 90 degrees is not exactly 0 in floats, which would leave a tiny hole at the
    // top.
    profile.back().x = 0;
    profile.insert(profile.begin(), Vec2(0));
    return Lathe(profile, color, sides);
}

Shape Capsule(float radius, float length, Color color, int sides, int segments) {
    // `length` includes the round ends: radius 0.5 and length 3 leave a straight part from -1 to
    // 1. At two radii or less the result is a sphere, and `segments` has no effect.
    const float half = std::max(0.0f, length / 2 - radius);
    Outline profile = Arc(radius, -90, 90, std::max(2, sides / 2));
    if (half > 0) {
        const int steps = std::max(2, sides / 4);
        profile = Arc(radius, -90, 0, steps, {0, -half});
        for (int i = 1; i < segments; ++i)
            profile.emplace_back(radius, glm::mix(-half, half, float(i) / float(segments)));
        for (const Vec2& point : Arc(radius, 0, 90, steps, {0, half}))
            profile.push_back(point);
    }
    profile.front().x = profile.back().x = 0;
    Shape capsule = Lathe(profile, color, sides);
    for (Corner& corner : capsule.corners) {
        // Exact normals, away from the nearest point on the axis of the straight part, replace the
        // blended ones.
        const Vec3 onAxis{0, std::clamp(corner.position.y, -half, half), 0};
        corner.normal = glm::normalize(corner.position - onAxis);
    }
    return capsule;
}

Shape Torus(float radius, float tubeRadius, Color color, int sides, int tubeSides) {
    Shape torus = Lathe(Arc(tubeRadius, -180, 180, tubeSides, {radius, 0}), color, sides);
    for (Corner& corner : torus.corners) {
        const Vec3 outwards = glm::normalize(Vec3(corner.position.x, 0, corner.position.z));
        corner.normal = glm::normalize(corner.position - outwards * radius);
    }
    return torus;
}

Shape Lump(float radius, Color color, bool fine) {
    Shape lump;
    const auto onBall = [&](Vec3 direction) { return glm::normalize(direction) * radius; };
    const auto add = [&](Vec3 a, Vec3 b, Vec3 c) {
        if (!fine)
            return AddOutwardFace(lump, {a, b, c}, color);
        const Vec3 ab = onBall(a + b);
        const Vec3 bc = onBall(b + c);
        const Vec3 ca = onBall(c + a);
        for (const Path& face :
             {Path{a, ab, ca}, Path{b, bc, ab}, Path{c, ca, bc}, Path{ab, bc, ca}})
            AddOutwardFace(lump, face, color);
    };
    // An icosahedron: two poles, and between them ten points that go up and down.
    const Outline around = Circle(2, 10);
    // Points 2 out and 1 up or down, pushed onto the ball, are those of a regular icosahedron.
    // Even ones are up, so `i` and `i + 2` lie beside the same pole.
    const auto belt = [&](int i) {
        return onBall({around[i % 10].x, i % 2 ? -1 : 1, around[i % 10].y});
    };
    // Each step adds a belt triangle and a polar one: 20 faces, or 80 when `fine` cuts them into
    // four.
    for (int i = 0; i < 10; ++i) {
        add(belt(i), belt(i + 1), belt(i + 2));
        add(belt(i), belt(i + 2), {0, i % 2 ? -radius : radius, 0});
    }
    return lump;
}

Shape Extrude(const Outline& points, float depth, Color color, float chamfer) {
    const Outline outline = Anticlockwise(points);
    if (outline.size() < 3)
        return {};
    const float end = depth / 2;
    // At half the depth the two chamfers meet, and the straight wall has no height and adds
    // nothing.
    const float cut = std::min(chamfer, end);
    const Outline cap = cut > 0 ? Inset(outline, cut) : outline;
    Shape solid;
    AddCap(solid, cap, -end, -1, color);
    AddCap(solid, cap, end, 1, color);
    AddWall(solid, outline, cut - end, outline, end - cut, 0, color);
    if (cut > 0) {
        AddWall(solid, cap, -end, outline, cut - end, -1, color);
        AddWall(solid, outline, end - cut, cap, end, 1, color);
    }
    return solid;
}

Shape Prism(const Outline& outline, float height, Color color, float chamfer) {
    return Extrude(outline, height, color, chamfer).TurnedX(90).At(0, height / 2, 0);
}

Shape Sweep(const Outline& section, const Path& points, Color color,
            const std::vector<float>& scales) {
    const Outline outline = Anticlockwise(section);
    Path path = points;
    path.erase(std::unique(path.begin(), path.end()), path.end());
    if (path.size() < 2 || outline.size() < 3)
        return {};

    // A straight bar with one unit of length for each leg of the path, then laid along it.
    Shape bar;
    const auto last = static_cast<float>(path.size() - 1);
    AddCap(bar, outline, 0, -1, color);
    AddCap(bar, outline, last, 1, color);
    for (size_t leg = 1; leg < path.size(); ++leg)
        AddWall(bar, outline, float(leg - 1), outline, float(leg), 0, color);
    const std::vector<glm::mat3> frames = FramesAlong(path);
    for (Corner& corner : bar.corners) {
        // Until it is overwritten below, z holds the number of the path point, so it serves as the
        // index. Points past the end of `scales` keep their full size.
        const auto index = static_cast<size_t>(corner.position.z);
        const float scale = index < scales.size() ? scales[index] : 1;
        corner.position = path[index] + frames[index] * Vec3(Vec2(corner.position) * scale, 0);
        corner.normal = frames[index] * corner.normal;
    }
    return bar;
}

Shape Tube(const Path& path, float radius, Color color, int sides) {
    const Shape tube = Sweep(Circle(radius, sides), path, color);
    // Six sides bend by 60 degrees, too sharply for `AddWall` to blend. A limit of 80 smooths them
    // and still leaves the 90 degree edges of the ends; four sides stay square, and ten or more
    // are smooth already.
    return sides > 4 && sides < 10 ? tube.Smoothed(80) : tube;
}

// Equal ends give an empty shape, since `Sweep` needs two different points.
Shape Rod(Vec3 from, Vec3 to, float radius, Color color, int sides) {
    return Tube({from, to}, radius, color, sides);
}

Shape Face(const Path& corners, Color color) {
    Shape face;
    AddFace(face, corners, color);
    return face;
}

Shape Decal(const Outline& outline, Color color) {
    Shape decal;
    AddCap(decal, Anticlockwise(outline), 0, -1, color);
    return decal;
}

Shape Patch(const Outline& outline, Color color) {
    Shape patch = Decal(outline, color);
    for (Corner& corner : patch.corners) {
        // Swapping y and z mirrors the shape, so the decal's winding, which faced -z, now faces +y
        // with no corners exchanged.
        corner.position = {corner.position.x, 0, corner.position.y};
        corner.normal = {0, 1, 0};
    }
    return patch;
}

Shape Sheet(int columns, int rows, const std::function<Vec3(float u, float v)>& pointAt,
            Color color) {
    // Neighbouring quads ask `pointAt` again for the points they share, so it must give the same
    // answer for the same u and v, which run 0..1 with both ends.
    const auto corner = [&](int column, int row) {
        return Corner{
            pointAt(float(column) / float(columns), float(row) / float(rows)), {0, 1, 0}, color};
    };
    Shape sheet;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            AddQuad(sheet, corner(column, row), corner(column, row + 1),
                    corner(column + 1, row + 1), corner(column + 1, row));
        }
    }
    // The upward normals given above only fill the field; this works out the real ones.
    return sheet.Smoothed();
}

}  // namespace shapes
