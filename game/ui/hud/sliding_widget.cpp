/*
 * Slides a widget between its resting place and `_uiWidth` to the left, with `_isShow` making
 * repeated calls harmless.
 */
#include "game/ui/hud/sliding_widget.h"

#include "engine/tween/tween.h"

void SlidingWidget::_ShowUI(bool withEffect) {
    if (std::exchange(_isShow, true))
        return;
    _pivot->SetActive(true);
    // Stops a hide still under way, whose completion would switch the pivot off again.
    tween::Kill(GetNode());
    if (withEffect)
        tween::MoveLocal(GetNode(), Vec3{0}, _durationShowHide).SetEase(Ease::OutBack);
    else
        SetLocalPosition(Vec3{0});
}

void SlidingWidget::_HideUI(bool withEffect, bool forceHide) {
    if (!std::exchange(_isShow, false) && !forceHide)
        return;
    const Vec3 hidden{-_uiWidth, 0, 0};
    tween::Kill(GetNode());
    if (withEffect) {
        tween::MoveLocal(GetNode(), hidden, _durationShowHide)
            .SetEase(Ease::InBack)
            .OnComplete({this, [this] { _pivot->SetActive(false); }});
    } else {
        _pivot->SetActive(false);
        SetLocalPosition(hidden);
    }
}
