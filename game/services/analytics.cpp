/*
 * Turns the game's progress and advertisement reports into entries for the progression service and
 * calls to the publisher's layer. AnalyticsWrapper's methods go through the file-local helpers or
 * the AnalyticsProgression functions, which drop what arrives before Initialize. The publisher is
 * looked up on each report and skipped when there is none, so either side can be missing without
 * stopping the other.
 */
#include "game/services/analytics.h"

#include "engine/core/text_format.h"
#include "engine/sdk/ad_mediation.h"
#include "game/services/publisher/session_analytics.h"

namespace {

using Status = ProgressionSdk::Status;

ProgressionSdk& Sdk() { return PerEngine<ProgressionSdk>(); }

// The network is recorded in lower case, whichever way the SDK spells its name.
void ReportAd(ProgressionSdk::AdType type, std::string_view placement) {
    std::string network(AdMediation::kName);
    std::ranges::transform(network, network.begin(), [](char c) { return std::tolower(c); });
    if (Sdk().initialized)
        Sdk().shownAds.push_back({type, network, std::string(placement)});
}

// The level and the value travel as the two steps of the event, and the score stays empty. The
// publisher is told even while the progression service is not started, since only the first call
// checks for that.
void ReportLevel(Status status, int level, float value) {
    AnalyticsProgression::AddNewProgressionEvent(status,
                                                 {FormatNumber(level), FormatNumber(value)});
    PNManager* publisher = PNManager::Instance();
    if (publisher && status == Status::Start)
        publisher->OnGameStarted(level);
    else if (publisher)
        publisher->OnGameFinished(status == Status::Complete);
}

}  // namespace

namespace AnalyticsProgression {

void Initialize() { Sdk().initialized = true; }

void AddNewProgressionEvent(Status status, std::vector<std::string> steps,
                            std::optional<int> score) {
    if (Sdk().initialized)
        Sdk().progressions.push_back({status, std::move(steps), score});
}

void AddNewDesignEvent(std::string eventName, float eventValue) {
    if (Sdk().initialized)
        Sdk().designEvents.push_back({std::move(eventName), eventValue});
}

void AddNewADEventReward(KQRewardADType rewardType) {
    ReportAd(ProgressionSdk::AdType::RewardedVideo, EnumName(rewardType));
}

void AddNewADEventInterstitial() { ReportAd(ProgressionSdk::AdType::Interstitial, "interstitial"); }

}  // namespace AnalyticsProgression

void AnalyticsWrapper::AddLogEventLevelStart(int level, float value) {
    ReportLevel(Status::Start, level, value);
}

void AnalyticsWrapper::AddLogEventLevelComplete(int level, float value) {
    ReportLevel(Status::Complete, level, value);
}

void AnalyticsWrapper::AddLogEventLevelFail(int level, float value) {
    ReportLevel(Status::Fail, level, value);
}

// The same video is reported by the name of its reward type to one service and by its number, with
// a count of 1, to the other. Renaming or renumbering the enum therefore changes what is reported.
void AnalyticsWrapper::AddLogEventADRewardVideo(KQRewardADType rvType) {
    AnalyticsProgression::AddNewADEventReward(rvType);
    if (PNManager* publisher = PNManager::Instance())
        publisher->analyticsManager->AddCustomEvent(ToInt(rvType), 1);
}

void AnalyticsWrapper::AddLogCustomLog(std::string name) {
    // Sent even before the service has started.
    Sdk().designEvents.push_back({std::move(name), 0});
}
