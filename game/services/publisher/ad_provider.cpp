/*
 * Passes the hub's rewarded video calls to the publisher's ads manager, and reports the result
 * back to the base class as closed.
 */
#include "game/services/publisher/ad_provider.h"

#include "game/services/publisher/ads_manager.h"

bool ADManagerPNR::_IsRewardLoaded() const {
    const PNManager* publisher = PNManager::Instance();
    return publisher && publisher->adsManager->IsRewardedAdReady();
}

bool ADManagerPNR::_ShowReward(std::string_view) {
    // The check also proves that the publisher exists, so the dereference after it must stay
    // second.
    return _IsRewardLoaded() &&
           PNManager::Instance()->adsManager->ShowRewarded(
               {this, [this](bool earned) { _OnBaseRewardAdClosed(earned, earned); }});
}
