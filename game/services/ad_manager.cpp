/*
 * Carries one rewarded video request at a time from the game to the provider and its outcome back
 * to the callback. A request fills the slot, and the report of the outcome empties it, whether the
 * video played, closed early or could not be shown. Closing or failing to load leads to the next
 * load, with growing pauses after failures. A ticket bypasses all this and grants the reward at
 * once.
 */
#include "game/services/ad_manager.h"

#include "engine/sdk/main_thread_dispatcher.h"
#include "game/archive/archive_manager.h"
#include "game/core/events.h"
#include "game/services/analytics.h"

namespace {

constexpr int kLongestBackOffExponent = 6;
constexpr float kFallbackInterstitialPeriod = 60;

/// Counts a failure, and gives the seconds until the next attempt.
float BackOff(int& attempts) {
    // The count stops at 6, which caps the wait: from 0 it becomes 1 and gives 2 seconds, while 6
    // stays 6 and gives 64.
    attempts = std::min(attempts + 1, kLongestBackOffExponent);
    return float(1 << attempts);
}

}  // namespace

void Managers::ShowRewardADWrapper(KQRewardADType adType, Value rewardValue,
                                   RewardCallback onComplete) {
    ArchiveItems& items = Archive->Items();
    if (items.VideoTicket() <= 0) {
        AD->ShowRewardVideo(EnumName(adType), adType, std::move(rewardValue),
                            std::move(onComplete));
        return;
    }
    // The ticket is spent and saved before the reward is granted, so the callback already sees the
    // new number.
    items.SetVideoTicket(items.VideoTicket() - 1);
    items.Save();
    Events().Broadcast(events::kVideoTicketChanged);
    onComplete(true, true, adType, std::move(rewardValue));
}

void ADManagerBase::Initialize() {
    if (!Wired(GetNode().Get<MainThreadDispatcher>()))
        return;
    InitializeAdvertizing();
    IGameManager::Initialize();
}

bool ADManagerBase::InitializeAdvertizing() {
    // A repeated call succeeds without starting the provider or loading again.
    if (IsInitialized())
        return true;
    if (!_InitializeAdvertizing())
        return false;
    _LoadIntestitial();
    _LoadReward();
    _bInitialized = true;
    return true;
}

bool ADManagerBase::ShowRewardVideo(std::string_view placeName, KQRewardADType rvType,
                                    Value rewardValue, RewardCallback onComplete) {
    if (rvType == KQRewardADType::None || !onComplete)
        return false;
    // The newcomer gets its refusal through its own callback; the pending request keeps its slot.
    if (_rewardRVType != KQRewardADType::None) {
        onComplete(false, false, rvType, std::move(rewardValue));
        return false;
    }
    // The slot is filled before the provider is asked, so that an outcome reported during the show
    // call finds its callback.
    _OnRewardVideoComplete = std::move(onComplete);
    _rewardRVType = rvType;
    _rewardValue = std::move(rewardValue);

    if (_IsRewardLoaded()) {
        if (_ShowReward(placeName))
            return true;
    } else if (_elapsedAfterRewardADRequest > _minimumAdRequestPeriod) {
        // This load is for a later request; the present one still fails below. With the default of
        // 5, a request 3 seconds after such a load starts no other.
        _elapsedAfterRewardADRequest = 0;
        _LoadReward();
    }
    _InvokeCompleteRewardAD(false, false);
    return false;
}

void ADManagerBase::SetInterstialADTimer(float timerValue) {
    _minimumInterstitalPeriod = timerValue > 0 ? timerValue : kFallbackInterstitialPeriod;
}

void ADManagerBase::_InvokeCompleteRewardAD(bool success, bool complete) {
    // The slot is freed first, so that the callback may ask for another video.
    const KQRewardADType type = std::exchange(_rewardRVType, KQRewardADType::None);
    if (type == KQRewardADType::None)
        return;
    if (AnalyticsWrapper* analytics = AnalyticsWrapper::Instance();
        analytics && success && complete)
        analytics->AddLogEventADRewardVideo(type);
    _OnRewardVideoComplete.Take()(success, complete, type, std::exchange(_rewardValue, {}));
}

void ADManagerBase::_OnBaseRewardAdClosed(bool success, bool complete) {
    if (success && _resetElapsedTimeFroInterstitialOnRV)
        _elapsedFromInterstitialShown = 0;
    // The next load begins before the callback runs, so it is already under way if the callback
    // asks for another video.
    _LoadReward();
    _InvokeCompleteRewardAD(success, complete);
}

void ADManagerBase::_OnBaseRewardLoadFailed() {
    Hub().InvokeDelayFunction(BackOff(_attemptReward), {this, &ADManagerBase::_LoadReward});
}

void ADManagerBase::_OnBaseInterstitialClosed() {
    _elapsedFromInterstitialShown = 0;
    _LoadIntestitial();
}

void ADManagerBase::_OnBaseInterstitalLoadFailed() {
    Hub().InvokeDelayFunction(BackOff(_attemptInterstitial),
                              {this, &ADManagerBase::_LoadIntestitial});
}

void ADManagerBase::OnUpdate() {
    _elapsedAfterRewardADRequest += Time::Delta();
    _elapsedFromInterstitialShown += Time::Delta();
    if (_showInterstitalAutomatically &&
        _elapsedFromInterstitialShown >= _minimumInterstitalPeriod && ShowInterstitial(-1))
        _elapsedFromInterstitialShown = 0;
}
