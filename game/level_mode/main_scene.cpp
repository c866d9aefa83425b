/*
 * Runs the menu scene with two components on one node: one slides the panels, the other owns the
 * tabs, the counters and the settings button. A tab press goes through SetActiveTabMenu, which
 * turns the tab into a mode, to SetActiveUI, which moves the old panel out and the new one in. The
 * counters take their totals from the archives, not from the amounts passed in. `_ui` is set only
 * after the parts are found wired, and OnEnable and OnStart do nothing without it.
 */
#include "game/level_mode/main_scene.h"

#include "engine/core/text_format.h"
#include "game/archive/archive_manager.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/money.h"
#include "game/core/object_pool.h"
#include "game/effects/collection_flights.h"
#include "game/flow/open_settings.h"
#include "game/level_mode/special_items.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "game/ui/kit/money_counter.h"
#include "game/ui/kit/tab_menu.h"
#include "game/ui/kit/tab_menu_item.h"

using UIMode = ControllerUIMainScene::UIMode;

namespace {

constexpr int kTestHearts = 5;

// The names of tabs and modes do not match, so this table alone decides what a tab opens:
// Play_Staff, for example, leads to the battle panel. No tab here leads to Challenge.
constexpr std::pair<KQTabMenuItemType, UIMode> kTabs[] = {
    {KQTabMenuItemType::Play_Store, UIMode::Shop},
    {KQTabMenuItemType::Play_Manage, UIMode::Character},
    {KQTabMenuItemType::Play_Staff, UIMode::Battle},
    {KQTabMenuItemType::Play_Bank, UIMode::Equipment},
};

Routine FlyBent(PoolId id, Vec3 destination, int amount) {
    if (auto* flight = Pool().PopupObject<KQPfUIEffectCoinCollectedBend>(id))
        co_await flight->CoroutineShowEffect(true, destination, true, 0, float(amount), nullptr,
                                             nullptr);
}

void ShowArrival(KQPfUIMoney& counter, float total) {
    counter.SetMoney(total);
    counter.ShowMoneyEarningEffect();
}

}  // namespace

// The order has to follow UIMode from Shop onwards, because _ModeOf uses a mode's distance from
// Shop as the index into this array.
std::array<KQPfUIMainSceneUIBase*, 5> ControllerUIMainScene::_Panels() const {
    return {MenuShop, MenuCharacters, MenuBattle, MenuEquipment, MenuChallenge};
}

void ControllerUIMainScene::OnCreate() {
    for (const KQPfUIMainSceneUIBase* panel : _Panels())
        if (!Wired(panel))
            return;
    for (KQPfUIMainSceneUIBase* panel : _Panels())
        panel->HideUI(true, 0);
}

void ControllerUIMainScene::OnStart() {
    // This bypasses SetActiveUI, so `_currentMode` stays None. The first mode that is set is
    // therefore never taken for a repeat, and unless it is Battle it hides this panel at once.
    if (MenuBattle)
        MenuBattle->ShowUI(true, 0);
}

void ControllerUIMainScene::SetController(ControllerGameMainScene& controller) {
    for (KQPfUIMainSceneUIBase* panel : _Panels())
        if (Wired(panel))
            panel->SetController(controller);
}

void ControllerUIMainScene::SetActiveUI(UIMode mode, bool withEffect) {
    if (mode == UIMode::None || mode == _currentMode)
        return;
    // Modes compare by their place in the row. From Shop (1) to Battle (3) the old panel leaves to
    // the left and the new one comes in from the right; the way back reverses both.
    const UIMode old = std::exchange(_currentMode, mode);
    const float duration = withEffect ? _durationUIChange : 0;
    // Only the old panel gets the slide. The others are hidden with duration 0, which also cuts
    // short a slide left over from a quick earlier change. On the first call the old mode is None,
    // so nothing slides out.
    for (KQPfUIMainSceneUIBase* panel : _Panels())
        if (panel && panel != _ModeOf(mode))
            panel->HideUI(old < mode, panel == _ModeOf(old) ? duration : 0);
    if (KQPfUIMainSceneUIBase* shown = _ModeOf(mode))
        shown->ShowUI(old > mode, duration);
}

KQPfUIMainSceneUIBase* ControllerUIMainScene::_ModeOf(UIMode mode) const {
    // Equipment is 4 and Shop is 1, which gives index 3. None gives -1, which the range check
    // turns into null.
    const int place = ToInt(mode) - ToInt(UIMode::Shop);
    const auto panels = _Panels();
    return place >= 0 && place < CountOf(panels) ? panels[size_t(place)] : nullptr;
}

void ControllerGameMainScene::OnCreate() {
    if (!Wired(TabMainMenu) || !Wired(_btnSetting) || !Wired(_uiEnergy) || !Wired(UIMoney) ||
        !Wired(UIGem) || !Wired(GetNode().Get<ControllerUIMainScene>()))
        return;
    // A press takes the same way as a change made by code, so the panel and the highlighted tab
    // stay in step.
    TabMainMenu->OnTabMenuButtonClicked = {
        this, [this](KQPfUITabMenuItem& tab) { SetActiveTabMenu(tab.TabMenuItemType(), true); }};
    _btnSetting->OnClick(this, [this] { OpenSettings(_uiSetting, nullptr); });
    _ui = GetNode().Get<ControllerUIMainScene>();
    _ui->SetController(*this);
}

void ControllerGameMainScene::OnEnable() {
    // OnCreate may have returned early, and the refresh uses the three counters without checking
    // them. A set `_ui` shows that they were wired.
    if (_ui)
        RefreshEnergyMoneyGem();
}

void ControllerGameMainScene::OnStart() {
    if (!_ui)
        return;
    // No effect here: the scene opens on the shop panel instead of sliding to it from the battle
    // panel.
    SetActiveTabMenu(KQTabMenuItemType::Play_Store, false);
    StartRoutine(_CoroutineShowUnlockSpecialItem());
    StartRoutine(_CoroutineForUpdateUIEnergy());
}

void ControllerGameMainScene::SetActiveTabMenu(KQTabMenuItemType menu, bool withEffect) {
    for (const auto& [tab, mode] : kTabs) {
        if (tab == menu) {
            // SetActiveUI ignores a mode that is already open, but the tab menu is told every
            // time.
            _ui->SetActiveUI(mode, withEffect);
            TabMainMenu->SetActiveTabMenuItem(tab, withEffect);
        }
    }
}

void ControllerGameMainScene::RefreshEnergyMoneyGem() {
    _RefreshUIEnergy(true);
    UIMoney->SetMoney(Archives().Items().Money());
    UIGem->SetMoney(float(Archives().Items().Gem()));
}

void ControllerGameMainScene::_OnMoneyChanged(float) {
    if (UIMoney)
        UIMoney->SetMoney(Archives().Items().Money());
}

void ControllerGameMainScene::_OnGemChanged(float) {
    if (UIGem)
        UIGem->SetMoney(float(Archives().Items().Gem()));
}

void ControllerGameMainScene::_RefreshUIEnergy(bool force) {
    _uiEnergy->SetMoneyText(FormatText("{0}/{1}",
                                       Archives().LifeHeart().GetRemainedHeartCount(force),
                                       ArchiveLifeHeart::MAX_HEART_COUNT));
}

Routine ControllerGameMainScene::_CoroutineForUpdateUIEnergy() {
    ArchiveLifeHeart& hearts = Archives().LifeHeart();
    while (true) {
        // The text is empty while the hearts are full and otherwise counts down to the next
        // refill. The heart count is redrawn in the same pass, so a refilled heart shows up within
        // about a second.
        _uiEnergy->SetCustomText(
            hearts.IsHeartFull(true)
                ? ""
                : AfxGlobal::TimeToString(hearts.GetRemainedSecondsToNextRefill(false), false,
                                          true));
        _RefreshUIEnergy(false);
        co_await Seconds(1);
    }
}

void ControllerGameMainScene::_OnButtonTestOnSetting() {
    Archives().LifeHeart().AddRemainedHeart(kTestHearts, true);
    _RefreshUIEnergy(false);
}

Routine ControllerGameMainScene::_CoroutineShowUnlockSpecialItem() {
    ArchiveBoosterStatus& boosters = Archives().BoosterStatus();
    // The pending item is taken out of the archive, and that is saved before the popup opens. The
    // announcement is thus made once: the next start of the scene finds None and ends early.
    const KQSpecialItemType item =
        std::exchange(boosters.PendingShowUnlockSpecialItem, KQSpecialItemType::None);
    if (item == KQSpecialItemType::None)
        co_return;
    boosters.Save();
    if (auto* popup =
            Pool().CreateObject<KQPfUIUnlockSpecialItem>(PoolId::KQPfUIUnlockSpecialItem)) {
        popup->SetSpecialItemType(item);
        co_await popup->RoutineShowUI(_ui->MenuBattle->GetPlayButtonPosition());
    }
}

Routine ControllerGameMainScene::CoroutineShowCoinCollection(int amount) {
    // The amount only feeds the flight. The total is read after the flight has ended, so the
    // caller must have saved the reward by then. If the pool gives no flight, FlyBent ends at once
    // and the counter is still brought up to date.
    co_await FlyBent(PoolId::KQPfUIEffectCoinCollectedBend, UIMoney->GetMoneyIconPosition(),
                     amount);
    ShowArrival(*UIMoney, Archives().Items().Money());
}

Routine ControllerGameMainScene::CoroutineShowEnergyCollection(int amount) {
    co_await FlyBent(PoolId::KQPfUIEffectEnergyCollectedBend, _uiEnergy->GetMoneyIconPosition(),
                     amount);
    ShowArrival(*_uiEnergy, float(Archives().Items().Energy()));
}

Routine ControllerGameMainScene::CoroutineShowGoldCollection(int amount) {
    if (auto* gems = Pool().PopupObject<KQPfUIEffectGemCollected>(PoolId::KQPfUIEffectGemCollected))
        co_await gems->CoroutineShowEffect(true, UIGem->GetMoneyIconPosition(), true, float(amount),
                                           nullptr);
    ShowArrival(*UIGem, float(Archives().Items().Gem()));
}
