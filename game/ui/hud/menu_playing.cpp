/*
 * Runs the HUD of the playing scene: it redraws counters on events, forwards button taps to its
 * owner's callbacks and handles the settings and hire-by-video buttons itself. OnCreate checks the
 * parts and binds the buttons, OnEnable hides the groups and subscribes, and SetController draws
 * the first amounts. Each frame it checks whether a dialog covers it or a panel is passing, and
 * moves or hides parts to suit. While the order phone is open, earnings float at the phone's
 * counters instead.
 */
#include "game/ui/hud/menu_playing.h"

#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "game/archive/archive_manager.h"
#include "game/core/audio_manager.h"
#include "game/core/events.h"
#include "game/core/managers.h"
#include "game/core/money.h"
#include "game/core/wallet.h"
#include "game/dialogs/kitchen/video_offers.h"
#include "game/effects/floating_numbers.h"
#include "game/flow/controller_game.h"
#include "game/level_mode/level_notices.h"
#include "game/order_app/order_app.h"
#include "game/ui/hud/current_order.h"
#include "game/ui/hud/day_and_time.h"
#include "game/ui/hud/game_tip.h"
#include "game/ui/hud/next_task.h"
#include "game/ui/hud/panel_passing.h"
#include "game/ui/hud/pending_customer_order.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "game/ui/kit/money_counter.h"
#include "game/ui/tutorial/hand_fit.h"

namespace {

/// Seconds in which the buttons along the right edge slide back.
constexpr float kComeBackSeconds = 0.25f;

/// An earning floats only at a counter that the player sees.
const KQPfUIMoney* Showing(const Ref<KQPfUIMoney>& counter) {
    return counter && counter->GetNode().IsActiveInHierarchy() ? counter.Get() : nullptr;
}

// Takes a pointer because a counter may be missing, in which case nothing happens. The earning
// effect plays on each call, even when the amount is the same.
void ShowAmount(KQPfUIMoney* counter, float amount) {
    if (!counter)
        return;
    counter->SetMoney(amount);
    counter->ShowMoneyEarningEffect();
}

/// While it shows, its counters stand in for the HUD's, which it covers.
const KQPfUIOrderApp* OpenPhone() {
    const auto* phone = GetScenes().Find<KQPfUIOrderApp>();
    return phone && phone->IsShowing() ? phone : nullptr;
}

}  // namespace

// These accessors dereference parts that OnCreate requires, so they must not be used on a HUD
// whose template lacks one of them.
KQPfUISimpleButton& KQPfUIMenuPlaying::ButtonPhoneForOrder() const { return *_btnPhoneForOrder; }
KQPfUISimpleButton& KQPfUIMenuPlaying::ButtonCloseBranch() const { return *_btnCloseBranch; }
KQPfUISimpleButton& KQPfUIMenuPlaying::ButtonAchievement() const { return *_btnAchievement; }
KQPfUIPendingCustomerOrder& KQPfUIMenuPlaying::UIPendingCustomerOrder() const {
    return *_uiPendingCustomerOrder;
}
KQPfUICurrentOrder& KQPfUIMenuPlaying::UICurrentOrder() const { return *_uiCurrentOrder; }
KQPfUINextTask& KQPfUIMenuPlaying::UINextTask() const { return *_uiNextTask; }
KQPfUIDayAndTime& KQPfUIMenuPlaying::UIDayAndTime() const { return *_uiDayAndTime; }
KQPfUIMoney& KQPfUIMenuPlaying::UIMoney() const { return *_uiMoney; }
// The gem counter is not among the required parts, so it is handed out as a pointer that may be
// null.
KQPfUIMoney* KQPfUIMenuPlaying::UIGem() const { return _uiGem; }
KQPfUIMoney& KQPfUIMenuPlaying::UIEnergy() const { return *_uiEnergy; }
KQPfUIHireStaffByRV& KQPfUIMenuPlaying::UIHireStaffByRV() const { return *_uiHireStaffByRV; }

void KQPfUIMenuPlaying::OnCreate() {
    if (!Wired(_layoutTop) || !Wired(_layoutLeft) || !Wired(_layoutRight) || !Wired(_layoutBottom))
        return;
    // The groups' present places become the ones that they slide back to, so this must precede any
    // slide.
    _groups.Set(*_layoutTop, *_layoutLeft, *_layoutRight, *_layoutBottom);

    if (!Wired(_btnPhoneForOrder) || !Wired(_btnCloseBranch) || !Wired(_btnAchievement) ||
        !Wired(_uiPendingCustomerOrder) || !Wired(_uiCurrentOrder) || !Wired(_uiNextTask) ||
        !Wired(_uiDayAndTime) || !Wired(_uiMoney) || !Wired(_uiEnergy) ||
        !Wired(_uiHireStaffByRV) || !Wired(_textLevel))
        return;
    _BindButtons();
    // Starting values, shown until the owner sets the level and the moves.
    SetLevelNumber(1);
    MoveCount_SetCount(0, 0, false);
}

void KQPfUIMenuPlaying::_BindButtons() {
    if (_btnSettings) {
        _btnSettings->OnClick(this, &KQPfUIMenuPlaying::_OnButtonSettings);
        _btnSettings->SetBackGesture(BackGesture::PressesWhenNothingCloses);
    }
    // The owner's callbacks are looked up at the tap, so they can be set after the buttons are
    // bound.
    _btnPhoneForOrder->OnClick(this, [this] { OnButtonLaunchOrderApp(); });
    _btnCloseBranch->OnClick(this, [this] { OnButtonCloseBranch(); });
    _btnAchievement->OnClick(this, [this] { OnButtonAchievemenet(); });
    // The delivery widget knows only that energy is short; its reason is passed up to the HUD's
    // owner unchanged.
    _uiCurrentOrder->OnShowGuideForNotEnoughEnergy = {
        this, [this](KQReasonNotEnoughEnergy reason) { OnShowGuideForNotEnoughEnergy(reason); }};
    _uiMoney->OnButtonAdd = {this, [this] { OnButtonAddMoney(); }};
    _uiEnergy->OnButtonAdd = {this, [this] { OnButtonAddEnergy(); }};
    _uiHireStaffByRV->OnButtonHireStaffByRV = {this, &KQPfUIMenuPlaying::_OnButtonHireStaffByAD};
}

void KQPfUIMenuPlaying::OnEnable() {
    // Each enabling starts with the groups hidden, so the owner has to call ShowAllUI(true) when
    // play may begin.
    ShowAllUI(false);
    EventBus& bus = Events();
    bus.Listen(events::kMoneyChanged, this, [this](float) { _UpdateUIMoney(); });
    bus.Listen(events::kGemChanged, this, [this] { _UpdateUIGem(); });
    bus.Listen(events::kEnergyChanged, this, [this](int) { _UpdateUIEnergy(); });
    bus.Listen(events::kMoneyEarningEffect, this, [this](float change) {
        // Looked up for each event, because the phone can open or close between two of them. If
        // the phone is open but its counter is hidden, no text floats, not even at the HUD's own
        // counter.
        const KQPfUIOrderApp* phone = OpenPhone();
        if (const KQPfUIMoney* counter = Showing(phone ? phone->_uiMoney : _uiMoney))
            ShowMoneyEarningText(*counter, change);
    });
    bus.Listen(events::kEnergyEarningEffect, this, [this](int change) {
        const KQPfUIOrderApp* phone = OpenPhone();
        if (const KQPfUIMoney* counter = Showing(phone ? phone->_uiEnergy : _uiEnergy))
            ShowEnergyEarningText(*counter, change);
    });
    bus.Listen(events::kAchievementCompletedChanged, this,
               [this](int, int) { _UpdateUIAchievementBadgeCount(); });
}

// Must name every event that OnEnable listens to, or its lambda would still run while the HUD is
// disabled.
void KQPfUIMenuPlaying::OnDisable() {
    EventBus& bus = Events();
    bus.Unlisten(events::kMoneyChanged, this);
    bus.Unlisten(events::kGemChanged, this);
    bus.Unlisten(events::kEnergyChanged, this);
    bus.Unlisten(events::kMoneyEarningEffect, this);
    bus.Unlisten(events::kEnergyEarningEffect, this);
    bus.Unlisten(events::kAchievementCompletedChanged, this);
}

void KQPfUIMenuPlaying::OnUpdate() {
    // Polled, so no dialog has to report its opening or closing to the HUD. The tip line ignores a
    // repeated value.
    const bool covered = IsCoveredFromAbove(&GetNode());
    if (_uiGameTip)
        _uiGameTip->SetCoveredByDialog(covered);
    if (_uiHireStaffByRV)
        _uiHireStaffByRV->SetCoveredByDialog(covered);
    const bool aside = panel_passing::IsPassing();
    // Goes on only when the state changes. Without this check the slide would be killed and
    // restarted on each frame and could not run its course.
    if (aside == _standingAside)
        return;
    _standingAside = aside;
    // The right group leaves at once, to clear the way for the panel, and takes a quarter of a
    // second to come back.
    _groups.SlideRight(aside, aside ? 0 : kComeBackSeconds);
}

// A null controller is ignored and the former one stays. OnEnable subscribes without drawing, so
// the first amounts reach the counters here.
void KQPfUIMenuPlaying::SetController(ControllerGame* controller) {
    if (!controller)
        return;
    _controller = controller;
    _UpdateUIMoney();
    _UpdateUIGem();
    _UpdateUIEnergy();
}

// Switches the groups on or off without moving them: a group that has slid away stays off the
// screen even when shown.
void KQPfUIMenuPlaying::ShowAllUI(bool show) { _groups.SetActive(show); }

// True sends all four groups off the screen and false brings them back; a duration of 0 does it at
// once.
void KQPfUIMenuPlaying::ShowUIForSpecialItem(bool showForSpecialItem, float duration) {
    _groups.Slide(showForSpecialItem, duration);
}

Vec3 KQPfUIMenuPlaying::OrderApp_GetButtonPos() const {
    return _btnPhoneForOrder->GetCenterPosition();
}

// The tip line is optional, so without one this and the two calls below do nothing.
void KQPfUIMenuPlaying::GameTip_SetCurrentTip(KQTipType type) {
    if (_uiGameTip)
        _uiGameTip->SetCurrentGameTipType(type);
}

void KQPfUIMenuPlaying::GameTip_RemoveTip(KQTipType type) {
    if (_uiGameTip)
        _uiGameTip->RemoveGameTip(type);
}

void KQPfUIMenuPlaying::GameTip_RemoveAllTips() {
    if (_uiGameTip)
        _uiGameTip->RemoveAllTips();
}

void KQPfUIMenuPlaying::SetLevelNumber(int level) {
    SetText(_textLevel, AfxGlobal::LevelNumberToLevelText(level));
}

void KQPfUIMenuPlaying::MoveCount_SetCount(int currentCount, int totalCount, bool withEffect) {
    // The move counter is optional, which is why OnCreate can set its count without checking for
    // it.
    if (!_moveCount)
        return;
    // The count is set before the effect plays, so the effect runs on the new number.
    _moveCount->SetMoveCount(currentCount, totalCount);
    if (withEffect)
        _moveCount->ShowMoveCountEffect();
}

void KQPfUIMenuPlaying::MoveCount_SetTitle(std::string_view title) {
    if (_moveCount)
        _moveCount->SetTitle(title);
}

void KQPfUIMenuPlaying::_UpdateUIMoney() { ShowAmount(_uiMoney, MoneyOnScreen()); }
// Gems are read straight from the archive, whereas money and energy come from MoneyOnScreen and
// EnergyOnScreen.
void KQPfUIMenuPlaying::_UpdateUIGem() { ShowAmount(_uiGem, float(Archives().Items().Gem())); }
void KQPfUIMenuPlaying::_UpdateUIEnergy() { ShowAmount(_uiEnergy, float(EnergyOnScreen())); }

void KQPfUIMenuPlaying::_UpdateUIAchievementBadgeCount() {
    ShowUnclaimedAchievements(*_btnAchievement);
}

void KQPfUIMenuPlaying::_OnButtonSettings() {
    // Until SetController has been called a tap does nothing, and makes no sound either.
    if (!_controller)
        return;
    Hub().Audio->PlaySfxButtonClick();
    _controller->OnButtonSettingFromPlay();
}

void KQPfUIMenuPlaying::_OnButtonHireStaffByAD() {
    const auto hire = [this](bool success, bool completed, KQRewardADType, const Value&) {
        // Both flags are needed: a video that succeeded but was not watched to its end hires
        // nobody and leaves the offer as it was.
        if (!success || !completed)
            return;
        // The offer is disabled before the owner is told, so whatever the owner does in its
        // callback already finds it so.
        _uiHireStaffByRV->DisableRV();
        OnButtonHireStaffByAD();
    };
    Hub().ShowRewardADWrapper(KQRewardADType::HireStaffFromBanner, {}, {this, hire});
}
