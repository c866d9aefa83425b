// What the player, the facilities and the staff ask of the HUD. Without one, nothing happens.
#include "game/catalog/pool_id_list.h"
#include "game/core/object_pool.h"
#include "game/dialogs/kitchen/video_offers.h"
#include "game/effects/collection_flights.h"
#include "game/flow/store_day/store_day.h"
#include "game/flow/store_level.h"
#include "game/ui/hud/menu_playing.h"
#include "game/ui/kit/money_counter.h"

namespace {

// Passes small requests on to the HUD by two routes: through _Hud() for the money effect, the
// tips, the energy counter and the staff-hire widget, and through _parentLevel for the clock and
// the pending orders. The pointer in question is tested anew on each call and nothing is kept here
// in between. A request made while there is no HUD is therefore lost, not queued, and has to be
// made again later.
KQPfUIHireStaffByRV* HireWidgetOf(KQPfUIMenuPlaying* hud) {
    return hud ? &hud->UIHireStaffByRV() : nullptr;
}

}  // namespace

// Null without a HUD; _OnClickedAchievement hands the result on as it is.
KQPfUIMoney* KQTaskMyGameMain::GameController_GetUIEnergy() const {
    KQPfUIMenuPlaying* hud = _Hud();
    return hud ? &hud->UIEnergy() : nullptr;
}

void KQTaskMyGameMain::ShowMoneyCollectedEffectAt(Vec3 posInWorld, float money) {
    KQPfUIMenuPlaying* hud = _Hud();
    if (!hud)
        return;
    // Nothing here books the money: the amount is only handed to the effect, so a missing HUD or
    // an empty-handed pool costs the player no more than the sight of it.
    if (auto* coins = Pool().PopupObject<KQPfUIEffectCoinCollectedCircle>(
            PoolId::KQPfUIEffectCoinCollectedCircle)) {
        coins->SetPositionInWorld(posInWorld);
        coins->ShowEffect(true, hud->UIMoney().GetMoneyIconPosition(), true, 1, money, nullptr);
    }
}

void KQTaskMyGameMain::GameTip_SetCurrentTip(KQTipType tip) {
    if (KQPfUIMenuPlaying* hud = _Hud())
        hud->GameTip_SetCurrentTip(tip);
}

void KQTaskMyGameMain::GameTip_RemoveTip(KQTipType tip) {
    if (KQPfUIMenuPlaying* hud = _Hud())
        hud->GameTip_RemoveTip(tip);
}

void KQTaskMyGameMain::UI_DayAndTime_StoreLevel_RefreshXPBoostStatus() {
    if (_parentLevel)
        _parentLevel->UIDayAndTime_StoreLevel_RefreshXPBoostStatus();
}

Vec3 KQTaskMyGameMain::UI_DayAndTime_GetCenterPosition() const {
    // Without a level the answer is the origin, which a caller cannot tell from a real position.
    return _parentLevel ? _parentLevel->UIDayAndTime_GetCenterPosition() : Vec3{0};
}

void KQTaskMyGameMain::UI_PendingCustomerOrder_SetCurrentWorkingMachine(KQFoodTruckType truck,
                                                                        KQType machine) {
    if (_parentLevel)
        _parentLevel->UIPendingCustomerOrder_SetCookingMachine(truck, machine);
}

void KQTaskMyGameMain::UI_PendingCustomerOrder_Refresh() {
    if (_parentLevel)
        _parentLevel->UIPendingCustomerOrder_RefreshPendingOrders();
}

void KQTaskMyGameMain::HireStaffByRV_SetStaffType(KQStaffType staffType) {
    if (KQPfUIHireStaffByRV* widget = HireWidgetOf(_Hud()))
        widget->SetStaffType(staffType);
}

void KQTaskMyGameMain::HireStaffByRV_TryToEnable(float duration) {
    if (KQPfUIHireStaffByRV* widget = HireWidgetOf(_Hud()))
        widget->EnableRV(duration);
}

void KQTaskMyGameMain::HireStaffByRV_TryToDisable() {
    if (KQPfUIHireStaffByRV* widget = HireWidgetOf(_Hud()))
        widget->DisableRV();
}

void KQTaskMyGameMain::HireStaffByRV_TryToShow(bool withEffect) {
    if (KQPfUIHireStaffByRV* widget = HireWidgetOf(_Hud()))
        widget->TryToShow(withEffect);
}

void KQTaskMyGameMain::HireStaffByRV_TryToHide(bool withEffect) {
    if (KQPfUIHireStaffByRV* widget = HireWidgetOf(_Hud()))
        widget->TryToHide(withEffect);
}
