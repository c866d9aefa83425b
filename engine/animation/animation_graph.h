#pragma once

#include "engine/animation/skeleton.h"

#include <functional>
#include <optional>

/// Where in a clip a pose is taken.
struct ClipMoment {
    float time = 0;         ///< Seconds, from 0 to the clip's length.
    float groundSpeed = 0;  ///< Metres a second at which the figure moves; only a gait is told.
};

/// A movement of a skeleton, as a function of time.
struct AnimationClip {
    float length = 1;   ///< Seconds; more than 0.
    bool loops = true;  ///< One that does not holds its last pose.
    /// Writes the bones' local poses; those that it leaves alone are at rest.
    std::function<void(ClipMoment moment, std::span<Pose> bones)> sample;
    /// Makes the clip a gait: its playback speed at a ground speed, so that feet keep their hold.
    std::function<float(float groundSpeed)> paceAt;
    /// The bones that it moves. The others keep what the layers below gave them.
    BoneMask mask = kAllBones;
};

/// What a layer can be doing, and what makes it start.
struct AnimationState {
    std::string name;
    /// Without one the layer lets those below show.
    std::optional<AnimationClip> clip;
    /// It starts when the layer's selector changes to this value...
    std::optional<int> value;
    /// ...or, anew each time, when this trigger is set.
    std::string trigger;
    /// The state that follows when the clip ends; none when empty.
    std::string next;
    /// A float parameter that multiplies its playback speed.
    std::string speedParameter;
    float fadeIn = 0.2f;  ///< Seconds; 0 cuts.
    /// Starts at the animator's `stagger`, so that a crowd does not move as one.
    bool staggered = false;
};

struct AnimationLayer {
    /// The integer parameter that chooses its state; a value that no state has changes nothing.
    std::string selector;
    /// At least one; it begins in the first.
    std::vector<AnimationState> states;
};

struct AnimationParameter {
    enum class Kind : int32_t { Integer, Float, Trigger };

    std::string name;
    Kind kind = Kind::Integer;
    float initial = 0;
};

/// All that an Animator can play. It is shared, never changes, and may outlive an engine.
struct AnimationGraph {
    Skeleton skeleton;
    std::vector<AnimationParameter> parameters;
    /// Each is laid over those before it.
    std::vector<AnimationLayer> layers;
};

using AnimationGraphPtr = std::shared_ptr<const AnimationGraph>;
