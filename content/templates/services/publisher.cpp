/*
 * Puts the publisher's managers on one node and registers the resources around them: the
 * configuration, the English texts and an icon. The parts meet by key: BuildPublisher loads
 * PNConfig under the same name by which the module registers it, and hands it to PNManager before
 * adding the rest. The managers then find each other through PNManager's fields. Two startup
 * templates add the bootstrapper and the analytics components.
 */
#include "content/screens/kit/kit.h"
#include "content/screens/services/publisher_windows.h"
#include "engine/core/json_reader.h"
#include "engine/platform/platform.h"
#include "engine/scene/resources.h"
#include "game/services/analytics.h"
#include "game/services/publisher/ab_testing.h"
#include "game/services/publisher/ads_manager.h"
#include "game/services/publisher/attribution.h"
#include "game/services/publisher/i18n.h"
#include "game/services/publisher/request_manager.h"
#include "game/services/publisher/sdk_starters.h"
#include "game/services/publisher/settings_window.h"

namespace {

std::filesystem::path Settings() { return GetPlatform().AssetFolder() / "settings"; }

PNConfig LoadConfig() {
    PNConfig config;
    JsonReader::Load(Settings() / "publisher.json", config);
    return config;
}

AdsManager& AddAds(Node& root) {
    // The interstitial and the banner share one canvas on a child node, while AdsManager itself
    // sits on the root with the other managers.
    Node& overlays = kit::AddCanvas(root.AddChild("AdOverlays"), kit::order::kVideo).GetNode();
    auto& ads = root.Add<AdsManager>();
    ads.iInterstitial = kit::AddBlocker(overlays);
    ads.iBanner = kit::AddBox(overlays, kit::at::BottomStrip(120), Color::White());
    return ads;
}

// The managers are created in this order, and each may use those before it.
void BuildPublisher(Node& root) {
    auto& publisher = root.Add<PNManager>();
    // Relies on the configuration being registered under this key, as kPublisher does, because the
    // result is dereferenced at once.
    publisher.pnConfig = *GetResources().Load<PNConfig>(PNConfig::kResource);
    publisher.dataManager = root.Add<PNDataManager>();
    publisher.abTestingManager = root.Add<ABTestingManager>();
    auto& texts = root.Add<I18nResourcesManager>();
    publisher.i18nManager = root.Add<I18nManager>();
    publisher.i18nManager->i18NResourcesManager = texts;
    publisher.requestManager = root.Add<RequestManager>();
    publisher.analyticsManager = root.Add<AnalyticsManager>();
    publisher.socialManager = root.Add<SocialManager>();
    root.Add<AppAnalyticsManager>();

    Node& attribution = root.AddChild("Attribution");
    // Switched off before its component is added, so that AttributionManager never finds its node
    // active during the build. MmpManager keeps the link to it.
    attribution.SetActive(false);
    publisher.mmpManager = root.Add<MmpManager>();
    publisher.mmpManager->attributionManager = attribution.Add<AttributionManager>();
    publisher.adsManager = AddAds(root);
    publisher.settingManager = root.Add<SettingManager>();
    // Handed over as a name and a builder, so the window is not built together with the managers.
    publisher.settingManager->defaultSettingsWindowPrefab = {"Settings", BuildPublisherSettings};
}

const ContentModule kPublisher([](Resources& resources) {
    resources.Add<PNConfig>(PNConfig::kResource, LoadConfig);
    resources.Add<std::string>(
        "I18n/EN", [] { return Json::Load(Settings() / "publisher_texts_en.json").ToText(); });
    resources.Add<SpritePtr>("Sprites/I18n/EN", [] { return SpritePtr(kit::Icon("🌐")); });
    resources.AddTemplate("PNManager", BuildPublisher);
    resources.AddTemplate("Startup/10_Publisher", [](Node& root) { root.Add<PNBootstrapper>(); });
    resources.AddTemplate("Startup/15_Analytics", [](Node& root) {
        root.Add<AnalyticsWrapper>();
        root.Add<KQPfSocial>();
    });
});

}  // namespace
