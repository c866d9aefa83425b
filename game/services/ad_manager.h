#pragma once

#include "game/core/managers.h"

/// The hub's manager of advertisements: it keeps the one pending request and retries failed loads,
/// and a derived provider talks to an SDK. Only rewarded videos are ever shown; the game asks for
/// them through `Managers::ShowRewardADWrapper`.
class ADManagerBase : public ComponentManager {
public:
    // Set by the template. All but the last govern interstitials only.
    float _minimumPlayTimeSinceInstallFromAppInstall = 0;
    float _minimumInterstitalPeriod = 30;
    bool _resetElapsedTimeFroInterstitialOnRV = true;
    int _minimumLevelIndexForShowingInterstitial = -1;
    bool _showInterstitalAutomatically = false;
    float _minimumAdRequestPeriod = 5;  ///< Seconds between loads that requests set off.

    /// Does not start without a MainThreadDispatcher on its node.
    void Initialize() override;
    /// False when the provider fails to start.
    bool InitializeAdvertizing();
    virtual bool IsInitialized() const { return _bInitialized; }

    /// True when a video now plays; its outcome comes later, once. With none loaded, or another
    /// playing, the answer is (false, false) inside this call. A request without a kind or without
    /// a callback gets no answer.
    bool ShowRewardVideo(std::string_view placeName, KQRewardADType rvType, Value rewardValue,
                         RewardCallback onComplete);
    bool IsRewardLoaded() const { return _IsRewardLoaded(); }
    bool IsInterstitalLoaded() const { return _IsIntestitialLoaded(); }
    bool IsBannerLoaded() const { return _IsBannerLoaded(); }

    // The game shows neither interstitials nor banners.
    bool ShowInterstitial(int /*currentLevelIndex*/) { return true; }
    virtual bool IsInterstitialADReady(int /*currentLevelIndex*/) const { return false; }
    bool ShowBanner(bool /*show*/) { return true; }
    /// 0 or less means a minute.
    void SetInterstialADTimer(float timerValue);
    void SetMinimumPlayTimeSinceInstallForInterstitialAD(float seconds) {
        _minimumPlayTimeSinceInstallFromAppInstall = seconds;
    }

protected:
    // The provider.
    virtual bool _InitializeAdvertizing() { return true; }
    virtual bool _IsBannerLoaded() const { return false; }
    virtual bool _IsIntestitialLoaded() const { return false; }
    virtual bool _IsRewardLoaded() const { return false; }
    virtual bool _LoadBanner() { return false; }
    virtual bool _LoadIntestitial() { return false; }
    virtual bool _LoadReward() { return false; }
    virtual bool _ShowBanner(bool /*show*/) { return false; }
    virtual bool _ShowInterstitial() { return false; }
    /// After true, the provider owes an outcome; no other video plays until then.
    virtual bool _ShowReward(std::string_view /*placeName*/) { return false; }

    // What the provider reports.
    virtual void _InvokeCompleteRewardAD(bool success, bool complete);
    void _OnBaseRewardAdClosed(bool success, bool complete);
    void _OnBaseRewardLoaded() { _attemptReward = 0; }
    /// Loads again after 2, 4, ... 64 seconds of game time.
    void _OnBaseRewardLoadFailed();
    void _OnBaseInterstitialClosed();
    void _OnBaseInterstitalLoaded() { _attemptInterstitial = 0; }
    void _OnBaseInterstitalLoadFailed();

private:
    void OnUpdate() override;

    bool _bInitialized = false;
    RewardCallback _OnRewardVideoComplete;
    KQRewardADType _rewardRVType = KQRewardADType::None;  ///< None unless a request is pending.
    Value _rewardValue;
    float _elapsedFromInterstitialShown = 0;
    float _elapsedAfterRewardADRequest = 0;
    int _attemptInterstitial = 0;
    int _attemptReward = 0;
};
