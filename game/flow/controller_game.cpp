/*
 * Runs one level of the store scene from load to result. OnCreate registers the controller, and a
 * frame after OnStart PrepareGame loads the level, binds it and the screens to this controller and
 * starts it. GameState carries the phase: BeforePlaying while starting, then Playing, then
 * PassLevel or GameOver, and the first result locks out the other. The buttons drop the level and
 * prepare it again, or load the main scene. ControllerInput reads touches during Playing alone.
 */
#include "game/flow/controller_game.h"

#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/render/lighting.h"
#include "game/archive/archive_manager.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/afx_global.h"
#include "game/core/audio_manager.h"
#include "game/core/economy.h"
#include "game/core/game_state.h"
#include "game/core/haptic_manager.h"
#include "game/core/managers.h"
#include "game/core/object_pool.h"
#include "game/effects/ui_bursts.h"
#include "game/flow/cameras/camera_changer.h"
#include "game/flow/cameras/camera_manager.h"
#include "game/flow/controller_ui.h"
#include "game/flow/levels/level_data_asset_manager.h"
#include "game/flow/levels/level_manager.h"
#include "game/flow/open_settings.h"
#include "game/flow/scene_manager.h"
#include "game/flow/store_level.h"
#include "game/kitchen/storage/carry_tray.h"
#include "game/level_mode/menus.h"
#include "game/ui/hud/menu_playing.h"

using State = GameState::State;
using UIMode = ControllerUI::UIMode;

namespace {

struct CurrentController {
    Ref<ControllerGame> controller;
};

}  // namespace

ControllerGame* AfxGlobal::GetControllerGame() { return PerEngine<CurrentController>().controller; }
ControllerGame* AfxGlobal::FindControllerGame() { return GetControllerGame(); }
ControllerGame* Managers::GetControllerGame() const { return AfxGlobal::GetControllerGame(); }

// The controller becomes reachable through AfxGlobal just when the required parts are wired, so
// its users may dereference them. The tray is not among those checked, hence the test in
// TrayToMove_Show.
void ControllerGame::OnCreate() {
    _myCameraChanger = GetNode().Get<ControllerCameraChanger>();
    _myCameraManager = GetNode().Get<ControllerCameraManager>();
    _ui = GetNode().Get<ControllerUI>();
    if (Wired(_directionalLight) && Wired(_mapRoot) && Wired(_myCameraChanger) &&
        Wired(_myCameraManager) && Wired(_ui) && Wired(_parentHand))
        PerEngine<CurrentController>().controller = this;
    else
        SetEnabled(false);
}

void ControllerGame::OnStart() {
    StartRoutine(_CoroutineDelayPrepare());
    _ui->MenuPlaying().GameTip_RemoveAllTips();
}

Routine ControllerGame::_CoroutineDelayPrepare() {
    co_await NextFrame();
    PrepareGame();
}

void ControllerGame::PrepareGame() {
    Hub().Haptic->HapticStopAll();
    Hub().Audio->StopLoopSfxAll();
    _level = _LoadLevel();
    if (!_level)
        return;
    _level->SetController(*this);
    _ui->SetController(*this);
    GameState::Current().CurrentVirtualLevelIndex = Hub().Level->GetCurrentVirtualLevelIndex();
    using LevelType = VirtualLevels::LevelType;
    _ui->MenuMain().SetLevelMode(_level->PrepareLevel() ? LevelType::LevelNormal
                                                        : LevelType::LevelBonus);
    StartGame();
}

KQLevelMapMyGame* ControllerGame::_LoadLevel() {
    KQLevelMapMyGame* level = nullptr;
    if (_testLevel) {
        level = Instantiate(_testLevel, _mapRoot).Get<KQLevelMapMyGame>();
        // Logged as an error even when the load succeeds, so a test level left in the template
        // shows up in the log.
        LogError(
            "[ ControllerGame ] WARNING!!! You are loading the level for test. You should "
            "remove test level from the controller if you are building Release version: {}",
            level ? level->GetNode().Name() : "");
    } else {
        level = Hub().Level->LoadCurrentLevelAndInstall<KQLevelMapMyGame>({}, _mapRoot);
    }
    if (!level)
        return nullptr;
    if (level->DoesOverrideAngle())
        SetLightRotation(level->GetDirectionalLightAngle());

    const GameState& state = GameState::Current();
    const auto data = Hub().LevelDataAsset->GetLevelDataAssetByRealLevelIndex(
        state.GameMode, state.CurrentRealLevelIndex);
    if (!data) {
        // The message counts levels from one: index 4 is reported as level 5.
        LogError("level {} has no data", state.CurrentRealLevelIndex + 1);
        return nullptr;
    }
    level->LevelData = *data;
    return level;
}

bool ControllerGame::StartGame() {
    GameState& state = GameState::Current();
    // BeforePlaying also refuses a second call made from within SetUIMode or StartLevel. Playing
    // is set last, so ControllerInput ignores touches until StartLevel has returned.
    if (!_level || _level->IsLevelStarted() || state.gameState == State::BeforePlaying)
        return false;
    state.gameState = State::BeforePlaying;
    _ui->SetUIMode(UIMode::Playing);
    _level->StartLevel();
    state.gameState = State::Playing;
    return true;
}

bool ControllerGame::_HasResult() const {
    const State state = GameState::Current().gameState;
    return state == State::PassLevel || state == State::GameOver;
}

bool ControllerGame::_IsResultShowing() const {
    const UIMode mode = _ui->GetCurrentUIMode();
    return mode == UIMode::PlayResultSuccess || mode == UIMode::PlayResultFail;
}

bool ControllerGame::ProcessSuccess() {
    if (!_level || _HasResult())
        return false;
    // Set before the work below, so a call that comes back here meanwhile is refused and the bonus
    // is not paid twice. With a result screen already up, the state changes but nothing is paid.
    GameState::Current().gameState = State::PassLevel;
    if (!_IsResultShowing())
        _ProcessSuccess();
    return true;
}

void ControllerGame::_ProcessSuccess() {
    using namespace AfxNumberBalancing;
    Hub().Audio->PlaySfxLevelSuccess();
    Hub().Haptic->HapticsLevelSuccess();
    if (auto* confetti =
            Pool().PopupObject<KQPfUIEffectUIParticleAutoDestroy>(PoolId::KQPfUIEffectConfetti))
        confetti->StartEffect();

    GameState& state = GameState::Current();
    // Kept from before the move to the next level, so the bonus and the number on the screen
    // belong to the level just cleared. Index 4 shows as level 5.
    const int levelIndex = state.CurrentVirtualLevelIndex;
    Hub().Level->NotifyCurrentLevelCleared();
    Hub().Level->MoveToNextVirtualLevel();

    // Say the clear bonus is 100 and the difficulty multiplier 1.5: the level pays 150.
    const auto bonus = float(GetBonusLevelClear(levelIndex) *
                             GetBonusMultiplierForDifficulty(_level->LevelData.LevelDifficulty));
    ArchiveItems& items = Archives().Items();
    // The old balances are read before they are overwritten, because the result screen is given
    // them along with the bonus.
    const float previousMoney = items.Money();
    const int previousGem = items.Gem();
    items.SetMoney(previousMoney + bonus);
    items.SetGem(previousGem + GetBonusGemLevelClear(levelIndex));
    items.Save();

    state.GameResult.TotalBonusMoney = bonus;
    KQPfUIMenuPlayResultSuccess& screen = _ui->MenuPlayResultSuccess();
    screen.SetLevelNumber(levelIndex + 1);
    screen.SetResultInformation(state.GameResult, previousMoney, previousGem);
    _ui->SetUIMode(UIMode::PlayResultSuccess);
}

void ControllerGame::ProcessFail() {
    if (_HasResult())
        return;
    GameState::Current().gameState = State::GameOver;
    if (!_IsResultShowing())
        _ProcessFail();
}

void ControllerGame::_ProcessFail() {
    Hub().Audio->PlaySfxLevelFail();
    Hub().Haptic->HapticsLevelFail();
    // The fail count is filed under the number counted from one, not under the index. This path
    // pays nothing, so the screen gets the present balances.
    const int levelNumber = GameState::Current().CurrentVirtualLevelIndex + 1;
    Archives().Status().AddLevelFailCount(levelNumber, true);
    ArchiveItems& items = Archives().Items();
    items.Save();

    KQPfUIMenuPlayResultFail& screen = _ui->MenuPlayResultFail();
    screen.SetLevelNumber(levelNumber);
    screen.SetResultInformation(items.Money(), items.Gem());
    _ui->SetUIMode(UIMode::PlayResultFail);
}

void ControllerGame::OnButtonRetry() {
    _CleanupCurrentLevel();
    _ui->SetUIMode(UIMode::Main);
    PrepareGame();
}

// Unlike in OnButtonRetry, Main is set last: PrepareGame switches to Playing when the level
// starts, and the main menu then replaces it.
void ControllerGame::OnButtonMainMenu() {
    _CleanupCurrentLevel();
    PrepareGame();
    _ui->SetUIMode(UIMode::Main);
}

Routine ControllerGame::_CoroutineGoToNextLevel() {
    _ui->SetUIMode(UIMode::None);
    // The level lives on until the frame ends, so whatever asked for the move can finish with it
    // first.
    co_await EndOfFrame();
    _CleanupCurrentLevel();
    KQSceneManager::LoadMain();
}

void ControllerGame::_CleanupCurrentLevel() {
    GameState::Current().ClearForLevel();
    // _level is cleared before Cleanup runs, so CurrentLevel is already null for code called from
    // there. With no level, just the game state is cleared.
    if (KQLevelMapMyGame* level = std::exchange(_level, nullptr)) {
        level->Cleanup();
        // Its task lets go of the HUD now, before the next level's takes hold of it.
        level->GetNode().SetActive(false);
        level->GetNode().Destroy();
    }
}

void ControllerGame::OnButtonSettingFromPlay() {
    OpenSettings(_uiSetting, {this, [] { KQSceneManager::LoadMain(); }});
}

void ControllerGame::TrayToMove_Show(bool show, bool withEffect) {
    if (_trayToMoveIngredients)
        _trayToMoveIngredients->ShowObject(show, withEffect);
}

void ControllerGame::SetLightRotation(Vec3 degrees) {
    _directionalLight->GetNode().SetRotation(Euler(degrees));
}

void ControllerInput::OnUpdate() {
    const auto touches = GetInput().Touches();
    if (GameState::Current().gameState != State::Playing || touches.empty())
        return;
    const Touch& touch = touches.front();
    // Once the touch is over, touchDowned turns false and _last keeps the position from before.
    // With no touch, or outside play, the fields keep their values.
    touchDowned = !touch.IsOver();
    if (touch.phase == TouchPhase::Began)
        _touchDownPosition = touch.position;
    if (touchDowned)
        _last = touch.position;
}
