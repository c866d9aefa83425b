#pragma once

#include "engine/core/math.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

class Canvas;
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
    /// Turned a quarter clockwise before it is flipped: it points to the right, its body to the
    /// left, as at a row of a list.
    bool sideways = false;
    /// Of the glove's full size: among keys close together, only a smaller hand finds room.
    float size = 1;

    /// The Euler angles that turn an unflipped hand into this one.
    Vec3 Angles() const { return {flipY ? 180 : 0, flipX ? 180 : 0, sideways ? -90 : 0}; }
};

/// A turned rectangle, in screen pixels.
using Quad = std::array<Vec2, 4>;

/// Whether `point` lies within the convex quad or on its edge, whichever way round its corners go.
bool IsInside(const Quad& corners, Vec2 point);

/// The finger and the palm of the glove, tilted as it is drawn, in screen pixels; `scale` is
/// pixels per canvas unit.
std::array<Quad, 2> HandOutline(const HandPose& pose, float scale);

/// What a hand must leave clear, in screen pixels.
struct HandSurroundings {
    std::vector<Rect> texts;
    std::vector<Rect> controls;  ///< But for the target; with the markers at the screen's edge.
};

/// The finger and the palm of a glove as it is drawn, but at the fullest of its pulse, where it
/// covers most; `glove` is the node of its picture, whose pivot is the fingertip.
std::array<Quad, 2> OutlineOfGlove(const Node& glove);

/// Of the poses whose fingertip is at the edge of `target` (or beside its caption, where that is
/// as short as a key's digit), the one whose body covers least of the target, the texts and the
/// other controls, and stays on `screen`; the hand shrinks only where no pose of its full size
/// keeps clear of them. Among equals the body lies below and to the right, or `preferFlipX` to the
/// left. All in screen pixels.
HandPose FitHand(const Rect& target, const HandSurroundings& around, const Rect& screen,
                 float scale, bool preferFlipX = false);

/// Where a label's glyphs are, in its node's space; a label's box is often wider than its words.
std::optional<Rect> TextInk(const Label& label);

/// The texts that show now on the screen, but for those that a dialog's dim covers, and with
/// `withWorld` those on the things within reach in the world too: what a hand must not hide. In
/// screen pixels.
std::vector<Rect> TextsOnScreen(bool withWorld);

/// The controls that show now on the screen, but for those that hold or lie within `target`, and
/// unless `evenUnderDims`, those that a dialog's dim covers; in screen pixels.
std::vector<Rect> ControlsOnScreen(const Rect& target, bool evenUnderDims = false);

/// Whether a dim over the whole screen, behind a dialog, or a fade hides the canvases beneath.
bool HoldsTheScreen(const Canvas& canvas);
/// Whether a canvas drawn over the one that holds `node` holds the screen; with no node, whether
/// any does, as for a thing in the world.
bool IsCoveredFromAbove(const Node* node);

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
    Rect _fitted;  ///< The target at the last look.
    float _sinceFit = 0;
};
