/*
 * Plays a shared animation graph on a tree of bone nodes. Every animator keeps its own parameter
 * values and one player per layer, and setters just record values until the next frame. In the
 * animator phase changed parameters choose states, the ground speed is measured and the layers
 * advance. Writing the bones is left to PoseBones, which does the work once per frame when it is
 * asked for, or at once if a socket carries something.
 */
#include "engine/animation/animator.h"

#include "engine/core/faults.h"
#include "engine/scene/engine.h"

namespace {

/// Metres a second; a figure that seems faster has been put somewhere else.
constexpr float kFastestGait = 12;
/// Seconds in which the measured ground speed catches up, so that a jolt does not twitch the legs.
constexpr float kSpeedLag = 0.08f;

}  // namespace

// Drives the animators of one engine. It is obtained through PerEngine when an animator is
// enabled, hooks itself into the animator phase and gives all active animators the same time step.
class AnimatorSystem : public Object {
public:
    AnimatorSystem() { Engine::Current().On(Phase::Animators).Add(this, &AnimatorSystem::_Run); }

private:
    void _Run() {
        const float seconds = Time::Delta();
        for (Animator* animator : Animator::AllActive())
            animator->_RunFrame(seconds);
    }
};

// The reset reads the graph, so the graph has to be in place first. Parameters can then be set
// before the animator is attached to a node.
Animator::Animator(AnimationGraphPtr graph) : _graph(std::move(graph)) { _Reset(); }

// The bone nodes exist from here on; AddSocket and PoseBones depend on them.
void Animator::OnAttach() { _bones = _graph->skeleton.AddNodes(GetNode()); }

void Animator::OnEnable() {
    ActiveComponent::OnEnable();
    PerEngine<AnimatorSystem>();
}

void Animator::OnDisable() {
    ActiveComponent::OnDisable();
    // Parameters go back to their initial values and layers lose their states, so a reused figure
    // does not carry on an old movement. Values set while it is disabled are kept.
    _Reset();
}

// The socket is a child of the bone and so follows it. An index out of range throws, by way of
// at().
Node& Animator::AddSocket(int bone, std::string name, const Pose& pose) {
    return *_sockets.emplace_back(&_bones.at(bone)->AddChild(std::move(name), pose));
}

// The accessors look a name up together with its kind, so setting a float parameter as an integer
// reports a fault and changes nothing.
void Animator::SetInteger(std::string_view name, int value) { _Set(name, Kind::Integer, value); }
int Animator::GetInteger(std::string_view name) const { return int(_Get(name, Kind::Integer)); }
void Animator::SetFloat(std::string_view name, float value) { _Set(name, Kind::Float, value); }
float Animator::GetFloat(std::string_view name) const { return float(_Get(name, Kind::Float)); }
void Animator::SetTrigger(std::string_view name) { _Set(name, Kind::Trigger, 1); }
void Animator::ResetTrigger(std::string_view name) { _Set(name, Kind::Trigger, 0); }
bool Animator::IsTriggerSet(std::string_view name) const { return _Get(name, Kind::Trigger) != 0; }

std::string_view Animator::StateName(int layer) const {
    const AnimationState* state = _layers.at(layer).Current();
    return state ? std::string_view(state->name) : "";
}

void Animator::PoseBones() {
    // Further calls in the same frame return here; _RunFrame and _Reset clear the flag.
    if (std::exchange(_posed, true))
        return;
    // One that came into being after this frame's animator phase must not be drawn at rest.
    if (!_layers.empty() && !_layers.front().Current())
        _FollowParameters();
    const Skeleton& skeleton = _graph->skeleton;
    std::vector<Pose> pose(skeleton.bones.size());
    // Starts from the rest pose, lets the layers write over it in order, and then sets the nodes
    // once with the result.
    std::ranges::transform(skeleton.bones, pose.begin(), &Skeleton::Bone::rest);
    for (const LayerPlayer& layer : _layers)
        layer.Apply(skeleton, _groundSpeed, pose);
    for (size_t i = 0; i < pose.size(); ++i)
        _bones[i]->SetLocalPose(pose[i]);
}

std::optional<size_t> Animator::_IndexOf(std::string_view name, Kind kind) const {
    for (size_t i = 0; i < _graph->parameters.size(); ++i) {
        if (_graph->parameters[i].kind == kind && _graph->parameters[i].name == name)
            return i;
    }
    ReportFault("the animator of {} has no parameter \"{}\" of that kind", GetNode().Path(), name);
    return std::nullopt;
}

double Animator::_Get(std::string_view name, Kind kind) const {
    const std::optional<size_t> index = _IndexOf(name, kind);
    // An unknown parameter reads as 0 after the fault is reported, so an unknown trigger counts as
    // not set.
    return index ? _values[*index] : 0;
}

void Animator::_Set(std::string_view name, Kind kind, double value) {
    // The or-assignment keeps an earlier change noted when a later call sets an equal value.
    if (const std::optional<size_t> index = _IndexOf(name, kind))
        _parametersChanged |= std::exchange(_values[*index], value) != value;
}

void Animator::_Reset() {
    _values.clear();
    for (const AnimationParameter& parameter : _graph->parameters)
        _values.push_back(parameter.initial);
    _layers.clear();
    for (const AnimationLayer& layer : _graph->layers)
        _layers.emplace_back(layer);
    _lastPosition.reset();
    _groundSpeed = 0;
    // Makes the first frame enter a state in each layer; _RunFrame dereferences the current state
    // and relies on it.
    _parametersChanged = true;
    _posed = false;
}

void Animator::_RunFrame(float seconds) {
    if (_parametersChanged)
        _FollowParameters();
    _MeasureGroundSpeed(seconds);
    for (LayerPlayer& layer : _layers) {
        const std::string& speed = layer.Current()->speedParameter;
        layer.Advance(seconds, speed.empty() ? 1 : GetFloat(speed), _groundSpeed);
    }
    // Marks the bones as out of date. They are brought up to date right away just for figures that
    // carry something, since what hangs on a socket takes its place from the bone.
    _posed = false;
    if (_HoldsSomething())
        PoseBones();
}

void Animator::_FollowParameters() {
    for (LayerPlayer& player : _layers) {
        const AnimationLayer& layer = player.Layer();
        // The selector goes first, then the first state as a fallback for a layer with none, then
        // triggers, so a trigger overrides the selector in the same pass.
        if (!layer.selector.empty())
            player.Select(GetInteger(layer.selector), stagger);
        if (!player.Current())
            player.Enter(layer.states.front(), stagger);
        for (const AnimationState& state : layer.states) {
            if (state.trigger.empty() || !IsTriggerSet(state.trigger))
                continue;
            // The trigger is used up by the first state that names it, so later states and layers
            // do not see it. If several triggers are set, the last matching state in the layer
            // stays.
            ResetTrigger(state.trigger);
            player.Enter(state, stagger);
        }
    }
    // Cleared at the end, because resetting a trigger raises the flag again.
    _parametersChanged = false;
}

void Animator::_MeasureGroundSpeed(float seconds) {
    const Vec3 position = Flat(GetNode().Position());
    // The position is stored even if this frame's speed is dropped, so after a jump the next frame
    // measures from the new place.
    const std::optional<Vec3> before = std::exchange(_lastPosition, position);
    // There is no speed without an earlier position, and a time step of 0 would divide by zero.
    if (!before || seconds <= 0)
        return;
    const float speed = Distance(*before, position) / seconds;
    // A move of 1 metre in 0.02 seconds would be 50 metres a second and is ignored, keeping the
    // former speed. Otherwise the speed closes part of the gap: a step of 0.016 gives 0.016 / 0.08
    // = 0.2, so from 0 towards 2 it goes to 0.4.
    if (speed <= kFastestGait)
        _groundSpeed = Lerp(_groundSpeed, speed, seconds / kSpeedLag);
}

bool Animator::_HoldsSomething() const {
    // A socket's node may be gone by now, hence the test of the reference. Direct children count
    // when they are switched on themselves.
    return std::ranges::any_of(_sockets, [](const Ref<Node>& socket) {
        return socket && std::ranges::any_of(socket->Children(), &Node::IsActiveSelf);
    });
}
