#pragma once

#include "engine/core/math.h"

#include <optional>
#include <vector>

class Canvas;
class Image;
class Node;

/// Off-screen markers run along a band round the edge of the screen. These find their place on it,
/// clear of the controls and texts of the canvases beneath them: the HUD's buttons and counters,
/// the stick, the hand button and the panels that are open.
namespace marker_band {

/// The point of the band, `gap` pixels in from the edges, nearest to `point` where a marker whose
/// `footprint` lies round that point covers none of them, within the same stretch of the edge (the
/// left or the right quarter, or the middle of the top or the bottom); in from the edge where that
/// is all taken, and `point` itself where that is too. A marker that is `now` at a clear place not
/// much farther round the band stays near it. Screen pixels.
Vec2 ClearPlace(Vec2 point, const Rect& footprint, float gap, const Canvas& markerCanvas,
                std::optional<Vec2> now = std::nullopt);

/// Whether a control of the canvases beneath the marker's, such as the stick or a button, is drawn
/// over that screen point: a target there is out of sight as much as one off the screen.
bool IsUnderAControl(Vec2 point, const Canvas& markerCanvas);

/// How much of that screen rectangle the control of the canvases beneath the marker's that covers
/// most of it covers, from 0 to 1.
float ShareUnderAControl(const Rect& rect, const Canvas& markerCanvas);

/// Whether the image is a card that words or counters are drawn on and that is not tapped, as the
/// day's clock or the money counter: a filled box, not a picture nor a rim, large enough to hold a
/// word, outside any control. What a speech bubble keeps clear of, as it does of the controls.
bool IsCard(const Image& image);

/// The cards of the screen, wherever they stand, in screen pixels, as the till's panel that stands
/// open, but backdrops: what a speech bubble shows under none of. Looked at once a frame.
const std::vector<Rect>& Cards();

/// The controls that hang along the top of the screen, as the HUD's buttons, and the cards there
/// that are only read, as the day's clock and the counters, in screen pixels: what a speech bubble
/// over somebody's head keeps below. Looked at once a frame.
const std::vector<Rect>& TopBandControls();

/// Whether a control along the screen's sides or top, or a card anywhere, would cover more than a
/// sliver of that screen rectangle: what is read in the world, as a speech bubble or a sign, is not
/// drawn meanwhile.
bool IsCoveredByTheHud(const Rect& rect);

/// The controls and cards that stand along the screen's left and right sides, as the hand and leave
/// buttons, the stick, the list of orders and the offers' cards, in screen pixels: what a speech
/// bubble moves aside from.
/// Looked at once a frame.
const std::vector<Rect>& SideControls();

/// Whether a marker whose `footprint` glides straight from `from` to `to` passes over none of the
/// controls and texts beneath it on the way. Screen pixels.
bool IsClearWay(Vec2 from, Vec2 to, const Rect& footprint, const Canvas& markerCanvas);

/// What a marker drawn by `arrow` and its children covers once it is turned by `degrees`, round
/// the arrow's origin, in screen pixels.
Rect FootprintOf(const Node& arrow, float degrees);

/// Where the markers that show now are drawn, in screen pixels: what a hint's hand keeps off, as
/// it keeps off the controls.
std::vector<Rect> MarkersOnScreen();

/// Where `point` lies on the edge of `band`, as a distance round it from the bottom left,
/// anticlockwise; and back.
float Around(const Rect& band, Vec2 point);
Vec2 At(const Rect& band, float around);

}  // namespace marker_band
