#pragma once

#include "engine/scene/component.h"

/// Base of the game manager's seven parts.
class KQGameManagerBase : public Component {
public:
    /// Once, when the game manager has found all seven.
    virtual void Initialize() {}
    /// At the end of a day.
    virtual void Cleanup() {}

    bool IsGameStarted() const { return _gameStarted; }
    void StartGame() {
        _gameStarted = true;
        _OnStartGame();
    }
    void StopGame() {
        _gameStarted = false;
        _OnStopGame();
    }

protected:
    virtual void _MyAwake() {}
    virtual void _MyStart() {}
    /// Every frame, started or not.
    virtual void _MyUpadate() { ForgoUpdates(); }
    virtual void _OnStartGame() {}
    virtual void _OnStopGame() {}

private:
    void OnCreate() final { _MyAwake(); }
    void OnStart() final { _MyStart(); }
    void OnUpdate() final { _MyUpadate(); }

    bool _gameStarted = false;
};
