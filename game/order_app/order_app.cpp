/*
 * Slides the order app in and out, keeps its money and energy counters up to date and answers the
 * events its pages raise. ShowDialog and HideDialog are tied by one flag, and the app gives itself
 * back once it has slid out. Page events go through the base class first; then this class switches
 * tabs, floats the amounts or opens a guide to the bank.
 */
#include "game/order_app/order_app.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "game/archive/archive_manager.h"
#include "game/core/events.h"
#include "game/core/game_state.h"
#include "game/core/money.h"
#include "game/core/object_pool.h"
#include "game/core/wallet.h"
#include "game/dialogs/not_enough_guides.h"
#include "game/effects/floating_numbers.h"
#include "game/tables/locale_handler.h"
#include "game/tables/task_info.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "game/ui/kit/money_counter.h"
#include "game/ui/tutorial/tutorial_tap.h"

namespace {
constexpr float kSlideDuration = 0.4f;
}

void KQPfUIOrderApp::_MyAwake() {
    if (!Wired(_uiMoney) || !Wired(_uiEnergy) || !Wired(_btnExit) || !Wired(_imageDim))
        return;
    _btnExit->OnClick(this, &KQPfUIOrderApp::_Close);
    _btnExit->SetBackGesture(BackGesture::Presses);
    // Kept from the template before any fade changes it. With an alpha of 0.6, showing fades from
    // 0 to 0.6 and hiding fades back to 0.
    _dimAlpha = _imageDim->GetColor().a;
}

void KQPfUIOrderApp::_MyOnEnable() {
    // Changes made while the app was disabled were not heard, so the counters are set before
    // listening starts.
    _ShowAmounts();
    // The amount in the event is ignored. Both counters are read anew, and only the one whose
    // amount changed plays its effect.
    Events().Listen(events::kMoneyChanged, this, [this](float) { _OnAmountChanged(*_uiMoney); });
    Events().Listen(events::kEnergyChanged, this, [this](int) { _OnAmountChanged(*_uiEnergy); });
}

void KQPfUIOrderApp::_MyOnDisable() {
    Events().Unlisten(events::kMoneyChanged, this);
    Events().Unlisten(events::kEnergyChanged, this);
}

void KQPfUIOrderApp::_ShowAmounts() {
    _uiMoney->SetMoney(MoneyOnScreen());
    _uiEnergy->SetMoney(static_cast<float>(EnergyOnScreen()));
}

void KQPfUIOrderApp::_OnAmountChanged(KQPfUIMoney& counter) {
    _ShowAmounts();
    counter.ShowMoneyEarningEffect();
}

void KQPfUIOrderApp::ShowDialog(Callback<void(KQPfUIOrderApp&)> onExit) {
    // The pivot is tested as well as the flag: during the slide out the flag is already false, but
    // the pivot stays active until Cleanup, and the app must not be opened again before then.
    if (_isShowing || !_VerifyAwake() || _pivotShow->IsActiveSelf())
        return;
    _onExit = std::move(onExit);
    _KillTween();
    _pivotShow->SetActive(true);
    OnShowPage();
    tween::MoveLocal(*_pivotMove, _pivotMoveOrigianlLocalPos, kSlideDuration)
        .From(_pivotMoveOrigianlLocalPos + _mainUIHidePosition)
        .SetEase(Ease::OutBack);
    tween::Fade(*_imageDim, _dimAlpha, kSlideDuration).From(0);
    _isShowing = true;
}

void KQPfUIOrderApp::HideDialog() {
    if (!std::exchange(_isShowing, false))
        return;
    // Ends the lesson with the app. Otherwise the store tab and the item's card would be pointed
    // at again the next time it opens.
    GameState::Current().TempTutorial_OrderApp_IngredientToOrder = KQType::None;
    NotifyOnOrderAppClosing();
    _KillTween();
    OnHidePage();
    tween::Kill(_imageDim);
    tween::Fade(*_imageDim, 0, kSlideDuration).SetEase(Ease::InQuad);
    tween::MoveLocal(*_pivotMove, _pivotMoveOrigianlLocalPos + _mainUIHidePosition, kSlideDuration)
        .SetEase(Ease::InBack)
        .OnComplete({this, [this] { DestroySelf(); }});
    // Runs as the slide out begins, not when it ends, so the app is still on screen for a moment
    // after its owner has been told.
    _onExit.Take()(*this);
}

void KQPfUIOrderApp::_Close() {
    // The button can be pressed again while the app slides out; without this test
    // OnEventAppClosing would be called twice.
    if (!_isShowing)
        return;
    HideDialog();
    // Raised for the exit button alone, after the exit callback. A direct call of HideDialog does
    // not raise it.
    OnEventAppClosing();
}

void KQPfUIOrderApp::Cleanup() {
    _KillTween();
    tween::Kill(_imageDim);
    SetActive(_pivotShow, false);
    _isShowing = false;
    // The callbacks belong to the last user of the app and must not reach the next one who takes
    // it from the pool.
    _onExit = nullptr;
    OnEventAppClosing = nullptr;
    OnEventCityChanged = nullptr;
}

void KQPfUIOrderApp::_OnEventCityChanged(KQPfUIOrderAppPageBase* page, KQCityChangeEventType event,
                                         Value param1, Value param2, Value param3) {
    RelayingOrderAppPage::_OnEventCityChanged(page, event, param1, param2, param3);
    switch (event) {
        using enum KQCityChangeEventType;
    case OrderApp_MoveMainTab:
        // An event whose parameter is not a tab is ignored.
        if (const auto tab = param1.As<KQTabMenuItemType>())
            SetActiveTabMenu(*tab);
        break;
    case OrderApp_MoneyEarning:
        // A change that rounds to zero shows no floating text.
        if (const float change = param1.Or(0.0f); AfxGlobal::RoundMoney(change) != 0)
            ShowMoneyEarningText(*_uiMoney, change);
        break;
    case OrderApp_EnergyEarning: ShowEnergyEarningText(*_uiEnergy, param1.Or(0)); break;
    case OrderApp_NotEnoughMoney: _ShowGuideForNotEnough(false); break;
    // A true parameter marks a hire. The price page raises this event without one, which counts as
    // false and gives the retry message.
    case OrderApp_NotEnoughEnergy: _ShowGuideForNotEnough(true, param1.Or(false)); break;
    default: break;
    }
}

void KQPfUIOrderApp::_ShowGuideForNotEnough(bool isEnergy, bool isForHire) {
    // A hire's guide leads to the bank's main tab only; the others to its page as well.
    const auto onExit = [this, isForHire](bool toBank) {
        if (toBank && isForHire)
            SetActiveTabMenu(KQTabMenuItemType::Play_Bank);
        else if (toBank)
            SetActiveTabMenu(KQTabMenuItemType::Play_Bank, KQTabMenuItemType::Play_Bank_Bank);
    };
    ShowGuideNotEnough(
        isEnergy, {Lease(this), onExit},
        isForHire ? terms::MessageNoEnergyReasonHire : terms::MessageNoEnergyReasonRetry);
}

PhonePage::TabHint KQPfUIOrderApp::_TutorialArrow_GetTabToShow(
    const KQStaticTaskInfoData& task) const {
    // Picks the main tab only; for the first three tasks the manage page then chooses the page
    // inside it.
    switch (task.TaskType) {
    case KQTask::Task_SetPriceOfMenuInApp:
    case KQTask::Task_AcquireLicence:
    case KQTask::Task_ExpandStore: return {KQTabMenuItemType::Play_Manage};
    case KQTask::Task_OrderInventory: return {KQTabMenuItemType::Play_Store};
    case KQTask::Task_HireStaff: return {KQTabMenuItemType::Play_Staff};
    default: break;
    }
    // Reached without a fitting task. An ingredient left by the lesson still leads to the store,
    // marked as not coming from a task.
    if (GameState::Current().TempTutorial_OrderApp_IngredientToOrder == KQType::None)
        return {};
    return {.tab = KQTabMenuItemType::Play_Store, .isByTask = false};
}

void KQPfUIOrderApp::_TryToShowTutorialForExit() {
    const int priceLessons =
        Archives().Tutorial().GetTutorialShowCountForTutorialID(TutorialID::SetPriceConfirmButton);
    // The lesson on prices must have been shown at least once. It is tested first, so the exit
    // lesson is not counted before its time.
    if (priceLessons > 0 && TryToCountTutorial(TutorialID::OrderApp_Exit))
        ShowTapHand(_btnExit->GetCenterPoint(), {.flip = true});
}
