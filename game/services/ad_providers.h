#pragma once

#include "game/services/ad_manager.h"

/// Drives the mediation SDK directly.
class ADManagerMediation : public ADManagerBase {
public:
    // Set by the template, from the advertising account's settings.
    std::string _sdkKey;
    std::string _adIDBanner;
    std::string _adIDInterstitial;
    std::string _adIDReward;

protected:
    bool _InitializeAdvertizing() override;
    bool _IsBannerLoaded() const override { return _bannerLoaded; }
    bool _IsIntestitialLoaded() const override;
    bool _IsRewardLoaded() const override;
    bool _LoadBanner() override;
    bool _LoadIntestitial() override;
    bool _LoadReward() override;
    bool _ShowBanner(bool show) override;
    bool _ShowInterstitial() override;
    bool _ShowReward(std::string_view placeName) override;

private:
    void _Subscribe();

    bool _bannerLoaded = false;
    bool _rewardSuccess = false;
};

/// Base of the providers that have no SDK behind them. They accept everything and never answer, so
/// none of them belongs on the hub.
class UnconnectedAdProvider : public ADManagerBase {
protected:
    bool _IsBannerLoaded() const override { return true; }
    bool _IsIntestitialLoaded() const override { return true; }
    bool _IsRewardLoaded() const override { return true; }
    bool _LoadBanner() override { return true; }
    bool _LoadIntestitial() override { return true; }
    bool _LoadReward() override { return true; }
    bool _ShowBanner(bool) override { return true; }
    bool _ShowInterstitial() override { return true; }
    bool _ShowReward(std::string_view) override { return true; }
};

class ADManagerNetwork : public UnconnectedAdProvider {};
class ADManagerTumbleby : public UnconnectedAdProvider {};
class ADManagerLarkspurSDK : public UnconnectedAdProvider {};
