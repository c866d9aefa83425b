/*
 * Asks once a second, in unscaled time, whether an interstitial is ready; if so, it counts the
 * seconds down on a label, hides it and requests the show.
 */
#include "game/services/ad_break_countdown.h"

#include "engine/ui/label.h"
#include "game/services/ad_manager.h"

namespace {
constexpr float kCheckIntervalForShowAD = 1;
constexpr int kAnyLevel = -1;
}  // namespace

void KQPfUIAutomaticADDisplay::OnCreate() {
    if (Wired(_pivot) && Wired(_textRemainedTime))
        _pivot->SetActive(false);
}

Routine KQPfUIAutomaticADDisplay::_CoroutineWatch() {
    while (true) {
        co_await UnscaledSeconds(kCheckIntervalForShowAD);
        if (!Hub().AD->IsInterstitialADReady(kAnyLevel))
            continue;
        _pivot->SetActive(true);
        // Rounding up keeps a part of a second: 4.2 counts 5, 4, 3, 2, 1.
        for (int left = CeilToInt(_countdownDuration); left > 0; --left) {
            _textRemainedTime->SetText(std::to_string(left));
            co_await UnscaledSeconds(1);
        }
        _pivot->SetActive(false);
        Hub().AD->ShowInterstitial(kAnyLevel);
    }
}
