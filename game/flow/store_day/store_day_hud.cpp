// What the player, the facilities and the staff ask of the HUD.
#include "game/core/object_pool.h"
#include "game/dialogs/kitchen/video_offers.h"
#include "game/effects/collection_flights.h"
#include "game/flow/store_day/store_day.h"
#include "game/flow/store_level.h"
#include "game/ui/hud/menu_playing.h"
#include "game/ui/kit/money_counter.h"

KQPfUIMoney* KQTaskMyGameMain::GameController_GetUIEnergy() const { return &_Hud().UIEnergy(); }

void KQTaskMyGameMain::ShowMoneyCollectedEffectAt(Vec3 posInWorld, float money) {
    if (auto* coins = Pool().PopupObject<KQPfUIEffectCoinCollectedCircle>(
            PoolId::KQPfUIEffectCoinCollectedCircle)) {
        coins->SetPositionInWorld(posInWorld);
        coins->ShowEffect(true, _Hud().UIMoney().GetMoneyIconPosition(), true, 1, money, nullptr);
    }
}

void KQTaskMyGameMain::GameTip_SetCurrentTip(KQTipType tip) { _Hud().GameTip_SetCurrentTip(tip); }
void KQTaskMyGameMain::GameTip_RemoveTip(KQTipType tip) { _Hud().GameTip_RemoveTip(tip); }

void KQTaskMyGameMain::UI_DayAndTime_StoreLevel_RefreshXPBoostStatus() {
    _parentLevel->UIDayAndTime_StoreLevel_RefreshXPBoostStatus();
}

Vec3 KQTaskMyGameMain::UI_DayAndTime_GetCenterPosition() const {
    return _parentLevel ? _parentLevel->UIDayAndTime_GetCenterPosition() : Vec3{0};
}

void KQTaskMyGameMain::UI_PendingCustomerOrder_SetCurrentWorkingMachine(KQFoodTruckType truck,
                                                                        KQType machine) {
    _parentLevel->UIPendingCustomerOrder_SetCookingMachine(truck, machine);
}

void KQTaskMyGameMain::UI_PendingCustomerOrder_Refresh() {
    _parentLevel->UIPendingCustomerOrder_RefreshPendingOrders();
}

void KQTaskMyGameMain::HireStaffByRV_SetStaffType(KQStaffType staffType) {
    _Hud().UIHireStaffByRV().SetStaffType(staffType);
}

void KQTaskMyGameMain::HireStaffByRV_TryToEnable(float duration) {
    _Hud().UIHireStaffByRV().EnableRV(duration);
}

void KQTaskMyGameMain::HireStaffByRV_TryToDisable() { _Hud().UIHireStaffByRV().DisableRV(); }

void KQTaskMyGameMain::HireStaffByRV_TryToShow(bool withEffect) {
    _Hud().UIHireStaffByRV().TryToShow(withEffect);
}

void KQTaskMyGameMain::HireStaffByRV_TryToHide(bool withEffect) {
    _Hud().UIHireStaffByRV().TryToHide(withEffect);
}
