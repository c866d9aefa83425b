/*
 * Starts the publisher's layer, gives its managers access to the shared PNManager, and reports
 * launches and played levels to them. The _hasGameStarted flag pairs starts with finishes, so
 * repeated calls do not count a game twice.
 */
#include "game/services/publisher/publisher.h"

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "game/services/publisher/attribution.h"
#include "game/services/publisher/data_manager.h"
#include "game/services/publisher/session_analytics.h"

namespace {
constexpr int kMilestoneLaunch = 20;
}

PNManager& BaseManager::pnManager() {
    PNManager* manager = PNManager::Instance();
    Expect(manager != nullptr, "the publisher's layer has not been started");
    return *manager;
}

void PNBootstrapper::ExecutePNManager() {
    // A repeated call finds the instance and does nothing.
    if (!PNManager::HasInstance())
        Instantiate("PNManager");
}

void PNManager::_OnRegistered() {
    if (!IsTestBuild())
        pnConfig.activeLogs = 0;
    LogInfo("[Hollinex] PNManager : Initialize !");
}

void PNManager::OnStart() {
    // Counted before the comparison, so the twentieth launch reads 20. The event waits for
    // OnMmpsInit because the attribution service drops what comes before its Init.
    dataManager->IncrementPlayerLaunchCount();
    if (GetPlayerLaunchCount() == kMilestoneLaunch)
        mmpManager->OnMmpsInit.Add(this, [this] { mmpManager->SendEvent("20_game_launch"); });
}

bool PNManager::IsTestBuild() const { return GetDeviceFacts().isDebugBuild; }

int PNManager::GetPlayerLaunchCount() const { return dataManager->GetPlayerLaunchCount(); }

void PNManager::OnGameStarted(int level) {
    // A second start without a finish is ignored and the first level stays current.
    if (std::exchange(_hasGameStarted, true))
        return;
    analyticsManager->OnGameStarted(level);
    dataManager->IncrementPlayerGameCount();
    _currentLevel = level;
}

void PNManager::OnGameFinished(bool levelComplete, const Json& data) {
    // A finish without a start is ignored, which also keeps _currentLevel meaningful below.
    if (!std::exchange(_hasGameStarted, false))
        return;
    analyticsManager->OnGameFinished(levelComplete, data.ToText());
    dataManager->IncrementLevelPlayed(_currentLevel, levelComplete);
}

void PNManager::OnGameFinished(bool levelComplete, float score) {
    OnGameFinished(levelComplete, Json(Json::Object{{"score", score}}));
}
