/*
 * Drives a level through its stages. PrepareLevel wakes the tasks and hooks two callbacks into
 * each stage, so it has to run before StartLevel, which readies the first stage. From there the
 * callbacks carry the level: a stage that reports ready is started at once, and a cleared one
 * hands over to the next. The last success or the first failure ends the level through the hooks
 * that a subclass fills in.
 */
#include "game/flow/framework/level_map_base.h"

#include "game/core/chance.h"
#include "game/core/game_state.h"
#include "game/core/managers.h"
#include "game/flow/framework/stage_base.h"
#include "game/flow/levels/level_manager.h"

using enum GameState::State;

namespace {
constexpr int kFinishEffectPasses = 3;
constexpr int kFinishEffectSwaps = 5;
constexpr float kFinishEffectInterval = 0.2f;
}  // namespace

void KQLevelMapBase::OnCreate() {
    if (!Wired(_mapRoot) || !Wired(_stages))
        return;
    for (const Ref<KQStageBase>& stage : _stages)
        stage->ParentLevel = this;
}

void KQLevelMapBase::OnUpdate() {
    GameState& state = GameState::Current();
    // Time spent readying a stage or after game over is not counted.
    if (state.gameState == Playing)
        state.PlayTimeInLevel += Time::Delta();
}

bool KQLevelMapBase::PrepareLevel() {
    for (KQStageBase* stage : _stages) {
        stage->PrepareStage();
        stage->OnStageReadyComplete = {this, &KQLevelMapBase::_OnStageReadyCompleted};
        stage->OnStageCleared = {this, &KQLevelMapBase::_OnStageCompleted};
    }
    GameState::Current().gameState = Prepare;
    return !Hub().Level->IsCurrentLevelBonus();
}

void KQLevelMapBase::StartLevel() {
    _levelStarted = true;
    _ReadyStage(0);
}

void KQLevelMapBase::_ReadyStage(int stageIndex) {
    _currentStageIndex = stageIndex;
    GameState::Current().gameState = Prepare;
    if (IsValidIndex(_stages, stageIndex))
        _stages[stageIndex]->HandleReadyStage();
}

void KQLevelMapBase::_OnStageReadyCompleted(KQStageBase& stage) {
    GameState::Current().gameState = Playing;
    stage.HandleStartStage();
}

void KQLevelMapBase::_OnStageCompleted(KQStageBase& stage, bool success) {
    stage.HandleCleanupByStageComplete();
    if (!success) {
        // The hook runs before the state changes, so it still sees the state the stage ended in,
        // and GameOver overrides whatever state it sets.
        _ProcessLevelFail();
        GameState::Current().gameState = GameOver;
    } else if (IsValidIndex(_stages, _currentStageIndex + 1)) {
        // With three stages the index goes 0, 1, 2; index 3 is not valid, so clearing the third
        // one completes the level.
        _ReadyStage(_currentStageIndex + 1);
    } else {
        _ProcessLevelSuccess();
    }
}

void KQLevelMapBase::Cleanup() {
    _OnLevelCleanup();
    for (KQStageBase* stage : _stages)
        stage->HandleCleanupByLevelComplete();
}

void KQLevelMapBase::ShowLevelFinishEffect(bool success) {
    if (_successEffectPositionRoot)
        StartRoutine(_CoroutineShowLevelFinishEffect(success));
}

Routine KQLevelMapBase::_CoroutineShowLevelFinishEffect(bool success) {
    std::vector<Vec3> positions;
    for (const Node* point : _successEffectPositionRoot->Children())
        positions.push_back(point->Position());
    for (int pass = 0; pass < kFinishEffectPasses; ++pass) {
        UtilShuffler::ShuffleList(positions, kFinishEffectSwaps);
        for (size_t i = 0; i < positions.size(); ++i) {
            // A pass starts without a wait: four positions take three waits, 0.6 seconds. Each
            // pass reshuffles the copied positions, not the nodes.
            if (i > 0)
                co_await Seconds(kFinishEffectInterval);
            _ShowFinishEffectAt(positions[i], success);
        }
    }
}
