/*
 * Starts the mediation SDK, keeps full-screen advertisements loaded, and reports what they show
 * and earn. OnCreate leads to InitMediation, and the SDK's ready event leads on to InitAds, which
 * sets up each kind that the configuration enables. After that the work is driven by SDK events:
 * one set of handlers counts, another reloads and holds the game's time. A rewarded video keeps
 * its callback in _aRewarded and its outcome in _finishRewarded until it is hidden or fails to
 * display.
 */
#include "game/services/publisher/ads_manager.h"

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/platform.h"
#include "engine/sdk/reporting.h"
#include "engine/ui/image.h"
#include "game/core/objects/scene_object.h"
#include "game/services/publisher/attribution.h"

namespace {
constexpr float kReloadDelay = 2;
constexpr double kSmallestReportedRevenue = 0.0001;
constexpr const char* kNotStarted = "[Ads] not init";
}  // namespace

void AdsManager::OnCreate() {
    if (!Wired(iBanner) || !Wired(iInterstitial))
        return;
    SetActive(iBanner, false);
    SetActive(iInterstitial, false);
    const PNConfig& config = _Config();
    // The joined text is empty only when all three units are, so one configured unit is enough to
    // start.
    if ((config.AndroidInterstitial + config.AndroidRewarded + config.AndroidBanner).empty())
        PNConfig::LogWarning(kNotStarted);
    else
        InitMediation();
}

void AdsManager::OnUpdate() {
    // Unscaled time keeps this running while the game is held at scale 0. The last step may take
    // it a little below zero, where it stops.
    if (_delayInterstitial > 0)
        _delayInterstitial -= Time::UnscaledDelta();
}

void AdsManager::InitMediation() {
    AdMediation& sdk = GetAdMediation();
    sdk.onInitialized.Add(this, [this](const AdMediation::Configuration& configuration) {
        // A repeated ready event is ignored. Running the setup again would add the handlers a
        // second time and count each advertisement twice.
        if (std::exchange(_sdkReady, true))
            return;
        _sdkConfiguration = configuration;
        // Comes before InitAds so that the attribution side listens for revenue before this class
        // requests its first advertisement.
        pnManager().mmpManager->Init();
        InitAds();
    });
    sdk.sdkKey = _Config().mediationKey;
    sdk.userId = GetDeviceFacts().uniqueId;
    sdk.verboseLogging = pnManager().IsLogging(PNConfig::kLogMediation);
    sdk.extraParameters["disable_all_logs"] = sdk.verboseLogging ? "false" : "true";
    sdk.Initialize();
}

void AdsManager::InitAds() {
    // Sums left over from earlier must be back before any revenue event adds to them.
    _smallRevenues = pnManager().dataManager->GetGreyfernRevenue();
    if (_Config().UseBanners)
        _InitBanner();
    // A negative delay turns interstitials off altogether; zero leaves them on with no wait.
    if (GetInterstitialDelay() >= 0 && !_Config().AndroidInterstitial.empty())
        _InitInterstitial();
    if (!_Config().AndroidRewarded.empty())
        _InitRewarded();
}

void AdsManager::_CountEvents(AdEvents& events, AdKind kind) {
    AnalyticsManager* analytics = pnManager().analyticsManager;
    // A banner is counted when it loads, the full-screen kinds when they are displayed.
    auto& shown = kind == AdKind::Banner ? events.loaded : events.displayed;
    shown.Add(analytics, [=](const AdInfo&) { analytics->AdShow(kind); });
    events.clicked.Add(analytics, [=](const AdInfo&) { analytics->AdClick(kind); });
    events.revenuePaid.Add(this, [=, this](const AdInfo& ad) {
        analytics->AddAdData(
            kind, {float(ad.revenue), _sdkConfiguration.countryCode, ad.networkName, ad.unitId,
                   ad.networkPlacement, ad.placement, ad.creativeId});
        OnAdRevenuePaidEventAppAnalytics(ad);
    });
}

// For an advertisement that covers the screen, so it also holds the game while one shows.
void AdsManager::_KeepLoaded(AdEvents& events, void (AdsManager::*load)()) {
    // A failed load waits before the next try; without the pause, a device with no network would
    // ask again and again. After a failed display or a close, the next one is requested at once.
    events.loadFailed.Add(this, [=, this](const AdInfo&) { StartRoutine(_CoroutineReload(load)); });
    events.displayFailed.Add(this, [=, this](const AdInfo&) { (this->*load)(); });
    events.displayed.Add(this, [this](const AdInfo&) { TimeScaleOff(); });
    events.hidden.Add(this, [=, this](const AdInfo&) {
        TimeScaleOn();
        (this->*load)();
    });
    (this->*load)();
}

Routine AdsManager::_CoroutineReload(void (AdsManager::*load)()) {
    co_await Seconds(kReloadDelay);
    (this->*load)();
}

// Visibility is tracked even when the configuration does not pause the game. The current scale is
// saved rather than assumed to be 1, so a game running at 0.5 returns to 0.5.
void AdsManager::TimeScaleOff() {
    _fullScreenAdVisible = true;
    if (!_Config().PauseGameDuringAd)
        return;
    _onDisplayTimeScale = Time::Scale();
    Time::SetScale(0);
}

void AdsManager::TimeScaleOn() {
    // Restores only after a matching TimeScaleOff; a hidden event on its own leaves the scale
    // alone.
    if (std::exchange(_fullScreenAdVisible, false) && _Config().PauseGameDuringAd)
        Time::SetScale(_onDisplayTimeScale);
}

void AdsManager::_InitRewarded() {
    _isEnableRewarded = true;
    AdEvents& events = GetAdMediation().rewarded;
    _CountEvents(events, AdKind::Rewarded);
    _KeepLoaded(events, &AdsManager::LoadRewardedAd);
    events.displayed.Add(this,
                         [](const AdInfo&) { pnManager().dataManager->IncrementRewardedsNb(); });
    events.rewardReceived.Add(this, [this](const AdInfo&) { _finishRewarded = true; });
    events.displayFailed.Add(this, [this](const AdInfo&) { _AnswerRewarded(false); });
    events.hidden.Add(this, [this](const AdInfo&) { _OnRewardedHidden(); });
}

void AdsManager::LoadRewardedAd() { GetAdMediation().rewarded.Load(_Config().AndroidRewarded); }

bool AdsManager::IsRewardedAdReady() const {
    return _isEnableRewarded && GetAdMediation().rewarded.IsReady(_Config().AndroidRewarded);
}

// The callback is stored and the outcome cleared before Show, since the SDK's events rely on both.
// When no video is ready the callback is answered here and nothing is stored.
bool AdsManager::ShowRewarded(Callback<void(bool)> action) {
    if (!IsRewardedAdReady()) {
        action(false);
        return false;
    }
    _aRewarded = std::move(action);
    _finishRewarded = false;
    GetAdMediation().rewarded.Show(_Config().AndroidRewarded);
    return true;
}

void AdsManager::_AnswerRewarded(bool earned) {
    // An exception from the caller's callback is logged and goes no further, so _OnRewardedHidden
    // can still go on to reset the interstitial delay.
    try {
        _aRewarded.Take()(earned);
    } catch (const std::exception& error) {
        LogError("[Hollinex - Ads] Error during rewarded end callback: {}", error.what());
    }
}

void AdsManager::_OnRewardedHidden() {
    _AnswerRewarded(_finishRewarded);
    // An override of false wins over a configured true. The reset is skipped while the
    // first-launch delay applies, so watching a video does not start that delay afresh.
    if (rewardedResetDelayOverride.value_or(_Config().rewardedResetDelay) &&
        !ShouldUseFirstInterDelay())
        ResetInterstitialDelay();
}

void AdsManager::OnAdRevenuePaidEventAppAnalytics(const AdInfo& ad) {
    const std::string key = ad.format + ad.networkName + _sdkConfiguration.countryCode;
    // A copy, not a reference, because the entry is erased before the value is sent.
    const double revenue = _smallRevenues[key] += ad.revenue;
    if (revenue >= kSmallestReportedRevenue) {
        _smallRevenues.erase(key);
        PerEngine<AppAnalyticsSdk>().LogEvent(
            "ad_impression", Json::Object{{"ad_platform", std::string(AdMediation::kName)},
                                          {"ad_source", ad.networkName},
                                          {"ad_unit_name", ad.unitId},
                                          {"ad_format", ad.format},
                                          {"value", revenue},
                                          {"currency", "USD"}});
    }
    // Written back after each payment, reported or not, so that InitAds can pick up the remainder.
    pnManager().dataManager->SetGreyfernRevenue(_smallRevenues);
}

void AdsManager::_InitInterstitial() {
    ResetInterstitialDelay();
    AdEvents& events = GetAdMediation().interstitial;
    _CountEvents(events, AdKind::Interstitial);
    _KeepLoaded(events, &AdsManager::LoadInterstitial);
    events.displayed.Add(
        this, [](const AdInfo&) { pnManager().dataManager->IncrementInterstitialsNb(); });
}

void AdsManager::LoadInterstitial() {
    GetAdMediation().interstitial.Load(_Config().AndroidInterstitial);
}

bool AdsManager::ShowInterstitial(const Action& action) {
    action();
    return false;
}

float AdsManager::GetInterstitialDelay() const {
    if (ShouldUseFirstInterDelay())
        return _Config().firstInterstitialDelay;
    // Unset and negative overrides both fall back to the configuration, while an override of 0 is
    // honoured.
    const float chosen = delayInterstitialOverride.value_or(-1);
    return chosen >= 0 ? chosen : _Config().InterstitialInterval;
}

bool AdsManager::ShouldUseFirstInterDelay() const {
    return pnManager().IsFirstTimeAppLaunched() &&
           pnManager().dataManager->GetInterstitialsNb() == 0 &&
           _Config().useCustomFirstInterDelay && _Config().firstInterstitialDelay > 0;
}

void AdsManager::_InitBanner() {
    // Done before the unit is checked, so the image gets its colour even without a banner.
    SetBannerTransparency();
    if (_Config().AndroidBanner.empty())
        return;
    // Must be set before HideBanner below, which otherwise only logs a warning.
    _isEnableBanner = true;
    GetAdMediation().CreateBanner(_Config().AndroidBanner).placement = "MY_BANNER_PLACEMENT";
    _CountEvents(GetAdMediation().banner, AdKind::Banner);
    HideBanner();
}

void AdsManager::HideBanner() {
    if (!_isEnableBanner)
        return PNConfig::LogWarning(kNotStarted);
    GetAdMediation().CreateBanner(_Config().AndroidBanner).isShown = false;
    SetActive(iBanner, false);
}

// An empty value hands the choice back to the configuration.
void AdsManager::SetBannerTransparencyOverride(std::optional<bool> transparent) {
    _bannerTransparencyOverride = transparent;
    SetBannerTransparency();
}

void AdsManager::SetBannerTransparency() {
    const bool transparent =
        _bannerTransparencyOverride.value_or(_Config().TransparentBannerBackground);
    iBanner->SetColor(transparent ? Color::Clear() : Color::White());
}

void AdsManager::DisplayGDPR() {
    const auto openPolicy = [] {
        if (!_Config().dataPrivacyUrl.empty())
            GetPlatform().OpenUrl(_Config().dataPrivacyUrl);
    };
    if (!_sdkConfiguration.isInGdprRegion)
        return openPolicy();
    // The dialog answers later, so the lambda takes its own copy of openPolicy. An error falls
    // back to the policy page, and an empty address opens nothing.
    GetAdMediation().ShowConsentDialog({this, [=](const std::optional<std::string>& error) {
                                            if (error)
                                                openPolicy();
                                        }});
}
