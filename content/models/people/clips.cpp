/*
 * Turns moments in time into poses for the person's rig, one clip per action. Most clips build a
 * Stance for a given time by adding Swing waves and During windows to a base stance, and Loop or
 * Once wraps that so PoseRig writes the bones. The lambdas hold their inputs by value and keep no
 * state, so moments can be sampled in any order. A loop has to end in the stance it began with, so
 * periods divide the length or the gesture fades out before it. Clips with a mask concern just
 * part of the body.
 */
#include "content/models/people/clips.h"

#include "content/models/people/stance.h"
#include "engine/tween/curve.h"

namespace clips {
namespace {

using Hand = Stance::Hand;

// The same value serves left and right hands, so x counts outwards from the body on either side.
constexpr Hand kOnHip{.at = {0.235f, 0.9f, 0.04f}, .roll = 10, .bend = 25, .elbow = 1};
constexpr Hand kOnTray{.at = {0.24f, 0.985f, 0.27f}, .roll = -35};
constexpr Hand kOnTable{.at = {0.17f, 1.055f, 0.3f}, .roll = 80, .bend = 10, .elbow = 0.4f};
constexpr Hand kOnWorktop{.at = {0.2f, 0.98f, 0.39f}, .roll = 80, .bend = 25, .elbow = 0.3f};
constexpr Hand kOnWheel{.at = {0.16f, 1.12f, 0.34f}, .roll = 20};

/// The hips' joints are this far above a seat.
constexpr float kSeatedHips = 0.45f + 0.085f;
/// The furthest that a foot moves under the body while it is down.
constexpr float kLongestStep = 0.58f;

BoneMask Arms() {
    const Skeleton& skeleton = rig::GetSkeleton();
    // Carry is included because Holding moves that bone as well.
    return skeleton.Branch(rig::ArmL) | skeleton.Branch(rig::ArmR) | skeleton.Branch(rig::Carry);
}
BoneMask ArmsAndHead() { return Arms() | rig::GetSkeleton().Branch(rig::Head); }
BoneMask UpperBody() { return rig::GetSkeleton().Branch(rig::Chest); }

/// Goes smoothly from 0 to 1 between two times.
float Ramp(float time, float from, float to) {
    return Eased(Ease::InOutSine, InverseLerp(from, to, time));
}
/// 1 between two times, taking `ease` seconds of that span at each end to get there.
float During(float time, float from, float to, float ease = 0.4f) {
    // Counts on Ramp staying at 0 before its span and at 1 after it. From 2 to 3.8 it rises until
    // 2.4 and falls from 3.4. A span shorter than twice `ease` makes the ramps overlap, and the
    // peak stays below 1.
    return Ramp(time, from, from + ease) - Ramp(time, to - ease, to);
}
/// A sine of this period.
float Swing(float time, float period) { return std::sin(2 * kPi * time / period); }

float Blink(float time, float length) {
    // A whole number of blinks, at least one, fits in the length, about 3 seconds apart, so a loop
    // has no half blink at its seam. A length of 6 gives a period of 3, with the lids moving from
    // 2.6 to 2.78.
    const float period = length / std::max(1.0f, std::round(length / 3));
    return During(Repeat(time, period), period - 0.4f, period - 0.22f, 0.07f);
}

AnimationClip Loop(float length, std::function<Stance(float time)> stanceAt,
                   BoneMask mask = kAllBones) {
    const auto sample = [=](ClipMoment moment, std::span<Pose> bones) {
        Stance stance = stanceAt(moment.time);
        // Clips of 2 seconds or less don't blink. Taking the larger value keeps a blink from
        // opening eyes that the stance has shut.
        if (length > 2)
            stance.face.lids = std::max(stance.face.lids, Blink(moment.time, length));
        PoseRig(stance, bones);
    };
    return {.length = length, .sample = sample, .mask = mask};
}

AnimationClip Once(float length, std::function<Stance(float time)> stanceAt,
                   BoneMask mask = kAllBones) {
    AnimationClip clip = Loop(length, std::move(stanceAt), mask);
    clip.loops = false;
    return clip;
}

/// Breathes, and shifts its weight from foot to foot once in `length` seconds.
Stance AtEase(float time, float length) {
    // Rounding gives a whole number of breaths, two of 2.8 seconds for 5.6. The length must be at
    // least 1.4, or the count rounds to 0.
    const float breath = Swing(time, length / std::round(length / 2.8f));
    const float sway = Swing(time, length);
    Stance stance;
    stance.shift = {0.022f * sway, -0.006f + 0.002f * breath, 0};
    stance.hips.z = 2.5f * sway;
    stance.chest = {-1.2f * breath, 3 * sway, -3.5f * sway};
    stance.head = {breath - 2, -2 * sway, 2.5f * sway};
    stance.leftHand.at += Vec3{0, 0.004f, 0.01f} * breath;
    stance.rightHand = stance.leftHand;
    return stance;
}

/// Cycles of two steps a second.
float Cadence(float speed) { return 0.85f + 0.3f * std::min(speed, 1.5f) + 0.1f * speed; }

/// `phase` is 0 when the foot is down, right under the body.
Stance::Foot Step(float phase, float shareDown, float travel, float run) {
    Stance::Foot foot{.at = {0.085f, 0, 0}, .splay = 3};
    const float effort = travel / kLongestStep;
    const float push = (24 + 14 * run) * effort;
    const float strike = (-14 + 8 * run) * effort;
    const float sinceLanding = Repeat(phase + shareDown / 2, 1);
    if (sinceLanding < shareDown) {
        const float down = sinceLanding / shareDown;
        // Backward at a steady rate, from 0.46 to -0.54 of the travel, so the foot keeps pace with
        // the ground.
        foot.at.z = travel * (0.46f - down);
        foot.pitch = strike * (1 - Ramp(down, 0, 0.25f)) + push * Ramp(down, 0.6f, 1);
        return foot;
    }
    const float up = InverseLerp(shareDown, 1, sinceLanding);
    foot.at.z = travel * (Ramp(up, 0, 1) - 0.54f) - 0.16f * run * (1.2f - up) * Swing(up, 1);
    // Half a sine, 0 at take-off and landing. The root keeps a visible lift in short steps: a
    // quarter of the effort still gives half the walking height.
    foot.at.y = (0.035f * std::sqrt(effort) + 0.17f * run * (1 - up)) * Swing(up, 2);
    foot.pitch = Lerp(push, strike, Ramp(up, 0.2f, 0.95f)) + 25 * run * Swing(up, 2);
    return foot;
}

/// `ahead` is -1 behind the body and 1 before it.
Hand SwingingHand(float ahead, float run) {
    const Hand walking{
        .at = {0.265f, 0.76f + 0.03f * ahead * ahead + 0.02f * ahead, 0.05f + 0.19f * ahead}};
    const Hand running{.at = {0.25f - 0.04f * ahead, 0.92f + 0.09f * ahead, 0.15f + 0.16f * ahead}};
    return Mix(walking, running, run);
}

Stance Striding(float phase, float speed) {
    const float stride = speed / Cadence(speed);
    // At speed 1 the stride is 0.8, the foot is down for 0.56 of the cycle and travels 0.448. At
    // speed 3 the stride is 1.875, which leaves 0.31, so there are times with both feet in the
    // air. At 0 the max avoids a division by zero, and travel and effort come out 0, which leaves
    // the walker standing.
    const float shareDown = std::min(0.56f, kLongestStep / std::max(stride, 0.01f));
    const float travel = stride * shareDown;
    const float effort = travel / kLongestStep;
    const float run = Ramp(speed, 1.9f, 3);
    // A walker is highest over the foot that is down; a runner is lowest.
    const float overFoot = std::cos(4 * kPi * phase);
    const float rightLegBack = Swing(phase, 1) * effort;

    Stance stance;
    // At full effort a walker's dip goes from 0.001 over the foot to 0.043 between steps; a
    // runner's goes from 0.065 to 0.015.
    const float dip = Lerp(0.022f - 0.021f * overFoot, 0.04f + 0.025f * overFoot, run);
    stance.shift.x = 0.012f * std::cos(2 * kPi * phase) * effort;
    stance.shift.y -= dip * effort;
    stance.hips = {effort + 2 * run, 5 * rightLegBack, 0};
    stance.chest = {effort + 3 * run, -9 * rightLegBack, 0};
    stance.head = {-3 - 4 * run, 4 * rightLegBack, 0};
    stance.rightFoot = Step(phase, shareDown, travel, run);
    stance.leftFoot = Step(phase + 0.5f, shareDown, travel, run);
    stance.rightHand = SwingingHand(rightLegBack, run);
    stance.leftHand = SwingingHand(-rightLegBack, run);
    return stance;
}

Stance OnChair() {
    Stance stance;
    stance.shift.y = kSeatedHips - rig::kHip.y;
    stance.chest.x = 5;
    stance.head.x = -3;
    stance.SetHands(kOnTable);
    stance.SetFeet({.at = {0.1f, 0, 0.3f}, .pitch = 14});
    return stance;
}

/// From standing (0) to seated (1), with a hop of the feet and a bow on the way.
Stance Lowering(float share) {
    Stance stance = Mix({}, OnChair(), Ramp(share, 0, 1));
    // 0 at both ends and 1 halfway, so the bow and the hop leave the standing and seated stances
    // exact.
    const float midway = Swing(share, 2);
    stance.chest.x += 16 * midway;
    stance.head.x -= 10 * midway;
    stance.leftFoot.at.y = stance.rightFoot.at.y = 0.03f * midway;
    return stance;
}

Stance Offering() {
    Stance stance;
    stance.shift.z = 0.02f;
    stance.hips.x = 3;
    stance.chest = {6, -14, 0};
    stance.head = {-11, 13, -4};
    stance.rightHand = {.at = {0.2f, 1.15f, 0.48f}, .roll = -35};
    stance.face = {.grin = 0.8f, .brows = 0.6f};
    return stance;
}

Stance LookingAround(float time, float length) {
    Stance stance = AtEase(time, length);
    // The windows don't overlap, so this goes to -1 for the first look and to 1 for the second,
    // with 0 between.
    const float turn = During(time, 3.8f, 7, 0.7f) - During(time, 0.8f, 3.6f, 0.7f);
    stance.SetHands(Mix(stance.leftHand, kOnHip, During(time, 0, length, 0.6f)));
    stance.chest.y += 10 * turn;
    stance.head += Vec3{-5 * std::abs(turn), 36 * turn, 0};
    return stance;
}

Stance CheckingTheTime(float time, float length) {
    constexpr Hand kWatch{.at = {0.06f, 1.1f, 0.29f}, .roll = 80, .elbow = 0.9f};
    Stance stance = AtEase(time, length);
    const float look = During(time, 0.4f, 3, 0.5f);
    stance.leftHand = Mix(stance.leftHand, kWatch, look);
    stance.rightHand = Mix(stance.rightHand, kOnHip, During(time, 2.4f, length, 0.6f));
    stance.head += Vec3{22, -10, 0} * look;
    stance.face = {.lids = 0.25f * look, .brows = During(time, 1.6f, 3, 0.2f)};
    const float tapping = During(time, 3, length - 0.3f);
    stance.rightFoot.pitch = -20 * tapping * std::abs(Swing(time, 0.9f));
    return stance;
}

Stance SwayingAndStretching(float time, float length) {
    constexpr Hand kBehind{.at = {0.13f, 0.82f, -0.19f}, .elbow = 0.8f};
    constexpr Hand kOverhead{.at = {0.42f, 1.56f, 0.04f}, .roll = 60, .elbow = 1};
    Stance stance = AtEase(time, length);
    const float humming = During(time, 0.3f, 7.6f, 0.7f);
    const float beat = Swing(time, 1.3f) * humming;
    stance.shift += Vec3{0.02f * beat, -0.012f * beat * beat, 0};
    stance.chest.z -= 4 * beat;
    stance.head.z -= 7 * beat;
    stance.SetHands(Mix(stance.leftHand, kBehind, humming));

    const float stretch = During(time, 8.2f, 12, 1);
    // Humming has ended at 7.6 and stretching starts at 8.2, so this mixes from hands at rest. The
    // next line arcs them up to 0.25 forward halfway, in front of the body instead of through it.
    Hand rising = Mix(stance.leftHand, kOverhead, stretch);
    rising.at.z += 0.25f * Swing(stretch, 2);
    stance.SetHands(rising);
    stance.chest.x -= 7 * stretch;
    stance.head.x -= 10 * stretch;
    stance.face = {.grin = stretch, .lids = stretch, .brows = stretch};
    return stance;
}

Stance Hungry(float time, float length) {
    Stance stance = AtEase(time, length);
    const float rubbing = During(time, 0.2f, 3);
    // 0.175 is a quarter of the 0.7 second period, which turns the two waves into an oval.
    const Vec3 circle{0.03f * Swing(time, 0.7f), 0.025f * Swing(time + 0.175f, 0.7f), 0};
    const Hand belly{.at = Vec3{0.11f, 0.96f, 0.22f} + circle, .bend = -30, .elbow = 0.8f};
    stance.rightHand = Mix(stance.rightHand, belly, rubbing);
    stance.head.x += 10 * rubbing;

    const float peeking = During(time, 3.2f, length - 0.2f);
    stance.SetFeet({.pitch = 22 * peeking});
    stance.shift += Vec3{0, 0.05f, 0.05f} * peeking;
    stance.head += Vec3{-8, 0, 8} * peeking;
    stance.face = {.grin = 0.6f * peeking, .brows = peeking};
    return stance;
}

Stance AtWorktop() {
    Stance stance;
    stance.shift = {0, -0.012f, 0};
    stance.hips.x = 4;
    stance.chest.x = 9;
    stance.head.x = 3;
    stance.SetHands(kOnWorktop);
    return stance;
}

Stance AtWheel() {
    Stance stance = OnChair();
    stance.chest.x = -3;
    stance.SetHands(kOnWheel);
    return stance;
}

AnimationClip Holding(const Hand& both, float underside) {
    AnimationClip clip =
        Loop(1, [both](float) { return Stance{.leftHand = both, .rightHand = both}; }, Arms());
    // The first sampler is copied into the new one before being replaced. Carry is set after it
    // runs, so that PoseRig can't overwrite the height, which is measured from the waist and so
    // has the waist's own height taken off.
    clip.sample = [arms = clip.sample, underside](ClipMoment moment, std::span<Pose> bones) {
        arms(moment, bones);
        bones[rig::Carry].position.y = underside - rig::kWaist.y;
    };
    return clip;
}

}  // namespace

AnimationClip Idle() {
    const float length = DescriptorElement::AnimDurationOf(KQNPCAnimType::Customer_IdleNormal);
    return Loop(length, [length](float time) {
        Stance stance = AtEase(time, length);
        stance.head.y += 14 * During(time, 2, 3.8f) - 11 * During(time, 5.8f, 7.3f);
        stance.face.brows = 0.6f * During(time, 4, 5.5f, 0.2f);
        return stance;
    });
}

AnimationClip Gait() {
    // Several cycles long, to leave room for a blink.
    constexpr float kCycles = 4;
    // Time counts cycles here, not seconds, since paceAt sets the rate. Loop isn't used because
    // the stance needs the ground speed as well, so the blink is added by hand, once in four
    // cycles.
    const auto sample = [](ClipMoment moment, std::span<Pose> bones) {
        Stance stance = Striding(Repeat(moment.time, 1), moment.groundSpeed);
        stance.face.lids = Blink(moment.time, kCycles);
        PoseRig(stance, bones);
    };
    return {.length = kCycles, .sample = sample, .paceAt = Cadence};
}

AnimationClip SitDown() {
    // Ends in OnChair, just where Seated begins.
    return Once(0.7f, [](float time) { return Lowering(time / 0.7f); });
}

AnimationClip Seated() {
    return Loop(6, [](float time) {
        Stance stance = OnChair();
        stance.chest.x += Swing(time, 3);
        stance.head.y = 18 * During(time, 1, 3) - 14 * During(time, 3.8f, 5.6f);
        return stance;
    });
}

AnimationClip StandUp() {
    return Once(0.6f, [](float time) { return Lowering(1 - time / 0.6f); });
}

AnimationClip PassOver() {
    return Loop(6, [](float time) {
        Stance stance = Offering();
        stance.head.z += 3 * Swing(time, 6);
        stance.rightHand.at.y += 0.006f * Swing(time, 3);
        return stance;
    });
}

AnimationClip PassOverEnd() {
    return Once(0.5f, [](float time) { return Mix(Offering(), {}, Ramp(time, 0, 0.5f)); });
}

AnimationClip PickUp(float height) {
    const float stoop = InverseLerp(1.3f, 0.55f, height);
    Stance reaching;
    reaching.shift = {0, -0.01f - 0.13f * stoop * stoop, 0.04f - 0.1f * stoop};
    reaching.hips.x = 4 + 14 * stoop;
    reaching.chest.x = 3 + 18 * stoop;
    reaching.head.x = -6 - 12 * stoop;
    // Hand heights ride on the body's shift, so the shift is subtracted. For a height of 0.55 the
    // body drops 0.14 and the hands get 0.75, which ends 0.06 above that height.
    reaching.SetHands({.at = {0.19f, height + 0.06f - reaching.shift.y, 0.5f}});
    reaching.face = {.grin = 0.8f, .brows = 1};
    Stance holding;
    holding.SetHands(kOnTray);
    holding.head.x = 10;
    holding.face.grin = 0.7f;
    return Once(2, [=](float time) {
        // Reaches until 0.9, waits until 1.05, then lifts until 1.55. The hands finish on kOnTray,
        // the same place as in HoldTray.
        return Mix(Mix({}, reaching, Ramp(time, 0.1f, 0.9f)), holding, Ramp(time, 1.05f, 1.55f));
    });
}

AnimationClip WaitForMenu(KQNPCAnimType which) {
    // The order must match the enum from Customer_WaitMenu_Idle1 on, since the index is the
    // distance from it; a value outside those four would read outside the array.
    constexpr Stance (*kWays[])(float, float) = {LookingAround, CheckingTheTime,
                                                 SwayingAndStretching, Hungry};
    const auto way = kWays[int(which) - int(KQNPCAnimType::Customer_WaitMenu_Idle1)];
    const float length = DescriptorElement::AnimDurationOf(which);
    return Loop(length, [=](float time) { return way(time, length); });
}

AnimationClip Checkout() {
    return Loop(2.4f, [](float time) {
        Stance stance = AtWorktop();
        // Types until 1.7, then looks up and grins: the head goes from 6 to -14 as typing falls to
        // 0.
        const float typing = During(time, 0, 1.7f, 0.25f);
        stance.rightHand.at += Vec3{-0.06f + 0.04f * Swing(time, 1.2f),
                                    0.07f + 0.035f * Swing(time, 0.3f) * typing, 0.03f};
        stance.head.x = -14 + 20 * typing;
        stance.face.grin = 0.8f * (1 - typing);
        return stance;
    });
}

AnimationClip Cook() {
    return Loop(2.4f, [](float time) {
        Stance stance = AtWorktop();
        stance.chest.y = 7 * Swing(time, 1.2f);
        stance.head.y = 9 * Swing(time, 2.4f);
        // Sideways and forward waves a quarter period apart, 0.15 of 0.6, stir in an oval, four
        // turns to the loop.
        stance.rightHand.at += Vec3{-0.05f + 0.07f * Swing(time, 0.6f), 0.07f,
                                    0.02f + 0.05f * Swing(time + 0.15f, 0.6f)};
        stance.rightHand.roll = 40;
        stance.leftHand.at +=
            Vec3{0.06f * Swing(time, 2.4f), 0.1f * std::abs(Swing(time, 1.2f)), 0};
        return stance;
    });
}

AnimationClip WipeTable() {
    return Loop(2.4f, [](float time) {
        const float across = Swing(time, 0.8f);
        Stance stance;
        stance.shift = {0.015f * across, -0.03f, -0.03f};
        stance.hips.x = 17;
        stance.chest = {20, -8 + 7 * across, 0};
        stance.head.x = -14;
        stance.leftHand = {.at = {0.24f, 0.83f, 0.42f}, .roll = 85, .bend = 55, .elbow = 0.4f};
        stance.rightHand = stance.leftHand;
        stance.rightHand.at = {0.1f + 0.12f * across, 0.83f,
                               0.5f + 0.05f * Swing(time + 0.2f, 0.8f)};
        return stance;
    });
}

AnimationClip AskForWork() {
    return Loop(5.6f, [](float time) {
        Stance stance = AtEase(time, 5.6f);
        const float waving = During(time, 0.2f, 3);
        const float wave = Swing(time, 0.5f);
        const Hand raised{.at = {0.36f + 0.04f * wave, 1.26f, 0.11f}, .roll = 60, .bend = 15};
        stance.leftHand = kOnHip;
        stance.rightHand = Mix(kOnHip, raised, waving);
        // Swing(waving, 2) peaks when waving is one half, so the hand arcs forward on the way up
        // and again on the way down.
        stance.rightHand.at.z += 0.18f * Swing(waving, 2);
        stance.head.z += 7 * waving;
        stance.face = {.grin = waving, .brows = waving};
        return stance;
    });
}

AnimationClip Drive() {
    return Loop(4, [](float time) {
        Stance stance = AtWheel();
        stance.leftHand.at.y += 0.03f * Swing(time, 4);
        stance.rightHand.at.y -= 0.03f * Swing(time, 4);
        return stance;
    });
}

AnimationClip DrumOnWheel() {
    return Loop(4, [](float time) {
        Stance stance = AtWheel();
        stance.rightHand.bend = 30 * std::abs(Swing(time, 0.8f));
        stance.head.y = -30 * During(time, 1, 3);
        return stance;
    });
}

AnimationClip PassOutOfCar() {
    Stance passing = AtWheel();
    passing.chest.y = -20;
    passing.head.y = -45;
    passing.leftHand = {.at = {0.6f, 1.2f, 0.1f}};
    // Stays in the passing stance when done; this clip doesn't bring the arm back.
    return Once(0.6f, [=](float time) { return Mix(AtWheel(), passing, Ramp(time, 0, 0.6f)); });
}

// The underside sits just below the hands, at 0.98 against 0.985.
AnimationClip HoldTray() { return Holding(kOnTray, 0.98f); }

AnimationClip HoldBox() { return Holding({.at = {0.25f, 0.92f, 0.27f}, .roll = -15}, 0.84f); }

AnimationClip HoldSign() {
    const auto stanceAt = [](float time) {
        return Stance{.rightHand = {.at = {0.33f, 1.08f + 0.04f * Swing(time, 1), 0.24f}}};
    };
    // Masks the right arm alone, which leaves the left out of this clip.
    return Loop(1, stanceAt, rig::GetSkeleton().Branch(rig::ArmR));
}

AnimationClip Eat() {
    const auto stanceAt = [](float time) {
        constexpr Hand kReady{.at = {0.13f, 1.12f, 0.29f}, .roll = -30, .elbow = 0.2f};
        constexpr Hand kAtMouth{.at = {0.07f, 1.25f, 0.27f}, .roll = -30, .elbow = 0.4f};
        const float bite = During(time, 0.4f, 1.4f);
        // Begins 0.2 seconds before the bite is over; the jaw then works every 0.3 seconds until
        // the clip's end.
        const float chewing = During(time, 1.2f, 2.8f, 0.2f);
        const float jaw = std::abs(Swing(time, 0.6f)) * chewing;
        Stance stance{.leftHand = kOnTable, .rightHand = Mix(kReady, kAtMouth, bite)};
        stance.head.x = 6 * bite + 2.5f * jaw;
        stance.face = {.grin = During(time, 0.45f, 1.1f, 0.2f) + 0.3f * jaw,
                       .lids = During(time, 1, 1.9f, 0.15f),
                       .brows = bite};
        return stance;
    };
    return Loop(2.8f, stanceAt, ArmsAndHead());
}

AnimationClip Drink() {
    const auto stanceAt = [](float time) {
        constexpr Hand kReady{.at = {0.15f, 1.08f, 0.29f}};
        constexpr Hand kAtMouth{.at = {0.09f, 1.17f, 0.22f}, .elbow = 0.4f};
        const float sip = During(time, 0.4f, 2.2f, 0.5f);
        Stance stance{.leftHand = kOnTable, .rightHand = Mix(kReady, kAtMouth, sip)};
        stance.head.x = 5 * sip;
        stance.face = {.lids = During(time, 0.8f, 1.9f, 0.15f), .brows = sip};
        return stance;
    };
    return Loop(3.2f, stanceAt, ArmsAndHead());
}

AnimationClip Thank() {
    const auto stanceAt = [](float time) {
        Stance stance;
        stance.rightHand = {
            .at = {0.34f + 0.04f * Swing(time, 0.35f), 1.24f, 0.13f}, .roll = 60, .bend = 15};
        // Twice the ease of 0.25 fills this window, so the nod peaks for an instant at 0.35.
        stance.head = {10 * During(time, 0.1f, 0.6f, 0.25f) - 3, 0, 6};
        stance.face = {.grin = 1, .brows = 1};
        return stance;
    };
    return Once(1.1f, stanceAt, ArmsAndHead());
}

AnimationClip Cheer() {
    const auto stanceAt = [](float time) {
        Stance stance;
        stance.SetHands(
            {.at = {0.41f, 1.42f + 0.06f * Swing(time, 0.4f), 0.08f}, .roll = 70, .elbow = 0.7f});
        stance.chest = {-4, 0, 5 * Swing(time, 0.8f)};
        stance.head = {-6, 0, 6 * Swing(time, 0.8f)};
        stance.face = {.grin = 1, .lids = During(time, 0.2f, 1, 0.1f), .brows = 1};
        return stance;
    };
    // The chest moves here, so the mask takes in the whole upper body and not just the arms and
    // head.
    return Once(1.5f, stanceAt, UpperBody());
}

AnimationClip Protest() {
    const auto stanceAt = [](float time) {
        Stance stance;
        stance.SetHands({.at = {0.37f, 1.12f, 0.22f}, .roll = -75, .bend = 35});
        stance.chest.x = -3;
        stance.head = {3, 16 * Swing(time, 0.45f) * During(time, 0, 1.3f, 0.2f), 0};
        stance.face = {.frown = 1, .lids = 0.3f, .brows = -1.3f};
        return stance;
    };
    return Once(1.4f, stanceAt, UpperBody());
}

AnimationClip TapKiosk() {
    const auto stanceAt = [](float time) {
        Stance stance;
        // Pokes forward every 0.4 seconds while drifting sideways three times as slowly, so the
        // taps land in different places.
        stance.rightHand = {
            .at = {0.12f + 0.04f * Swing(time, 1.2f), 1.2f, 0.37f + 0.04f * Swing(time, 0.4f)},
            .roll = 70};
        stance.head.x = 8;
        return stance;
    };
    return Once(1.8f, stanceAt, ArmsAndHead());
}

}  // namespace clips
