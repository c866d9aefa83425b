/*
 * Runs a gauge from one countdown, _remained, which decides both whether it is visible and how
 * opaque it is. SetValue refills the countdown when asked to show the gauge, and OnUpdate runs it
 * down in between.
 */
#include "game/ui/kit/bars/hud_progress.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/my_helper.h"

void KQPfUIHUDProgress::OnCreate() {
    if (!Wired(_pivot) || !Wired(_imageFill) || !Wired(_textCustom)) {
        SetEnabled(false);
        return;
    }
    SetShowCustomText(_showCustomText);
    _SetRemained(_fadeOutOnNoChange ? 0 : kInfinity);
}

void KQPfUIHUDProgress::SetValue(float value, bool showHUD) {
    // The fill changes even when showHUD is false; only the countdown is left alone.
    _imageFill->SetFillAmount(Clamp01(value));
    if (showHUD)
        _SetRemained(_fadeOutBreakTime + _fadeOutDuration);
}

float KQPfUIHUDProgress::GetValue() const { return _imageFill->FillAmount(); }
void KQPfUIHUDProgress::SetCustomText(std::string_view text) { _textCustom->SetText(text); }

void KQPfUIHUDProgress::SetShowCustomText(bool show) {
    _showCustomText = show;
    SetActive(_textCustom, show);
}

void KQPfUIHUDProgress::SetPositionInWorld(Vec3 posInWorld) {
    _pivot->GetNode().SetPosition(MyHelper::WorldToOverlayPoint(posInWorld));
}

void KQPfUIHUDProgress::OnUpdate() {
    if (_fadeOutOnNoChange && IsVisible())
        _SetRemained(_remained - Time::Delta());
}

void KQPfUIHUDProgress::_SetRemained(float seconds) {
    _remained = seconds;
    // IsVisible reads _remained, so that is set first. With a break of 3 and a fade of 1 the
    // quotient starts at 4 and drops below 1 only in the last second.
    _pivot->SetAlpha(IsVisible() ? seconds / _fadeOutDuration : 0);
}
