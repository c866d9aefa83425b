/*
 * Supplies the default life of a task: camera moves, the started flag, a repeating hint timer and
 * a single report of its end. InvokeTaskComplete shuts off input and starts a delayed routine that
 * calls OnTaskComplete. The stage answers through CoroutineCompleteTask, which clears the started
 * flag and, if the task was reported with endTask, plays the finishing camera.
 */
#include "game/flow/framework/task_base.h"

#include "game/core/define.h"
#include "game/core/game_state.h"
#include "game/flow/cameras/free_look_handler.h"
#include "game/flow/framework/stage_base.h"
#include "game/player/gestures/pointer_handlers.h"

namespace {
constexpr float kPlayCameraSettleTime = 0.1f;
}

void KQTaskBase::OnUpdate() {
    if (_isTaskStarted && GameState::Current().gameState == GameState::State::Playing) {
        _playTimeForCallToAction += Time::Delta();
        if (_playTimeForCallToAction >= Define::TimeForInvokeCallToAction) {
            ShowCallToActionTutorial(false);
            // Starting again from zero makes the hint come back after each full interval of play.
            _ResetCallToActionTutorialTime();
        }
    }
    // Runs on every update, also before the task has started and while the game is not Playing.
    _MyUpdate();
}

void KQTaskBase::SetAccuracy(float accuracy) {
    _accuracy = Clamp01(accuracy);
    // Listeners get the clamped value: setting 1.3 reports 1.
    OnAccuracyChanged(*this, _accuracy);
}

bool KQTaskBase::_HasLevel() const { return ParentStage && ParentStage->ParentLevel; }

Routine KQTaskBase::_CoroutineTakeCamera(CameraStep step) {
    if (!step.handler)
        co_return;
    _BeginCameraTask(*step.handler, step.instantly);
    // An instant step, or one whose duration is not positive, goes on without waiting.
    if (!step.instantly && step.handler->Duration > 0)
        co_await Seconds(step.handler->Duration);
}

Routine KQTaskBase::CoroutineInitialCamera() { return _CoroutineTakeCamera(_cameraInitial); }

Routine KQTaskBase::CoroutineFinishActionCamera() {
    return _CoroutineTakeCamera(_HasLevel() ? _cameraFinishAction : CameraStep{});
}

Routine KQTaskBase::CoroutinePlayCamera(bool waitUntilCameraFinish) {
    if (!_cameraPlay.handler)
        co_return;
    _BeginCameraTask(*_cameraPlay.handler, _cameraPlay.instantly);
    // A two-second move that is waited for takes 2.1 seconds in all; an instant one, or one not
    // waited for, still takes the 0.1 seconds of settling. A negative duration counts as 0.
    const float move = waitUntilCameraFinish && !_cameraPlay.instantly
                           ? std::max(_cameraPlay.handler->Duration, 0.0f)
                           : 0;
    co_await Seconds(kPlayCameraSettleTime + move);
}

Routine KQTaskBase::CoroutineStartTask() {
    // Outside a level the flag stays false, so the hint timer does not run.
    if (_HasLevel())
        _isTaskStarted = true;
    co_return;
}

void KQTaskBase::InvokeTaskComplete(float delay, bool success, bool endTask) {
    // The flag is set on the first call, before the delay, so a second call during the wait cannot
    // change the outcome.
    if (std::exchange(_taskCompleted, true))
        return;
    if (auto* input = GetNode().Get<KQInputHandlerBase>())
        input->SetEnabled(false);
    StartRoutine(_DelayInvokeTaskComplete(delay, success, endTask));
}

Routine KQTaskBase::_DelayInvokeTaskComplete(float delay, bool success, bool endTask) {
    // The camera move comes on top of the delay: a move of 1 second and a delay of 0.5 report
    // after 1.5 seconds.
    co_await _CoroutineTakeCamera(_cameraPlayerDie);
    if (delay > 0)
        co_await Seconds(delay);
    // Must be set before the callback, since the stage begins the completion there and passes on
    // only the success flag.
    _taskCompleteByFinish = endTask;
    OnTaskComplete(*this, success, endTask);
}

Routine KQTaskBase::CoroutineCompleteTask(bool taskSuccess) {
    _isTaskStarted = false;
    co_await _CoroutineFinishAction(_taskCompleteByFinish, taskSuccess);
}

Routine KQTaskBase::_CoroutineFinishAction(bool taskFinish, bool) {
    if (!taskFinish)
        co_return;
    co_await CoroutineFinishActionCamera();
    if (_cameraFinishAction.handler)
        _BeginCameraTask(*_cameraFinishAction.handler, false);
}
