// The course of the day: preparation, start and end.
#include "game/flow/store_day/store_day.h"

#include "game/archive/archive_manager.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/audio_manager.h"
#include "game/core/events.h"
#include "game/core/game_state.h"
#include "game/core/managers.h"
#include "game/core/object_pool.h"
#include "game/core/wallet.h"
#include "game/dialogs/not_enough_guides.h"
#include "game/effects/particle_effects.h"
#include "game/flow/cameras/camera_changer.h"
#include "game/flow/cameras/camera_manager.h"
#include "game/flow/controller_game.h"
#include "game/flow/controller_ui.h"
#include "game/flow/framework/stage_base.h"
#include "game/flow/scene_manager.h"
#include "game/flow/store_day/restoration.h"
#include "game/flow/store_level.h"
#include "game/order_app/order_app.h"
#include "game/player/character_player.h"
#include "game/store/city/city.h"
#include "game/store/game_manager.h"
#include "game/ui/hud/menu_playing.h"
#include "game/ui/kit/popups/scene_fade.h"
#include "game/ui/tutorial/tutorial_base.h"

namespace {

constexpr float kStaffArrivalDelay = 0.1f;

}  // namespace

// Needs the parent level, so it must not be called before TaskAwake has found one. _Hud answers
// null in that case, and its callers check for it.
ControllerGame& KQTaskMyGameMain::_Controller() const { return *_parentLevel->gameController(); }
KQPfUIMenuPlaying* KQTaskMyGameMain::_Hud() const {
    return _parentLevel ? _parentLevel->Hud() : nullptr;
}

void KQTaskMyGameMain::OnEnable() {
    GameManager().Order().OnHandleOrder = {this, &KQTaskMyGameMain::_OnHandleOrder};
}

void KQTaskMyGameMain::OnDisable() {
    GameManager().Order().OnHandleOrder = nullptr;
    // Also called when the task completes. Clearing handlers twice does no harm, and a day that is
    // cut short is still cleaned up here.
    _StopListening();
    Navigation::RemoveData(_currentNavMeshDataInstance);
    // A level's dialog that never closed leaves its reward on the counters all the same.
    HandOverAllOnScreen();
}

void KQTaskMyGameMain::TaskAwake() {
    _parentLevel = As<KQLevelMapMyGame>(ParentStage->ParentLevel);
    if (!Wired(_parentLevel))
        return;
    _RegisterUIMenuButtonHandler();
    _RegisterGameEvent();
}

void KQTaskMyGameMain::_RegisterUIMenuButtonHandler() {
    using enum KQTabMenuItemType;
    KQPfUIMenuPlaying* hud = _Hud();
    if (!hud)
        return;
    hud->OnButtonLaunchOrderApp = {this, [this] { LaunchOrderApp(Play_Store); }};
    hud->OnButtonAddMoney = {this, [this] { LaunchOrderApp(Play_Bank); }};
    // Energy and money share one handler, the bank page, so this line has to follow the one above.
    hud->OnButtonAddEnergy = hud->OnButtonAddMoney;
    hud->OnButtonCloseBranch = {this, &KQTaskMyGameMain::_OnClickedCloseBranch};
    hud->OnButtonAchievemenet = {this, &KQTaskMyGameMain::_OnClickedAchievement};
    hud->OnShowGuideForNotEnoughEnergy = {this, &KQTaskMyGameMain::_OnShowGuideForNotEnoughEnergy};
    hud->OnButtonHireStaffByAD = {this, &KQTaskMyGameMain::_OnClickedHireStaffByAD};
}

void KQTaskMyGameMain::_UnregisterUIMenuButtonHandler() {
    KQPfUIMenuPlaying* hud = _Hud();
    if (!hud)
        return;
    hud->OnButtonLaunchOrderApp = nullptr;
    hud->OnButtonAddMoney = nullptr;
    hud->OnButtonAddEnergy = nullptr;
    hud->OnButtonCloseBranch = nullptr;
    hud->OnButtonAchievemenet = nullptr;
    hud->OnShowGuideForNotEnoughEnergy = nullptr;
    hud->OnButtonHireStaffByAD = nullptr;
}

void KQTaskMyGameMain::_RegisterGameEvent() {
    Events().Listen(events::kCustomerReceiveFood, this,
                    &KQTaskMyGameMain::TryToShowTutorialForCloseBranchButton);
    Events().Listen(events::kIngredientFilledByAd, this,
                    &KQTaskMyGameMain::_OnIngredientFilledByAD);
}

void KQTaskMyGameMain::_UnregisterGameEvent() {
    Events().Unlisten(events::kCustomerReceiveFood, this);
    Events().Unlisten(events::kIngredientFilledByAd, this);
}

void KQTaskMyGameMain::_StopListening() {
    _UnregisterUIMenuButtonHandler();
    _UnregisterGameEvent();
    GameState::Current().IsGamePlaying = false;
}

// One step a frame, behind the fade, so that what a step makes has started before the next.
Routine KQTaskMyGameMain::CoroutinePrepareTask() {
    // Starts the fade before the first frame passes, so the half-built store stays hidden.
    _BeginPreparation();
    co_await NextFrame();

    // Without a city there is nothing to prepare, and the remaining steps, which use it unchecked,
    // are not reached.
    if (!_CreateCityAndTrucks())
        co_return;
    co_await NextFrame();

    // The ground to walk on is in place before the player, staff and customers are made.
    _ReloadNavMeshData(_city->navMeshData());
    GameManager().City_Register(_city);
    // Walks the trucks that the city step has registered, so it cannot move before that.
    restoration::RestoreFacilities();
    if (!_CreatePlayer())
        co_return;
    co_await NextFrame();

    // The clock is set before it runs again, and before the hires below are measured against it.
    restoration::RestoreStoreTime();
    GameManager().DayAndNight().Resume();
    _city->RegisterEventTrashed({this, &KQTaskMyGameMain::_OnHandleTrashThrowAway});
    GameManager().Stock().RegisterTrashCanForPlayer(_city->GetTrashCansForPlayer());
    restoration::OpenSavedStoreServices();
    restoration::LoadAllStuff();
    co_await NextFrame();

    // Must come before the staff are loaded, or someone whose hire is nearly over would turn up
    // for work.
    restoration::RemoveTemporaryHiredStaff();
    // Not awaited: the staff arrive while the preparation goes on.
    StartRoutine(_CoroutineTryToLoadAllAssignedStaff(kStaffArrivalDelay));
    _RefreshBranchSections();
    // The player was made at the origin and takes the real starting place only now, with the store
    // around them.
    _mainCharacter->SetPosition(_city->GetCharacterStartingPosition());
    _mainCharacter->SetHorizontalRotateAngle(_city->GetCharacterStartingRotationAngle());
    restoration::LoadTipBoxes();
    GameManager().Stock().FoodTruck_OpenAllFoodTruckDoor(true, true);
    restoration::LoadAllCustomerWaitingMenu();
    co_await NextFrame();

    StartRoutine(_CoroutineTryToEnableHireStaffByRV());
}

void KQTaskMyGameMain::_BeginPreparation() {
    // Each button stays hidden until its tutorial has been shown.
    _parentLevel->UIOrderButton_Show(WasTutorialShown(TutorialID::MenuButton_OrderApp));
    _parentLevel->UICloseBranchButton_Show(WasTutorialShown(TutorialID::MenuButton_CloseBranch));
    if (auto* fade = Pool().PopupObject<KQPfUISceneFadeInOut>(PoolId::KQPfUISceneFadeInOut))
        fade->StartEffect(true);
    Archives().FoodTruck_ResetIngredientCountOnMovingTray(true);
}

bool KQTaskMyGameMain::_CreateCityAndTrucks() {
    // Clears the machine chosen for pending orders, so that no choice from an earlier day carries
    // over.
    UI_PendingCustomerOrder_SetCurrentWorkingMachine(KQFoodTruckType::None, KQType::None);
    Node* root = _parentLevel->MapRoot();
    _city = Pool().CreateCity<KQPfCity>(Archives().GlobalItems().CurrentBranch(), root);
    if (_city)
        restoration::PlaceFoodTrucks(*_city, root);
    // Only a missing city counts as failure; trucks that could not be placed do not.
    return _city;
}

void KQTaskMyGameMain::_ReloadNavMeshData(const NavMeshData& data) {
    // The old mesh goes first, so that two never lie over each other. The new handle is kept for
    // the next reload and for OnDisable.
    Navigation::RemoveData(_currentNavMeshDataInstance);
    _currentNavMeshDataInstance = Navigation::AddData(data);
}

bool KQTaskMyGameMain::_CreatePlayer() {
    _mainCharacter = Pool().CreatePlayerCharacter<KQPfCharacterPlayer>(
        KQCharacterType::PlayerCharacter1, _parentLevel->MapRoot());
    if (!_mainCharacter)
        return false;
    ControllerGame& controller = _Controller();
    controller.MainPlayerRef = _mainCharacter;
    // Before the player the view stands at a truck's rig, and the way from there to the player's
    // eyes passes through its walls: the scene fade holds black until this blend has ended.
    controller.MyCameraManager().ActivateNewCamera(_mainCharacter->GetCharacterCamera(),
                                                   CameraBlend{BlendStyle::Linear, 1});
    _mainCharacter->SetGameController(&controller);
    _mainCharacter->SetParentTask(this);
    _mainCharacter->SetParentHand(controller.ParentHand(), controller.TrayToMoveIngredients());
    _mainCharacter->SetPosition(Vec3{0});
    return true;
}

void KQTaskMyGameMain::_RefreshBranchSections() {
    const ArchiveBranchWrapper* branch = Archives().CurrentBranchData();
    if (!_city || !branch)
        return;
    const int level = branch->Util_GetBranchSectionLevel(_city->CityType());
    _city->Section_SetBranchSection(level);

    KQGameManagerStock& stock = GameManager().Stock();
    // Emptied first, so that a second call, after the store has grown, lists no area twice.
    stock.InstallableArea_RemoveAll();
    stock.InstallableArea_TryToAdd(_city->GetAllFurnitureInstallableAreaInStore());
    // The level is the number of sections opened, capped by those the city has: level 2 of 5 adds
    // sections 0 and 1, and level 7 of 5 stops at section 4.
    for (int index = 0; index < std::min(level, _city->GetBranchSectionCount()); ++index)
        stock.InstallableArea_TryToAdd(_city->GetCurrentBranchSectionInstallableArea(index));
}

Routine KQTaskMyGameMain::CoroutineStartTask() {
    co_await KQTaskBase::CoroutineStartTask();
    // Started and not awaited, so the task counts as started while the introductions below may
    // still be waiting for the player.
    StartRoutine(_CoroutineStartTask());
}

Routine KQTaskMyGameMain::_CoroutineStartTask() {
    if (KQPfUIMenuPlaying* hud = _Hud())
        hud->ShowAllUI(true);
    GameManager().StartGame();
    GameState::Current().IsGamePlaying = true;
    // Saved so that the next launch goes from the loading scene straight to the store and not to
    // the garage.
    Archives().GlobalItems().SetStartSellingBegun(true, true);
    _parentLevel->UINextTask_Show(false);
    co_await _CoroutineTryToShowInitialIntroduction();
    co_await _CoroutineTryToShowInitialTaskScreen();

    // Tasks already fulfilled are skipped before the next one is shown, so the player is not asked
    // for something done.
    _TryToSkipCompletedTask();
    _TryToShowNextTaskUI();
    co_await _CoroutineTryToShowTutorialForOrderAppButton();

    // The player can move only after the introductions and the order app tutorial have ended, and
    // orders resume last of all.
    _EnableAllInput(true);
    TryToShowTutorialForCloseBranchButton();
    GameManager().Order().ResumeOrderProcessing();
}

void KQTaskMyGameMain::_MyUpdate() { _UpdateForCreateAD(Time::Delta()); }

void KQTaskMyGameMain::_BeginCameraTask(KQCMHandlerFreeLook& handler, bool /*instantly*/) {
    _Controller().MyCameraChanger().SetActiveCameraCustom(handler);
}

void KQTaskMyGameMain::_EnableAllInput(bool enable) {
    // Does nothing without a player, as before one is made or after it has been destroyed.
    if (_mainCharacter)
        _mainCharacter->EnableInput(enable);
}

Routine KQTaskMyGameMain::CoroutineCompleteTask(bool taskSuccess) {
    // Input and handlers go first, so that nothing the player does can reach a day that is
    // closing.
    _EnableAllInput(false);
    _StopListening();
    // Drops what was waiting for the player's hands to be free, so it cannot pop up after the end.
    _waitingForFreeHands.clear();
    _showingWhenHandsFree.Stop();
    _levelUpsUnread = 0;
    // Whatever speed the day ran at, the next screens start at normal time.
    Time::SetScale(1);
    ReturnToPool(_uiOrderApp);
    ReturnToPool(_uiGuideNotEnoughEnergy);
    co_await KQTaskBase::CoroutineCompleteTask(taskSuccess);
}

void KQTaskMyGameMain::CleanupByLevelComplete() {
    _elapsedForPeriodChecker = 0;
    // The member is cleared before the city is destroyed, so code that runs during the destruction
    // finds no city, and a second call does nothing.
    if (KQPfCity* city = std::exchange(_city, nullptr))
        city->DestroySelf();
    _DestroyPlayer();
}

void KQTaskMyGameMain::_DestroyPlayer() {
    if (KQPfCharacterPlayer* player = std::exchange(_mainCharacter, nullptr))
        player->DestroySelf();
}

void KQTaskMyGameMain::NotifyReloadScene() {
    // The player goes before the managers are cleaned up, and the scene is loaded again only after
    // both.
    _DestroyPlayer();
    GameManager().Cleanup();
    KQSceneManager::LoadPlay();
}

Routine KQTaskMyGameMain::CoroutineProcessLevelFail(float delay) {
    _EnableAllInput(false);
    Hub().Audio->StopLoopSfxRun();
    // With a delay of zero or less the failure is processed at once, without waiting a frame.
    if (delay > 0)
        co_await Seconds(delay);
    ProcessTaskFail();
}

Routine KQTaskMyGameMain::CoroutineProcessLevelSuccess(float delay) {
    _EnableAllInput(false);
    Hub().Audio->StopLoopSfxRun();
    // Empty points are passed over, as are those for which the pool has no confetti; the success
    // goes through regardless.
    for (const Node* point : _posSuccessEffect) {
        auto* confetti = point ? Pool().PopupObject<KQPfEffectParticleAutoDestroy>(
                                     PoolId::KQPfEffectConfetti, &GetNode())
                               : nullptr;
        if (confetti) {
            confetti->GetNode().SetPosition(point->Position());
            confetti->GetNode().SetRotation(point->Rotation());
            confetti->StartEffect();
        }
    }
    if (delay > 0)
        co_await Seconds(delay);
    ProcessTaskComplete();
}

Routine KQTaskMyGameMain::CoroutineProcessWaveFail() {
    co_await Seconds(0.75f);
    // A failed wave is handed to the controller, whereas CoroutineProcessLevelFail ends the task
    // itself.
    _Controller().ProcessFail();
}
