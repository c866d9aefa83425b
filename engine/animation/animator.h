#pragma once

#include "engine/animation/layer_player.h"
#include "engine/render/active_component.h"

/// Plays an AnimationGraph on the bones that it adds under its node. Parameters take effect in the
/// frame's animator phase; one that the graph lacks is a content fault. Being switched off resets
/// the parameters and states, so an object from the pool starts afresh.
///
/// A frame only moves its clocks. The bones are posed when PoseBones is called, which a renderer
/// does for those who are seen, and in every frame in which a socket holds something.
class Animator : public ActiveComponent<Animator> {
public:
    explicit Animator(AnimationGraphPtr graph);

    /// The share of its clip, 0..1, at which a staggered state starts.
    float stagger = 0;

    /// In the skeleton's order.
    const std::vector<Ref<Node>>& Bones() const { return _bones; }
    /// Adds a node to hang things from. While it has an active child it follows its bone, seen or
    /// not.
    Node& AddSocket(int bone, std::string name, const Pose& pose = {});

    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    /// It stays set until a state has started on it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;

    /// The state that a layer is in or fades to; empty before the first frame.
    std::string_view StateName(int layer = 0) const;
    /// Brings the bones up to date; it costs nothing when they are.
    void PoseBones();

protected:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimatorSystem;
    using Kind = AnimationParameter::Kind;

    std::optional<size_t> _IndexOf(std::string_view name, Kind kind) const;
    double _Get(std::string_view name, Kind kind) const;
    void _Set(std::string_view name, Kind kind, double value);

    void _Reset();
    void _RunFrame(float seconds);
    void _FollowParameters();
    void _MeasureGroundSpeed(float seconds);
    bool _HoldsSomething() const;

    AnimationGraphPtr _graph;
    std::vector<Ref<Node>> _bones;
    std::vector<Ref<Node>> _sockets;
    std::vector<double> _values;
    std::vector<LayerPlayer> _layers;
    std::optional<Vec3> _lastPosition;
    float _groundSpeed = 0;
    bool _parametersChanged = true;
    bool _posed = false;
};
