/*
 * Checks at intervals whether the network is reachable and shows a blocking panel while it is not.
 * Checks begin only when checking is started and both the total play time and the time since
 * launch have passed their delays. Play time is carried between launches in the preferences,
 * written whenever the game pauses.
 */
#include "game/services/internet_checker.h"

#include "engine/platform/platform.h"
#include "engine/platform/preferences.h"
#include "engine/scene/engine.h"
#include "game/ui/kit/buttons/simple_button.h"

namespace {
constexpr const char* kPlayTimePrefKey = "_vk_in_con_tot_ptime";
}

void KQPfUIInternetChecker::OnCreate() {
    if (!Wired(_pivot) || !Wired(_btnTryAgain))
        return;
    _btnTryAgain->OnClick(this, &KQPfUIInternetChecker::_CheckInternetConnection);
    _Register();
}

void KQPfUIInternetChecker::_OnRegistered() {
    SetActive(_pivot, false);
    _playTimeBeforeLaunch = GetPreferences().GetFloat(kPlayTimePrefKey);
    Engine::Current().onPause.Add(this, &KQPfUIInternetChecker::_OnPause);
}

void KQPfUIInternetChecker::PauseInternetCheck() {
    _isStarted = false;
    _elapsed = 0;
}

void KQPfUIInternetChecker::DeletePlayTimePlayerPref() {
    GetPreferences().DeleteKey(kPlayTimePrefKey);
}

// The stored part is read once at registration and never raised afterwards, so saving this sum on
// several pauses counts no time twice.
float KQPfUIInternetChecker::_TotalPlayTimeSinceInstall() const {
    return _playTimeBeforeLaunch + float(Time::Now());
}

void KQPfUIInternetChecker::_OnPause(bool paused) const {
    if (paused) {
        GetPreferences().SetFloat(kPlayTimePrefKey, _TotalPlayTimeSinceInstall());
        GetPreferences().Save();
    }
}

void KQPfUIInternetChecker::OnUpdate() {
    // With the defaults and 470 seconds stored, the 480 total is reached 10 seconds in, but the
    // launch delay holds until 30. The first check then follows one connected period later, at
    // about 40.
    if (!_isStarted || _TotalPlayTimeSinceInstall() < _delaySinceGameInstall ||
        Time::Now() < _delaySinceGameLaunch)
        return;
    _elapsed += Time::Delta();
    if (_elapsed >=
        (_isInternetConnected ? _checkPeriodWhenConnected : _checkPeriodWhenNotConnected)) {
        _elapsed = 0;
        _CheckInternetConnection();
    }
}

// The button also comes here, without waiting for the period. While checking is paused the result
// is remembered but the panel is left as it is.
void KQPfUIInternetChecker::_CheckInternetConnection() {
    _isInternetConnected = GetPlatform().IsNetworkReachable();
    if (_isStarted)
        SetActive(_pivot, !_isInternetConnected);
}
