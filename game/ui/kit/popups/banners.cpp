/*
 * Fades a frame and its label between two alphas and hides them after a countdown. _Show and _Hide
 * both begin with _StopTweens, so the latest call replaces a fade or pop-in under way.
 * _remainedTimeToHide holds a value only while a timed banner is up, and OnUpdate counts it down.
 */
#include "game/ui/kit/popups/banners.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"

namespace {

constexpr float kPopInDuration = 0.5f;

void FadeTo(Graphic& graphic, float alpha, float duration, Action onComplete = nullptr) {
    if (duration > 0) {
        tween::Fade(graphic, alpha, duration).OnComplete(std::move(onComplete));
    } else {
        graphic.SetAlpha(alpha);
        onComplete();
    }
}

}  // namespace

void BannerBase::_SetUp() {
    if (Wired(_IsWhole()))
        _Hide(0);
}

void BannerBase::_Show(std::string_view text, bool untilHidden) {
    if (!_IsWhole())
        return;
    _StopTweens();
    _pivot->SetActive(true);
    _Label()->SetText(text);
    FadeTo(*_imgFrameBackground, _alphaForShow, _fadeInDuration);
    FadeTo(*_Label(), _alphaForShow, _fadeInDuration);
    _remainedTimeToHide.reset();
    if (_durationShowing > 0 && !untilHidden)
        _remainedTimeToHide = _durationShowing;
}

void BannerBase::_Hide(float duration) {
    if (!_IsWhole())
        return;
    _StopTweens();
    // The pivot is switched off by the frame's fade alone. _Show has to stop that fade first, or
    // its end would switch off a banner shown anew in the meantime.
    FadeTo(*_imgFrameBackground, _alphaForHide, duration,
           {this, [this] { _pivot->SetActive(false); }});
    FadeTo(*_Label(), _alphaForHide, duration);
    _remainedTimeToHide.reset();
}

void BannerBase::OnUpdate() {
    // _Hide empties the optional, so the fade-out is started once and not again on each later
    // frame.
    if (_remainedTimeToHide && (*_remainedTimeToHide -= Time::Delta()) <= 0)
        _Hide(_fadeOutDuration);
}

void BannerBase::_StopTweens() {
    tween::Kill(_imgFrameBackground);
    tween::Kill(_Label());
    tween::Kill(_imgFrameBackground->GetNode());
    // A pop-in stopped halfway would otherwise leave the frame too small.
    _imgFrameBackground->GetNode().SetLocalScale(1);
}

void KQPfUIPaymentErrorMessage::ShowErrorMessage(std::string_view text) {
    if (!_IsWhole())
        return;
    _Show(text);
    // Has to follow _Show, whose _StopTweens would end this pop-in and reset the scale.
    tween::Scale(_imgFrameBackground->GetNode(), Vec3{1}, kPopInDuration)
        .From(Vec3{0})
        .SetEase(Ease::OutBack);
}

bool BannerBase::IsShowing(std::string_view text) const {
    return _IsWhole() && _pivot->IsActiveSelf() && _Label()->Text() == text;
}
