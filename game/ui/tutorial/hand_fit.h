#pragma once

#include "engine/core/math.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

class Label;
class Node;

/// How a hint's hand lies on the screen.
struct HandPose {
    Vec2 fingertip{0};   ///< Screen pixels.
    bool flipX = false;  ///< The body lies to the left of the fingertip, not to the right.
    bool flipY = false;  ///< The body lies above the fingertip, which then points down.

    /// The Euler angles that turn an unflipped hand into this one.
    Vec3 Angles() const { return {flipY ? 180 : 0, flipX ? 180 : 0, 0}; }
};

/// The rectangle of the glove, tilted as it is drawn, in screen pixels; `scale` is pixels per
/// canvas unit.
std::array<Vec2, 4> HandOutline(const HandPose& pose, float scale);

/// Of the poses whose fingertip is on `target`, the one whose body covers least of `keepClear`
/// and stays on `screen`. Among equals the body lies below and to the right, or `preferFlipX` to
/// the left. All in screen pixels.
HandPose FitHand(const Rect& target, std::span<const Rect> keepClear, const Rect& screen,
                 float scale, bool preferFlipX = false);

/// Where a label's glyphs are, in its node's space; a label's box is often wider than its words.
std::optional<Rect> TextInk(const Label& label);

/// The texts that show now, on the screen and on the things within reach in the world: what a
/// hand must not hide. In screen pixels.
std::vector<Rect> TextsOnScreen();

/// Where a node's rectangle lies on the screen, or a point for a node without one.
Rect ScreenRectOf(const Node& node);

/// Keeps a hand on a target that moves, and looks for its place again now and then: looking at
/// every text on the screen is too dear for every frame.
class HandFitter {
public:
    static constexpr float kRefitSeconds = 0.25f;

    /// Where the hand lies now; `seconds` have passed since the last call.
    HandPose Follow(const Rect& target, float seconds, bool preferFlipX = false);
    void Reset() { _pose.reset(); }

private:
    std::optional<HandPose> _pose;
    Rect _target;
    float _sinceFit = 0;
};
