#pragma once

#include "engine/scene/component.h"

class KQCMHandlerFreeLook;
class KQStageBase;

/// One step of a stage. The stage runs its camera, preparation and start routines in turn, and the
/// task says itself when it is over.
class KQTaskBase : public Component {
public:
    /// A view to take at one point of the task; with no handler that point is skipped.
    struct CameraStep {
        Ref<KQCMHandlerFreeLook> handler;
        bool instantly = false;
    };

    // Set by the template.
    CameraStep _cameraInitial;
    CameraStep _cameraPlay;
    CameraStep _cameraPlayerDie;  ///< When the task reports its end, whichever way it went.
    CameraStep _cameraFinishAction;
    bool UseForAccuracy = false;

    // Set by the stage.
    Ref<KQStageBase> ParentStage;
    int TaskIndex = 0;
    int TaskTotalCount = 0;
    Callback<void(KQTaskBase&, bool success, bool endTask)> OnTaskComplete;
    Callback<void(KQTaskBase&, float accuracy)> OnAccuracyChanged;

    bool IsTaskStarted() const { return _isTaskStarted; }
    bool IsTaskFirst() const { return TaskTotalCount < 2 || TaskIndex == 0; }
    bool IsTaskLast() const { return TaskIndex >= TaskTotalCount - 1; }
    float Accuracy() const { return _accuracy; }
    /// Kept within 0..1.
    void SetAccuracy(float accuracy);
    virtual float GetAccuracy() const { return _accuracy; }

    /// Only the first report counts.
    void InvokeTaskComplete(float delay, bool success, bool endTask);

    /// For every task of the level, when the level is prepared.
    virtual void TaskAwake() {}
    virtual Routine CoroutineInitialCamera();
    virtual Routine CoroutinePrepareTask() { co_return; }
    virtual Routine CoroutinePlayCamera(bool waitUntilCameraFinish);
    virtual Routine CoroutineStartTask();
    virtual Routine CoroutineCompleteTask(bool taskSuccess);
    virtual Routine CoroutineFinishActionCamera();
    virtual Routine CoroutineCompleteCamera() { co_return; }
    virtual void CleanupByStageComplete() {}
    virtual void CleanupByLevelComplete() {}
    /// Every few seconds while the task is being played.
    virtual void ShowCallToActionTutorial(bool /*isStartUp*/) {}

protected:
    virtual void _MyUpdate() {}
    virtual void _BeginCameraTask(KQCMHandlerFreeLook&, bool /*instantly*/) {}
    virtual Routine _CoroutineFinishAction(bool taskFinish, bool success);
    void _ResetCallToActionTutorialTime() { _playTimeForCallToAction = 0; }

private:
    void OnUpdate() final;

    bool _HasLevel() const;
    Routine _CoroutineTakeCamera(CameraStep step);
    Routine _DelayInvokeTaskComplete(float delay, bool success, bool endTask);

    float _accuracy = 0;
    float _playTimeForCallToAction = 0;
    bool _isTaskStarted = false;
    bool _taskCompleted = false;
    bool _taskCompleteByFinish = false;
};

/// A task that does nothing until it is told to end.
class KQTaskSample : public KQTaskBase {};
