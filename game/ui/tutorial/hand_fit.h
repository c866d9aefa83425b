#pragma once

#include "engine/core/math.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

class Label;
class Node;

/// The hint hands' glove, in canvas units, as it is drawn: a square turned about its fingertip.
namespace glove {
/// Of the glove whose outline is measured below, 136 units wide.
inline constexpr float kShrink = 0.85f;
inline constexpr float kSize = 136 * kShrink;
inline constexpr Vec2 kFingertip{-0.2f, 0.9f};  ///< In the square, from -1 to 1.
inline constexpr float kTilt = 28;              ///< Degrees, anticlockwise.
/// What the glove covers of its square, from the fingertip, unturned: the pointing finger and the
/// palm with the other fingers, the thumb and the cuff.
inline constexpr Rect kFinger{{-11 * kShrink, -37 * kShrink}, {22 * kShrink, 40 * kShrink}};
inline constexpr Rect kPalm{{-39 * kShrink, -124 * kShrink}, {102 * kShrink, 87 * kShrink}};
}  // namespace glove

/// How a hint's hand lies on the screen.
struct HandPose {
    Vec2 fingertip{0};   ///< Screen pixels.
    bool flipX = false;  ///< The body lies to the left of the fingertip, not to the right.
    bool flipY = false;  ///< The body lies above the fingertip, which then points down.

    /// The Euler angles that turn an unflipped hand into this one.
    Vec3 Angles() const { return {flipY ? 180 : 0, flipX ? 180 : 0, 0}; }
};

/// A turned rectangle, in screen pixels.
using Quad = std::array<Vec2, 4>;

/// Whether `point` lies within the convex quad or on its edge, whichever way round its corners go.
bool IsInside(const Quad& corners, Vec2 point);

/// The finger and the palm of the glove, tilted as it is drawn, in screen pixels; `scale` is
/// pixels per canvas unit.
std::array<Quad, 2> HandOutline(const HandPose& pose, float scale);

/// Of the poses whose fingertip is on `target`, the one whose body covers least of `keepClear`
/// and stays on `screen`. Among equals the body lies below and to the right, or `preferFlipX` to
/// the left. All in screen pixels.
HandPose FitHand(const Rect& target, std::span<const Rect> keepClear, const Rect& screen,
                 float scale, bool preferFlipX = false);

/// Where a label's glyphs are, in its node's space; a label's box is often wider than its words.
std::optional<Rect> TextInk(const Label& label);

/// The texts that show now on the screen, but for those that a dialog's dim covers, and with
/// `withWorld` those on the things within reach in the world too: what a hand must not hide. In
/// screen pixels.
std::vector<Rect> TextsOnScreen(bool withWorld);

/// Where a node's rectangle lies on the screen, or a point for a node without one.
Rect ScreenRectOf(const Node& node);
/// Where a hand may touch to point at that node: its rectangle, or that of the nearest ancestor
/// with a size where it is only a point, such as a button's centre.
Rect TouchRectOf(const Node& point);

/// Keeps a hand on a target that moves, and looks for its place again now and then: looking at
/// every text on the screen is too dear for every frame.
class HandFitter {
public:
    static constexpr float kRefitSeconds = 0.25f;

    /// Where the hand lies now; `seconds` have passed since the last call. A target in the world
    /// has a label there, which the hand keeps off too.
    HandPose Follow(const Rect& target, float seconds, bool inWorld, bool preferFlipX = false);
    void Reset() { _pose.reset(); }

private:
    std::optional<HandPose> _pose;
    Rect _target;
    float _sinceFit = 0;
};
