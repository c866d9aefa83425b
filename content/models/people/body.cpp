/*
 * Builds a person's mesh from a PersonLook by lofting stacks of rings and laying clothes over
 * them. PersonBody first makes the Trunk, whose sorted rings are the one record of the torso's
 * surface. Outfit, Skirt and Apron then ask it where cloth, buttons and bones belong, so a change
 * of girth carries through to them. Arm and Leg are modelled for the right side and BothSides
 * supplies the pair. Detail::Far drops near-only rings and small trimmings along the way.
 */
#include "content/models/palette.h"
#include "content/models/people/people.h"
#include "content/models/people/rig.h"
#include "engine/mesh/shapes.h"

namespace models {
namespace {

using namespace loft;
using namespace palette;
using namespace rig;
using Legs = PersonLook::Legs;
using Top = PersonLook::Top;

// Passed as a ring's last field; Panel leaves such rings out at Detail::Far.
constexpr bool kNearOnly = true;
// The trunk's cloth starts at this height, with the leg colour below it; the stripes and the
// braces start here too.
constexpr float kHem = 0.86f;
constexpr float kCollar = 1.275f;

// A vest is left out because its sleeves stay in the shirt's colour; Trunk tests for it
// separately.
bool WearsCoat(const PersonLook& look) { return look.top == Top::Jacket || look.top == Top::Suit; }

/// A round section of a limb.
Ring Round(float y, float radius, Color color, int bone, bool nearOnly = false) {
    return {y, radius, radius, color, bone, 0, nearOnly};
}

/// From the crotch to the neck, and what is sewn on it.
class Trunk {
public:
    Trunk(const PersonLook& look, Detail detail) : _detail(detail) {
        const Color cloth = WearsCoat(look) || look.top == Top::Vest ? look.topColor : look.shirt;
        const float girth = look.girth;
        // Width follows girth at 55 percent: a girth of 1.2 gives 1.11 here, while the hips' depth
        // takes the full 1.2.
        const float wide = 1 + (girth - 1) * 0.55f;
        const float waist = look.isFemale ? 0.148f : 0.165f;
        // Zero up to a girth of 1. A girth of 1.2 gives 0.02, which deepens the waist, pushes it
        // forward and widens it by 1.19 instead of 1.11.
        const float belly = std::max(girth - 1, 0.0f) * 0.1f;
        const Color middle = look.top == Top::Dungarees ? look.topColor : cloth;
        // Heights must rise from ring to ring, since At searches them in order and _Stripe inserts
        // by height. Dungarees colour just the kHem ring, as their bib is a separate panel.
        _rings = {{0.71f, 0.07f, 0.05f, look.legColor, Hips},
                  {0.78f, 0.172f * wide, 0.115f * girth, look.legColor, Hips, 0, kNearOnly},
                  {kHem, 0.176f * wide, 0.125f * girth, middle, Hips, belly / 2},
                  {0.98f, waist * (wide + belly * 4), 0.122f * girth + belly, cloth, Chest, belly,
                   kNearOnly},
                  {1.11f, 0.172f * wide, 0.128f * wide, cloth, Chest, belly / 2, kNearOnly},
                  {1.215f, 0.168f, 0.105f * wide, cloth, Chest},
                  {kCollar, 0.062f, 0.058f, look.skin.Shaded(0.85f), Chest},
                  {1.32f, 0.058f, 0.055f, look.skin, Head, 0, kNearOnly}};
        if (look.top == Top::Striped)
            _Stripe(look.shirt, look.topColor);
    }

    Shape Skin() const { return Through(_rings, Sides(_detail, 10, 6), _detail); }

    /// The section at any height.
    Ring At(float y) const {
        // Leaving both end rings out of the search means there is always a ring below, and a
        // height above the top falls back on the last pair. Without stripes, 0.89 lies between
        // 0.86 and 0.98, so t is 0.25 and the bone is still Hips. Colour is taken from below, not
        // blended.
        const auto above = std::find_if(_rings.begin() + 1, _rings.end() - 1,
                                        [y](const Ring& ring) { return ring.y >= y; });
        const Ring& below = *(above - 1);
        const float t = InverseLerp(below.y, above->y, y);
        return {y,
                Lerp(below.halfWidth, above->halfWidth, t),
                Lerp(below.halfDepth, above->halfDepth, t),
                below.color,
                t < 0.5f ? below.bone : above->bone,
                Lerp(below.z, above->z, t)};
    }

    /// The middle of one end of a panel, and its half width.
    struct Edge {
        float y;
        float halfWidth;
        float x = 0;
    };

    /// Cloth that lies on the front; a higher layer covers a lower one. `facing` -1 is the back.
    Shape Panel(Edge bottom, Edge top, Color color, int layer = 1, float facing = 1) const {
        std::vector<float> heights{bottom.y};
        // A row at the trunk rings in between lets the panel bend where the body bends instead of
        // cutting through it.
        for (const Ring& ring : _rings) {
            if (ring.y > bottom.y && ring.y < top.y && (_detail != Detail::Far || !ring.nearOnly))
                heights.push_back(ring.y);
        }
        heights.push_back(top.y);
        const float widest = std::max(bottom.halfWidth, top.halfWidth);
        // These are half widths: a brace of 0.018 gets one column, a sash of 0.04 two, and a bib
        // of 0.1 what Sides gives.
        const int columns = widest < 0.035f ? 1 : widest < 0.09f ? 2 : Sides(_detail, 4, 2);
        std::vector<Row> rows;
        for (const float y : heights) {
            const float t = InverseLerp(bottom.y, top.y, y);
            Row& row = rows.emplace_back();
            for (int column = 0; column <= columns; ++column) {
                // Runs from -1 to 1, or from 1 to -1 for the back, which keeps the faces turned
                // outwards on both sides.
                const float across = facing * (2 * float(column) / float(columns) - 1);
                const float x =
                    Lerp(bottom.x, top.x, t) + across * Lerp(bottom.halfWidth, top.halfWidth, t);
                row.push_back(
                    {.position = _Point(x, y, layer, facing), .color = color, .bone = At(y).bone});
            }
        }
        return Stitch(std::move(rows), false);
    }

    Shape Button(float x, float y, float radius, Color color) const {
        if (_detail == Detail::Far)
            return {};
        // Decals face -z and a person's front is +z, hence the half turn. Layer 3 puts buttons
        // above the panels, which use 1 and 2.
        const Shape disc = shapes::Decal(shapes::Circle(radius, 6), color).TurnedY(180);
        return disc.At(_Point(x, y, 3, 1)).OnBone(At(y).bone);
    }

private:
    Vec3 _Point(float x, float y, int layer, float facing) const {
        const Ring ring = At(y);
        // Layers 1, 2 and 3 stand 0.007, 0.011 and 0.015 off the body, so they don't flicker
        // through each other.
        const float lift = 0.003f + 0.004f * float(layer);
        // The section is treated as an ellipse: 0.6 of the way across leaves 0.8 of the depth.
        // Without the clamp, a panel wider than the body would take the root of a negative number.
        const float across = Clamp(x / (ring.halfWidth + lift), -1, 1);
        // The shoulders face up more than ahead.
        const float rise = y > kShoulder.y ? lift : 0;
        return {x, y + rise,
                ring.z + facing * (ring.halfDepth + lift) * std::sqrt(1 - across * across)};
    }

    void _Stripe(Color light, Color dark) {
        // The new rings go in before colouring, because the colours alternate by position. The
        // seven rings from kHem to 1.215 become dark, light, dark and so on. The two not marked
        // near-only, 0.86 and 1.215, are both dark, so the distant shirt keeps one colour.
        for (const float y : {0.92f, 1.045f, 1.165f}) {
            Ring added = At(y);
            added.nearOnly = true;
            _rings.insert(std::ranges::upper_bound(_rings, y, {}, &Ring::y), added);
        }
        bool isDark = false;
        for (Ring& ring : _rings) {
            if (ring.y >= kHem && ring.y < kCollar)
                ring.color = (isDark = !isDark) ? dark : light;
        }
    }

    Detail _detail;
    std::vector<Ring> _rings;
};

/// Makes the cloth below the hips swing with the thigh that is under it.
Shape Draped(Shape cloth) {
    // The argument is a copy, so the caller's shape is untouched. Corners from 0.7 up keep their
    // bone, and the cloth stretches between the two.
    for (Shape::Corner& corner : cloth.corners) {
        if (corner.position.y < 0.7f)
            corner.bone = corner.position.x > 0 ? ThighR : ThighL;
    }
    return cloth;
}

Shape Skirt(const PersonLook& look, const Trunk& trunk, Detail detail) {
    const auto around = [&](float y, float gap) {
        Ring ring = trunk.At(y);
        ring.halfWidth += gap;
        ring.halfDepth += gap;
        ring.color = look.legColor;
        return ring;
    };
    const Shape skirt = Through({{0.6f, 0.235f, 0.17f, kWhite, Hips, 0, kNearOnly},
                                 {0.625f, 0.23f, 0.166f, look.legColor, Hips},
                                 around(0.82f, 0.022f),
                                 around(0.91f, 0.004f)},
                                Sides(detail, 10, 6), detail);
    return Draped(skirt);
}

Shape Apron(const PersonLook& look, const Trunk& trunk, Detail detail) {
    const Color color = look.topColor;
    const float half = 0.155f * (1 + (look.girth - 1) * 0.55f);
    Shape apron = trunk.Panel({0.8f, half}, {1.17f, 0.09f}, color);

    std::vector<Row> flap(2);
    const Ring hips = trunk.At(0.81f);
    // Leaving out the middle gives two lower corners to each thigh when Draped splits them by the
    // sign of x. The outer corners sit at 0.52 of the depth, curving the flap round the hips.
    for (const float across : {-1.0f, -0.5f, 0.5f, 1.0f}) {
        const float depth = std::abs(across) == 1 ? 0.52f : 0.98f;
        const float z = hips.z + (hips.halfDepth + 0.008f) * depth;
        flap[0].push_back({.position = {across * half, 0.6f, z + 0.03f}, .color = color});
        flap[1].push_back({.position = {across * half, 0.82f, z}, .color = color, .bone = Hips});
    }
    apron += Draped(Stitch(std::move(flap), false));
    if (detail == Detail::Far)
        return apron;
    return apron + BothSides(trunk.Panel({1.17f, 0.015f, 0.075f}, {1.27f, 0.012f, 0.058f}, color)) +
           trunk.Panel({0.89f, 0.075f}, {0.975f, 0.075f}, Lerp(color, kWhite, 0.4f), 2) +
           trunk.Panel({0.9f, half}, {0.935f, half}, color, 1, -1) +
           trunk.Button(0, 1.09f, 0.028f, kWhite);
}

Shape BowTie(Color color, Detail detail) {
    if (detail == Detail::Far)
        return {};
    const Shape wing = shapes::Cone(0.03f, 0, 0.062f, color, 4).At(0, -0.052f, 0).TurnedZ(90);
    return wing.Scaled(1, 1, 0.5f).PairX().TurnedX(-25).At(0, 1.232f, 0.112f).OnBone(Chest);
}

/// A shirt's collar and buttons.
Shape Placket(const Trunk& trunk) {
    Shape placket =
        BothSides(trunk.Panel({1.195f, 0.004f, 0.05f}, {1.268f, 0.03f, 0.034f}, kWhite, 2));
    for (const float y : {1.17f, 1.1f, 1.03f})
        placket += trunk.Button(0, y, 0.012f, kWhite);
    return placket;
}

Shape Outfit(const PersonLook& look, const Trunk& trunk, Detail detail) {
    const Color color = look.topColor;
    // The shirt shows as a V, from a point at 1.02 to a half width of 0.075 at 1.215, then narrows
    // to the collar. Suit and Vest share it.
    const Shape shirtFront = trunk.Panel({1.02f, 0.002f}, {1.215f, 0.075f}, look.shirt) +
                             trunk.Panel({1.215f, 0.075f}, {kCollar, 0.045f}, look.shirt);
    const Shape buttons =
        trunk.Button(0, 0.99f, 0.012f, kGold) + trunk.Button(0, 0.92f, 0.012f, kGold);
    switch (look.top) {
    case Top::Plain: return Placket(trunk);
    case Top::Striped: return {};
    case Top::Braces: {
        const Trunk::Edge shoulder{1.25f, 0.018f, 0.092f};
        return BothSides(trunk.Panel({kHem, 0.018f, 0.1f}, shoulder, color) +
                         trunk.Panel({kHem, 0.018f, 0.02f}, shoulder, color, 1, -1) +
                         trunk.Button(0.1f, kHem + 0.02f, 0.016f, kGold)) +
               Placket(trunk);
    }
    case Top::Jacket:
        return trunk.Panel({kHem, 0.042f}, {kCollar, 0.05f}, look.shirt) +
               BothSides(trunk.Panel({1.12f, 0.004f, 0.05f}, {1.245f, 0.03f, 0.078f},
                                     color.Shaded(0.78f), 2));
    case Top::Suit:
        return shirtFront + buttons + BowTie(kRed, detail) +
               trunk.Button(-0.115f, 1.13f, 0.02f, kGold);
    case Top::Vest: return shirtFront + buttons + BowTie(kRed, detail);
    case Top::Apron: return Apron(look, trunk, detail);
    case Top::Dungarees: {
        const Trunk::Edge shoulder{1.262f, 0.017f, 0.078f};
        return trunk.Panel({0.97f, 0.1f}, {1.14f, 0.088f}, color) +
               BothSides(trunk.Panel({1.14f, 0.017f, 0.07f}, shoulder, color) +
                         trunk.Panel({0.97f, 0.017f, 0.04f}, shoulder, color, 1, -1) +
                         trunk.Button(0.068f, 1.125f, 0.014f, kYellow));
    }
    case Top::Sash: {
        // Panel blends x between the ends, so -0.1 to 0.095 makes a diagonal. The back uses the
        // same ends and meets the front at hip and shoulder.
        const Trunk::Edge hip{0.9f, 0.04f, -0.1f};
        const Trunk::Edge shoulder{1.24f, 0.035f, 0.095f};
        return trunk.Panel(hip, shoulder, color) + trunk.Panel(hip, shoulder, color, 1, -1) +
               trunk.Button(0.018f, 1.1f, 0.024f, kWhite);
    }
    }
    return {};
}

Shape Hand(Color skin, Detail detail) {
    const float wrist = kWrist.y;
    Shape hand = Through({{wrist - 0.138f, 0, 0, skin, 0, 0.004f},
                          {wrist - 0.118f, 0.026f, 0.046f, skin, 0, 0.004f, kNearOnly},
                          {wrist - 0.045f, 0.036f, 0.058f, skin},
                          {wrist + 0.02f, 0.026f, 0.028f, skin}},
                         Sides(detail, 6, 3), detail);
    if (detail != Detail::Far) {
        const Shape thumb = Egg({0.02f, 0.04f, 0.02f}, skin, 4, 3);
        hand += thumb.Turned(-48, 0, -14).At(-0.01f, wrist - 0.05f, 0.054f);
    }
    return hand.OnBone(HandR);
}

Shape Arm(const PersonLook& look, Detail detail) {
    const float thick = 1 + (look.girth - 1) * 0.5f - (look.isFemale ? 0.05f : 0);
    const Color sleeve = WearsCoat(look) ? look.topColor : look.shirt;
    const Color lower = look.longSleeves ? sleeve : look.skin;
    const float padding = look.longSleeves ? 0.007f : 0;
    std::vector<Ring> rings{
        Round(kWrist.y - 0.012f, 0, lower, ForearmR, kNearOnly),
        Round(kWrist.y + 0.005f, 0.036f + padding, lower, ForearmR),
        Round(kElbow.y - 0.025f, 0.047f * thick + padding, lower, ForearmR, kNearOnly),
        Round(kElbow.y + 0.025f, 0.048f * thick + padding, lower, ArmR)};
    if (!look.longSleeves) {
        // Height drops back from 1.06 to 1.045 as the radius grows, which folds a dark opening
        // under the sleeve's edge. The rings follow a path here and must not be sorted.
        rings.push_back(Round(1.06f, 0.05f * thick, sleeve.Shaded(0.8f), ArmR, kNearOnly));
        rings.push_back(Round(1.045f, 0.064f * thick, sleeve, ArmR));
    }
    rings.push_back(Round(kShoulder.y - 0.02f, 0.066f * thick, sleeve, ArmR));
    rings.push_back(Round(kShoulder.y + 0.032f, 0.047f * thick, sleeve, ArmR, kNearOnly));
    rings.push_back(Round(kShoulder.y + 0.052f, 0, sleeve, ArmR));
    Shape arm = Through(rings, Sides(detail, 6, 4), detail);
    // The top of the sleeve slopes into the trunk, and stays there when the arm is raised.
    for (Shape::Corner& corner : arm.corners) {
        // Inwards for the right arm: at the top ring, 0.052 above the shoulder, the shift is 0.8
        // times 0.062, about 0.05.
        corner.position.x -= 0.8f * std::max(corner.position.y - kShoulder.y + 0.01f, 0.0f);
        if (corner.position.y > kShoulder.y)
            corner.bone = Chest;
    }
    return (arm + Hand(look.skin, detail)).At(kShoulder.x, 0, 0);
}

Shape Shoe(Color color, Detail detail) {
    const float middle = (kToe + kHeel) / 2;
    const float half = (kToe - kHeel) / 2 + 0.015f;
    const Color sole = detail != Detail::Far ? kWhite : color;
    // Shoe rings are long in z: their half depth reaches from heel to toe, and the last one
    // returns to z 0 for the ankle.
    return Through({{0.004f, 0, 0, kGrey, FootR, middle, kNearOnly},
                    {0, 0.068f, half, sole, FootR, middle},
                    {0.028f, 0.072f, half + 0.002f, color, FootR, middle, kNearOnly},
                    {0.075f, 0.062f, half - 0.02f, color, FootR, middle - 0.006f, kNearOnly},
                    {0.115f, 0.04f, 0.045f, color, FootR}},
                   Sides(detail, 8, 4), detail);
}

Shape Leg(const PersonLook& look, Detail detail) {
    const float thick = 1 + (look.girth - 1) * 0.5f;
    const bool bare = look.legs != Legs::Trousers;
    const Color lower = bare ? look.skin : look.legColor;
    const float slim = bare ? 0.012f : 0;
    std::vector<Ring> rings{Round(0.085f, 0.064f - slim * 1.3f, lower, ShinR),
                            Round(kKnee.y - 0.04f, 0.073f * thick - slim, lower, ShinR, kNearOnly),
                            Round(kKnee.y + 0.035f, 0.075f * thick - slim, lower, ThighR)};
    if (look.legs == Legs::Shorts) {
        rings.push_back(
            Round(0.57f, 0.068f * thick, look.legColor.Shaded(0.8f), ThighR, kNearOnly));
        rings.push_back(Round(0.55f, 0.087f * thick, look.legColor, ThighR));
    }
    // Thinner under a skirt, so that the thigh stays inside it.
    const float top = look.legs == Legs::Skirt ? 0.07f : 0.088f;
    rings.push_back(Round(kHip.y + 0.01f, top * thick, look.legColor, ThighR));
    // The turn comes before the move to the hip, or it would carry the leg round the body's
    // middle. With six sides, 30 degrees is half a side.
    const Shape leg =
        Through(rings, Sides(detail, 6, 4), detail).TurnedY(detail == Detail::Near ? 30 : 0);
    return (leg + Shoe(look.shoes, detail)).At(kHip.x, 0, 0);
}

}  // namespace

Shape PersonBody(const PersonLook& look, Detail detail) {
    const Trunk trunk(look, detail);
    Shape body = trunk.Skin() + Outfit(look, trunk, detail);
    if (look.legs == Legs::Skirt)
        body += Skirt(look, trunk, detail);
    return body + BothSides(Arm(look, detail) + Leg(look, detail));
}

}  // namespace models
