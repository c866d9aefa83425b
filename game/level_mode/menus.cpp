/*
 * Drives the screens around a level: the main menu, the success result and the fail result. They
 * share a base that checks and fills the money and gem counters. On success the player either
 * claims the plain bonus or watches a video for a multiplied one; both ways play the collection
 * effect and then ask the controller for the next level. SetResultInformation has to be called
 * before that screen is enabled, because OnEnable prints the bonus it stores. The effects only
 * display amounts, and the counters are then set from the archives.
 */
#include "game/level_mode/menus.h"

#include "engine/ui/label.h"
#include "game/archive/archive_manager.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/audio_manager.h"
#include "game/core/define.h"
#include "game/core/haptic_manager.h"
#include "game/core/money.h"
#include "game/core/object_pool.h"
#include "game/effects/collection_flights.h"
#include "game/effects/messages.h"
#include "game/flow/controller_game.h"
#include "game/flow/levels/level_manager.h"
#include "game/level_mode/multiplier_picker.h"
#include "game/services/ad_manager.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "game/ui/kit/money_counter.h"

namespace {

constexpr float kBeat = 0.5f;
constexpr float kContinueDelay = 2;
constexpr float kGemDelay = 0.75f;
constexpr float kRestAfterFlight = 0.3f;

// The sound and the haptic come together after the delay. A delay of 0 or less skips the wait.
Routine AnnounceMoney(float delay) {
    if (delay > 0)
        co_await Seconds(delay);
    Hub().Audio->PlaySfxMoneyObtained();
    Hub().Haptic->HapticLightImpact();
}

// `onComplete` is handed to the burst, so it is not called when the pool gives none; the routine
// then ends at once.
Routine FlyCoins(Vec3 destination, float money, Action onComplete) {
    if (auto* burst = Pool().PopupObject<KQPfUIEffectCoinCollectedCircle>(
            PoolId::KQPfUIEffectCoinCollectedCircle))
        co_await burst->CoroutineShowEffect(true, destination, true, 0, money, onComplete);
}

}  // namespace

void ShowVideoFailureToast(std::string_view message, std::optional<Color> color) {
    auto* toast = Pool().PopupObject<KQPfUIEffectToastMessage>(PoolId::KQPfUIEffectToastMessage);
    if (!toast)
        return;
    toast->SetMessage(message);
    toast->SetFontSize(Define::FontSizeNoAD);
    // Without a colour the toast keeps the one it already has.
    if (color)
        toast->SetTextColor(*color);
    toast->SetPositionToCenter();
    toast->StartEffect(0);
}

void LevelScreenBase::SetController(ControllerGame* controller) { _controller = controller; }

void LevelScreenBase::SetLevelNumber(int number) {
    _levelNumber = number;
    SetText(_textLevel, AfxGlobal::LevelNumberToLevelText(number));
}

bool LevelScreenBase::_WireCounters() {
    if (!Wired(_uiMoney) || !Wired(_uiGem))
        return false;
    _uiMoney->ShowAddButton(false);
    _uiGem->ShowAddButton(false);
    // The stored number is written to the label once more, so a number given before this point is
    // shown as well. Subclasses call this method first and set up their buttons only if it returns
    // true.
    SetLevelNumber(_levelNumber);
    return true;
}

void LevelScreenBase::_ShowAmounts(float money, int gems) {
    _uiMoney->SetMoney(money);
    _uiGem->SetMoney(float(gems));
}

void LevelScreenBase::_UpdateUIRetainedMoney() { _uiMoney->SetMoney(Archives().Items().Money()); }

void LevelScreenBase::_UpdateUIRetainedGem() { _uiGem->SetMoney(float(Archives().Items().Gem())); }

void KQPfUIMenuMain::OnCreate() {
    if (!_WireCounters() || !_btnSettings)
        return;
    _btnSettings->OnClick(this, [this] {
        if (_controller)
            _controller->OnButtonSettingFromPlay();
    });
}

void KQPfUIMenuMain::OnEnable() {
    // The index starts at 0, so index 4 reads as level 5. This runs each time the menu is enabled,
    // which picks up progress and money gained since it was last shown.
    SetText(_textLevel, std::to_string(GameState::Current().CurrentVirtualLevelIndex + 1));
    _UpdateUIRetainedMoney();
    _UpdateUIRetainedGem();
}

void KQPfUIMenuMain::_OnButtonPlay() {
    if (_controller)
        _controller->OnButtonPlay();
}

void KQPfUIMenuMain::_OnButtonPlayForSpecialLevel() {
    constexpr auto kKind = KQRewardADType::IncomeMultiplyFromSpecialLevel;
    const auto onComplete = [this](bool success, bool complete, KQRewardADType, const Value&) {
        // The level starts only after a video that was both shown and watched to its end;
        // otherwise the menu stays as it is and a toast explains why.
        if (success && complete)
            _OnButtonPlay();
        else
            ShowVideoFailureToast(Define::TextMsgFailedToLoadVideoAD, std::nullopt);
    };
    Hub().AD->ShowRewardVideo(EnumName(kKind), kKind, Define::ADRewardValueSpecialLevel,
                              {this, onComplete});
}

void KQPfUIMenuMain::_OnButtonSkipForSpecialLevel() {
    // Skipping counts the level as cleared, and this is reported before the controller moves on.
    Hub().Level->NotifyCurrentLevelCleared();
    if (_controller)
        _controller->GoToNextLevel();
}

void KQPfUIMenuPlayResultSuccess::OnCreate() {
    // The result is kept because OnEnable uses these parts without checking them again and must
    // stop if one is missing.
    _isWhole = _WireCounters() && Wired(_textCollectedMoney) && Wired(_textCollectingMoneyWithAD) &&
               Wired(_btnClaimWithADInRV) && Wired(_btnContinueInRV) && Wired(_chooseMultiplier) &&
               Wired(_rootNotUsingRV) && Wired(_btnContinueInNoRV);
    if (!_isWhole)
        return;
    // Rewrites the offered amount whenever the multiplier changes, from the bonus stored at that
    // moment. Fractions are cut off: a bonus of 125 at 1.5 is 187.5 and is printed from 187.
    _chooseMultiplier->OnMultiplierChanged = {
        this, [this](float multiplier) {
            _textCollectingMoneyWithAD->SetText(
                AfxGlobal::MoneyToString(std::trunc(_totalBonus * multiplier)));
        }};
    _btnClaimWithADInRV->OnClick(this, &KQPfUIMenuPlayResultSuccess::_OnButtonClaimWithAD);
    _btnContinueInRV->OnClick(this, &KQPfUIMenuPlayResultSuccess::_OnButtonClaim);
    _btnContinueInNoRV->OnClick(this, &KQPfUIMenuPlayResultSuccess::_OnButtonClaim);
}

void KQPfUIMenuPlayResultSuccess::SetResultInformation(const GameStateResult& result,
                                                       float previousMoney, int previousGem) {
    _totalBonus = result.GetTotalBonusMoney();
    _gemBonus = float(result.GetTotalBonusGem());
    // The counters start from the amounts held before the level, so that the rise becomes visible
    // when the collection effect sets them to the saved totals.
    _ShowAmounts(previousMoney, previousGem);
}

void KQPfUIMenuPlayResultSuccess::OnEnable() {
    if (!_isWhole)
        return;
    _textCollectedMoney->SetText(AfxGlobal::MoneyToString(_totalBonus));
    _rootNotUsingRV->SetActive(false);
    // A claim leaves the buttons disabled, so they have to be enabled again each time the screen
    // opens. The picker and both claim buttons are then hidden until _DelayShowResult brings them
    // in.
    _EnableButtons(true);
    _btnClaimWithADInRV->ShowObject(false, false);
    _btnContinueInRV->ShowObject(false, false);
    _chooseMultiplier->ShowObject(false, false);
    StartRoutine(_DelayShowResult());
}

Routine KQPfUIMenuPlayResultSuccess::_DelayShowResult() {
    co_await Seconds(kBeat);
    _chooseMultiplier->ShowObject(true, true);
    _chooseMultiplier->StartSpin();
    _btnClaimWithADInRV->ShowObject(true, true);
    // The plain continue button gets a delay of its own, so the offer with the video comes first.
    _btnContinueInRV->ShowObject(kContinueDelay, true, true);
}

void KQPfUIMenuPlayResultSuccess::_EnableButtons(bool enable) {
    _btnClaimWithADInRV->SetEnabled(enable);
    _btnContinueInRV->SetEnabled(enable);
    _btnContinueInNoRV->SetEnabled(enable);
}

void KQPfUIMenuPlayResultSuccess::_OnButtonShowADAndCollect() {
    Hub().Audio->PlaySfxButtonClick();
    if (!Hub().AD->IsRewardLoaded())
        ShowVideoFailureToast(Define::TextMsgFailedToLoadVideoAD);
    _EnableButtons(false);
}

std::string KQPfUIMenuPlayResultSuccess::_AccuracyPercentToString(float accuracy) {
    // Rounds to tenths of a percent and drops a zero decimal: 0.8764 becomes 876 and then 87.6%,
    // while 0.87 becomes 870 and then 87%.
    const float percent = std::round(accuracy * 1000) / 10;
    return percent == std::trunc(percent) ? fmt::format("{:.0f}%", percent)
                                          : fmt::format("{:.1f}%", percent);
}

std::string KQPfUIMenuPlayResultSuccess::_ToPercentageText(float percentage) {
    return fmt::format("{:.2f}%", percentage * 100);
}

void KQPfUIMenuPlayResultSuccess::_OnButtonClaim() {
    // Both claim handlers disable all three buttons first, so one result cannot be claimed twice.
    // The spin is paused to keep the offered amount still during the effect.
    _EnableButtons(false);
    _chooseMultiplier->PauseSpin();
    StartRoutine(_RoutineButtonClaim());
}

Routine KQPfUIMenuPlayResultSuccess::_RoutineButtonClaim() {
    // No money is added on this path; the effect ends by showing the saved total. A money bonus of
    // 0 skips the effect and its pauses.
    if (_totalBonus > 0) {
        co_await _RoutineShowCoinCollectionEffect(kBeat, _totalBonus, _gemBonus);
        co_await Seconds(kBeat);
    }
    _GoToNextLevel();
}

void KQPfUIMenuPlayResultSuccess::_OnButtonClaimWithAD() {
    _EnableButtons(false);
    // The picker's snapshot goes out with the ad request, and the multiplier is read from the
    // value that comes back, or is 1 if there is none. Only `complete` decides whether the video
    // counts.
    Hub().ShowRewardADWrapper(KQRewardADType::IncomeMultiplyFromLevelClear,
                              _chooseMultiplier->TakeSnapShot(),
                              {this, [this](bool, bool complete, KQRewardADType, Value value) {
                                   _OnRewardVideoComplete(complete, value.Or(1.0f));
                               }});
}

void KQPfUIMenuPlayResultSuccess::_OnRewardVideoComplete(bool complete, float multiplier) {
    GameState::Current().CollectedCoinADMultiplier = complete ? multiplier : 1;
    // Nothing is paid for a broken-off video. The buttons and the spin are restored so that the
    // player can try again or take the plain bonus.
    if (!complete) {
        ShowVideoFailureToast(Define::TextMsgFailedToShowVideoAD);
        _EnableButtons(true);
        _chooseMultiplier->ResumeSpin();
        return;
    }
    const float total = multiplier * _totalBonus;
    // Only the part above the plain bonus is added, as that bonus is taken to be in the saved
    // money already. A bonus of 100 at multiplier 3 gives a total of 300 and adds 200. A
    // multiplier of 1 adds and saves nothing.
    if (ArchiveItems& items = Archives().Items(); total > _totalBonus) {
        items.SetMoney(items.Money() + (total - _totalBonus));
        items.Save();
    }
    StartRoutine(_RoutineCollectMultiplied(total));
}

Routine KQPfUIMenuPlayResultSuccess::_RoutineCollectMultiplied(float total) {
    // With 0 gems the effect waits for the coins to land before the next level is requested.
    co_await _RoutineShowCoinCollectionEffect(2 * kBeat, std::trunc(total), 0);
    _GoToNextLevel();
}

Routine KQPfUIMenuPlayResultSuccess::_RoutineShowCoinCollectionEffect(float delay, float money,
                                                                      float gem) {
    co_await AnnounceMoney(delay);
    if (money > 0) {
        // The coins fly in a routine of their own so that the gems can overlap them, starting 0.75
        // seconds later. Without gems there is nothing to overlap, and the coin flight is awaited
        // to its end. Each counter is updated by the callback of its own flight.
        const RoutineHandle coins = StartRoutine(FlyCoins(
            _uiMoney->GetMoneyIconPosition(), money, {this, [this] { _UpdateUIRetainedMoney(); }}));
        if (gem > 0)
            co_await Seconds(kGemDelay);
        else
            co_await coins.Ended();
    }
    if (gem > 0)
        if (auto* gems =
                Pool().PopupObject<KQPfUIEffectGemCollected>(PoolId::KQPfUIEffectGemCollected))
            co_await gems->CoroutineShowEffect(true, _uiGem->GetMoneyIconPosition(), true, gem,
                                               {this, [this] { _UpdateUIRetainedGem(); }});
    co_await Seconds(kRestAfterFlight);
}

void KQPfUIMenuPlayResultSuccess::_GoToNextLevel() {
    if (_controller)
        _controller->GoToNextLevel();
}

void KQPfUIMenuPlayResultFail::OnCreate() {
    if (_WireCounters() && Wired(_btnRestart))
        _btnRestart->OnClick(this, &KQPfUIMenuPlayResultFail::_OnButtonRetry);
}

void KQPfUIMenuPlayResultFail::OnEnable() {
    if (!_btnRestart)
        return;
    // _OnButtonRetry disables the button, so it is enabled again for each new showing. Hiding it
    // first gives the second ShowObject call a hidden button to bring in.
    _btnRestart->SetEnabled(true);
    _btnRestart->ShowObject(false, false);
    _btnRestart->ShowObject(true, true);
}

std::string KQPfUIMenuPlayResultFail::FailTitle() const {
    return _txtTitle ? _txtTitle->Text() : "";
}

void KQPfUIMenuPlayResultFail::SetFailTitle(std::string_view title) { SetText(_txtTitle, title); }

void KQPfUIMenuPlayResultFail::_OnButtonRetry() {
    // Disabled before the controller is called, so a quick second press does not ask for another
    // retry.
    _btnRestart->SetEnabled(false);
    if (_controller)
        _controller->OnButtonRetry();
}

void KQPfUIMenuPlayResultFail::_OnButtonGotoMainMenu() {
    if (_controller)
        _controller->OnButtonMainMenu();
}

Routine KQPfUIMenuPlayResultFail::_RoutineShowCoinCollectionEffect(float delay, float money) {
    co_await AnnounceMoney(delay);
    // No callback is needed, since both counters are refreshed from the archives once the flight
    // is over. That also happens when the pool gives no burst.
    co_await FlyCoins(_uiMoney->GetMoneyIconPosition(), money, nullptr);
    _UpdateUIRetainedMoney();
    _UpdateUIRetainedGem();
    co_await Seconds(kRestAfterFlight);
}
