/*
 * Three small offers built alike: OnCreate binds the buttons, ShowDialogBox keeps the exit
 * callback before it shows anything, and _Exit answers through that callback. The XP boost and the
 * tip jar lead through a video first. Only the boost writes its reward to the archive itself; the
 * other two leave the deed to the caller. CleanupObjectPool drops the callbacks and the subject,
 * so that nothing carries over to the next use from the pool.
 */
#include "game/dialogs/queries.h"

#include "game/archive/archive_manager.h"
#include "game/core/define.h"
#include "game/dialogs/dialog_helpers.h"
#include "game/kitchen/front/tip_box.h"
#include "game/tables/locale_handler.h"
#include "game/ui/kit/buttons/simple_button.h"

namespace {
constexpr std::string_view kBoostTitle = "Get <#ffff00>{0}</color>x XP and level up faster!";
constexpr std::string_view kBoostLine =
    "Watch an ad to get a <#ffff00>{0}x</color> XP boost for this business day.";
}  // namespace

void KQPfUIQueryXPBoost::OnCreate() {
    if (!Wired(_pivot) || !Wired(_rootScale) || !Wired(_btnExit) || !Wired(_textMainTitle) ||
        !Wired(_btnWatchAD))
        return;
    _BindExitButtons({this, [this] { _Exit(_OnExit, false); }});
    _btnWatchAD->OnClick(this, [this] {
        dialogs::WatchVideo(*this, KQRewardADType::XPBoostForToday, {},
                            [this] { _OnVideoWatched(); });
    });
}

// The factor is a constant of the game and not part of the request, so the texts are set here and
// ShowDialogBox leaves them alone.
void KQPfUIQueryXPBoost::OnStart() {
    // One decimal at most, and none for a whole number: 2 gives "2" and 1.5 gives "1.5".
    const std::string factor = FormatNumber(Define::XPMultiplierOnBoost, "0.#");
    SetText(_textMainTitle, dialogs::TermWithValue("TextRVXPBoostTitle", kBoostTitle, factor));
    SetText(_textSimpleDesciptionRV,
            dialogs::TermWithValue("TextRVXPBoostDesc", kBoostLine, factor));
}

void KQPfUIQueryXPBoost::ShowDialogBox(bool withEffect, Callback<void(bool)> onExit) {
    if (!_TakeListener(_OnExit, std::move(onExit)))
        return;
    _ShowUI(true, withEffect);
}

void KQPfUIQueryXPBoost::CleanupObjectPool() {
    DialogBase::CleanupObjectPool();
    _OnExit = nullptr;
}

// The boost is kept as the number of the current day, not as a flag. It is saved before the exit,
// so a listener that reads the archive in its callback already finds it.
void KQPfUIQueryXPBoost::_OnVideoWatched() {
    ArchiveRVStatus& status = Archives().RVStatus();
    status.DayToApplyXPBoost = Archives().DayAndNight().GetCurrentDay();
    status.Save();
    _Exit(_OnExit, true);
}

void KQPfUIQueryUnlockNewCounter::OnCreate() {
    if (!Wired(_pivot) || !Wired(_rootScale) || !Wired(_btnUnlock))
        return;
    _btnUnlock->OnClick(this, &KQPfUIQueryUnlockNewCounter::_OnButtonUnlock);
    _BindExitButtons({this, [this] { _Exit(_OnExit); }});
}

void KQPfUIQueryUnlockNewCounter::ShowDialogBox(KQType type, bool pauseTimer, bool withEffect,
                                                Action onExit) {
    if (!_TakeListener(_OnExit, std::move(onExit)))
        return;
    _SetPause(pauseTimer);
    _currentUnlockType = type;
    _ShowUI(true, withEffect);
}

void KQPfUIQueryUnlockNewCounter::CleanupObjectPool() {
    DialogBase::CleanupObjectPool();
    OnButtonUnlock = nullptr;
    _OnExit = nullptr;
    _currentUnlockType = KQType::None;
}

// The exit callback carries no answer and also runs on a refusal, so OnButtonUnlock is the only
// sign of a yes. It runs while CurrentUnlockType still holds the counter in question.
void KQPfUIQueryUnlockNewCounter::_OnButtonUnlock() {
    OnButtonUnlock(*this);
    _Exit(_OnExit);
}

void KQPfUIQueryCollectTipBox::OnCreate() {
    if (!Wired(_pivot) || !Wired(_rootScale) || !Wired(_btnCollectByAD))
        return;
    _btnCollectByAD->OnClick(this, [this] {
        dialogs::WatchVideo(*this, KQRewardADType::CollectTipBox, {}, [this] { _Answer(true); });
    });
    _BindExitButtons({this, [this] { _Answer(false); }});
}

void KQPfUIQueryCollectTipBox::ShowDialogBox(float currentTip, float maxTip, KQPfTipBox* tipbox,
                                             bool pauseTimer, bool withEffect,
                                             ExitCallback onExit) {
    if (!_TakeListener(_OnExit, std::move(onExit)))
        return;
    _tipBox = tipbox;
    _SetPause(pauseTimer);
    SetText(_textTotalTips,
            Localized("TextTotalTip") + ": " +
                dialogs::Colored(Define::TextTag_ColorYellow, dialogs::PriceText(currentTip)));
    SetText(_textMaxTips, Localized("TextMAX") + ": " + dialogs::PriceText(maxTip));
    _ShowUI(true, withEffect);
}

void KQPfUIQueryCollectTipBox::CleanupObjectPool() {
    DialogBase::CleanupObjectPool();
    _OnExit = nullptr;
    _tipBox = nullptr;
}

// The jar is looked up before _Exit starts, so the answer still carries it when closing clears
// _tipBox.
void KQPfUIQueryCollectTipBox::_Answer(bool collected) { _Exit(_OnExit, collected, _tipBox.Get()); }
