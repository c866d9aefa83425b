/*
 * Builds a person's head as one Shape from a PersonLook and a Detail. OnSkull and OnFace place
 * points on one rounded surface, which the skull, hair, beard and painted features share. Shell
 * and Stitch turn rows of such points into meshes, while Spot and Band paint flat outlines in
 * layers. PersonHead joins the parts, binds the fixed ones to the Head bone and adds the eyes,
 * brows and mouths on bones of their own.
 */
#include "content/models/palette.h"
#include "content/models/people/people.h"
#include "content/models/people/rig.h"
#include "engine/mesh/shapes.h"
#include "engine/tween/curve.h"

// All here is modelled around the head's centre. A place on the skull is an azimuth, from the nose
// towards the right ear, and an elevation, both in degrees.
namespace models {
namespace {

using namespace loft;
using namespace palette;
using namespace rig;
using shapes::Arc;
using Hair = PersonLook::Hair;
using Hat = PersonLook::Hat;
using Whiskers = PersonLook::Whiskers;

/// 2 would be an egg; more fills the cheeks and flattens the face.
constexpr float kSquareness = 2.45f;
// Half the distance between the eyes: their centres lie at x = 0.076 and -0.076.
constexpr float kEyeSpacing = 0.076f;
constexpr Color kInk = Color::Hex(0x2b1d1c);
constexpr Color kLips = Color::Hex(0x561a1c);

/// From a few steps off a head is small enough for the far form's columns.
int Columns(Detail detail) { return detail == Detail::Near ? 16 : 8; }

// Finds where a ray from the centre leaves the skull. On the surface the powers of x, y and z over
// their radii add up to 1, so scaling by that sum to the power -1 / kSquareness lands on it;
// straight ahead this gives kHeadRadii.z. `lift` follows the same ray, and a negative one sinks
// below the skin.
Vec3 OnSkull(float azimuth, float elevation, float lift = 0) {
    // Exactly up at the crown, whatever the azimuth, so columns with equal lift meet in one
    // identical point; Stitch needs that exact match to give the pole its normal.
    const Vec3 direction =
        elevation >= 90 ? axis::kUp : Euler(-elevation, azimuth, 0) * axis::kForward;
    const Vec3 terms = glm::pow(glm::abs(direction / kHeadRadii), Vec3{kSquareness});
    return direction * (std::pow(terms.x + terms.y + terms.z, -1 / kSquareness) + lift);
}

// Lays a flat point onto the front of the skull by solving the same surface for z; `lift` goes
// straight forward here.
Shape::Corner OnFace(Vec2 point, float lift, Color color) {
    const Vec2 terms = glm::pow(glm::abs(point / Vec2(kHeadRadii)), Vec2{kSquareness});
    // Beyond the head's outline the remainder turns negative; clamped to 0, it puts the point at z
    // = lift instead of giving NaN.
    const float depth = std::pow(std::max(1 - terms.x - terms.y, 0.0f), 1 / kSquareness);
    const Vec3 position{point, kHeadRadii.z * depth + lift};
    return {position, Normalized(position * Vec3{0.8f, 0.8f, 1}), color};
}

/// Paints an anticlockwise, convex outline on the face; a higher layer covers a lower one.
Shape Spot(const Outline& outline, Color color, int layer) {
    const float lift = 0.0018f * float(layer);
    Shape spot;
    for (size_t i = 2; i < outline.size(); ++i) {
        for (const Vec2& point : {outline[0], outline[i - 1], outline[i]})
            spot.corners.push_back(OnFace(point, lift, color));
    }
    return spot;
}

/// Paints the band between two lines that run along +x.
Shape Band(const Outline& below, const Outline& above, Color color, int layer) {
    Shape band;
    // The lines are paired by index, so they need equally many points. Quads come out
    // anticlockwise while `above` lies to the left of the way they run, which lets rings through
    // too.
    for (size_t i = 1; i < below.size(); ++i)
        band += Spot({below[i - 1], below[i], above[i], above[i - 1]}, color, layer);
    return band;
}

Outline Oval(Vec2 centre, Vec2 radii, int sides) {
    // Starts at the top and stops one step short of a full turn, so no point comes twice: 4 sides
    // give 90, 180, 270 and 360 degrees.
    Outline oval = Arc(1, 90, 450 - 360.0f / float(sides), sides - 1);
    for (Vec2& point : oval)
        point = centre + point * radii;
    return oval;
}

/// A line along x whose middle hangs `sag` below its ends.
Outline Curved(Vec2 centre, float halfWidth, float sag, int steps) {
    Outline bow;
    for (const Vec2& point : Arc(1, 180, 360, steps))
        bow.push_back(centre + point * Vec2{halfWidth, sag});
    return bow;
}

/// A stroke that is thickest in its middle.
Shape Stroke(Vec2 centre, float halfWidth, float sag, float thickness, Color color, int steps) {
    // The lines lie half the thickness apart at the ends, and their differing sags add the other
    // half in the middle: 0.012 there is 0.006 at the ends.
    return Band(
        Curved(centre - Vec2{0, thickness / 4}, halfWidth, sag + thickness / 4, steps),
        Curved(centre + Vec2{0, thickness / 4}, halfWidth * 0.92f, sag - thickness / 4, steps),
        color, 2);
}

/// A shell around the skull; `pointAt` gives its rows from the bottom up.
Shape Shell(int columns, int rows, Color color,
            const std::function<Vec3(float azimuth, int row)>& pointAt) {
    std::vector<Row> grid(rows);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Azimuths past 180 come as negative ones, column 12 of 16 as -90, so callers can take
            // the absolute value to treat both sides alike.
            const float azimuth = DeltaAngle(0, 360.0f * float(column) / float(columns));
            grid[row].push_back({.position = pointAt(azimuth, row), .color = color});
        }
    }
    return Stitch(std::move(grid), true);
}

Shape Skull(const PersonLook& look, Detail detail) {
    // It ends under the hair, unless there is none.
    std::vector<float> elevations{-90, -62, -45, -29, -11, 8, 27, 46};
    if (detail == Detail::Far)
        elevations = {-90, -42, 0, 44};
    // Elsewhere the last row, at 46 or 44, lies above the highest hairline, 42. Balding hair stops
    // at 26, so the skull itself has to close.
    if (look.hair == Hair::Balding)
        elevations.insert(elevations.end(), {66, 90});
    const Shape skull =
        Shell(Columns(detail), int(elevations.size()), look.skin,
              [&](float azimuth, int row) { return OnSkull(azimuth, elevations[row]); });
    if (detail == Detail::Far)
        return skull;
    const Color rosy = Lerp(look.skin, kRed, 0.16f);
    const Shape ear = Egg({0.036f, 0.046f, 0.022f}, rosy, 4, 4).TurnedY(25);
    return skull +
           (look.hair == Hair::Bob || look.hair == Hair::Long
                ? Shape{}
                : ear.At(0.214f, -0.03f, 0.005f).PairX()) +
           Egg({0.027f, 0.022f, 0.026f}, rosy, 6, 3).At(0, -0.042f, 0.187f);
}

Shape EyePair(const PersonLook& look, Detail detail) {
    const Vec2 centre{kEyeSpacing, kEyeLevel};
    if (detail == Detail::Far)
        return Spot(Oval(centre, {0.026f, 0.036f}, 4), kInk, 0).PairX().OnBone(Eyes);
    Shape eye = Spot(Oval(centre, {0.033f, 0.039f}, 10), kWhite, 1) +
                Spot(Oval(centre - Vec2{0.004f, 0.001f}, {0.024f, 0.031f}, 10), kInk, 2);
    if (look.isFemale) {
        const Outline lashes{{0.006f, 0.036f}, {0.031f, 0.016f}, {0.05f, 0.036f}, {0.02f, 0.04f}};
        Outline placed;
        for (const Vec2& point : lashes)
            placed.push_back(centre + point);
        eye += Spot(placed, kInk, 3);
    }
    Shape glints;
    // Placed for each eye and not mirrored: both glints sit on the +x side, as if from one light,
    // where PairX would flip one of them.
    for (const float x : {-kEyeSpacing + 0.004f, kEyeSpacing - 0.004f})
        glints += Spot(Oval({x + 0.008f, kEyeLevel + 0.012f}, Vec2{0.008f}, 5), kWhite, 3);
    return (eye.PairX() + glints).OnBone(Eyes);
}

Shape Cheeks(const PersonLook& look) {
    const Vec2 centre{0.122f, -0.06f};
    const Color blush = Lerp(look.skin, kRed, look.isFemale ? 0.42f : 0.22f);
    const Outline rim = Oval(centre, {0.036f, 0.027f}, 6);
    Shape cheek;
    for (size_t i = 0; i < rim.size(); ++i) {
        // Each slice fades from the blush in the centre to bare skin at the rim, so no edge shows;
        // the lift stays below layer 1.
        cheek.corners.insert(cheek.corners.end(),
                             {OnFace(centre, 0.001f, blush), OnFace(rim[i], 0.001f, look.skin),
                              OnFace(rim[(i + 1) % rim.size()], 0.001f, look.skin)});
    }
    return cheek.PairX();
}

// Three mouths are built in nearly the same place, each on its own bone. Nothing here picks one;
// that is left to how the bones are posed.
Shape BrowsAndMouths(const PersonLook& look) {
    const Color browColor = Lerp(look.hairColor, kInk, 0.3f);
    const Shape brow = Stroke({kEyeSpacing + 0.002f, kBrowLevel - 0.003f}, 0.029f, -0.008f,
                              look.isFemale ? 0.009f : 0.015f, browColor, 3);
    const Vec2 mouth{0, kMouthLevel + 0.005f};
    const Shape grin = Spot(Curved(mouth, 0.052f, 0.052f, 6), kLips, 2) +
                       Spot(Curved(mouth - Vec2{0, 0.002f}, 0.043f, 0.015f, 3), kWhite, 3) +
                       Spot(Oval(mouth - Vec2{0, 0.038f}, {0.024f, 0.011f}, 6), kCoral, 3);
    return brow.PairX().OnBone(Brows) + grin.OnBone(Grin) +
           Stroke(mouth, 0.046f, 0.022f, 0.012f, kLips, 6).OnBone(Smile) +
           Stroke(mouth - Vec2{0, 0.026f}, 0.036f, -0.017f, 0.012f, kLips, 4).OnBone(Frown);
}

Shape Glasses(Color frame) {
    Outline inner = Oval({kEyeSpacing, kEyeLevel}, {0.049f, 0.047f}, 12);
    Outline outer = Oval({kEyeSpacing, kEyeLevel}, {0.058f, 0.056f}, 12);
    // Band does not wrap round, so repeating the first point closes the ring.
    inner.push_back(inner.front());
    outer.push_back(outer.front());
    const auto bar = [&](float from, float to) {
        return Spot({{from, 0.006f}, {to, 0.006f}, {to, 0.017f}, {from, 0.017f}}, frame, 6);
    };
    // The bridge crosses the middle, so it is added after the pairing, or it would be doubled.
    return (Band(outer, inner, frame, 6) + bar(0.128f, 0.172f)).PairX() + bar(-0.024f, 0.024f);
}

Shape FacialHair(const PersonLook& look, Detail detail) {
    if (look.whiskers == Whiskers::Moustache) {
        const Shape wing =
            Egg({0.02f, 0.043f, 0.017f}, look.hairColor, Sides(detail, 5, 3), Sides(detail, 3, 2));
        return wing.Turned(0, 10, 76).At(0.036f, -0.07f, 0.188f).PairX();
    }
    if (look.whiskers == Whiskers::None)
        return {};
    const Curve top = Curve::Linear({{0, -42}, {22, -40}, {45, -29}, {67, -17}, {90, 4}});
    // A beard keeps its fullness until it is seen from afar.
    const int half = detail == Detail::Far ? 2 : 4;
    std::vector<Row> rows(3);
    for (int column = -half; column <= half; ++column) {
        const float azimuth = 90.0f * float(column) / float(half);
        const float edge = top.Evaluate(std::abs(azimuth));
        const float fullness = std::abs(column) == half ? 0.012f : 0.03f;
        rows[0].push_back({OnSkull(azimuth, -72, fullness), {}, look.hairColor});
        // Halfway between the bottom row and the edge, plus 4 degrees: in front (-42 - 72) / 2 + 4
        // = -53.
        rows[1].push_back({OnSkull(azimuth, (edge - 72) / 2 + 4, fullness), {}, look.hairColor});
        rows[2].push_back({OnSkull(azimuth, edge, 0.005f), {}, look.hairColor});
    }
    return Stitch(std::move(rows), false);
}

struct Haircut {
    /// The elevation of the hair's edge, by the azimuth on the right side.
    Curve hairline;
    float thickness = 0.022f;
    float sweep = 0;   ///< Degrees by which the fringe is lower on the left than on the right.
    float fall = 0;    ///< How far below the centre it hangs behind the temples; 0 lies close.
    float crown = 90;  ///< The elevation at which it ends.
};

bool CoversTheCrown(Hat hat) { return hat != Hat::None && hat != Hat::Bow; }

Haircut HaircutOf(const PersonLook& look) {
    const Curve cropped =
        Curve::Linear({{0, 37}, {45, 31}, {67, 12}, {90, 3}, {112, -12}, {135, -30}, {180, -38}});
    const Curve parted =
        Curve::Linear({{0, 42}, {22, 31}, {45, 22}, {67, 7}, {90, 0}, {112, -20}, {180, -38}});
    const Curve fringed = Curve::Linear({{0, 29}, {22, 28}, {45, 22}, {67, -30}, {180, -30}});
    switch (look.hair) {
    case Hair::Short: return {cropped, 0.018f};
    case Hair::Quiff: return {cropped, 0.026f, 4};
    case Hair::Balding:
        // Without a hat, the edge at azimuths under 46 is no lower than the crown of 26, so Mane
        // leaves the front bare and hair only rings the sides and back.
        return {Curve::Linear({{46, 26}, {67, 8}, {90, 2}, {135, -28}, {180, -36}}), 0.034f, 0, 0,
                26};
    case Hair::Curls: return {cropped, 0.11f};
    case Hair::Bob: return {fringed, 0.034f, 0, 0.16f};
    case Hair::Long: return {fringed, 0.034f, 9, 0.27f};
    default: return {parted, 0.026f};
    }
}

/// How far the hair stands off the skull, `height` of the way from its edge to its crown.
float Fullness(Hair hair, float thickness, float azimuth, float height) {
    const float rounded = thickness * std::sqrt(InverseLerp(-0.02f, 0.5f, height));
    switch (hair) {
    case Hair::Curls: return rounded;
    case Hair::Balding:
        return rounded * InverseLerp(1.3f, 0.5f, height) * InverseLerp(50, 100, std::abs(azimuth));
    case Hair::Quiff: {
        // The crest peaks at height 0.22 and is gone by 0.77; at azimuth 32 the peak is 0.026 +
        // 0.058 = 0.084. At height 1 the result must not vary with the azimuth, or the columns
        // would not meet at the crown.
        const float crest = Clamp01(1 - std::abs(height - 0.22f) / 0.55f);
        return thickness + 0.058f * crest * InverseLerp(80, 20, std::abs(azimuth - 12));
    }
    default: return thickness;
    }
}

/// The ends of hair that hangs loose: in locks, curling in, and longest at the back.
Vec3 HairEnd(const Haircut& cut, float azimuth) {
    // Eight waves round the head. The near form's 16 columns fall on crests and troughs by turns,
    // which makes the locks; the far form's 8 all hit a crest and lose them.
    const float lock = std::cos(8 * azimuth * kDegToRad);
    const float fall = cut.fall * (0.85f + std::abs(azimuth) / 600 + 0.06f * lock);
    return OnSkull(azimuth, 0, cut.thickness - 0.012f + 0.008f * lock) - Vec3{0, fall, 0};
}

/// Its first row is tucked into the skull, which gives the hair's edge a thickness.
Shape Mane(const PersonLook& look, Detail detail) {
    constexpr float kTucked = -0.008f;
    constexpr float kTemple = 60;
    Haircut cut = HaircutOf(look);
    const bool hatted = CoversTheCrown(look.hat);
    const int last = hatted ? Sides(detail, 3, 2) : Sides(detail, 6, 3);
    // Ends the hair above HatRim's highest point, 34 degrees, so that a hat built on that rim
    // covers the open top.
    if (hatted)
        cut.crown = 42;
    return Shell(Columns(detail), last + 1, look.hairColor, [&](float azimuth, int row) {
        const bool fringe = std::abs(azimuth) < kTemple;
        // Behind the temples row 0 starts inside the skull and row 1 drops to the loose ends,
        // forming the underside; the rows above climb back up on the outside.
        if (cut.fall > 0 && !fringe && row <= 1)
            return row == 0 ? OnSkull(azimuth, -10, kTucked) : HairEnd(cut, azimuth);
        // For long hair at azimuth 45 the sweep is 9 * 45 / 30 = 13.5, so the edge is at 35.5 on
        // the right and 8.5 on the left.
        const float edge =
            cut.hairline.Evaluate(std::abs(azimuth)) + (fringe ? cut.sweep * azimuth / 30 : 0);
        // Where the edge reaches the crown, all rows of the column fall on one point under the
        // skin, so no hair shows there.
        if (row == 0 || edge >= cut.crown)
            return OnSkull(azimuth, edge, kTucked);
        if (row == last && cut.crown < 90)
            return OnSkull(azimuth, cut.crown, kTucked);
        const float height = float(row - 1) / float(last - 1);
        const float elevation = Lerp(edge + 2, cut.crown, height);
        const bool underHat = hatted && elevation > 14;
        return OnSkull(azimuth, elevation,
                       underHat ? 0.008f : Fullness(look.hair, cut.thickness, azimuth, height));
    });
}

Shape TiedHair(const PersonLook& look, Detail detail) {
    const Color hair = look.hairColor;
    // Stitch colours a band by its lower ring, so the near-only ring paints a tie in hatColor from
    // -0.025 up to 0.02; the far form drops it, tie and all.
    const int sides = Sides(detail, 6, 3);
    // It hangs from the origin.
    const Shape tail = Through({{-0.27f, 0, 0, hair},
                                {-0.17f, 0.052f, 0.052f, hair, 0, 0, true},
                                {-0.08f, 0.066f, 0.066f, hair},
                                {-0.025f, 0.036f, 0.036f, look.hatColor, 0, 0, true},
                                {0.02f, 0.036f, 0.036f, hair}},
                               sides, detail);
    switch (look.hair) {
    // The tail is turned about the point it hangs from before it is moved; the other way round it
    // would swing about the head's centre.
    case Hair::Ponytail: return tail.Scaled(1.15f).TurnedX(32).At(0, 0.03f, -0.215f);
    case Hair::Pigtails: return tail.Scaled(0.9f).TurnedZ(36).At(0.205f, 0, -0.08f).PairX();
    case Hair::Bun:
        return Egg({0.09f, 0.08f, 0.09f}, hair, Sides(detail, 8, 4), Sides(detail, 4, 2))
            .At(0, 0.25f, -0.08f);
    default: return {};
    }
}

/// One level of a hat that is pushed back off the brow: `height` runs from its rim (0) to the top.
struct HatRow {
    // A share of the way from HatRim to 90 degrees: 0.5 is 62 in front and 50 at the back. A
    // negative one dips below the rim.
    float height;
    float lift;
};

float HatRim(float azimuth) { return 22 + 12 * std::cos(azimuth * kDegToRad); }

Shape Crown(const std::vector<HatRow>& rows, Color color, Detail detail) {
    return Shell(Columns(detail), int(rows.size()), color, [&](float azimuth, int row) {
        return OnSkull(azimuth, Lerp(HatRim(azimuth), 90, rows[row].height), rows[row].lift);
    });
}

Shape Cap(Color color, Detail detail) {
    const int half = Sides(detail, 3, 1);
    std::vector<Row> peak(2);
    for (int column = -half; column <= half; ++column) {
        const float share = float(column) / float(half);
        const float azimuth = share * (detail != Detail::Far ? 62 : 40);
        const Vec3 root = OnSkull(azimuth, HatRim(azimuth) + 1, 0.012f);
        // The fourth power narrows the peak late: 0.125 in the middle, still about 0.107 at two
        // thirds, and 0.031 at the ends.
        const float reach = 0.125f * (1 - 0.75f * share * share * share * share);
        // The outer edge goes in as the lower row, so that the normals point up and the whole
        // strip takes the shaded colour.
        peak[0].push_back({root + Vec3{0, 0.3f, 1} * reach, {}, color.Shaded(0.85f)});
        peak[1].push_back({root, {}, color});
    }
    const Shape visor = Stitch(std::move(peak), false).TwoSided();
    if (detail == Detail::Far)
        return visor + Crown({{0, 0.035f}, {0.5f, 0.05f}, {1, 0.04f}}, color, detail);
    const Shape badge = shapes::Decal(shapes::Circle(0.032f, 8), kWhite).Turned(22, 180, 0);
    return visor + badge.At(OnSkull(0, 51, 0.062f)) +
           Crown({{0, -0.005f}, {0, 0.026f}, {0.35f, 0.056f}, {0.68f, 0.07f}, {1, 0.066f}}, color,
                 detail);
}

Shape Headwear(const PersonLook& look, Detail detail) {
    const Color color = look.hatColor;
    const bool near = detail != Detail::Far;
    switch (look.hat) {
    case Hat::None: return {};
    case Hat::Cap: return Cap(color, detail);
    case Hat::Beanie:
        if (!near)
            return Crown({{0, 0.04f}, {0.5f, 0.06f}, {1, 0.08f}}, color, detail);
        // Crown takes one colour, so the darker band is a piece of its own; it ends on the same
        // row, 0.22 and 0.046, where the upper piece begins.
        return Crown({{0, 0}, {-0.02f, 0.04f}, {0.22f, 0.046f}}, color.Shaded(0.86f), detail) +
               Crown({{0.22f, 0.046f}, {0.6f, 0.075f}, {1, 0.09f}}, color, detail) +
               Egg(Vec3{0.045f}, kCream, 6, 4).At(0, 0.325f, 0);
    case Hat::TopHat:
        return Through({{0.115f, 0, 0, color},
                        {0.125f, 0.3f, 0.29f, color},
                        {0.135f, 0.2f, 0.185f, kRed},
                        {0.19f, 0.192f, 0.178f, color},
                        {0.37f, 0.205f, 0.19f, color},
                        {0.372f, 0, 0, color}},
                       Sides(detail, 12, 6), detail)
            .Smoothed(40)
            .TurnedX(-7);
    case Hat::Bow: {
        const float lift = HaircutOf(look).thickness + 0.008f;
        const Shape loop =
            Egg({0.035f, 0.05f, 0.022f}, color, Sides(detail, 4, 3), Sides(detail, 3, 2));
        // The pair is formed about the origin first, so the turn and move that follow carry both
        // loops as one bow.
        return loop.TurnedZ(90)
            .At(0.042f, 0, 0)
            .PairX()
            .Turned(-25, 25, -28)
            .At(OnSkull(42, 50, lift));
    }
    }
    return {};
}

}  // namespace

Shape PersonHead(const PersonLook& look, Detail detail) {
    const Shape hair =
        (Mane(look, detail) + FacialHair(look, detail))
            .Graded(look.hairColor.Shaded(0.82f), Lerp(look.hairColor, kWhite, 0.08f));
    Shape head = Skull(look, detail) + hair + TiedHair(look, detail) + Headwear(look, detail);
    // Kept apart from `head`, which is bound to the Head bone as a whole.
    Shape moving = EyePair(look, detail);
    if (detail != Detail::Far) {
        head += Cheeks(look) + (look.glasses ? Glasses(*look.glasses) : Shape{});
        moving += BrowsAndMouths(look);
    }
    // The parts are measured from the head's centre, so the move to its place in the rig comes
    // last.
    return (head.OnBone(Head) + moving).At(kHeadCentre);
}

}  // namespace models
