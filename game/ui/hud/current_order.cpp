/*
 * Counts down to the first delivery order of the current branch and lets the player finish it at
 * once, for energy or for a rewarded video. A routine polls that order about ten times a second,
 * and each button looks it up afresh, so no order is kept between calls. The order manager hands
 * the delivery over. The energy price is taken from the archive, and two events then announce the
 * new balance and the change.
 */
#include "game/ui/hud/current_order.h"

#include "engine/ui/label.h"
#include "game/archive/archive_manager.h"
#include "game/core/events.h"
#include "game/core/managers.h"
#include "game/core/money.h"
#include "game/store/game_manager.h"
#include "game/tables/static_data.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "game/ui/tutorial/tutorial_tap.h"

namespace {

constexpr float kStartDelay = 1;
constexpr float kRefreshPeriod = 0.1f;

struct Delivery {
    uint64_t orderID;
    double remainedSeconds;
    int energyPrice;
};

// Empty without a current branch or a queued order. The time is clamped at 0, so an order that is
// 3 seconds overdue but still queued reads as 0 seconds, and its price is looked up for 0.
std::optional<Delivery> NextDelivery() {
    ArchiveBranchWrapper* branch = Archives().CurrentBranchData();
    const KQDataTypeOrderInfo* order = branch ? branch->Order().GetFirstDeliveryOrder() : nullptr;
    if (!order)
        return std::nullopt;
    const double seconds =
        std::max((order->GetDeliveryTime() - Time::UtcNow()).TotalSeconds(), 0.0);
    return Delivery{order->OrderID, seconds,
                    Tables().EnergyPriceInfo.EnergyPriceForSpeedUp(seconds)};
}

bool AreDeliveriesPaused() { return GameManager().Order().IsOrderProcessingPaused(); }
void HandOver(const Delivery& delivery) {
    GameManager().Order().HandleOrderRightNow(delivery.orderID);
}

// Does not check the balance, so the caller must have done so. The balance is saved before the
// events go out, so a listener that reads the archive finds the new value. With 20 energy and a
// price of 5, the events carry 15 and then -5.
void SpendEnergy(int price) {
    ArchiveItems& items = Archives().Items();
    items.SetEnergy(items.Energy() - price);
    items.Save();
    Events().Broadcast(events::kEnergyChanged, items.Energy());
    Events().Broadcast(events::kEnergyEarningEffect, -price);
}

}  // namespace

void KQPfUICurrentOrder::OnCreate() {
    if (!Wired(_pivot) || !Wired(_btnSpeedUp) || !Wired(_btnSpeedUpByAD))
        return;
    _btnSpeedUp->OnClick(this, &KQPfUICurrentOrder::_OnButtonSpeedUp);
    _btnSpeedUpByAD->OnClick(this, &KQPfUICurrentOrder::_OnButtonSpeedUpByAD);
    _HideUI(false, true);
}

void KQPfUICurrentOrder::OnEnable() {
    // Stopping first keeps a second enabling from leaving two loops at work.
    _refreshing.Stop();
    _refreshing = StartRoutine(_CoroutineRefresh(kStartDelay));
}

Routine KQPfUICurrentOrder::_CoroutineRefresh(float delay) {
    co_await Seconds(delay);
    while (true) {
        // This wait comes on top of the start delay, so the first refresh is due after about 1.1
        // seconds. While deliveries are paused the loop keeps running, and the widget stays as it
        // was last drawn.
        co_await Seconds(kRefreshPeriod);
        if (!AreDeliveriesPaused())
            _Refresh();
    }
}

void KQPfUICurrentOrder::_Refresh() {
    const auto delivery = NextDelivery();
    if (!delivery)
        return _HideUI(true, false);
    _ShowUI(true);
    SetText(_textRemainedTime, AfxGlobal::TimeToString(delivery->remainedSeconds, false, true));
    _btnSpeedUp->SetMainTitle(std::to_string(delivery->energyPrice));
}

void KQPfUICurrentOrder::_OnButtonSpeedUp() {
    const auto delivery = NextDelivery();
    if (!delivery || AreDeliveriesPaused())
        return;
    // Checked before anything changes: too little energy leads to the guide, and the order stays
    // queued.
    if (Archives().Items().Energy() < delivery->energyPrice)
        return OnShowGuideForNotEnoughEnergy(KQReasonNotEnoughEnergy::SpeedUpOrder);
    // Lives until the function returns, so the hand-over and the payment both fall within it.
    const ArchiveTransaction purchase;
    HandOver(*delivery);
    if (delivery->energyPrice > 0)
        SpendEnergy(delivery->energyPrice);
}

void KQPfUICurrentOrder::_OnButtonSpeedUpByAD() {
    const auto delivery = NextDelivery();
    if (!delivery || AreDeliveriesPaused())
        return;
    // A delivery that costs nothing is handed over without a video.
    if (delivery->energyPrice <= 0)
        return HandOver(*delivery);

    const auto onVideoOver = [this](bool success, bool completed, KQRewardADType type,
                                    const Value&) {
        _EnableButtons(true);
        // The order is looked up again because the queue can change while the video runs.
        // Whichever delivery is first by then is handed over, and none if the queue has emptied.
        const auto next = NextDelivery();
        if (success && completed && type == KQRewardADType::SpeedUpDelivery && next)
            HandOver(*next);
    };
    // Disabled before the video is requested. The callback enables both again whatever the
    // outcome, so even one that ran within the call would not leave them disabled.
    _EnableButtons(false);
    Hub().ShowRewardADWrapper(KQRewardADType::SpeedUpDelivery, {}, {this, onVideoOver});
}

void KQPfUICurrentOrder::_EnableButtons(bool enable) {
    _btnSpeedUp->SetEnabled(enable);
    _btnSpeedUpByAD->SetEnabled(enable);
}

void KQPfUICurrentOrder::TryToShowTutorialHandClick() {
    if (TryToCountTutorial(TutorialID::CurrentOrder_SpeedUpButton))
        ShowTapHand(_btnSpeedUp->GetCenterPoint());
}
