#include "game/services/publisher/session_analytics.h"

#include "engine/core/log.h"
#include "engine/core/named_enum.h"
#include "engine/platform/device.h"
#include "engine/platform/platform.h"
#include "engine/scene/engine.h"
#include "engine/sdk/ad_mediation.h"
#include "engine/sdk/reporting.h"
#include "game/services/publisher/ads_manager.h"
#include "game/services/publisher/attribution.h"
#include "game/services/publisher/request_manager.h"

namespace {

constexpr int TIME_LOAD_NB = 10;
constexpr int kLastCustomEvent = 63;
/// In the order of AdKind.
constexpr const char* kAdNames[] = {"interstitial", "rewarded", "banner", "inapp"};

std::string Recased(std::string_view name, int (*change)(int)) {
    std::string text(name);
    std::ranges::transform(text, text.begin(), change);
    return text;
}

int Milliseconds(double from, double to) { return TruncateToInt((to - from) * 1000); }

}  // namespace

void AnalyticsManager::OnCreate() {
    _keys = Random(GetPlatform().Seed() ^ uint64_t(Time::UtcNow().Ticks()));
    Engine::Current().onQuit.Add(this, &AnalyticsManager::SessionEnd);
}

void AnalyticsManager::OnStart() {
    GetSession();
    Engine::Current().onPause.Add(this, &AnalyticsManager::_OnPause);
}

void AnalyticsManager::_OnPause(bool paused) {
    if (paused)
        return SessionEnd();
    GetSession();
    // The first frame back is as long as the system likes; it says nothing of the game's speed.
    _skipsFrame = true;
}

void AnalyticsManager::OnUpdate() {
    if (std::exchange(_skipsFrame, false))
        return;
    const bool showsAd = pnManager().adsManager->IsInterstitialOrRewardedVisible();
    Frames& frames = _loading.count < TIME_LOAD_NB ? _loading : showsAd ? _withAds : _withoutAds;
    ++frames.count;
    frames.seconds += Time::UnscaledDelta();
}

int AnalyticsManager::GetFps() const {
    return Frames{_withAds.count + _withoutAds.count, _withAds.seconds + _withoutAds.seconds}
        .Rate();
}

std::string AnalyticsManager::CreateGUIDV4() {
    std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& place : guid)
        if (place == 'x' || place == 'y')
            place = "0123456789abcdef"[place == 'x' ? _keys.Range(0, 16) : _keys.Range(8, 12)];
    return guid;
}

AnalyticsManager::SessionData& AnalyticsManager::GetSession() {
    if (!_session) {
        _session = SessionData{.key = CreateGUIDV4(), .startTime = Time::Now()};
        DebugSession();
    }
    return *_session;
}

void AnalyticsManager::SessionEnd() {
    if (!_session)
        return;
    RequestManager& requests = *pnManager().requestManager;
    requests.SendPost(requests.GetUrlEmpty("analytics/session"), GetAppJson().ToText());
    _session.reset();
}

void AnalyticsManager::AddEvent(const std::string& key, int amount) {
    GetSession().events[key] += amount;
    DebugSession();
}

void AnalyticsManager::DebugSession() {
    if (SHOW_DEBUG)
        LogInfo("DebugSession {}", GetSessionJson().ToText(2));
}

void AnalyticsManager::AddCustomEvent(int key, int amount) {
    if (key >= 0 && key <= kLastCustomEvent)
        return AddEvent("custom_event_" + std::to_string(key), amount);
    LogError(
        "[Analytics Manager] The custom event ID  you are trying to send is out of bounds. "
        "Please have it between 0 and 63 included");
}

void AnalyticsManager::AdShow(AdKind kind) {
    AddEvent(fmt::format("{}_show", kAdNames[ToInt(kind)]), 1);
}

void AnalyticsManager::AdClick(AdKind kind) {
    AddEvent(fmt::format("{}_click", kAdNames[ToInt(kind)]), 1);
}

void AnalyticsManager::AddAdData(AdKind kind, const AdData& ad) {
    GetSession().ads[ToInt(kind)].emplace_back(
        Json::Object{{"revenue", ad.revenue},
                     {"country_code", ad.country_code},
                     {"currency", ""},
                     {"network_name", ad.network_name},
                     {"ad_unit_id", ad.ad_unit_id},
                     {"network_placement", ad.network_placement},
                     {"placement", ad.placement},
                     {"creative_id", ad.creative_id}});
}

AnalyticsManager::GameData* AnalyticsManager::_OpenGame() {
    const bool isOpen = _session && !_session->games.empty() && !_session->games.back().endTime;
    return isOpen ? &_session->games.back() : nullptr;
}

void AnalyticsManager::OnGameStarted(int level) {
    if (GameData* open = _OpenGame())
        open->endTime = Time::Now();
    GetSession().games.push_back({.level = level, .startTime = Time::Now()});
    ++_session->nb_start;
}

void AnalyticsManager::OnGameFinished(bool win, std::string data) {
    GameData* game = _OpenGame();
    if (!game)
        return;
    game->data = std::move(data);
    game->status = win ? "WIN" : "LOSE";
    game->endTime = Time::Now();
    --_session->nb_start;
    ++(win ? _session->nb_win : _session->nb_lose);
}

Json AnalyticsManager::GetAppJson() {
    const RequestManager& requests = *pnManager().requestManager;
    const DeviceFacts& device = GetDeviceFacts();
    return Json::Object{{"device_key", requests.GetDeviceKey()},
                        {"device_platform", ToInt(requests.GetPlatform())},
                        {"device_advertising_id", requests.GetAdvertisingId()},
                        {"device_model", device.model},
                        {"device_os_version", device.operatingSystem},
                        {"device_memory_size", device.memoryMegabytes},
                        {"device_processor_count", device.processorCount},
                        {"device_processor_frequency", device.processorMegahertz},
                        {"device_processor_type", device.processorType},
                        {"game_key", requests.GetGameKey()},
                        {"game_version", requests.GetGameVersion()},
                        {"game_ab_testing", requests.GetGameAbTesting()},
                        {"sdk_version", PNConfig::VERSION},
                        {"session", GetSessionJson()}};
}

Json AnalyticsManager::GetSessionJson() {
    const SessionData& session = GetSession();
    Json::Object events;
    for (const auto& [name, count] : session.events)
        events.push_back({name, count});
    Json::Array games;
    for (const GameData& game : session.games)
        games.emplace_back(Json::Object{
            {"level", game.level},
            {"data", game.data},
            {"status", game.status},
            {"playtime", Milliseconds(game.startTime, game.endTime.value_or(Time::Now()))}});

    const PNManager& publisher = pnManager();
    const bool attributes = publisher.pnConfig.useAttribution;
    Json record =
        Json::Object{{"key", session.key},
                     {"is_first", publisher.IsFirstTimeAppLaunched()},
                     {"is_consent_flow_shown", false},
                     {"consent_flow_status", 0},
                     {"nb_start", session.nb_start},
                     {"nb_win", session.nb_win},
                     {"nb_lose", session.nb_lose},
                     {"playtime", Milliseconds(session.startTime, Time::Now())},
                     {"time_load", RoundToInt(_loading.seconds)},
                     {"time_no_ads", RoundToInt(_withoutAds.seconds)},
                     {"time_ads", RoundToInt(_withAds.seconds)},
                     {"fps", GetFps()},
                     {"fps_no_ads", GetFpsNoAds()},
                     {"fps_ads", GetFpsAds()},
                     {"app_tracking_status", ""},
                     {"push_notif_status", Json()},
                     {Recased(AttributionSdk::kName, std::tolower),
                      publisher.mmpManager->attributionManager->attributionData.ToJson()},
                     {"bundleID", GetDeviceFacts().packageId},
                     {"mmp", attributes ? Recased(AttributionSdk::kName, std::toupper) : ""},
                     {"mediation", Recased(AdMediation::kName, std::toupper)},
                     {"installerName", GetDeviceFacts().installer},
                     {"subplatform", "Google"},
                     {"events", events},
                     {"games", games},
                     {"inApps", Json::Array{}}};
    for (size_t kind = 0; kind < session.ads.size(); ++kind)
        record.Set(fmt::format("ads_{}", kAdNames[kind]), session.ads[kind]);
    return record;
}
