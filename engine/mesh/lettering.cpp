/*
 * Turns text into a shape, as flat strips or round tubes, from a table of strokes on a small grid.
 * LayOut looks up each character, has AddGlyph append its strokes to one growing Line, then
 * centres and scales them together. Lettering lays a FlatStroke along each stretch between points,
 * while RaisedLettering first bends the strokes with CurvesOf and runs tubes along the curves.
 * Both give LayOut the full stroke thickness, twice the radius they draw with.
 */
#include <algorithm>
#include <cctype>

#include "engine/mesh/shapes.h"

namespace shapes {
namespace {

constexpr float kGridHeight = 8;
constexpr float kSpaceWidth = 2;
constexpr float kGap = 0.9f;

/// A letter's strokes, parted by spaces. Each two digits are a point on a grid 8 high: x, then y.
struct Glyph {
    char character;
    std::string_view strokes;
};

constexpr Glyph kGlyphs[] = {
    {'A', "003860 1252"},
    {'B', "000838474635 053543413000"},
    {'C', "57482817050311204051"},
    {'D', "000838475553413000"},
    {'E', "48080040 0434"},
    {'F', "480800 0434"},
    {'G', "574828170503112040515434"},
    {'H', "0008 5058 0454"},
    {'I', "0008"},
    {'J', "4841301001"},
    {'K', "0008 480450"},
    {'L', "080040"},
    {'M', "0008336860"},
    {'N', "00085058"},
    {'O', "20110305172848576563514020"},
    {'P', "00083847453404"},
    {'Q', "20110305172848576563514020 4260"},
    {'R', "00083847453404 2440"},
    {'S', "473818070615334241301001"},
    {'T', "0868 3830"},
    {'U', "080210405258"},
    {'V', "083068"},
    {'W', "0820466088"},
    {'X', "0058 0850"},
    {'Y', "083468 3430"},
    {'Z', "08580050"},
    {'0', "100206183846423010"},
    {'1', "062820"},
    {'2', "07183847450040"},
    {'3', "0718384746244341301001"},
    {'4', "40480252"},
    {'5', "480805354441301001"},
    {'6', "3818060110304143341403"},
    {'7', "084810"},
    {'8', "14050718384745341403011030414334"},
    {'9', "1030424738180705143445"},
    {'&', "5016172837360301103053"},
    {'\'', "0806"},
    {'!', "0803 00"},
    {'.', "00"},
    {'-', "0434"},
    {'+', "0444 2226"},
    {'$', "46371706153342311102 2028"},
};

struct Line {
    std::vector<Outline> strokes;
    float width = 0;
};

void AddGlyph(Line& line, std::string_view strokes) {
    // Kept aside because line.width grows as points come in. An 'I' has its points at x 0 and adds
    // no width, so only the gap parts it from the next letter.
    const float left = line.width;
    line.strokes.emplace_back();
    for (size_t i = 0; i < strokes.size(); i += 2) {
        // A space starts a new stroke, and the extra step lands on the pair after it: "0008 5058"
        // gives (0,0) to (0,8) and (5,0) to (5,8).
        if (strokes[i] == ' ') {
            line.strokes.emplace_back();
            ++i;
        }
        const Vec2 point{left + float(strokes[i] - '0'), float(strokes[i + 1] - '0')};
        line.strokes.back().push_back(point);
        line.width = std::max(line.width, point.x);
    }
}

/// The middle lines of the text's strokes, centred, so that strokes this thick fill `height`.
std::vector<Outline> LayOut(std::string_view text, float height, float thickness) {
    // The points are the middles of strokes, so half a thickness sticks out above and below.
    // Height 1 and thickness 0.2 give a unit of 0.1 and a gap of 2 + 0.9 units, which leaves 0.09
    // clear between letters. The thickness must be less than the height.
    const float unit = (height - thickness) / kGridHeight;
    const float gap = thickness / unit + kGap;
    Line line;
    for (const char character : text) {
        const auto* glyph = std::ranges::find(
            kGlyphs, std::toupper(static_cast<unsigned char>(character)), &Glyph::character);
        if (glyph == std::end(kGlyphs))
            line.width += kSpaceWidth;
        else
            AddGlyph(line, glyph->strokes);
        line.width += gap;
    }
    // The gap after the last character is taken off, or the text would sit left of the centre.
    const Vec2 middle{(line.width - gap) / 2, kGridHeight / 2};
    for (Outline& stroke : line.strokes) {
        for (Vec2& point : stroke)
            point = (point - middle) * unit;
    }
    return line.strokes;
}

/// One straight stretch of a stroke, with blunt ends that round off its joints.
Shape FlatStroke(Vec2 from, Vec2 to, float radius, Color color) {
    // A dot has no direction to normalize, so it is drawn upright: two radii wide and one high.
    const Vec2 along = (from == to ? Vec2(0, 1) : glm::normalize(to - from)) * radius;
    const Vec2 across{-along.y, along.x};
    const auto at = [](Vec2 point) { return Vec3(point, 0); };
    return Face({at(from - along * 0.5f + across), at(to + along * 0.5f + across),
                 at(to + along * 0.5f - across), at(from - along * 0.5f - across)},
                color);
}

/// Breaks a stroke at its sharp corners, and rounds off the gentle ones from up to `reach` away.
std::vector<Path> CurvesOf(const Outline& stroke, float reach) {
    constexpr int kSteps = 3;
    std::vector<Path> curves{{Vec3(stroke.front(), 0)}};
    for (size_t i = 1; i + 1 < stroke.size(); ++i) {
        const Vec3 corner{stroke[i], 0};
        const Vec3 before{stroke[i - 1], 0};
        const Vec3 after{stroke[i + 1], 0};
        // The angle is the turn in direction, 0 for straight on. An 'L' turns by 90 and splits
        // into two curves that share the corner.
        if (Angle(corner - before, after - corner) > 70) {
            curves.back().push_back(corner);
            curves.push_back({corner});
            continue;
        }
        const auto towards = [&](Vec3 other) {
            // Two roundings on one stretch take at most 0.9 of it together, so they cannot cross.
            return MoveTowards(corner, other, std::min(reach, 0.45f * Distance(corner, other)));
        };
        // Four points of a quadratic curve that has the corner as its control point and leaves the
        // corner itself out.
        for (int step = 0; step <= kSteps; ++step) {
            const float t = float(step) / kSteps;
            curves.back().push_back(
                Lerp(Lerp(towards(before), corner, t), Lerp(corner, towards(after), t), t));
        }
    }
    curves.back().emplace_back(stroke.back(), 0);
    return curves;
}

}  // namespace

Shape Lettering(std::string_view text, float height, Color color, float weight) {
    Shape letters;
    const float radius = height * weight / 2;
    for (const Outline& stroke : LayOut(text, height, 2 * radius)) {
        // A stroke of a single point starts at 0 and is drawn from that point to itself; longer
        // ones start at their second point.
        for (size_t i = stroke.size() > 1 ? 1 : 0; i < stroke.size(); ++i)
            letters += FlatStroke(stroke[i > 0 ? i - 1 : 0], stroke[i], radius, color);
    }
    return letters;
}

Shape RaisedLettering(std::string_view text, float height, Color color, float weight) {
    constexpr int kSides = 12;
    Shape letters;
    const float radius = height * weight / 2;
    const Shape joint = Sphere(radius, color, kSides).TurnedX(90);
    for (const Outline& stroke : LayOut(text, height, 2 * radius)) {
        // The ball at the start of each curve also fills the corner where CurvesOf split the
        // stroke. The stroke's last point starts no curve, so it gets its own below.
        for (const Path& curve : CurvesOf(stroke, height / 5))
            letters += Tube(curve, radius, color, kSides) + joint.At(curve.front());
        letters += joint.At(Vec3(stroke.back(), 0));
    }
    return letters;
}

}  // namespace shapes
