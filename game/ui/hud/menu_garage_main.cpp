/*
 * Keeps the garage's counters and achievement badge in step with the event bus while enabled, and
 * passes button taps on to the callbacks that its owner sets. Events serve as signals for the
 * counters, whose amounts are read afresh, while the floating texts show the change that an event
 * carries. The four edge groups are recorded on creation, and ShowUILayout slides them.
 */
#include "game/ui/hud/menu_garage_main.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "game/archive/archive_manager.h"
#include "game/core/events.h"
#include "game/core/game_state.h"
#include "game/core/money.h"
#include "game/core/wallet.h"
#include "game/effects/floating_numbers.h"
#include "game/garage/controller_garage.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "game/ui/kit/money_counter.h"

namespace {

void ShowAmount(KQPfUIMoney& counter, float amount, bool withEffect) {
    counter.SetMoney(amount);
    if (withEffect)
        counter.ShowMoneyEarningEffect();
}

}  // namespace

void KQPfUIMenuGarageMain::OnCreate() {
    if (!Wired(_layoutTop) || !Wired(_layoutLeft) || !Wired(_layoutRight) || !Wired(_layoutBottom))
        return;
    // Records the resting places, so it has to come before the first ShowUILayout.
    _groups.Set(*_layoutTop, *_layoutLeft, *_layoutRight, *_layoutBottom);

    if (_btnSettings) {
        // The lambda looks up OnButtonSetting at the tap and not now, so the owner can set or
        // replace it after creation. The other buttons below work the same way.
        _btnSettings->OnClick(this, [this] { OnButtonSetting(); });
        _btnSettings->SetBackGesture(BackGesture::PressesWhenNothingCloses);
    }
    if (!Wired(_btnAchievement) || !Wired(_uiMoney) || !Wired(_uiEnergy) || !Wired(_uiDayAndTime) ||
        !Wired(_uiNextTask))
        return;
    _btnAchievement->OnClick(this, [this] { OnButtonAchievement(); });
    _uiMoney->OnButtonAdd = {this, [this] { OnButtonAddMoney(); }};
    _uiEnergy->OnButtonAdd = {this, [this] { OnButtonAddEnergy(); }};
}

void KQPfUIMenuGarageMain::OnEnable() {
    // The index counts from 0, so index 0 shows as "1".
    SetText(_textLevel, std::to_string(GameState::Current().CurrentVirtualLevelIndex + 1));
    // The bus reports later changes only, so the present amounts are drawn here, without the
    // effect since nothing has just been earned.
    _UpdateUIMoney(false);
    _UpdateUIEnergy(false);
    EventBus& bus = Events();
    // The event's own number is ignored: the counter shows what MoneyOnScreen returns at that
    // moment.
    bus.Listen(events::kMoneyChanged, this, [this](float) { _UpdateUIMoney(true); });
    bus.Listen(events::kEnergyChanged, this, [this](int) { _UpdateUIEnergy(true); });
    bus.Listen(events::kMoneyEarningEffect, this, [this](float change) {
        // A hidden counter gets no floating text. The amount itself is still updated through the
        // changed event.
        if (_uiMoney && _uiMoney->GetNode().IsActiveInHierarchy())
            ShowMoneyEarningText(*_uiMoney, change);
    });
    bus.Listen(events::kEnergyEarningEffect, this, [this](int change) {
        if (_uiEnergy && _uiEnergy->GetNode().IsActiveInHierarchy())
            ShowEnergyEarningText(*_uiEnergy, change);
    });
    bus.Listen(events::kAchievementCompletedChanged, this,
               [this](int, int) { _UpdateUIAchievementBadgeCount(); });
}

// Mirrors OnEnable: each event listened to there is dropped here. A new listener needs its line in
// both, or it would still be called, with its captured `this`, while the HUD is disabled.
void KQPfUIMenuGarageMain::OnDisable() {
    EventBus& bus = Events();
    bus.Unlisten(events::kMoneyChanged, this);
    bus.Unlisten(events::kEnergyChanged, this);
    bus.Unlisten(events::kMoneyEarningEffect, this);
    bus.Unlisten(events::kEnergyEarningEffect, this);
    bus.Unlisten(events::kAchievementCompletedChanged, this);
}

void KQPfUIMenuGarageMain::SetController(ControllerGameGarage* controller) {
    _controller = controller;
}

void KQPfUIMenuGarageMain::ShowUILayout(bool showLayout, float duration) {
    // The sense is reversed, as Slide asks whether the groups go off the screen.
    _groups.Slide(!showLayout, duration);
}

void KQPfUIMenuGarageMain::_UpdateUIMoney(bool withEffect) {
    if (_uiMoney)
        ShowAmount(*_uiMoney, MoneyOnScreen(), withEffect);
}

void KQPfUIMenuGarageMain::_UpdateUIEnergy(bool withEffect) {
    if (_uiEnergy)
        ShowAmount(*_uiEnergy, float(EnergyOnScreen()), withEffect);
}

void KQPfUIMenuGarageMain::_UpdateUIAchievementBadgeCount() {
    if (_btnAchievement)
        ShowUnclaimedAchievements(*_btnAchievement);
}
