/*
 * Holds what the pop-ups share: appearing with a scale tween, binding the exits and pausing the
 * game. _SetPause records the time scale that it replaces, _RestoreTimeScale puts it back, and
 * _pauseTimer tells whether there is one to restore.
 */
#include "game/ui/kit/popups/dialog_base.h"

#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"
#include "game/ui/kit/buttons/simple_button.h"

namespace {
constexpr float kPopInDuration = 0.5f;
}

void DialogBase::CleanupObjectPool() {
    // Has to come before the two fields are reset, as it reads both.
    _RestoreTimeScale();
    _pauseTimer = false;
    _previousTimeScale = 1;
    _ShowUI(false, false);
}

void DialogBase::_ShowUI(bool show, bool withEffect) {
    if (!_pivot)
        return;
    _pivot->SetActive(show);
    if (!_rootScale)
        return;
    // Hiding or showing again can interrupt a pop-in, which would go on changing the scale set
    // below.
    tween::Kill(_rootScale);
    if (show && withEffect)
        tween::Scale(*_rootScale, Vec3{1}, kPopInDuration)
            .From(Vec3{0})
            .SetEase(Ease::OutBack)
            .SetUnscaled();
    else
        _rootScale->SetLocalScale(1);
}

void DialogBase::_BindExitButtons(const Action& onExit) {
    if (!_btnExit)
        return;
    _btnExit->OnClick(this, onExit);
    _btnExit->SetBackGesture(BackGesture::Presses);
    if (!_btnExitForBorder)
        return;
    // Or the second half of a double tap would close what the first has opened.
    _btnExitForBorder->OnClick(this, [this, onExit] {
        if (!tween::IsRunningOn(_rootScale))
            onExit();
    });
}

void DialogBase::_SetPause(bool pauseTimer) {
    _pauseTimer = pauseTimer;
    if (!pauseTimer)
        return;
    // Keeps the scale in force, so a game running at 0.5 returns to 0.5 and not to 1.
    _previousTimeScale = Time::Scale();
    Time::SetScale(0);
}

void DialogBase::_RestoreTimeScale() {
    if (_pauseTimer)
        Time::SetScale(_previousTimeScale);
}
