#pragma once

#include "game/catalog/guide_types.h"
#include "game/core/objects/pool_item.h"

/// Base of the hints that start after a delay and can end by themselves, after a time or on any
/// press. Whether to show one is the caller's decision. The pool only makes them: DestroySelf, and
/// so ReturnToPool, destroys.
class KQTutorialBase : public KQObjectPoolItemBase {
public:
    // Set by the template.
    Ref<Node> _pivot;  ///< A child; active while the hint runs.
    KQTutorialID::TutorialID _tutorialID = KQTutorialID::TutorialID::Unknown;
    bool _autoStartTutorial = false;
    float _autoDestroyTime = 0;  ///< Seconds from the start; 0 or less never.
    bool _unscaledTime = false;  ///< For that timer.

    /// Once, when the hint ends itself; not when it is stopped or destroyed by its owner.
    Action OnExit;

    KQTutorialID::TutorialID TutorialID() const { return _tutorialID; }
    /// True at first.
    bool DestroyOnMouseTouch() const { return _destroyOnMouseTouch; }
    void SetDestroyOnMouseTouch(bool destroy) { _destroyOnMouseTouch = destroy; }
    bool IsStarted() const { return _started; }
    bool IsStartedOrPending() const { return _started || _routineStartTutorial.IsRunning(); }

    /// Ignored while it is started or pending. The delay is in seconds of game time.
    virtual void StartTutorial(float delayTime);
    /// Hides it, and leaves it in the scene.
    virtual void StopTutorial();
    virtual void ShowTutorial(bool show) { SetActive(_pivot, show); }
    bool IsVisible() const override { return _pivot && _pivot->IsActiveSelf(); }

    virtual void Cleanup();
    void CleanupObjectPool() override { Cleanup(); }
    void DestroySelf(float delay = 0, float durationEffect = 0) override;

    static Vec3 UGUIPositionOfWorld(Vec3 posInWorld);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override { _MyOnDestroy(); }

    virtual void _MyAwake() {}
    virtual void _MyStart() {}
    /// Only while it is started.
    virtual void _MyUpdate() {}
    virtual void _MyOnDestroy() {}

private:
    void OnUpdate() override;
    void _Begin();
    Routine _CoroutineStartTutorial(float delayTime);
    void _ProcessDestroy();

    bool _destroyOnMouseTouch = true;
    bool _started = false;
    float _baseElapsed = 0;
    RoutineHandle _routineStartTutorial;
};

/// The sort order just above the screen canvas that the node is on; 0 when it is on none.
int SortOrderAbove(const Node* node);

bool WasTutorialShown(TutorialID id);
/// Whether that hint has been shown fewer than `limit` times; if so, counts one more and saves.
bool TryToCountTutorial(TutorialID id, int limit = 1);
