/*
 * Makes tweens for the properties of canvas components. Each function names a getter, a setter and
 * a target, and Property() binds them into a tween that reads and writes the live object. The
 * target is what the tween is filed under: the node for the rectangle, the component itself for
 * the others.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace tween {
namespace {

// Subject is deduced from the object and from both member pointers, so the getter and setter must
// be declared in that same class.
template <class Subject, class T>
TweenOf<T> Property(Owner target, Subject& subject, T (Subject::*get)() const,
                    void (Subject::*set)(T), T to, float duration) {
    // Both lambdas hold the subject by reference, so it has to outlive their last call.
    return To<T>(
        target, [&subject, get] { return (subject.*get)(); },
        [&subject, set](T value) { (subject.*set)(value); }, to, duration);
}

}  // namespace

TweenOf<Vec2> MoveAnchored(RectTransform& rect, Vec2 to, float duration) {
    return Property(rect.GetNode(), rect, &RectTransform::AnchoredPosition,
                    &RectTransform::SetAnchoredPosition, to, duration);
}

TweenOf<Vec2> SizeDelta(RectTransform& rect, Vec2 to, float duration) {
    return Property(rect.GetNode(), rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta,
                    to, duration);
}

TweenOf<Color> Tint(Graphic& graphic, Color to, float duration) {
    return Property(graphic, graphic, &Graphic::GetColor, &Graphic::SetColor, to, duration);
}

TweenOf<float> Fade(Graphic& graphic, float alpha, float duration) {
    return Property(graphic, graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, duration);
}

TweenOf<float> Fade(CanvasGroup& group, float alpha, float duration) {
    return Property(group, group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, duration);
}

TweenOf<float> FillAmount(Image& image, float to, float duration) {
    return Property(image, image, &Image::FillAmount, &Image::SetFillAmount, to, duration);
}

}  // namespace tween
