/*
 * Runs the scale pulse as two yoyo loops of _duration each, so the default 0.1 returns 0.2, after
 * killing the node's earlier tweens.
 */
#include "game/effects/click_effects.h"

#include "engine/tween/tween.h"

float KQFXScaleUpDown::StartFX() {
    StopFX();
    tween::Scale(GetNode(), _scaleUp, _duration)
        .From(_useCurrentScaleAsStart ? _originalScale : _scaleDown)
        .SetEase(Ease::InOutSine)
        .SetLoops(2, Loop::Yoyo)
        .SetUnscaled();
    return 2 * _duration;
}

void KQFXScaleUpDown::ResetFX() {
    StopFX();
    ResetToOriginal();
}

void KQFXScaleUpDown::StopFX() { tween::Kill(GetNode()); }
