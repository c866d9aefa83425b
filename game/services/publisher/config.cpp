/*
 * Fills the publisher's settings from a JSON reader, field by field, and gives them a log line
 * under a tag of their own.
 */
#include "game/services/publisher/config.h"

#include "engine/core/json_reader.h"
#include "engine/core/log.h"

// A new setting needs a READ_FIELD line here besides its declaration; without one it keeps the
// default value from the struct, whatever the resource says.
void PNConfig::Read(JsonReader& in) {
    READ_FIELD(Name);
    READ_FIELD(gamePnId);
    READ_FIELD(debugPassword);
    // Taken as written here. PNManager::_OnRegistered puts it back to 0 outside a test build.
    READ_FIELD(activeLogs);
    READ_FIELD(productionUrl);
    READ_FIELD(developmentUrl);
    READ_FIELD(useDevelopmentUrl);
    READ_FIELD(dataPrivacyUrl);
    READ_FIELD(ABVersion);
    READ_FIELD(ABForcedSample);
    READ_FIELD(ABSamples);
    READ_FIELD(ABDebugLog);
    READ_FIELD(mediationKey);
    READ_FIELD(AndroidInterstitial);
    READ_FIELD(AndroidRewarded);
    READ_FIELD(AndroidBanner);
    READ_FIELD(UseBanners);
    READ_FIELD(TransparentBannerBackground);
    READ_FIELD(InterstitialInterval);
    READ_FIELD(rewardedResetDelay);
    READ_FIELD(useCustomFirstInterDelay);
    READ_FIELD(firstInterstitialDelay);
    READ_FIELD(PauseGameDuringAd);
    READ_FIELD(useAttribution);
    READ_FIELD(attributionKey);
    READ_FIELD(socialAppId);
    READ_FIELD(socialClientToken);
    READ_FIELD(overrideSettingsWindow);
    READ_FIELD(newSettingsWindowPrefab);
}

// Only information: a service that was left unset on purpose is nothing to tell a player.
void PNConfig::LogWarning(std::string_view message) { LogInfo("[Hollinex][CONFIG]{}", message); }
