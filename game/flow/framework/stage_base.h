#pragma once

#include "engine/core/ordered.h"
#include "engine/scene/component.h"

class KQLevelMapBase;
class KQTaskBase;

/// Runs its tasks one after another, until the last has succeeded or one has failed.
class KQStageBase : public Component {
public:
    // Set by the template.
    std::vector<Ref<KQTaskBase>> _taskList;

    // Set by the level.
    Ref<KQLevelMapBase> ParentLevel;
    Callback<void(KQStageBase&)> OnStageReadyComplete;
    Callback<void(KQStageBase&, bool success)> OnStageCleared;

    bool IsFirstTask(const KQTaskBase* task) const;
    /// The mean over all tasks, cut to a whole number.
    float GetAccuracy() const;
    float CurrentTaskAccuracy() const;

    void PrepareStage();
    virtual void HandleReadyStage();
    virtual void HandleStartStage();
    virtual void HandleCleanupByStageComplete();
    virtual void HandleCleanupByLevelComplete();

protected:
    void OnCreate() override;

private:
    void _OnTaskComplete(KQTaskBase& task, bool succeeded, bool finish);
    Routine _CoroutineOnTaskComplete(Ref<KQTaskBase> task, bool succeeded);
    Routine _CoroutineHandleStartTask(Ref<KQTaskBase> task);
    /// The mean of what the tasks that count have reported.
    float _CalcuateStageAccuracy() const;

    OrderedMap<Ref<KQTaskBase>, float> _taskAccuracy;
    OrderedSet<Ref<KQTaskBase>> _finishedTaskList;
    int _currentTask = 0;
};

/// The store's one stage.
class KQStageMyGame : public KQStageBase {};
