/*
 * Pops a picture in on its pivot and keeps the callback that DestroySelf later takes and calls, so
 * showing has to come first.
 */
#include "game/ui/tutorial/tutorial_dialogs.h"

#include "engine/tween/tween.h"

namespace {
constexpr float kPopInDuration = 0.75f;
}

bool KQPfUITutorialDialogBase::ShowTutorial(bool withEffect, Action onExit) {
    if (!onExit || !Wired(_pivot))
        return false;
    _onExit = std::move(onExit);
    // An earlier pop-in still running would overwrite the scale set below.
    tween::Kill(_pivot);
    if (withEffect)
        tween::Scale(*_pivot, Vec3{1}, kPopInDuration).From(Vec3{0}).SetEase(Ease::OutBack);
    else
        _pivot->SetLocalScale(1);
    return true;
}

void KQPfUITutorialDialogBase::DestroySelf() {
    _onExit.Take()();
    GetNode().Destroy();
}
