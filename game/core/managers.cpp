/*
 * Gives access to the single hub, starts its managers in child order once it is registered, and
 * runs callbacks later by means of routines.
 */
#include "game/core/managers.h"

#include "engine/core/log.h"
#include "engine/platform/platform.h"

Managers& Hub() {
    Managers* hub = Managers::Instance();
    Expect(hub != nullptr, "the game's services have not been started");
    return *hub;
}

void Managers::_OnRegistered() {
    GetPlatform().KeepScreenAwake(true);
    for (IGameManager* manager : GetNode().GetAllInChildren<IGameManager>())
        manager->Initialize();
}

void Managers::InvokeDelayFunction(float delay, Action callback) {
    if (delay <= 0)
        callback();
    else
        StartRoutine(_CoroutineInvoke(delay, std::move(callback)));
}

void Managers::NextFrame(Action onComplete) {
    // Takes the routine even with no delay, because InvokeDelayFunction would run the callback
    // inside the call.
    StartRoutine(_CoroutineInvoke(0, std::move(onComplete)));
}

Routine Managers::_CoroutineInvoke(float delay, Action callback) {
    co_await Seconds(delay);
    callback();
}
