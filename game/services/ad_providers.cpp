/*
 * Connects the base ad manager to the mediation SDK. Initialization subscribes to the SDK's events
 * first and then starts it; once the SDK reports ready, all three kinds of advertisement are
 * requested. Load and show calls go out through the underscore methods, and results come back as
 * events that end in the base class's _OnBase handlers. _rewardSuccess carries the outcome of a
 * rewarded video from the reward event to the moment the video is hidden.
 */
#include "game/services/ad_providers.h"

#include "engine/sdk/ad_mediation.h"

// Handlers must be in place before Initialize, or an answer that comes at once would be missed.
// True means only that the start was requested.
bool ADManagerMediation::_InitializeAdvertizing() {
    _Subscribe();
    GetAdMediation().sdkKey = _sdkKey;
    GetAdMediation().Initialize();
    return true;
}

void ADManagerMediation::_Subscribe() {
    // Drops the event's argument, as no reaction here needs it.
    const auto on = [this](auto& event, auto reaction) {
        event.Add(this, [reaction](const auto&) { reaction(); });
    };
    AdMediation& sdk = GetAdMediation();
    on(sdk.onInitialized, [this] {
        _LoadBanner();
        _LoadIntestitial();
        _LoadReward();
    });

    on(sdk.interstitial.loaded, [this] { _OnBaseInterstitalLoaded(); });
    on(sdk.interstitial.loadFailed, [this] { _OnBaseInterstitalLoadFailed(); });
    // A failed display counts as closed too, so the base hears of an end either way.
    on(sdk.interstitial.displayFailed, [this] { _OnBaseInterstitialClosed(); });
    on(sdk.interstitial.hidden, [this] { _OnBaseInterstitialClosed(); });

    on(sdk.rewarded.loaded, [this] { _OnBaseRewardLoaded(); });
    on(sdk.rewarded.loadFailed, [this] { _OnBaseRewardLoadFailed(); });
    on(sdk.rewarded.rewardReceived, [this] { _rewardSuccess = true; });
    on(sdk.rewarded.revenuePaid, [this] { _rewardSuccess = true; });
    on(sdk.rewarded.displayFailed, [this] { _OnBaseRewardAdClosed(false, false); });
    on(sdk.rewarded.hidden, [this] { _OnBaseRewardAdClosed(_rewardSuccess, _rewardSuccess); });
}

bool ADManagerMediation::_IsIntestitialLoaded() const {
    return GetAdMediation().interstitial.IsReady(_adIDInterstitial);
}

bool ADManagerMediation::_IsRewardLoaded() const {
    return GetAdMediation().rewarded.IsReady(_adIDReward);
}

bool ADManagerMediation::_LoadBanner() {
    // Set when the banner is created, not when it has content. The first call creates it and
    // returns false; later calls return true and create nothing.
    if (std::exchange(_bannerLoaded, true))
        return true;
    AdMediation::Banner& banner = GetAdMediation().CreateBanner(_adIDBanner);
    banner.extraParameters["adaptive_banner"] = "true";
    banner.background = Color::Clear();
    return false;
}

bool ADManagerMediation::_LoadIntestitial() {
    GetAdMediation().interstitial.Load(_adIDInterstitial);
    return true;
}

bool ADManagerMediation::_LoadReward() {
    GetAdMediation().rewarded.Load(_adIDReward);
    return false;
}

bool ADManagerMediation::_ShowBanner(bool show) {
    AdMediation::Banner* banner = GetAdMediation().FindBanner(_adIDBanner);
    if (banner)
        banner->isShown = show;
    return banner != nullptr;
}

bool ADManagerMediation::_ShowInterstitial() {
    if (!_IsIntestitialLoaded())
        return false;
    GetAdMediation().interstitial.Show(_adIDInterstitial);
    return true;
}

bool ADManagerMediation::_ShowReward(std::string_view) {
    if (!_IsRewardLoaded())
        return false;
    // Cleared before each show, otherwise a reward from the previous video would count for one the
    // player skips.
    _rewardSuccess = false;
    GetAdMediation().rewarded.Show(_adIDReward);
    return true;
}
