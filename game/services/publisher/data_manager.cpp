/*
 * Keeps the publisher layer's counters, choices and revenues in the preferences and turns some
 * counters into attribution events that go out once. Nothing is cached in the object: getters read
 * the store through ADataManager and setters write to it at once. The ad and level increments pass
 * their new value to CheckMmpEvent, which compares it with a list of milestones and stores a mark
 * for what it has sent. OnCreate has to run before GetDiffTimestamp, which counts from the time
 * stored there.
 */
#include "game/services/publisher/data_manager.h"

#include "engine/core/containers.h"
#include "engine/sdk/reporting.h"
#include "game/services/publisher/attribution.h"
#include "game/services/publisher/data_store.h"

using namespace ADataManager;

namespace {

// Values already on a player's device lie under these names, so renaming one makes its value
// unreachable: a counter would start from 0 again and a sent milestone would count as unsent.
constexpr const char* PLAYER_LAUNCH_COUNT = "PN_PLAYER_LAUNCH_COUNT";
constexpr const char* PLAYER_GAME_COUNT = "PN_PLAYER_GAME_COUNT";
constexpr const char* ADVERTISING_ID = "ADVERTISING_ID";
constexpr const char* AB_PLAYER_SAMPLE = "PN_PLAYER_SAMPLE";
constexpr const char* GREYFERN_REVENUE = "GREYFERN_REVENUE";
constexpr const char* LANGUAGE = "LANGUAGE";
constexpr const char* INTERSTITIALS_NB = "INTERSTITIALS_NB";
constexpr const char* REWARDEDS_NB = "REWARDEDS_NB";
constexpr const char* TIMESTAMP = "TIMESTAMP";
constexpr const char* DEBUG_OPENED = "DEBUG_OPENED";
constexpr const char* MMP_EVENT = "MMP_EVENT_";

// Milestones are compared for equality, not as thresholds: a win on level 12 sends nothing, and a
// milestone that was skipped is not made up for later.
constexpr int kLevelMilestones[] = {3,  5,   7,   10,  15,  20,  25,  30, 40,
                                    50, 100, 150, 200, 250, 300, 400, 500};
constexpr int kRewardedMilestones[] = {2, 5, 7};
constexpr int kInterstitialMilestones[] = {10, 15, 20};

// A missing counter reads as 0 and becomes 1. The count is capped at INT32_MAX - 1 before the
// addition, so a full counter stays at INT32_MAX instead of overflowing.
int Increment(const char* key) {
    const int count = std::min(GetInt(key), INT32_MAX - 1) + 1;
    SetInt(key, count);
    return count;
}

}  // namespace

void PNDataManager::OnCreate() {
    // Written when absent, so later launches keep the time of the first one.
    if (!HasKey(TIMESTAMP))
        SetInt(TIMESTAMP, TruncateToInt(double(GetTimestamp())));
}

int64_t PNDataManager::GetTimestamp() const {
    return TruncateToInt64(Time::UtcNow().UnixSeconds());
}

// With 1000 stored and 4600 now, the result is 3600. It turns negative when the clock has been set
// back before the first start.
int64_t PNDataManager::GetDiffTimestamp() const { return GetTimestamp() - GetInt(TIMESTAMP); }

int PNDataManager::GetPlayerLaunchCount() const { return GetInt(PLAYER_LAUNCH_COUNT); }
void PNDataManager::SetPlayerLaunchCount(int count) { SetInt(PLAYER_LAUNCH_COUNT, count); }
void PNDataManager::IncrementPlayerLaunchCount() { Increment(PLAYER_LAUNCH_COUNT); }

int PNDataManager::GetPlayerGameCount() const { return GetInt(PLAYER_GAME_COUNT); }
void PNDataManager::SetPlayerGameCount(int count) { SetInt(PLAYER_GAME_COUNT, count); }
void PNDataManager::IncrementPlayerGameCount() { Increment(PLAYER_GAME_COUNT); }

std::string PNDataManager::GetAdvertisingId() const { return GetString(ADVERTISING_ID); }
void PNDataManager::SetAdvertisingId(std::string id) { SetString(ADVERTISING_ID, std::move(id)); }

bool PNDataManager::HasPlayerSample() const { return HasKey(AB_PLAYER_SAMPLE); }
std::string PNDataManager::GetPlayerSample() const { return GetString(AB_PLAYER_SAMPLE); }
void PNDataManager::DeletePlayerSample() { DeleteKey(AB_PLAYER_SAMPLE); }
void PNDataManager::SetPlayerSample(std::string sample) {
    SetString(AB_PLAYER_SAMPLE, std::move(sample));
}

bool PNDataManager::HasLanguage() const { return HasKey(LANGUAGE); }
// The fallback hides whether a language was ever stored; HasLanguage tells that.
std::string PNDataManager::GetLanguage() const { return GetString(LANGUAGE, "EN"); }
void PNDataManager::SetLanguage(std::string code) { SetString(LANGUAGE, std::move(code)); }

bool PNDataManager::GetDebugWindowOpened() const { return GetBool(DEBUG_OPENED); }
void PNDataManager::SetDebugWindowOpened(bool opened) { SetBool(DEBUG_OPENED, opened); }

// A missing or malformed object gives an empty map, and entries that are not numbers are left out.
PNDataManager::Revenues PNDataManager::GetGreyfernRevenue() const {
    Revenues revenues;
    if (const Json stored = GetObject(GREYFERN_REVENUE); stored.AsObject())
        for (const auto& [key, value] : *stored.AsObject())
            if (const std::optional<double> revenue = value.AsNumber())
                revenues[key] = *revenue;
    return revenues;
}

// Replaces the stored object as a whole, so a key missing from the map is forgotten.
void PNDataManager::SetGreyfernRevenue(const Revenues& revenues) {
    Json::Object stored;
    for (const auto& [key, revenue] : revenues)
        stored.push_back({key, revenue});
    SetObject(GREYFERN_REVENUE, stored);
}

int PNDataManager::GetInterstitialsNb() const { return GetInt(INTERSTITIALS_NB); }

void PNDataManager::IncrementInterstitialsNb() {
    CheckMmpEvent(Increment(INTERSTITIALS_NB), kInterstitialMilestones, "_interstitials_watched");
}

int PNDataManager::GetRewardedsNb() const { return GetInt(REWARDEDS_NB); }

void PNDataManager::IncrementRewardedsNb() {
    CheckMmpEvent(Increment(REWARDEDS_NB), kRewardedMilestones, "_rewardeds_watched");
}

void PNDataManager::IncrementLevelPlayed(int level, bool win) {
    // A lost level reaches no milestone, but the analytics event below is logged for wins and
    // losses alike.
    if (win)
        CheckMmpEvent(level, kLevelMilestones, "_level_reached");
    PerEngine<AppAnalyticsSdk>().LogEvent("pn_level_finished");
}

bool PNDataManager::IsMmpEventSent(const std::string& name) const {
    return GetBool(MMP_EVENT + name);
}

void PNDataManager::SetMmpEventSent(const std::string& name, bool sent) {
    SetBool(MMP_EVENT + name, sent);
}

// The fifth rewarded ad gives value 5 and the name "5_rewardeds_watched". As 5 is in the list and
// no mark is stored, the event is sent, marked under "MMP_EVENT_5_rewardeds_watched" and logged as
// "pn_5_rewardeds_watched". The mark outlives the session, so reaching 5 again after a counter was
// set back sends nothing.
void PNDataManager::CheckMmpEvent(int value, std::span<const int> milestones,
                                  const std::string& endString) {
    const std::string name = std::to_string(value) + endString;
    if (!Contains(milestones, value) || IsMmpEventSent(name))
        return;
    pnManager().mmpManager->SendEvent(name);
    SetMmpEventSent(name, true);
    PerEngine<AppAnalyticsSdk>().LogEvent("pn_" + name);
}
