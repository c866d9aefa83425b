#include "game/flow/store_level.h"

#include "engine/navigation/navigation.h"
#include "game/flow/controller_game.h"
#include "game/flow/controller_ui.h"
#include "game/ui/hud/day_and_time.h"
#include "game/ui/hud/menu_playing.h"
#include "game/ui/hud/next_task.h"
#include "game/ui/hud/pending_customer_order.h"
#include "game/ui/kit/buttons/simple_button.h"

void KQLevelMapMyGame::SetController(ControllerGame& controller) { _controller = controller; }

void KQLevelMapMyGame::OnEnable() {
    if (!_navMeshData.empty())
        Navigation::RemoveAllData();
    for (const _KQNavMeshData& piece : _navMeshData)
        Navigation::AddData(piece.navMeshData, piece.navMeshDataOffset);
}

void KQLevelMapMyGame::OnDisable() {
    if (!_navMeshData.empty())
        Navigation::RemoveAllData();
}

void KQLevelMapMyGame::_ProcessLevelSuccess() {
    if (_controller)
        _controller->ProcessSuccess();
}

void KQLevelMapMyGame::_ProcessLevelFail() {
    if (_controller)
        _controller->ProcessFail();
}

KQPfUIMenuPlaying* KQLevelMapMyGame::Hud() const {
    const ControllerUI* ui = _controller ? _controller->GetNode().Get<ControllerUI>() : nullptr;
    return ui ? ui->_menuPlaying.Get() : nullptr;
}

Vec3 KQLevelMapMyGame::UI_GetCenterPosition() const { return Hud()->GetCenterPosition(); }

void KQLevelMapMyGame::UINextTask_Show(bool show) { Hud()->UINextTask().ShowObject(show, false); }
void KQLevelMapMyGame::UINextTask_RefreshUI() { Hud()->UINextTask().RefreshUI(); }
Vec3 KQLevelMapMyGame::UINextTask_GetPosition() const { return Hud()->UINextTask().GetPosition(); }

void KQLevelMapMyGame::UINextTask_ShowTaskCompleteEffect() {
    Hud()->UINextTask().ShowTaskCompleteEffect();
}

KQPfUISimpleButton& KQLevelMapMyGame::UIOrderButton_Get() const {
    return Hud()->ButtonPhoneForOrder();
}

void KQLevelMapMyGame::UIOrderButton_Show(bool show) {
    UIOrderButton_Get().ShowObject(show, false);
}
bool KQLevelMapMyGame::UIOrderButton_IsVisible() const { return UIOrderButton_Get().IsVisible(); }

Vec3 KQLevelMapMyGame::UIOrderButton_GetCenterPosition() const {
    return UIOrderButton_Get().GetCenterPosition();
}

KQPfUISimpleButton& KQLevelMapMyGame::UICloseBranchButton_Get() const {
    return Hud()->ButtonCloseBranch();
}

void KQLevelMapMyGame::UICloseBranchButton_Show(bool show) {
    UICloseBranchButton_Get().ShowObject(show, false);
}

bool KQLevelMapMyGame::UICloseBranchButton_IsVisible() const {
    return UICloseBranchButton_Get().IsVisible();
}

Vec3 KQLevelMapMyGame::UICloseBranchButton_GetCenterPosition() const {
    return UICloseBranchButton_Get().GetCenterPosition();
}

void KQLevelMapMyGame::UICloseBranchButton_StartEffect() {
    UICloseBranchButton_Get().ShowBadge(true);
}

void KQLevelMapMyGame::UICloseBranchButton_StopEffect() {
    UICloseBranchButton_Get().ShowBadge(false);
}

Vec3 KQLevelMapMyGame::UIDayAndTime_GetCenterPosition() const {
    return Hud()->UIDayAndTime().GetCenterPosition();
}

void KQLevelMapMyGame::UIDayAndTime_StoreLevel_Refresh(bool showEffect, float additionalExp) {
    Hud()->UIDayAndTime().StoreLevel_Refresh(showEffect, additionalExp);
}

void KQLevelMapMyGame::UIDayAndTime_StoreLevel_SetFull(bool showEffect, float additionalExp) {
    Hud()->UIDayAndTime().StoreLevel_SetFull(showEffect, additionalExp);
}

void KQLevelMapMyGame::UIDayAndTime_StoreLevel_RefreshXPBoostStatus() {
    Hud()->UIDayAndTime().StoreLevel_RefreshXPBoostStatus();
}

void KQLevelMapMyGame::UIPendingCustomerOrder_SetCookingMachine(KQFoodTruckType truck,
                                                                KQType cookingMachine) {
    Hud()->UIPendingCustomerOrder().SetCurrentCookingMachine(truck, cookingMachine);
}

void KQLevelMapMyGame::UIPendingCustomerOrder_RefreshPendingOrders() {
    Hud()->UIPendingCustomerOrder().RefreshPendingOrders();
}
