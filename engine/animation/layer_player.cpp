/*
 * Keeps a stack of playing states, oldest first, in which each newer one fades in over those
 * before it. Enter pushes a state, Advance moves the clocks and weights and drops what a finished
 * fade covers, and Apply blends the stack onto a pose. The bottom entry has weight 1 throughout,
 * and Advance needs a state to have been entered first.
 */
#include "engine/animation/layer_player.h"

#include "engine/core/faults.h"
#include "engine/tween/curve.h"

namespace {

/// More fades than this at once cannot be told apart.
constexpr size_t kMostPlaying = 4;

Pose Blended(const Pose& from, const Pose& to, float t) {
    return {Lerp(from.position, to.position, t), Slerp(from.rotation, to.rotation, t),
            Lerp(from.scale, to.scale, t)};
}

}  // namespace

const AnimationState* LayerPlayer::Current() const {
    return _playing.empty() ? nullptr : _playing.back().state;
}

void LayerPlayer::Enter(const AnimationState& state, float stagger) {
    // The second oldest goes, because the bottom entry, at full weight, is what the others fade
    // over.
    if (_playing.size() == kMostPlaying)
        _playing.erase(_playing.begin() + 1);
    const float start = state.staggered && state.clip ? stagger * state.clip->length : 0;
    _playing.push_back({.state = &state, .time = start, .weight = _playing.empty() ? 1.0f : 0});
}

void LayerPlayer::Select(int value, float stagger) {
    // The value is remembered even when no state has it. Repeating it does not pull the layer back
    // after an ended clip has led elsewhere.
    if (std::exchange(_selected, value) == value)
        return;
    const auto chosen = std::ranges::find(_layer->states, _selected, &AnimationState::value);
    if (chosen != _layer->states.end() && &*chosen != Current())
        Enter(*chosen, stagger);
}

void LayerPlayer::Advance(float seconds, float speed, float groundSpeed) {
    _playing.back().speed = speed;
    for (Playing& playing : _playing) {
        const AnimationState& state = *playing.state;
        playing.weight = state.fadeIn > 0 ? Clamp01(playing.weight + seconds / state.fadeIn) : 1;
        if (!state.clip)
            continue;
        const AnimationClip& clip = *state.clip;
        const float pace = clip.paceAt ? clip.paceAt(groundSpeed) : 1;
        const float time = playing.time + seconds * playing.speed * pace;
        playing.time = clip.loops ? Repeat(time, clip.length) : Clamp(time, 0, clip.length);
    }
    // Apply lets an entry at weight 1 replace what came before it, so older ones no longer show.
    // Comparing with exactly 1 works because the weight is clamped there.
    for (size_t i = _playing.size() - 1; i > 0; --i) {
        if (_playing[i].weight == 1) {
            _playing.erase(_playing.begin(), _playing.begin() + std::ptrdiff_t(i));
            break;
        }
    }
    _FollowEndedClip();
}

void LayerPlayer::_FollowEndedClip() {
    const AnimationState& state = *Current();
    if (state.next.empty() || !state.clip || _playing.back().time < state.clip->length)
        return;
    const auto next = std::ranges::find(_layer->states, state.next, &AnimationState::name);
    if (next == _layer->states.end())
        ReportFault("animation state \"{}\" leads to the missing \"{}\"", state.name, state.next);
    else
        Enter(*next, 0);
}

void LayerPlayer::Apply(const Skeleton& skeleton, float groundSpeed, std::span<Pose> pose) const {
    if (_playing.size() == 1 && !Current()->clip)
        return;
    // A state without a clip fades towards this copy, since the pose itself changes with each
    // entry.
    const std::vector<Pose> below(pose.begin(), pose.end());
    std::vector<Pose> sampled(pose.size());
    for (const Playing& playing : _playing) {
        const std::optional<AnimationClip>& clip = playing.state->clip;
        if (clip) {
            // Starting from rest keeps the previous entry's sample out of bones that this clip
            // does not write.
            std::ranges::transform(skeleton.bones, sampled.begin(), &Skeleton::Bone::rest);
            clip->sample({playing.time, clip->paceAt ? groundSpeed : 0}, sampled);
        }
        const BoneMask mask = clip ? clip->mask : 0;
        const float share = Eased(Ease::InOutSine, playing.weight);
        for (size_t i = 0; i < pose.size(); ++i) {
            const Pose& target = mask >> i & 1 ? sampled[i] : below[i];
            pose[i] = playing.weight == 1 ? target : Blended(pose[i], target, share);
        }
    }
}
