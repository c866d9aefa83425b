/*
 * Draws a gloved hand out of distance-field shapes and builds the pooled hints that use it: a
 * click, a tap, a drag and a dimmed screen with a hole. Glove, creases and cuff are sprites laid
 * over each other, made once and shared between hands. The fingertip is the pivot, so whatever
 * places or turns a hand places or turns its tip. The builders create nodes and fill in the fields
 * of the game components, which then run the hints. AddHand and AddBob are also there for other
 * templates.
 */
#include "content/templates/tutorial/hands.h"

#include "content/screens/kit/kit.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/draw/distance_field.h"
#include "game/catalog/pool_id_list.h"
#include "game/effects/keyframe_animators.h"
#include "game/effects/ornaments.h"
#include "game/ui/tutorial/hand_click.h"
#include "game/ui/tutorial/hand_fit.h"
#include "game/ui/tutorial/reverse_mask.h"
#include "game/ui/tutorial/tutorial_drag.h"
#include "game/ui/tutorial/tutorial_tap.h"

namespace {

using namespace kit;
using namespace figure;

constexpr float kHandPulseGrowth = 0.1f;
constexpr float kHandPulseSeconds = 0.45f;  // Each way: one swell and shrink to a bob.

// One raised finger, three short ones, the palm and the thumb, in coordinates from -1 to 1. They
// are joined into a single shape so that the outline runs round the whole hand and not round every
// finger.
Figure Glove() {
    return Stroke({{-0.2f, 0.78f}, {-0.2f, -0.1f}}, 0.32f) +
           Stroke({{0.1f, 0.22f}, {0.1f, -0.1f}}, 0.28f) +
           Stroke({{0.36f, 0.15f}, {0.36f, -0.1f}}, 0.28f) +
           Stroke({{0.6f, 0.05f}, {0.58f, -0.25f}}, 0.25f) +
           RoundedBox({1.07f, 0.8f}, 0.34f, {0.175f, -0.28f}) +
           Stroke({{-0.62f, -0.02f}, {-0.2f, -0.48f}}, 0.3f);
}

// Three of the copies fall between neighbouring fingers: x = -0.04 lies between the strokes at
// -0.2 and 0.1, 0.23 between 0.1 and 0.36, and 0.49 between 0.36 and 0.6. The fourth sits by the
// thumb, so moving a finger means moving its crease.
Figure Creases() {
    const Figure crease = Stroke({{0, 0}, {0, -0.17f}}, 0.05f);
    return crease.Moved({-0.04f, 0.23f}) + crease.Moved({0.23f, 0.2f}) +
           crease.Moved({0.49f, 0.12f}) + crease.Moved({-0.36f, -0.06f});
}

// Reaches from y = -0.92 to -0.64, while the palm ends at -0.68; the overlap of 0.04 keeps a gap
// from showing.
Figure Cuff() { return RoundedBox({0.86f, 0.28f}, 0.11f, {0.18f, -0.78f}); }

Image& AddGlove(Parent parent) {
    // Function statics: the sprites are made at the first call and reused by later ones.
    static const SpritePtr glove = MakeSprite(Glove());
    static const SpritePtr creases = MakeSprite(Creases());
    static const SpritePtr cuff = MakeSprite(Cuff());

    // The pivot turns shape coordinates from -1 to 1 into 0 to 1, so 0 becomes 0.5. This puts the
    // tip, not the middle of the picture, on the parent's centre, and the tilt below turns about
    // it.
    const Placement onTip{.anchorMin = anchor::kCenter,
                          .anchorMax = anchor::kCenter,
                          .pivot = glove::kFingertip * 0.5f + 0.5f,
                          .sizeDelta = Vec2{glove::kSize}};
    Image& hand = AddOutlinedIcon(parent, onTip, glove);
    hand.GetNode().SetName("Glove");
    hand.GetNode().SetLocalEulerAngles({0, 0, glove::kTilt});
    hand.bottomTint = Color::Hex(0xd9def0);
    // Creases and cuff are children that fill the glove, so they take over its pivot and tilt and
    // stay in register.
    AddIcon(hand, at::Fill(), creases, color::kInk);
    Image& band = AddIcon(hand, at::Fill(), cuff, tone::kOrange.face);
    // The cuff sticks out below the palm and needs the same outline as the glove.
    band.backings = hand.backings;
    return hand;
}

/// Rings that spread from the fingertip, under the hand.
void AddRipples(Node& hand, float period) {
    Node& rings = AddGroup(hand, "Ripples", at::Center({84, 84}));
    // The glove is already a child of the hand, so the rings must be moved to the front of the
    // list to be drawn beneath it.
    rings.SetSiblingIndex(0);
    for (int i = 0; i < 2; ++i)
        AddBox(rings, at::Fill(), color::kGold).box = {.radius = Box::kRound, .stroke = 8};
    auto& ripples = rings.Add<KQUICircleEffect>();
    ripples._rootCircleEffect = rings;
    ripples._circleEffectPeriod = period;
    ripples._circleEffectBurstPeriod = 0.22f;
    ripples._autoStart = true;
}

void BuildHandClick(Node& root) {
    AddCanvas(root, order::kHints);
    auto& hand = root.Add<KQPfUIHandClick>();
    hand._pivot = AddGroup(root, "Pivot", at::Center({0, 0}));
    // This component wants the image itself, so the glove is added directly instead of through
    // AddHand.
    hand._imageHand = AddGlove(hand._pivot);
}

void BuildTapHand(Node& root) {
    AddCanvas(root, order::kHints);
    auto& hand = root.Add<KQPfUITutorialTap>();
    hand._pivot = AddGroup(root, "Pivot");
    hand._moveObject = AddHand(hand._pivot);
    // Half of one tap cycle, so two ripple periods fit in it: a duration of 1 and a cool time of
    // 0.5 would give 0.75. The values are read from the component, which must therefore exist
    // first.
    AddRipples(*hand._moveObject, (hand._duration + hand._coolTime) / 2);
}

void BuildDragHand(Node& root) {
    AddCanvas(root, order::kHints);
    auto& hand = root.Add<KQPfUITutorialDrag>();
    hand._pivot = AddGroup(root, "Pivot");
    hand._moveObject = AddHand(hand._pivot);
    hand._dragStartPauseTime = 0.25f;
    hand._clickTime = 0.15f;
}

void BuildReverseMask(Node& root) {
    AddCanvas(root, order::kTutorial);
    auto& mask = root.Add<KQPfUITutorialReverseMask>();
    mask._pivot = AddGroup(root, "Pivot");
    // Both shapes reach 0.96 from the middle, so changing between them keeps the size of the hole,
    // with a small margin left for the edge.
    mask._spriteMaskCircle = MakeSprite(Disc(0.96f));
    mask._spriteMaskRectangle = MakeSprite(RoundedBox({1.92f, 1.92f}, 0.2f));

    auto& dim = AddGroup(mask._pivot, "Dim").Add<ReverseMask>();
    dim.SetColor(color::kDim);
    dim.catchesTouches = true;
    Image& hole = AddIcon(mask._pivot, at::Center({260, 260}));
    // The hole has to be free to stretch over targets that are not square.
    hole.keepsAspect = false;
    // The image lends its shape and rectangle to the dim layer and is not drawn itself. The button
    // on the same node takes the tap in the hole.
    hole.SetEnabled(false);
    hole.GetNode().Add<Button>();
    // One image serves as hole and as the component's mask, so what the component does to it shows
    // in the dim layer.
    dim.hole = mask._imageMask = hole;
    mask._tutorialButton = hole.GetRect();

    mask._imageHandFrame = AddGroup(hole, "HandFrame", at::Center({0, 0}));
    mask._imageHandFrame->Add<ObstacleScaleByOffset>()._frameOffset = {
        {.offset = Vec3{kHandPulseGrowth, kHandPulseGrowth, 0}, .duration = kHandPulseSeconds}};
    // Twice 0.45 is 0.9 seconds, one full swell and shrink, so bob and pulse stay in step.
    AddBob(AddHand(mask._imageHandFrame), -24, 2 * kHandPulseSeconds);
    mask._textDescription =
        AddLabel(mask._pivot, at::Top({1300, 200}, {0, 120}), style::kHud.Sized(56).Wrapped());
}

const ContentModule kHands([](Resources& resources) {
    AddPooled(resources, PoolId::KQPfUIHandClick, BuildHandClick);
    AddPooled(resources, PoolId::KQPfUITutorialTap, BuildTapHand);
    AddPooled(resources, PoolId::KQPfUITutorialDrag, BuildDragHand);
    AddPooled(resources, PoolId::KQPfUITutorialReverseMask, BuildReverseMask);
});

}  // namespace

// The glove keeps its tilt on its own node, so callers can turn, scale or bob this outer one
// freely.
Node& AddHand(Parent parent) {
    Node& hand = AddGroup(parent, "Hand", at::Center({0, 0}));
    AddGlove(hand);
    return hand;
}

void AddBob(Node& node, float distance, float seconds) {
    auto& bob = node.Add<KQFunActionShakeUpDown>();
    bob._movePivot = node;
    bob._duration = seconds;
    // `seconds` covers the way there and back: with -24 and 0.9 the node is at -24 after 0.45
    // seconds. The curve ends where it starts, so repeating it gives no jump.
    bob._movePattern = Curve({{0, 0}, {0.5f, distance}, {1, 0}});
    bob._autoStart = true;
}
