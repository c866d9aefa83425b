#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

class ControllerCameraChanger;
class ControllerCameraManager;
class ControllerUI;
class KQLevelMapBase;
class KQLevelMapMyGame;
class KQPfCharacterPlayer;
class KQPfTrayToMoveIngredients;
class KQPfUISetting;
class Sun;

/// The store scene's controller: it loads the level and starts it. It shares its node with the UI
/// controller and the two camera controllers.
class ControllerGame : public Component {
public:
    // Set by the template.
    Ref<Sun> _directionalLight;
    Ref<Node> _mapRoot;
    Ref<Node> _parentHand;  ///< What the player holds hangs from it.
    Ref<KQPfTrayToMoveIngredients> _trayToMoveIngredients;
    Template _testLevel;  ///< Optional; played in place of the sequence's level.

    /// Set by the day's task.
    Ref<KQPfCharacterPlayer> MainPlayerRef;

    Node* MapRoot() const { return _mapRoot; }
    Node* ParentHand() const { return _parentHand; }
    KQPfTrayToMoveIngredients* TrayToMoveIngredients() const { return _trayToMoveIngredients; }
    /// Null until the scene's second frame.
    KQLevelMapMyGame* CurrentLevel() const { return _level; }
    ControllerCameraChanger& MyCameraChanger() const { return *_myCameraChanger; }
    ControllerCameraManager& MyCameraManager() const { return *_myCameraManager; }
    ControllerUI& UI() const { return *_ui; }

    /// Loads the level and starts it.
    void PrepareGame();
    /// False with no level, and when it has started already.
    bool StartGame();
    /// Both are refused once the level has a result.
    bool ProcessSuccess();
    void ProcessFail();

    void OnButtonPlay() { StartGame(); }
    void OnButtonRetry();
    void OnButtonMainMenu();
    void OnButtonSkip() { GoToNextLevel(); }
    void GoToNextLevel() { StartRoutine(_CoroutineGoToNextLevel()); }
    /// Does nothing while the settings are open.
    void OnButtonSettingFromPlay();

    void TrayToMove_Show(bool show, bool withEffect);
    void SetLightRotation(Vec3 degrees);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Routine _CoroutineDelayPrepare();
    Routine _CoroutineGoToNextLevel();
    KQLevelMapMyGame* _LoadLevel();
    void _CleanupCurrentLevel();
    bool _HasResult() const;
    bool _IsResultShowing() const;
    void _ProcessSuccess();
    void _ProcessFail();

    Ref<KQLevelMapMyGame> _level;
    Ref<ControllerCameraChanger> _myCameraChanger;
    Ref<ControllerCameraManager> _myCameraManager;
    Ref<ControllerUI> _ui;
    Lease<KQPfUISetting> _uiSetting;
};

/// Follows the first finger while a level is being played.
class ControllerInput : public Component {
public:
    bool touchDowned = false;

    Vec2 TouchDownPosition() const { return _touchDownPosition; }
    Vec2 LastPosition() const { return _last; }

private:
    void OnUpdate() override;

    Vec2 _touchDownPosition{0};
    Vec2 _last{0};
};
