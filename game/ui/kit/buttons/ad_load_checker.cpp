/*
 * Polls the ad service every _checkingPeriod of unscaled time and shows the mark while no rewarded
 * ad is loaded. The infinite starting _elapsed makes the first check due at once.
 */
#include "game/ui/kit/buttons/ad_load_checker.h"

#include "game/core/managers.h"
#include "game/core/objects/scene_object.h"
#include "game/services/ad_manager.h"

void KQPfUIADLoadChecker::OnCreate() {
    if (Wired(_pivot) && _pivot != &GetNode())
        _pivot->SetActive(false);
}

void KQPfUIADLoadChecker::OnUpdate() {
    _elapsed += Time::UnscaledDelta();
    if (_elapsed >= _checkingPeriod && Managers::HasInstance()) {
        _elapsed = 0;
        SetActive(_pivot, !Hub().AD->IsRewardLoaded());
    }
}
