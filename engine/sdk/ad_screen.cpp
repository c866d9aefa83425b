/*
 * Counts unscaled time up to _duration, reports through onEnded whether that was reached or the
 * close button came first, and then destroys its node.
 */
#include "engine/sdk/ad_screen.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

void AdScreen::OnCreate() {
    if (!Wired(_countdown) || !Wired(_progress) || !Wired(_close) || !Wired(_picture))
        return;
    _close->onClick.Add(this, [this] { _End(false); });
    _picture->onClick.Add(this, [this] { onClicked(); });
    _ShowTime();
}

void AdScreen::OnUpdate() {
    _elapsed += Time::UnscaledDelta();
    _ShowTime();
    if (_elapsed >= _duration)
        _End(true);
}

void AdScreen::_ShowTime() {
    // Rounded up, so 0.5 s into 4 s it still shows 4, and 0 appears at the end; the clamp hides an
    // overshoot.
    _countdown->SetText(std::to_string(std::max(CeilToInt(_duration - _elapsed), 0)));
    _progress->SetFillAmount(InverseLerp(0, _duration, _elapsed));
}

void AdScreen::_End(bool watchedToEnd) {
    onEnded.Take()(watchedToEnd);
    GetNode().Destroy();
}
