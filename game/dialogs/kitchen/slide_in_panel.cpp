/*
 * Moves a panel between the place where its template rests it and a point _posMainUIHide away.
 * _Capture reads the rest position before the first slide, and both slides are reckoned from it.
 * _isShowing changes when a slide starts, so a call in mid-slide can reverse it.
 */
#include "game/dialogs/kitchen/slide_in_panel.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "game/ui/tutorial/hand_fit.h"

namespace {
constexpr float kSlideDuration = 0.75f;
}

bool SlideInPanel::_Capture() {
    if (!_restPosition && Wired(_pivotShow) && Wired(_pivotMove)) {
        // Read once, while the panel still lies where the template put it; after a slide out this
        // would be the hidden place.
        _restPosition = _pivotMove->AnchoredPosition();
        _pivotShow->SetActive(false);
    }
    return _restPosition.has_value();
}

bool SlideInPanel::_SlideIn(bool withEffect) {
    if (_isShowing || !_Capture())
        return false;
    _isShowing = true;
    _pivotShow->SetActive(true);
    // A slide out still under way would keep pulling the panel off and then hide it.
    tween::Kill(_pivotMove->GetNode());
    if (withEffect)
        tween::MoveAnchored(*_pivotMove, *_restPosition, kSlideDuration)
            .From(*_restPosition + _posMainUIHide);
    else
        _pivotMove->SetAnchoredPosition(*_restPosition);
    return true;
}

bool SlideInPanel::_SlideOut(bool withEffect, Action onHidden) {
    if (!std::exchange(_isShowing, false))
        return false;
    const Action finish{this, [this, onHidden = std::move(onHidden)] {
                            _pivotShow->SetActive(false);
                            onHidden();
                        }};
    tween::Kill(_pivotMove->GetNode());
    if (withEffect)
        tween::MoveAnchored(*_pivotMove, *_restPosition + _posMainUIHide, kSlideDuration)
            .OnComplete(finish);
    else
        finish();
    return true;
}

std::optional<Rect> SlideInPanel::_ScreenRectAtRest() const {
    if (!_restPosition || !_pivotMove)
        return std::nullopt;
    // Hidden 1080 to the right at a scale of 0.5, the panel is measured 540 pixels off, and a
    // shift of -540 brings the rect back.
    const Vec2 shift = (*_restPosition - _pivotMove->AnchoredPosition()) * Canvas::ScaleFactor();
    Rect rect = ScreenRectOf(_pivotMove->GetNode());
    rect.min += shift;
    return rect;
}

void SlideInPanel::CleanupObjectPool() {
    _isShowing = false;
    tween::Kill(_pivotMove->GetNode());
    _pivotShow->SetActive(false);
}
