#pragma once

#include <string>
#include <vector>

class JsonReader;

/// The publisher's settings, from assets/settings/publisher.json.
struct PNConfig {
    static constexpr const char* VERSION = "2.11.1";
    static constexpr const char* kResource = "PNConfigData";

    /// Bits of `activeLogs`.
    enum LogCategory : int32_t { kLogResources = 1, kLogRequests = 2, kLogMediation = 4 };

    std::string Name;
    std::string gamePnId;
    std::string debugPassword;  ///< An empty one never unlocks the debug window.
    int32_t activeLogs = 0;     ///< Counts only in a test build.

    // Each ends in "/v". With none, no session record leaves the machine.
    std::string productionUrl;
    std::string developmentUrl;
    bool useDevelopmentUrl = false;
    std::string dataPrivacyUrl;

    int32_t ABVersion = 1;
    std::string ABForcedSample;          ///< Counts only in a test build.
    std::vector<std::string> ABSamples;  ///< Besides "control".
    bool ABDebugLog = true;

    // The mediation service's key and units. With no unit at all it is not started.
    std::string mediationKey;
    std::string AndroidInterstitial;
    std::string AndroidRewarded;
    std::string AndroidBanner;
    bool UseBanners = true;
    bool TransparentBannerBackground = false;
    float InterstitialInterval = 20;
    bool rewardedResetDelay = false;
    bool useCustomFirstInterDelay = false;
    float firstInterstitialDelay = 300;
    bool PauseGameDuringAd = true;

    bool useAttribution = true;
    std::string attributionKey;
    std::string socialAppId;  ///< Without one the social service is not started.
    std::string socialClientToken;

    bool overrideSettingsWindow = false;
    std::string newSettingsWindowPrefab;  ///< A template's path.

    void Read(JsonReader& in);
    static void LogWarning(std::string_view message);
};
