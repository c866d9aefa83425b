/*
 * Turns a Stance, which says where hands and feet are, into rotations for the bones. PoseRig sets
 * the trunk first, because the limbs are solved from where hips and chest have ended up; Reach
 * then bends each arm and leg to its goal. Mix blends goals rather than joints, so a foot placed
 * alike in both stances stays put throughout the blend.
 */
#include "content/models/people/stance.h"

namespace {

using namespace rig;

constexpr float kShutEye = 0.1f;
constexpr Vec3 kBrowRise{0, 0.012f, -0.002f};

/// Mirrors what was given for the right side when `side` is -1.
Vec3 OnSide(Vec3 point, float side) { return {point.x * side, point.y, point.z}; }

Stance::Foot Mix(const Stance::Foot& from, const Stance::Foot& to, float t) {
    return {Lerp(from.at, to.at, t), Lerp(from.pitch, to.pitch, t), Lerp(from.splay, to.splay, t)};
}

Stance::Face Mix(const Stance::Face& from, const Stance::Face& to, float t) {
    return {Lerp(from.grin, to.grin, t), Lerp(from.frown, to.frown, t), Lerp(from.lids, to.lids, t),
            Lerp(from.brows, to.brows, t)};
}

/// Turns the first two bones of `limb` so that the third lies at `goal`, with the middle joint
/// towards `pole`. At rest that joint points along z by the sign of `jointSide`. Returns the second
/// bone's rotation in the figure's space.
Quat Reach(std::span<Pose> limb, const Pose& parent, Vec3 goal, Vec3 pole, float jointSide) {
    const float upper = Length(limb[1].position);
    const float lower = Length(limb[2].position);
    const Vec3 offset = goal - parent.TransformPoint(limb[0].position);
    // The upper limit keeps the limb a hair short of straight. The lower one keeps the triangle
    // possible: the two lengths differ by 0.03 in an arm and 0.04 in a leg, both under 0.05.
    const float distance = Clamp(Length(offset), 0.05f, upper + lower - 1e-4f);
    const Vec3 along = Normalized(offset);
    const Vec3 out = Normalized(pole - along * glm::dot(pole, along));
    // The law of cosines. An arm of 0.24 and 0.21 reaching 0.35 has its elbow 0.194 along the line
    // and 0.141 out from it.
    const float jointAlong = (upper * upper - lower * lower + distance * distance) / (2 * distance);
    const Vec3 joint = along * jointAlong +
                       out * std::sqrt(std::max(upper * upper - jointAlong * jointAlong, 0.0f));

    // Elbows bend backwards and knees forwards; the sign brings the hinge to +x for both at rest,
    // so that neither limb is twisted half round.
    const Vec3 hinge = glm::cross(out, along) * jointSide;
    const auto pointing = [hinge](Vec3 direction) {
        // Limb bones hang down their own -y at rest, so y has to point away from the direction
        // wanted.
        const Vec3 up = -Normalized(direction);
        return glm::quat_cast(glm::mat3(hinge, up, glm::cross(hinge, up)));
    };
    const Quat first = pointing(joint);
    const Quat second = pointing(along * distance - joint);
    limb[0].rotation = glm::conjugate(parent.rotation) * first;
    limb[1].rotation = glm::conjugate(first) * second;
    return second;
}

void PoseArm(std::span<Pose> arm, const Pose& chest, const Stance::Hand& hand, Vec3 shift,
             float side) {
    const Vec3 pole = Lerp(Vec3{0.4f, -0.6f, -0.7f}, Vec3{1, -0.2f, -0.1f}, hand.elbow);
    // The shift is added after mirroring, since it moves both hands the same way.
    const Quat forearm = Reach(arm, chest, OnSide(hand.at, side) + shift, OnSide(pole, side), -1);
    arm[2].rotation = Euler(0, -hand.roll * side, hand.bend * side);
    // Undoes the turns of forearm and hand, which leaves the grip upright in the figure's space.
    arm[3].rotation = glm::conjugate(forearm * arm[2].rotation);
}

void PoseLeg(std::span<Pose> leg, const Pose& hips, const Stance::Foot& foot, float side) {
    const Quat splay = Yaw(foot.splay * side);
    const Quat turn = splay * Euler(foot.pitch, 0, 0);
    // The foot rolls about the end of the sole that stays down. With no splay, a pitch of 30 lifts
    // the ankle from 0.08 to about 0.149 and carries it 0.061 forward. At pitch 0 the pivot
    // cancels out, so changing ends there causes no jump.
    const Vec3 pivot{0, 0, foot.pitch > 0 ? kToe : kHeel};
    const Vec3 ankle =
        OnSide(foot.at, side) + splay * pivot + turn * (Vec3{0, kAnkle.y, 0} - pivot);
    const Quat shin = Reach(leg, hips, ankle, splay * Vec3{0, 0.2f, 1}, 1);
    leg[2].rotation = glm::conjugate(shin) * turn;
}

void PoseFace(std::span<Pose> bones, const Stance::Face& face) {
    bones[Eyes].scale.y = Lerp(1, kShutEye, face.lids);
    bones[Brows].position += kBrowRise * face.brows;
    // The grin is at full width by 0.5, just when the smile has shrunk to nothing; at 0.25 the
    // smile is at half size and the grin half as wide and a quarter as high.
    bones[Grin].scale = Vec3{Clamp01(face.grin * 2), face.grin, face.grin};
    bones[Frown].scale = Vec3{face.frown};
    bones[Smile].scale = Vec3{Clamp01(1 - 2 * std::max(face.grin, face.frown))};
}

}  // namespace

Stance::Hand Mix(const Stance::Hand& from, const Stance::Hand& to, float t) {
    return {Lerp(from.at, to.at, t), Lerp(from.roll, to.roll, t), Lerp(from.bend, to.bend, t),
            Lerp(from.elbow, to.elbow, t)};
}

Stance Mix(const Stance& from, const Stance& to, float t) {
    return {.shift = Lerp(from.shift, to.shift, t),
            .hips = Lerp(from.hips, to.hips, t),
            .chest = Lerp(from.chest, to.chest, t),
            .head = Lerp(from.head, to.head, t),
            .leftHand = Mix(from.leftHand, to.leftHand, t),
            .rightHand = Mix(from.rightHand, to.rightHand, t),
            .leftFoot = Mix(from.leftFoot, to.leftFoot, t),
            .rightFoot = Mix(from.rightFoot, to.rightFoot, t),
            .face = Mix(from.face, to.face, t)};
}

void PoseRig(const Stance& stance, std::span<Pose> bones) {
    // Adds to the rest position, as the brows do, so bones already posed would drift if passed in
    // again.
    bones[Hips].position += stance.shift;
    bones[Hips].rotation = Euler(stance.hips);
    bones[Chest].rotation = Euler(stance.chest);
    bones[Head].rotation = Euler(stance.head);
    const Pose chest = bones[Hips] * bones[Chest];
    bones[Carry].rotation = glm::conjugate(chest.rotation);

    PoseArm(bones.subspan(ArmL, 4), chest, stance.leftHand, stance.shift, -1);
    PoseArm(bones.subspan(ArmR, 4), chest, stance.rightHand, stance.shift, 1);
    // Feet get no shift: when the hips sink, the soles stay where they are and the knees bend.
    PoseLeg(bones.subspan(ThighL, 3), bones[Hips], stance.leftFoot, -1);
    PoseLeg(bones.subspan(ThighR, 3), bones[Hips], stance.rightFoot, 1);
    PoseFace(bones, stance.face);
}
