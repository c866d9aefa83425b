#pragma once

#include "game/core/single_instance.h"

class KQPfUISimpleButton;

/// Covers the screen while the device has no network, once the player has played for a while.
/// All of its times are game time. No scene carries one.
class KQPfUIInternetChecker : public Component, public SingleInstance<KQPfUIInternetChecker> {
public:
    // Set by the template.
    Ref<Node> _pivot;  ///< Active while it blocks.
    Ref<KQPfUISimpleButton> _btnTryAgain;
    float _delaySinceGameInstall = 480;
    float _delaySinceGameLaunch = 30;
    float _checkPeriodWhenConnected = 10;
    float _checkPeriodWhenNotConnected = 1;
    bool _startCheckAtStart = true;

    void StartInternetCheck() { _isStarted = true; }
    /// A panel that shows stays.
    void PauseInternetCheck();
    static void DeletePlayTimePlayerPref();

protected:
    void OnCreate() override;
    void OnStart() override { _isStarted |= _startCheckAtStart; }

private:
    void OnUpdate() override;
    void _OnRegistered() override;
    void _OnPause(bool paused) const;
    float _TotalPlayTimeSinceInstall() const;
    void _CheckInternetConnection();

    float _playTimeBeforeLaunch = 0;
    float _elapsed = 0;
    bool _isStarted = false;
    bool _isInternetConnected = true;
};
