/*
 * Joins the player to its input, aim, camera and store services. Creation checks the wiring and
 * hooks the simulator's callbacks to the player; after that, OnUpdate drives movement, aiming and
 * the carried items in a fixed order. The game controller, the parent task and the hand are handed
 * in by setters and may be absent, so the methods here test the pointers they use.
 */
#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/engine.h"
#include "game/core/managers.h"
#include "game/flow/cameras/camera_manager.h"
#include "game/flow/controller_game.h"
#include "game/flow/store_day/store_day.h"
#include "game/kitchen/interactable.h"
#include "game/kitchen/storage/carry_tray.h"
#include "game/player/character_player.h"
#include "game/player/input_simulator.h"
#include "game/store/game_manager.h"
#include "game/ui/hud/aim.h"
#include "game/ui/hud/interactable_actions.h"

void KQPfCharacterPlayer::OnCreate() {
    _characterController = GetNode().Get<CharacterController>();
    // One missing reference switches the whole component off before any callback is set, because
    // OnUpdate and EnableInput use these without testing them.
    if (!Wired(_inputSimulator) || !Wired(_aim) || !Wired(_uiInteractableAction) ||
        !Wired(_characterCamera) || !Wired(_cameraLookAt) || !Wired(_posEye) || !Wired(_posWaist) ||
        !Wired(_doorDetectorCollider) || !Wired(_characterController)) {
        SetEnabled(false);
        return;
    }
    _inputSimulator->OnRotatingDelta = {this, &KQPfCharacterPlayer::_OnRotatingDelta};
    _inputSimulator->OnTapObject = {this, &KQPfCharacterPlayer::_OnTapObject};
    _inputSimulator->OnTapStaff = {this, &KQPfCharacterPlayer::_OnTapStaff};
    _inputSimulator->OnHoldBegin = {this, &KQPfCharacterPlayer::_OnTouchHoldBegin};
    _inputSimulator->OnHolding = {this, &KQPfCharacterPlayer::_OnTouchHolding};
    _inputSimulator->OnHoldEnd = {this, &KQPfCharacterPlayer::_OnTouchHoldEnd};
    _uiInteractableAction->OnInvokeInteractionType = {
        this, &KQPfCharacterPlayer::_OnInvokeInteractionType};

    _ComputeLookRange();
    // The simulator switches itself on when it is created, so the player turns it off here,
    // together with the aim.
    EnableInput(false);
}

// The character controller and movement by nav mesh exclude each other.
void KQPfCharacterPlayer::OnStart() { EnableCharacterController(!_moveByNavMesh); }

void KQPfCharacterPlayer::OnEnable() {
    GameManager().DayAndNight().RegisterEvent_StoreClosing(
        {this, &KQPfCharacterPlayer::_OnStoreClosingTime});
}

void KQPfCharacterPlayer::OnDisable() {
    // At shutdown the managers are left alone, and neither the event nor the aim hint is cleared.
    if (Engine::Current().IsShuttingDown())
        return;
    GameManager().DayAndNight().UnrgisterEvent_StoreClosing(this);
    _ForgetAimHint();
}

void KQPfCharacterPlayer::OnUpdate() {
    const float dt = Time::Delta();
    // Only walking, looking and aiming depend on the input. What follows runs in every update, so
    // a scripted turn or a checkout goes on while the player has no control.
    if (_inputSimulator->GetEnabled()) {
        _UpdateForMove(dt);
        _EaseLook(dt);
        _UpdateForAimingStaff();
        _UpdateForAimingInteractable();
        _UpdateForAimingInstallableArea();
    }
    // Comes after the aiming, so that the tray follows this frame's target: lowered while there is
    // one, raised otherwise.
    if (_trayToMoveIngredients)
        _trayToMoveIngredients->SetLowered(_currentTargetInteractable != nullptr);
    _UpdateForPositionOfInstallableItem();
    _UpdateForCheckout();
    _UpdateScriptedTurn(dt);
    _UpdateForTheViewTurns();
}

void KQPfCharacterPlayer::SetGameController(ControllerGame* controller) {
    _gameController = controller;
}

void KQPfCharacterPlayer::SetParentTask(KQTaskMyGameMain* task) { _parentTask = task; }

void KQPfCharacterPlayer::SetParentHand(Node* hand, KQPfTrayToMoveIngredients* tray) {
    _parentHand = hand;
    _trayToMoveIngredients = tray;
}

void KQPfCharacterPlayer::EnableInput(bool enable) {
    _aim->ShowAimUI(enable);
    _inputSimulator->SetEnabled(enable);
}

void KQPfCharacterPlayer::DestroySelf(float, float) {
    // The box is marked as unheld while its ID can still be read, before it goes back to the pool.
    if (_currentHoldingInteractable)
        GameManager().ContainerBox_SetUnheldByStaff(_currentHoldingInteractable->ID());
    ReturnToPool(_currentHoldingInteractable);
    GetNode().Destroy();
}

void KQPfCharacterPlayer::_OnStoreClosingTime() {
    if (!_parentTask)
        return;
    _parentTask->TryToShowTutorialForCloseBranchButton();
    _parentTask->GameTip_SetCurrentTip(KQTipType::CloseStoreAndReview);
}

void KQPfCharacterPlayer::_OnCloseUIDailyReport() {
    GameManager().Cleanup();
    GameManager().DayAndNight().Pause();
    // The clock is paused before the day moves on, and the reload is announced last, when both the
    // store and the player have been cleaned up.
    GameManager().DayAndNight().MoveToNextDay(true);
    Cleanup();
    if (_parentTask)
        _parentTask->NotifyReloadScene();
}

// The result is always false, so a check can show its message and fail in one return statement.
bool KQPfCharacterPlayer::_Refuse(std::string_view term) {
    Hub().UtilShowInformMessageWithLocalizedKey(term, 1);
    return false;
}

void KQPfCharacterPlayer::_ReportTask(KQTask type, KQType item) const {
    if (_parentTask)
        _parentTask->UserTask_ProcessComplete(type, {.interactable = item});
}

void KQPfCharacterPlayer::_ActivateCamera(VirtualCamera* camera,
                                          std::optional<float> blendTime) const {
    if (!_gameController || !camera)
        return;
    ControllerCameraManager& cameras = _gameController->MyCameraManager();
    // An empty blend time leaves the blend to the camera manager. A time of 0 still counts as
    // given and asks for a linear blend of no length.
    if (blendTime)
        cameras.ActivateNewCamera(camera, CameraBlend{BlendStyle::Linear, *blendTime});
    else
        cameras.ActivateNewCamera(camera);
}
