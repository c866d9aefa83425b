#pragma once

#include "engine/sdk/reporting.h"
#include "game/catalog/reward_types.h"
#include "game/core/single_instance.h"

/// Stands before the progression service, and drops everything until that has been started.
namespace AnalyticsProgression {

void Initialize();
void AddNewProgressionEvent(ProgressionSdk::Status status, std::vector<std::string> steps,
                            std::optional<int> score = {});
void AddNewDesignEvent(std::string eventName, float eventValue);
void AddNewADEventReward(KQRewardADType rewardType);
void AddNewADEventInterstitial();

}  // namespace AnalyticsProgression

/// The game's one way of reporting progress and videos: to the progression service, and to the
/// publisher's layer. The garage's guided tasks are its levels.
class AnalyticsWrapper : public Component, public SingleInstance<AnalyticsWrapper> {
public:
    void AddLogEventLevelStart(int level, float value = 0);
    void AddLogEventLevelComplete(int level, float value = 0);
    void AddLogEventLevelFail(int level, float value = 0);
    void AddLogEventADRewardVideo(KQRewardADType rvType);
    void AddLogEventADInterstitial() { AnalyticsProgression::AddNewADEventInterstitial(); }
    void AddLogCustomLog(std::string name);
    /// No service wants to hear of it.
    void AddLogEventADRewardMissedAtLevelEnd(const Action& onExit) { onExit(); }

protected:
    void OnCreate() override { _Register(); }

private:
    void _OnRegistered() override { AnalyticsProgression::Initialize(); }
};

/// Keeps its node, and so whatever the social service hangs on it, across scene loads.
class KQPfSocial : public Component, public SingleInstance<KQPfSocial> {
protected:
    void OnCreate() override { _Register(); }
};
