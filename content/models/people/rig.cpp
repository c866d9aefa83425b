/*
 * Lays out the skeleton from a table of joints in the figure's space and converts them to offsets
 * from their parents. GetSkeleton builds it once, on first use, and Mirrored relies on both sides
 * listing their bones in the same order.
 */
#include "content/models/people/rig.h"

namespace rig {
namespace {

struct Joint {
    std::string_view name;
    int parent;
    Vec3 position;  ///< In the figure's space.
};

constexpr Vec3 Left(Vec3 right) { return {-right.x, right.y, right.z}; }
constexpr Vec3 OnFace(float level, float depth) { return kHeadCentre + Vec3{0, level, depth}; }

constexpr Vec3 kGrip = kWrist + Vec3{-0.02f, -0.095f, 0.01f};
constexpr Vec3 kMouth = OnFace(kMouthLevel, 0.185f);

constexpr Joint kJoints[] = {
    {"Hips", -1, {0, kHip.y, 0}},
    {"Chest", Hips, kWaist},
    {"Head", Chest, kNeck},
    {"Eyes", Head, OnFace(kEyeLevel - 0.008f, 0.19f)},
    {"Brows", Head, OnFace(kBrowLevel, 0.19f)},
    {"Smile", Head, kMouth},
    {"Grin", Head, kMouth},
    {"Frown", Head, kMouth},
    {"ArmL", Chest, Left(kShoulder)},
    {"ForearmL", ArmL, Left(kElbow)},
    {"HandL", ForearmL, Left(kWrist)},
    {"GripL", HandL, Left(kGrip)},
    {"ArmR", Chest, kShoulder},
    {"ForearmR", ArmR, kElbow},
    {"HandR", ForearmR, kWrist},
    {"GripR", HandR, kGrip},
    {"Carry", Chest, {0, 0.98f, 0.36f}},
    {"ThighL", Hips, Left(kHip)},
    {"ShinL", ThighL, Left(kKnee)},
    {"FootL", ShinL, Left(kAnkle)},
    {"ThighR", Hips, kHip},
    {"ShinR", ThighR, kKnee},
    {"FootR", ShinR, kAnkle},
};
// Catches a missing or extra row, but not two rows swapped: the order must match Bone, since a
// bone's number is its index here.
static_assert(std::size(kJoints) == FootR + 1);

Skeleton BuildSkeleton() {
    Skeleton skeleton;
    for (const auto& [name, parent, position] : kJoints) {
        // ForearmR at height 0.94 under ArmR at 1.18 gets the offset -0.24.
        const Vec3 origin = parent < 0 ? Vec3{0} : kJoints[parent].position;
        skeleton.bones.push_back({std::string(name), parent, {.position = position - origin}});
    }
    return skeleton;
}

}  // namespace

const Skeleton& GetSkeleton() {
    static const Skeleton skeleton = BuildSkeleton();
    return skeleton;
}

int Mirrored(int bone) {
    // HandR is 14 and becomes 14 - 12 + 8 = 10, HandL. Carry, at 16, falls between the two ranges
    // and stays itself.
    if (bone >= ArmR && bone <= GripR)
        return bone - ArmR + ArmL;
    return bone >= ThighR ? bone - ThighR + ThighL : bone;
}

}  // namespace rig
