#pragma once

#include "content/models/people/rig.h"

/// A person's pose as an animator thinks of it: where the hands and feet are, not how the joints
/// turn. The defaults stand at ease. Metres and degrees.
///
/// A left limb is given as if it were the right one, so +x is outwards for both.
struct Stance {
    struct Hand {
        /// The wrist, in the figure's space but carried along by `shift`.
        Vec3 at{0.275f, 0.75f, 0.04f};
        float roll = 0;   ///< About the forearm: 90 turns a hand that points ahead palm down.
        float bend = 0;   ///< Towards the back of the hand.
        float elbow = 0;  ///< 0 keeps it down and in, 1 lifts it out.
    };
    struct Foot {
        Vec3 at{0.1f, 0, 0};  ///< The sole under the ankle, were the foot level.
        float pitch = 0;      ///< Rises on the toes; when negative, on the heel.
        float splay = 7;
    };
    /// Each in 0..1; with no grin and no frown it smiles.
    struct Face {
        float grin = 0;
        float frown = 0;
        float lids = 0;   ///< 1 shuts the eyes.
        float brows = 0;  ///< Raised; lowered when negative.
    };

    Vec3 shift{0, -0.004f, 0};  ///< Of the hips.
    /// Each on top of the one before: x bows, y turns to the right, z leans to the left.
    Vec3 hips{0};
    Vec3 chest{0};
    Vec3 head{0};
    Hand leftHand, rightHand;
    Foot leftFoot, rightFoot;
    Face face;

    void SetHands(const Hand& both) { leftHand = rightHand = both; }
    void SetFeet(const Foot& both) { leftFoot = rightFoot = both; }
};

Stance::Hand Mix(const Stance::Hand& from, const Stance::Hand& to, float t);
Stance Mix(const Stance& from, const Stance& to, float t);

/// Works out the joints, given the bones at rest. A limb that cannot reach points at its goal.
void PoseRig(const Stance& stance, std::span<Pose> bones);
