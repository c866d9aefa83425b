#pragma once

#include "engine/sdk/ad_mediation.h"
#include "game/services/publisher/data_manager.h"
#include "game/services/publisher/session_analytics.h"

class Image;

/// Runs the mediation service with the configuration's units, and counts what it shows. Only
/// rewarded videos play: interstitials and the banner are prepared, and never shown.
class AdsManager : public BaseManager {
public:
    // Set by the template; both stay hidden.
    Ref<Image> iInterstitial;
    Ref<Image> iBanner;

    /// When set, these hold over the configuration.
    std::optional<float> delayInterstitialOverride;
    std::optional<bool> rewardedResetDelayOverride;

    bool IsRewardedAdReady() const;
    /// `action` is told once whether the reward was earned; at once, and with false, when no video
    /// is ready.
    bool ShowRewarded(Callback<void(bool earned)> action);
    void LoadRewardedAd();
    bool IsInterstitialOrRewardedVisible() const { return _fullScreenAdVisible; }

    bool IsInterstitialAdReady() const { return false; }
    /// Shows nothing, and calls `action`.
    bool ShowInterstitial(const Action& action = nullptr);
    void LoadInterstitial();
    /// Seconds until an interstitial would be due, and what that starts from.
    float delayInterstitial() const { return _delayInterstitial; }
    float GetInterstitialDelay() const;
    bool ShouldUseFirstInterDelay() const;
    void ResetInterstitialDelay() { _delayInterstitial = GetInterstitialDelay(); }

    void HideBanner();
    void SetBannerTransparencyOverride(std::optional<bool> transparent);

    /// The consent dialog where the law asks for one, else the privacy policy in the browser.
    void DisplayGDPR();

protected:
    void OnCreate() override;

private:
    using AdKind = AnalyticsManager::AdKind;

    void OnUpdate() override;

    static const PNConfig& _Config() { return pnManager().pnConfig; }
    void InitMediation();
    void InitAds();
    void _InitBanner();
    void _InitInterstitial();
    void _InitRewarded();
    void _CountEvents(AdEvents& events, AdKind kind);
    void _KeepLoaded(AdEvents& events, void (AdsManager::*load)());
    Routine _CoroutineReload(void (AdsManager::*load)());
    void _OnRewardedHidden();
    void _AnswerRewarded(bool earned);
    void OnAdRevenuePaidEventAppAnalytics(const AdInfo& ad);
    void SetBannerTransparency();
    void TimeScaleOff();
    void TimeScaleOn();

    AdMediation::Configuration _sdkConfiguration;
    PNDataManager::Revenues _smallRevenues;
    Callback<void(bool)> _aRewarded;
    std::optional<bool> _bannerTransparencyOverride;
    float _delayInterstitial = 0;
    float _onDisplayTimeScale = 1;
    bool _sdkReady = false;
    bool _isEnableRewarded = false;
    bool _isEnableBanner = false;
    bool _fullScreenAdVisible = false;
    bool _finishRewarded = false;
};
