#pragma once

#include <cstdint>
#include <vector>

enum class Ease : int32_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InBack,
    OutBack,
    InOutBack,
};

/// Maps 0..1 to progress; the back eases leave that range on the way.
float Eased(Ease ease, float t);

/// A function drawn through keys. It is flat before the first and after the last; with no keys it
/// is 0 everywhere.
class Curve {
public:
    struct Key {
        float time;
        float value;
        float inSlope = 0;
        float outSlope = 0;
    };

    Curve() = default;
    /// The keys are in the order of their times. With the default slopes it eases through each.
    explicit Curve(std::vector<Key> keys) : _keys(std::move(keys)) {}

    /// Straight lines between the keys, whose slopes are ignored.
    static Curve Linear(std::vector<Key> keys);
    /// A parabola from 0 at time 0, over `height`, back to 0 at time 1.
    static Curve Arc(float height);

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return _keys; }

private:
    std::vector<Key> _keys;
};
