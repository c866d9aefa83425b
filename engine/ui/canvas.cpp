/*
 * Fits screen canvases to the window, and has groups fade and masks clip what the painter draws.
 * The scale comes from the window's size against the reference size; _FitScreen pins the pose with
 * it and sizes the rectangle by its inverse, on attaching, on enabling and when the scale rule
 * changes.
 */
#include "engine/ui/canvas.h"

#include "engine/platform/platform.h"
#include "engine/ui/draw/ui_painter.h"
#include "engine/ui/ui_system.h"

namespace {

/// A minimised window may have no size.
Vec2 ScreenSize() { return glm::max(GetPlatform().ScreenSize(), 1); }

}  // namespace

float Canvas::ScaleFactor() {
    const Vec2 ratio = ScreenSize() / kReferenceSize;
    // A window of 2400 by 1080 has ratios 1.25 and 1; the smaller gives a canvas of 2400 by 1080
    // units.
    return std::min(ratio.x, ratio.y);
}

float Canvas::Scale() const {
    if (!_match)
        return ScaleFactor();
    const Vec2 ratio = ScreenSize() / kReferenceSize;
    // On logarithms, ratios of 2 and 0.5 meet at 1 halfway, not at 1.25.
    return std::exp(Lerp(std::log(ratio.x), std::log(ratio.y), *_match));
}

void Canvas::MatchWidthOrHeight(float match) {
    _match = Clamp01(match);
    _FitScreen();
}

void Canvas::KeepSharedScale() {
    _match.reset();
    _FitScreen();
}

void Canvas::OnAttach() {
    UiElement::OnAttach();
    if (IsOnScreen())
        GetNode().SetLayerOfSubtree(kUiLayer);
    _FitScreen();
}

void Canvas::OnEnable() {
    _FitScreen();
    GetUi()._canvases.emplace_back(this);
}

void Canvas::OnDisable() { std::erase(GetUi()._canvases, this); }

void Canvas::_FitScreen() {
    if (!IsOnScreen())
        return;
    const float scale = Scale();
    GetNode().PinWorldPose({.position = {ScreenSize() / 2.0f, 0}, .scale = Vec3{scale}});
    GetRect().SetSize(ScreenSize() / scale);
}

void CanvasGroup::Draw(UiPainter& painter) { painter.Fade(_alpha); }

void RectMask::Draw(UiPainter& painter) { painter.ClipTo(insets.Shrink(GetRect().LocalRect())); }

bool RectMask::Admits(Vec2 screenPoint) const {
    const auto local = GetRect().ScreenToLocal(screenPoint);
    return local && insets.Shrink(GetRect().LocalRect()).Contains(*local);
}
