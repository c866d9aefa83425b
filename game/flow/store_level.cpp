/*
 * Stands between the running day and the screen: calls about the UI go on to the playing menu or
 * one of its widgets, which is reached afresh through the controller each time. The level keeps no
 * UI state of its own, so a request made while there is no HUD is dropped, not replayed once one
 * appears. The same object also swaps the walkable areas as it is enabled and disabled, and passes
 * the level's success or failure to the controller.
 */
#include "game/flow/store_level.h"

#include "engine/navigation/navigation.h"
#include "engine/platform/platform.h"
#include "game/flow/controller_game.h"
#include "game/flow/controller_ui.h"
#include "game/ui/hud/day_and_time.h"
#include "game/ui/hud/menu_playing.h"
#include "game/ui/hud/next_task.h"
#include "game/ui/hud/pending_customer_order.h"
#include "game/ui/kit/buttons/simple_button.h"

void KQLevelMapMyGame::SetController(ControllerGame& controller) { _controller = controller; }

void KQLevelMapMyGame::OnEnable() {
    // The old data has to go before the loop, since removing it afterwards would take the new
    // pieces too. A level without entries leaves whatever is already walkable as it was.
    if (!_navMeshData.empty())
        Navigation::RemoveAllData();
    for (const _KQNavMeshData& piece : _navMeshData)
        Navigation::AddData(piece.navMeshData, piece.navMeshDataOffset);
}

void KQLevelMapMyGame::OnDisable() {
    // The removal takes all navigation data, not just this level's pieces, so it must not run
    // after another level has added its own.
    if (!_navMeshData.empty())
        Navigation::RemoveAllData();
}

// Without a controller the result is lost; nothing here keeps it for later.
void KQLevelMapMyGame::_ProcessLevelSuccess() {
    if (_controller)
        _controller->ProcessSuccess();
}

void KQLevelMapMyGame::_ProcessLevelFail() {
    if (_controller)
        _controller->ProcessFail();
}

KQPfUIMenuPlaying* KQLevelMapMyGame::Hud() const {
    // The UI controller is looked up on the game controller's own node. Either of them, or the
    // menu, may be absent, and each case ends in null, so callers need just one check.
    const ControllerUI* ui = _controller ? _controller->GetNode().Get<ControllerUI>() : nullptr;
    return ui ? ui->_menuPlaying.Get() : nullptr;
}

// Points at a button that belongs to the HUD. Fetch it again for each use, as the methods below
// do, because it is of no use once the HUD is gone.
KQPfUISimpleButton* KQLevelMapMyGame::UIOrderButton_Get() const {
    KQPfUIMenuPlaying* hud = Hud();
    return hud ? &hud->ButtonPhoneForOrder() : nullptr;
}

KQPfUISimpleButton* KQLevelMapMyGame::UICloseBranchButton_Get() const {
    KQPfUIMenuPlaying* hud = Hud();
    return hud ? &hud->ButtonCloseBranch() : nullptr;
}

// Zero can also be a real position, so a caller that must tell the two apart asks Hud() first.
Vec3 KQLevelMapMyGame::UI_GetCenterPosition() const {
    const KQPfUIMenuPlaying* hud = Hud();
    return hud ? hud->GetCenterPosition() : Vec3{0};
}

void KQLevelMapMyGame::UINextTask_Show(bool show) {
    if (KQPfUIMenuPlaying* hud = Hud())
        hud->UINextTask().ShowObject(show, false);
}

void KQLevelMapMyGame::UINextTask_RefreshUI() {
    if (KQPfUIMenuPlaying* hud = Hud())
        hud->UINextTask().RefreshUI();
}

void KQLevelMapMyGame::UINextTask_ShowTaskCompleteEffect() {
    if (KQPfUIMenuPlaying* hud = Hud())
        hud->UINextTask().ShowTaskCompleteEffect();
}

Vec3 KQLevelMapMyGame::UINextTask_GetPosition() const {
    if (const KQPfUIMenuPlaying* hud = Hud())
        return hud->UINextTask().GetPosition();
    // Screen height is the top edge because y grows upwards: on a screen 1080 wide and 1920 high
    // this gives (0, 1920, 0).
    return {0, float(GetPlatform().ScreenSize().y), 0};
}

void KQLevelMapMyGame::UIOrderButton_Show(bool show) {
    if (KQPfUISimpleButton* button = UIOrderButton_Get())
        button->ShowObject(show, false);
}

bool KQLevelMapMyGame::UIOrderButton_IsVisible() const {
    const KQPfUISimpleButton* button = UIOrderButton_Get();
    // No HUD reads the same as a hidden button.
    return button && button->IsVisible();
}

Vec3 KQLevelMapMyGame::UIOrderButton_GetCenterPosition() const {
    const KQPfUISimpleButton* button = UIOrderButton_Get();
    return button ? button->GetCenterPosition() : Vec3{0};
}

void KQLevelMapMyGame::UICloseBranchButton_Show(bool show) {
    if (KQPfUISimpleButton* button = UICloseBranchButton_Get())
        button->ShowObject(show, false);
}

bool KQLevelMapMyGame::UICloseBranchButton_IsVisible() const {
    const KQPfUISimpleButton* button = UICloseBranchButton_Get();
    return button && button->IsVisible();
}

Vec3 KQLevelMapMyGame::UICloseBranchButton_GetCenterPosition() const {
    const KQPfUISimpleButton* button = UICloseBranchButton_Get();
    return button ? button->GetCenterPosition() : Vec3{0};
}

// Showing or hiding the button does not call this or its counterpart, so whoever starts the effect
// also has to stop it.
void KQLevelMapMyGame::UICloseBranchButton_StartEffect() {
    if (KQPfUISimpleButton* button = UICloseBranchButton_Get())
        button->ShowBadge(true);
}

void KQLevelMapMyGame::UICloseBranchButton_StopEffect() {
    if (KQPfUISimpleButton* button = UICloseBranchButton_Get())
        button->ShowBadge(false);
}

Vec3 KQLevelMapMyGame::UIDayAndTime_GetCenterPosition() const {
    const KQPfUIMenuPlaying* hud = Hud();
    return hud ? hud->UIDayAndTime().GetCenterPosition() : Vec3{0};
}

void KQLevelMapMyGame::UIDayAndTime_StoreLevel_Refresh(bool showEffect, float additionalExp) {
    if (KQPfUIMenuPlaying* hud = Hud())
        hud->UIDayAndTime().StoreLevel_Refresh(showEffect, additionalExp);
}

void KQLevelMapMyGame::UIDayAndTime_StoreLevel_SetFull(bool showEffect, float additionalExp) {
    if (KQPfUIMenuPlaying* hud = Hud())
        hud->UIDayAndTime().StoreLevel_SetFull(showEffect, additionalExp);
}

void KQLevelMapMyGame::UIDayAndTime_StoreLevel_ShowLevelReached(int level) {
    if (KQPfUIMenuPlaying* hud = Hud())
        hud->UIDayAndTime().StoreLevel_ShowLevelReached(level);
}

void KQLevelMapMyGame::UIDayAndTime_StoreLevel_RefreshXPBoostStatus() {
    if (KQPfUIMenuPlaying* hud = Hud())
        hud->UIDayAndTime().StoreLevel_RefreshXPBoostStatus();
}

// The choice is not remembered here: if it is made before the HUD exists, it has to be made again
// afterwards.
void KQLevelMapMyGame::UIPendingCustomerOrder_SetCookingMachine(KQFoodTruckType truck,
                                                                KQType cookingMachine) {
    if (KQPfUIMenuPlaying* hud = Hud())
        hud->UIPendingCustomerOrder().SetCurrentCookingMachine(truck, cookingMachine);
}

void KQLevelMapMyGame::UIPendingCustomerOrder_RefreshPendingOrders() {
    if (KQPfUIMenuPlaying* hud = Hud())
        hud->UIPendingCustomerOrder().RefreshPendingOrders();
}
