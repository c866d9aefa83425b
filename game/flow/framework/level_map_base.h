#pragma once

#include "engine/scene/component.h"

class KQStageBase;

/// A level: stages that are played in order. It is prepared once, started once, and destroyed.
class KQLevelMapBase : public Component {
public:
    // Set by the template.
    Ref<Node> _mapRoot;
    Ref<Node> _successEffectPositionRoot;  ///< Optional; its children are the positions.
    Ref<Node> _runnerPosition;             ///< Optional.
    std::vector<Ref<KQStageBase>> _stages;

    Node* MapRoot() const { return _mapRoot; }
    Node* RunnerPosition() const { return _runnerPosition; }
    bool IsLevelStarted() const { return _levelStarted; }

    /// Wakes every task. False when the level of the sequence is a bonus one.
    bool PrepareLevel();
    /// When it returns the game is Playing, and the first task is on its way to its start.
    void StartLevel();
    void Cleanup();
    void ShowLevelFinishEffect(bool success);

protected:
    void OnCreate() override;

    virtual void _ProcessLevelSuccess() {}
    virtual void _ProcessLevelFail() {}
    virtual void _OnLevelCleanup() {}
    /// For each success position in turn, three times over.
    virtual void _ShowFinishEffectAt(Vec3 /*position*/, bool /*success*/) {}

private:
    void OnUpdate() final;

    void _ReadyStage(int stageIndex);
    void _OnStageReadyCompleted(KQStageBase& stage);
    void _OnStageCompleted(KQStageBase& stage, bool success);
    Routine _CoroutineShowLevelFinishEffect(bool success);

    int _currentStageIndex = 0;
    bool _levelStarted = false;
};
