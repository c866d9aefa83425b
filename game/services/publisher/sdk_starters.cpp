#include "game/services/publisher/sdk_starters.h"

#include "engine/core/log.h"
#include "engine/sdk/reporting.h"

void SocialManager::OnCreate() {
    if (pnManager().pnConfig.socialAppId.empty())
        return PNConfig::LogWarning("[Social] not init");
    auto& sdk = PerEngine<SocialSdk>();
    if (sdk.initialized)
        return _OnInitialized();
    sdk.onHide = {this, [](bool gameShown) { Time::SetScale(gameShown ? 1 : 0); }};
    sdk.Initialize({this, &SocialManager::_OnInitialized});
}

void SocialManager::_OnInitialized() {
    auto& sdk = PerEngine<SocialSdk>();
    if (sdk.initialized)
        ++sdk.activationCount;
    else
        LogInfo("[Hollinex] The social service failed to initialise");
}

void AppAnalyticsManager::OnStart() {
    auto& sdk = PerEngine<AppAnalyticsSdk>();
    sdk.CheckAndFixDependencies({this, [&sdk] { sdk.collectionEnabled = true; }});
}
