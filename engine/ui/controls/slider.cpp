/*
 * Maps a finger's place along the track to a value and shows it through the horizontal anchors of
 * fill and handle. Changes go through SetValue, which moves the parts before it tells the
 * listeners.
 */
#include "engine/ui/controls/slider.h"

void Slider::SetValue(float value) {
    // NaN fails the comparison and so becomes 0.
    value = value > 0 ? std::min(value, 1.0f) : 0;
    if (std::exchange(_value, value) == value)
        return;
    _ShowValue();
    onValueChanged.Emit(value);
}

void Slider::OnPointerHeld(const Touch& touch) {
    // A resting finger must not undo what a listener has made of the value.
    if (touch.phase != TouchPhase::Began && touch.delta == Vec2{0})
        return;
    const auto* track = _handle ? _handle->GetNode().Parent()->Get<RectTransform>() : nullptr;
    const RectTransform& range = track ? *track : GetRect();
    if (const auto point = range.ScreenToLocal(touch.position))
        SetValue(InverseLerp(range.LocalRect().min.x, range.LocalRect().Max().x, point->x));
}

void Slider::_ShowValue() {
    // Only the horizontal anchors change; the template's vertical ones stay.
    if (_fill)
        _fill->SetAnchors({0, _fill->AnchorMin().y}, {_value, _fill->AnchorMax().y});
    if (_handle)
        _handle->SetAnchors({_value, _handle->AnchorMin().y}, {_value, _handle->AnchorMax().y});
}
