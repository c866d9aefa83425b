/*
 * Plays a two-stage fade as a routine: the image jumps to its rest colour, goes to the fade-in
 * colour, then returns. _showing is held for the whole run, blocks a second start and feeds
 * IsAnyFading. While the image is opaque, the late update tells the canvas that it hides what lies
 * under it.
 */
#include "game/ui/kit/popups/scene_fade.h"

#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"

namespace {
constexpr float kReturnDelay = 0.1f;
}

void KQPfUISceneFadeInOut::OnCreate() {
    if (Wired(_imgFade))
        Cleanup();
}

void KQPfUISceneFadeInOut::StartEffect(bool autoDestroy) {
    if (_showing)
        return;
    tween::Kill(_imgFade);
    StartRoutine(RoutineStartEffect(autoDestroy));
}

Routine KQPfUISceneFadeInOut::RoutineStartEffect(bool autoDestroy) {
    // The image is tested first, so without one the flag stays false and IsAnyFading does not
    // count this object.
    if (!_imgFade || std::exchange(_showing, true))
        co_return;
    _imgFade->SetColor(_colFadeOut);
    co_await _CoroutineFadeTo(_colFadeIn, _durationFadeIn, _patterFadeIn);
    co_await _CoroutineFadeTo(_colFadeOut, _durationFadeOut, _patterFadeOut);
    if (autoDestroy) {
        co_await Seconds(kReturnDelay);
        DestroySelf();
    }
    _showing = false;
}

void KQPfUISceneFadeInOut::OnLateUpdate() {
    if (Canvas* canvas = GetNode().Get<Canvas>())
        canvas->hidesWhatIsUnder = _imgFade && _imgFade->GetColor().a >= 1;
}

bool KQPfUISceneFadeInOut::IsAnyFading() {
    return std::ranges::any_of(GetScenes().FindAll<KQPfUISceneFadeInOut>(),
                               [](const KQPfUISceneFadeInOut* fade) { return fade->_showing; });
}

void KQPfUISceneFadeInOut::Cleanup() {
    tween::Kill(_imgFade);
    tween::Kill(_grpOver);
    if (_imgFade)
        _imgFade->SetColor(_colFadeOut);
    if (_grpOver)
        _grpOver->SetAlpha(_colFadeOut.a);
}

Routine KQPfUISceneFadeInOut::_CoroutineFadeTo(Color color, float duration, Curve pattern) {
    // A tween left from an earlier stage would keep writing the same colour or alpha, so both are
    // stopped first.
    tween::Kill(_imgFade);
    tween::Kill(_grpOver);
    if (duration <= 0) {
        _imgFade->SetColor(color);
        if (_grpOver)
            _grpOver->SetAlpha(color.a);
        co_return;
    }
    tween::Tint(*_imgFade, color, duration).SetEase(pattern);
    if (_grpOver)
        tween::Fade(*_grpOver, color.a, duration).SetEase(pattern);
    // The tweens run on their own; this wait of equal length is what keeps the next stage from
    // starting early.
    co_await Seconds(duration);
}
