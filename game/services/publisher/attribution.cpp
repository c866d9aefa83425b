/*
 * Connects the attribution SDK, keeps what it says about the player's origin, and passes events
 * and consent on to it. MmpManager holds the list of attribution services and forwards each call
 * to all of them; AttributionManager is the one it can hold here. Connection comes either from
 * MmpManager::Init or from the game resuming, whichever is first, and _connected makes the later
 * call do nothing. Events sent before that are dropped, not queued.
 */
#include "game/services/publisher/attribution.h"

#include "engine/platform/device.h"
#include "engine/scene/engine.h"
#include "engine/sdk/ad_mediation.h"
#include "engine/sdk/reporting.h"

namespace {

// The thresholds must be in ascending order. A value equal to a threshold has reached it.
int CountReached(std::span<const int> thresholds, int value) {
    return int(std::ranges::upper_bound(thresholds, value) - thresholds.begin());
}

// Case is folded on the left side only, so the literal must stay in lower case. Anything but that
// word, such as "1" or an empty text, is false.
bool IsTrue(std::string_view text) {
    return std::ranges::equal(text, std::string_view("true"), {},
                              [](unsigned char letter) { return std::tolower(letter); });
}

}  // namespace

Json AttributionData::ToJson() const {
    return Json::Object{{"is_init", is_init},
                        {"advertising_id", advertising_id},
                        {"ad_network", ad_network},
                        {"campaign_id", campaign_id},
                        {"campaign_name", campaign_name},
                        {"site_id", site_id},
                        {"referrer", referrer},
                        {"deferred_deeplink_url", deferred_deeplink_url},
                        {"clicked_tracking_link", clicked_tracking_link},
                        {"is_first_session", is_first_session}};
}

void AttributionManager::OnCreate() {
    Engine::Current().onPause.Add(this, [this](bool paused) {
        if (!paused)
            Init();
    });
}

void AttributionManager::Init() {
    if (std::exchange(_connected, true))
        return;
    auto& sdk = PerEngine<AttributionSdk>();
    // The key and the user id are filled in before the deep link is requested.
    sdk.apiKey = pnManager().pnConfig.attributionKey;
    sdk.customerUserId = GetDeviceFacts().uniqueId;
    sdk.connected = true;
    sdk.RequestDeferredDeepLink({this, &AttributionManager::_OnDeepLink});

    AdMediation& ads = GetAdMediation();
    // Each paid impression adds one, whatever its kind or revenue.
    for (AdEvents* events : std::array<AdEvents*, 3>{&ads.rewarded, &ads.interstitial, &ads.banner})
        events->revenuePaid.Add(this, [&sdk](const AdInfo&) { ++sdk.impressionCount; });
}

void AttributionManager::_OnDeepLink(const std::map<std::string, std::string>& link) {
    // A missing key reads as empty text, so an incomplete link still gives a full record, with its
    // flags false. The record replaces the previous one whole.
    const auto valueOf = [&](const char* key) { return link.contains(key) ? link.at(key) : ""; };
    attributionData = {.is_init = true,
                       .advertising_id = valueOf("advertising_id"),
                       .ad_network = valueOf("ad_network"),
                       .campaign_id = valueOf("campaign_id"),
                       .campaign_name = valueOf("campaign_name"),
                       .site_id = valueOf("site_id"),
                       .referrer = valueOf("referrer"),
                       .deferred_deeplink_url = valueOf("deferred_deeplink_url"),
                       .clicked_tracking_link = IsTrue(valueOf("clicked_tracking_link")),
                       .is_first_session = IsTrue(valueOf("is_first_session"))};
}

void AttributionManager::SendEvent(const std::string& name) {
    if (_connected)
        PerEngine<AttributionSdk>().events.push_back(name);
}

// Unlike SendEvent, this does not wait for the connection.
void AttributionManager::SetConsent(bool consent) { PerEngine<AttributionSdk>().optedIn = consent; }

// Gives 0 to 7: 7 watched has reached 1 and 5, so 2; 50 or more gives 7.
int AttributionManager::InterstitialsBucket(int watched) {
    return CountReached(std::array{1, 5, 10, 15, 20, 25, 50}, watched);
}

// Gives multiples of 8 from 0 to 56, which leaves the values 0 to 7 free for the other bucket. 4
// watched has reached 1, 2 and 3, so 3 times 8 is 24.
int AttributionManager::RewardedsBucket(int watched) {
    return 8 * CountReached(std::array{1, 2, 3, 5, 10, 15, 20}, watched);
}

void MmpManager::OnCreate() {
    // With attribution switched off the list stays empty, and the calls below reach nobody.
    if (Wired(attributionManager) && pnManager().pnConfig.useAttribution)
        _mmps.emplace_back(attributionManager);
}

void MmpManager::Init() {
    for (MmpBaseManager* mmp : _mmps) {
        // The node is switched on before its manager is initialized. Listeners to OnMmpsInit run
        // after every service in the list has had its turn.
        mmp->GetNode().SetActive(true);
        mmp->Init();
    }
    OnMmpsInit.Emit();
    _isInit = true;
}

void MmpManager::SendEvent(const std::string& name) {
    for (MmpBaseManager* mmp : _mmps)
        mmp->SendEvent(name);
}

void MmpManager::SetConsent(bool consent) {
    for (MmpBaseManager* mmp : _mmps)
        mmp->SetConsent(consent);
}
