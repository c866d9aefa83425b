#pragma once

#include "engine/animation/skeleton.h"

/// The one skeleton of all people. At rest they stand on the origin facing +z, arms hanging
/// straight down with the palms inwards; their right is +x.
namespace rig {

// clang-format off
/// A face changes by scaling its parts: of the three mouths, those not in use shrink to nothing.
/// Grip and Carry are where things are held, and stay upright.
enum Bone : int32_t {
    Hips, Chest, Head, Eyes, Brows, Smile, Grin, Frown,
    ArmL, ForearmL, HandL, GripL, ArmR, ForearmR, HandR, GripR, Carry,
    ThighL, ShinL, FootL, ThighR, ShinR, FootR,
};
// clang-format on

// Joints of the right side, in the figure's space.
inline constexpr Vec3 kHip{0.088f, 0.8f, 0};
inline constexpr Vec3 kKnee{kHip.x, 0.46f, 0};
inline constexpr Vec3 kAnkle{kHip.x, 0.08f, 0};
inline constexpr Vec3 kShoulder{0.195f, 1.18f, 0};
inline constexpr Vec3 kElbow{kShoulder.x, 0.94f, 0};
inline constexpr Vec3 kWrist{kShoulder.x, 0.73f, 0};
inline constexpr Vec3 kWaist{0, 0.9f, 0};
inline constexpr Vec3 kNeck{0, 1.29f, 0};

/// The ends of a sole, along z from the ankle.
inline constexpr float kHeel = -0.065f;
inline constexpr float kToe = 0.16f;

inline constexpr Vec3 kHeadCentre{0, 1.485f, 0.01f};
inline constexpr Vec3 kHeadRadii{0.21f, 0.205f, 0.19f};
// Heights above the head's centre.
inline constexpr float kEyeLevel = 0;
inline constexpr float kBrowLevel = 0.062f;
inline constexpr float kMouthLevel = -0.088f;

/// How far a bag's underside hangs below the grip.
inline constexpr float kBagDrop = 0.26f;

const Skeleton& GetSkeleton();
/// A bone of the right side's twin on the left; any other bone itself.
int Mirrored(int bone);

}  // namespace rig
