#pragma once

#include "engine/tween/tween.h"

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

namespace tween {

// The target of these two is the rectangle's node, as for its moves and scales: one Kill of the
// node stops them all.
TweenOf<Vec2> MoveAnchored(RectTransform& rect, Vec2 to, float duration);
TweenOf<Vec2> SizeDelta(RectTransform& rect, Vec2 to, float duration);

// The target of these is the component.
TweenOf<Color> Tint(Graphic& graphic, Color to, float duration);
TweenOf<float> Fade(Graphic& graphic, float alpha, float duration);
TweenOf<float> Fade(CanvasGroup& group, float alpha, float duration);
TweenOf<float> FillAmount(Image& image, float to, float duration);

}  // namespace tween
