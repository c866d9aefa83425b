#pragma once

#include "engine/animation/animation_graph.h"

/// The clocks and cross-fades of one layer of an Animator.
class LayerPlayer {
public:
    /// The layer must outlive the player.
    explicit LayerPlayer(const AnimationLayer& layer) : _layer(&layer) {}

    const AnimationLayer& Layer() const { return *_layer; }
    /// Null until a state has been entered.
    const AnimationState* Current() const;

    /// Fades it in over whatever shows now, a running fade included. The first state is cut to.
    void Enter(const AnimationState& state, float stagger);
    /// Enters the state that has this value, if the value is not the one of the last call.
    void Select(int value, float stagger);
    /// `speed` is that of the current state; those that fade out keep the speed that they had.
    void Advance(float seconds, float speed, float groundSpeed);
    /// Lays the layer over `pose`.
    void Apply(const Skeleton& skeleton, float groundSpeed, std::span<Pose> pose) const;

private:
    struct Playing {
        const AnimationState* state;
        float time;
        float weight;
        float speed = 1;
    };

    void _FollowEndedClip();

    const AnimationLayer* _layer;
    std::vector<Playing> _playing;  ///< Oldest first.
    std::optional<int> _selected;
};
