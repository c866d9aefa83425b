/*
 * Runs a tutorial from its start, at once or after a delay, to its end by time limit or touch.
 * `_started` gates the frame update, so no time counts and no touch ends it before `_Begin`. Both
 * endings go through `_ProcessDestroy`. The free functions work on show counts in the archive and
 * on canvas order.
 */
#include "game/ui/tutorial/tutorial_base.h"

#include "engine/ui/canvas.h"
#include "game/archive/archive_manager.h"
#include "game/core/afx_global.h"
#include "game/core/managers.h"
#include "game/core/my_helper.h"

void KQTutorialBase::OnCreate() {
    _MyAwake();
    if (_pivot != &GetNode())
        ShowTutorial(false);
}

void KQTutorialBase::OnStart() {
    _MyStart();
    if (!_autoStartTutorial)
        return;
    _started = false;
    StartTutorial(0);
}

void KQTutorialBase::StartTutorial(float delayTime) {
    if (IsStartedOrPending())
        return;
    if (delayTime > 0)
        _routineStartTutorial = StartRoutine(_CoroutineStartTutorial(delayTime));
    else
        _Begin();
}

void KQTutorialBase::StopTutorial() {
    // Also drops a delayed start still waiting, which would otherwise show the tutorial again
    // through `_Begin`.
    StopAllRoutines();
    _started = false;
    ShowTutorial(false);
}

void KQTutorialBase::Cleanup() {
    StopAllRoutines();
    _baseElapsed = 0;
    _started = false;
}

void KQTutorialBase::DestroySelf(float, float) {
    // It lives to the end of the frame, and must not answer a press meanwhile.
    _started = false;
    GetNode().Destroy();
}

Vec3 KQTutorialBase::UGUIPositionOfWorld(Vec3 posInWorld) {
    return MyHelper::WorldToOverlayPoint(posInWorld);
}

void KQTutorialBase::OnUpdate() {
    if (!_started || GetNode().IsDoomed())
        return;
    // Zero or less means no time limit. The frame that reaches the limit ends the tutorial without
    // `_MyUpdate`.
    if (_autoDestroyTime > 0) {
        _baseElapsed += _unscaledTime ? Time::UnscaledDelta() : Time::Delta();
        if (_baseElapsed >= _autoDestroyTime)
            return _ProcessDestroy();
    }
    _MyUpdate();
    if (_destroyOnMouseTouch && AfxGlobal::InputSystem_WasTouchPressed())
        _ProcessDestroy();
}

void KQTutorialBase::_Begin() {
    _started = true;
    _baseElapsed = 0;
    ShowTutorial(true);
}

Routine KQTutorialBase::_CoroutineStartTutorial(float delayTime) {
    co_await NextFrame();
    co_await Seconds(delayTime);
    _Begin();
}

void KQTutorialBase::_ProcessDestroy() {
    StopTutorial();
    // Runs with the tutorial already stopped but its node not yet destroyed.
    OnExit.Take()();
    DestroySelf();
}

int SortOrderAbove(const Node* node) {
    const Canvas* canvas = MyHelper::FindCanvasOf(node);
    // Above a canvas on screen with order 5 this gives 6.
    return canvas && canvas->IsOnScreen() ? canvas->SortOrder() + 1 : 0;
}

bool WasTutorialShown(TutorialID id) {
    return Hub().Archive->Tutorial().GetTutorialShowCountForTutorialID(id) > 0;
}

bool TryToCountTutorial(TutorialID id, int limit) {
    ArchiveTutorial& record = Hub().Archive->Tutorial();
    // With a limit of 2, the first two calls count and return true, and the third leaves the
    // record alone.
    if (record.GetTutorialShowCountForTutorialID(id) >= limit)
        return false;
    record.AddTutorialShowCountForTutorialID(id, 1, true);
    return true;
}
