/*
 * Turns a time into a progress or a value, by formula for the named eases and by cubic Hermite
 * pieces between a curve's keys. Linear and Arc just choose the slopes; Evaluate does the drawing
 * for both.
 */
#include "engine/tween/curve.h"

#include "engine/core/math.h"

namespace {

constexpr float kOvershoot = 1.70158f;

float InBack(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

}  // namespace

float Eased(Ease ease, float t) {
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InBack: return InBack(t, kOvershoot);
    case Ease::OutBack: return 1 - InBack(1 - t, kOvershoot);
    case Ease::InOutBack: {
        // Widened so that each half overshoots by as much as a whole one-sided ease.
        const float overshoot = kOvershoot * 1.525f;
        return t < 0.5f ? InBack(2 * t, overshoot) / 2 : 1 - InBack(2 - 2 * t, overshoot) / 2;
    }
    }
    return t;
}

Curve Curve::Linear(std::vector<Key> keys) {
    for (size_t i = 1; i < keys.size(); ++i) {
        const float span = keys[i].time - keys[i - 1].time;
        // Two keys at the same time have a span of 0, and then the slope is 0 instead of a
        // division by zero.
        keys[i].inSlope = span > 0 ? (keys[i].value - keys[i - 1].value) / span : 0;
        keys[i - 1].outSlope = keys[i].inSlope;
    }
    return Curve(std::move(keys));
}

Curve Curve::Arc(float height) {
    // With these slopes the bend in Evaluate comes to 4 * height * t * (1 - t), which at t = 0.5
    // is exactly `height`.
    return Curve({{.time = 0, .value = 0, .outSlope = 4 * height},
                  {.time = 1, .value = 0, .inSlope = -4 * height}});
}

float Curve::Evaluate(float time) const {
    if (_keys.empty())
        return 0;
    // Finds the first key later than `time`, so the span below is above 0 even where keys share a
    // time; there the last of them counts.
    const auto after = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (after == _keys.begin())
        return after->value;
    const Key& before = after[-1];
    if (after == _keys.end())
        return before.value;

    const float span = after->time - before.time;
    const float t = (time - before.time) / span;
    const float bend = t * (1 - t) * span * (before.outSlope * (1 - t) - after->inSlope * t);
    return LerpUnclamped(before.value, after->value, t * t * (3 - 2 * t)) + bend;
}
