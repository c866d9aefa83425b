/*
 * Shows the day's result and pays for it. Opening rates the day once into _rating, which the
 * branch rows, the chat line, the star animation and the payment then all read. Picking a branch
 * only redraws trucks, figures and rows from the archive and that rating. Two routines give the
 * order: the first fills the stars and then uncovers the next-day button, the second flies the
 * stars to the energy counter, pays and leaves.
 */
#include "game/dialogs/daily_report.h"

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/archive/archive_manager.h"
#include "game/core/define.h"
#include "game/dialogs/dialog_helpers.h"
#include "game/effects/collection_flights.h"
#include "game/tables/locale_handler.h"
#include "game/tables/static_data.h"
#include "game/ui/kit/bars/star_progress.h"
#include "game/ui/kit/buttons/radio_group.h"
#include "game/ui/kit/money_counter.h"
#include "game/ui/tutorial/tutorial_tap.h"

namespace {

constexpr float kSecondsPerStar = 0.5f;
constexpr float kBubblePopDuration = 0.5f;
constexpr float kButtonPopDuration = 0.25f;
constexpr float kFlightStagger = 0.2f;
constexpr float kRestBeforeExit = 0.25f;

/// With one decimal, cut and not rounded: 3.97 stars are 3.9, which pay for three.
std::string StarsText(float stars) { return fmt::format("{:.1f}", std::floor(stars * 10) / 10); }

// Ends a running tween first, so that two don't drive the same node's scale.
void PopIn(Node& node, float duration) {
    tween::Kill(node);
    tween::Scale(node, Vec3{1}, duration).From(Vec3{0}).SetEase(Ease::OutBack);
}

// The same labels serve each branch in turn, so a cost of 0 has to set white again after a red
// one.
void ShowCost(Label& label, float cost) {
    label.SetText(dialogs::PriceText(cost));
    label.SetColor(cost > 0 ? Color{1, 0, 0} : Color::White());
}

}  // namespace

void KQPfUIDailyReportReviewItem::OnStart() {
    SetText(_textRatingFactorName,
            KQLocaleHandler::NameOfStoreRatingFactor(_storeRatingFactorType));
}

void KQPfUIDailyReportReviewItem::Progress_SetValue(float progressValue, bool smoothly) {
    if (Wired(_progressStar))
        _progressStar->ShowProgress(StarsForScore(progressValue), smoothly ? kSecondsPerStar : 0);
}

void KQPfUIDailyReport::OnCreate() {
    // One missing part leaves the buttons unbound and the row cache empty. The optional labels
    // aren't tested here, as they are written through SetText.
    if (!Wired(_pivot) || !Wired(_rootScale) || !Wired(_radioBranches) ||
        !Wired(_progressFinalRating) || !Wired(_textTotalIncome) || !Wired(_textTotalExpense) ||
        !Wired(_textChangeOverpaidTitle) || !Wired(_textChangeOverpaid) || !Wired(_textProfit) ||
        !Wired(_imageCharacterChatDialog) || !Wired(_textCharacterChat) ||
        !Wired(_btnStartNextDay) || !Wired(_reviewItems))
        return;
    _radioBranches->OnRadioButtonSelectionChanged = {
        this, [this](auto& button) { _OnRadioButtonSelectionChanged(button.ButtonIndex); }};
    _btnStartNextDay->OnClick(this, &KQPfUIDailyReport::_OnButtonStartNextDay);
    // Picked once, at creation: switching a row on or off later doesn't change the factors that
    // are rated.
    for (KQPfUIDailyReportReviewItem* row : _reviewItems)
        if (row->GetNode().IsActiveSelf())
            _reviewItemsCache.emplace_back(row);
}

void KQPfUIDailyReport::ShowDialogBox(bool pauseTimer, bool withEffect, KQPfUIMoney* uiEnergy,
                                      Action onExit) {
    if (!_TakeListener(_onExit, std::move(onExit)))
        return;
    // Button and bubble are hidden before the dialog appears; _RoutineCharacterChatAndButton
    // brings them back once the stars have filled.
    _btnStartNextDay->ShowObject(false, false);
    _imageCharacterChatDialog->GetNode().SetLocalScale(0);
    // Has to come before the steps below, which read the rating.
    _CalculateResult();
    _RefreshRadioButtonBranches();
    // Whole stars choose the line, cut as in StarEnergy(): 3.97 takes the line for 3.
    _textCharacterChat->SetText(
        KQLocaleHandler::DailyReportCharacterChatOf(TruncateToInt(_rating.finalStarCount)));

    _uiEnergy = uiEnergy;
    _SetPause(pauseTimer);
    _ShowUI(true, withEffect);
    StartRoutine(_RoutineCharacterChatAndButton());
}

void KQPfUIDailyReport::CleanupObjectPool() {
    DialogBase::CleanupObjectPool();
    _onExit = nullptr;
    _uiEnergy = nullptr;
    _rating = {};
}

void KQPfUIDailyReport::_CalculateResult() {
    // The factors come from the rows themselves, so what is rated is what can be shown.
    std::vector<KQStoreRatingFactorType> factors;
    for (const KQPfUIDailyReportReviewItem* row : _reviewItemsCache)
        factors.push_back(row->StoreRatingFactorType());
    _rating = RateTheDay(factors);
}

void KQPfUIDailyReport::_RefreshRadioButtonBranches() {
    const ArchiveGlobalItems& owned = Archives().GlobalItems();
    _allRetainedBranchTypes = owned.GetAllRetainedBranchTypes().ToVector();
    // Must happen before the buttons are counted, since button i stands for entry i of this list.
    std::erase(_allRetainedBranchTypes, KQCityType::None);
    _radioBranches->SetTotalRadioButtonCount(CountOf(_allRetainedBranchTypes), false);

    // Stays -1 if the current branch isn't among the owned ones; _currentBranchType then keeps its
    // former value.
    int selected = -1;
    for (int i = 0; i < CountOf(_allRetainedBranchTypes); ++i) {
        const KQCityType branch = _allRetainedBranchTypes[i];
        _radioBranches->SetRadioButtonIcon(i, Tables().Branch.IconOf(branch));
        _radioBranches->SetRadioButtonText(i, KQLocaleHandler::NameOfBranch(branch));
        if (branch == owned.CurrentBranch()) {
            _currentBranchType = branch;
            selected = i;
        }
    }
    _radioBranches->SetSelectedButtonIndex(selected, false);
}

// An index outside the list keeps the branch but still redraws everything for it.
void KQPfUIDailyReport::_OnRadioButtonSelectionChanged(int index) {
    if (IsValidIndex(_allRetainedBranchTypes, index))
        _currentBranchType = _allRetainedBranchTypes[index];
    _ShowTrucks();
    _UpdateUIDailyReport();
    _ShowBranchRating();
}

void KQPfUIDailyReport::_ShowTrucks() {
    const std::vector<KQFoodTruckType> trucks =
        Archives().GlobalItems().GetAllAssignedFoodTruckIn(_currentBranchType).Keys();
    // Slots without a truck are switched off, and trucks beyond the last slot aren't shown.
    for (int i = 0; i < CountOf(_imgAssignedFoodTruck); ++i) {
        Image& slot = *_imgAssignedFoodTruck[i];
        slot.SetEnabled(IsValidIndex(trucks, i));
        if (slot.IsEnabled())
            slot.SetSprite(Tables().FoodTruck.IconOf(trucks[i]));
    }
}

void KQPfUIDailyReport::_UpdateUIDailyReport() {
    ArchiveGlobalDailyReport& today = Archives().DailyReport();
    const int customers = today.Util_GetTotalCustomerCountInBranch(_currentBranchType);
    SetText(_textTotalCustomer, std::to_string(customers));
    SetText(_textTotalCustomerDetail, fmt::format("{}: {}", Localized("TextFrontDesk"), customers));

    const float income = today.Util_GetTotalIncomeInBranch(_currentBranchType);
    const float expense = today.Util_GetTotalExpenseInBranch(_currentBranchType);
    const float overpaid = today.Util_GetTotalOverpaidAmountInBranch(_currentBranchType);
    _textTotalIncome->SetText(dialogs::PriceText(income));
    ShowCost(*_textTotalExpense, expense);
    ShowCost(*_textChangeOverpaid, overpaid);
    // A translation without a place for the number leaves the title as it is.
    if (const std::string title = Localized("TextChangeOverpaidFormat"); HasPlaceholders(title))
        _textChangeOverpaidTitle->SetText(
            FormatText(title, today.Util_GetTotalOverpaidTimesInBranch(_currentBranchType)));

    // Overpaid change is a loss of its own beside the expense: 120 - 45.5 - 4.5 leaves 70. A
    // profit of exactly 0 shows in green.
    const float profit = AfxGlobal::RoundMoney(income - expense - overpaid);
    _textProfit->SetText(
        dialogs::Colored(profit < 0 ? Define::TextTag_ColorRed : Define::TextTag_ColorGreen,
                         dialogs::PriceText(profit)));
}

void KQPfUIDailyReport::_ShowBranchRating() {
    const _KQDailyReportResult* result = _rating.branches.Find(_currentBranchType);
    // Nothing was rated for this branch, for instance because there were no factors. The rows stay
    // as they are.
    if (!result)
        return;
    for (KQPfUIDailyReportReviewItem* row : _reviewItemsCache) {
        // A factor without a score shows the lowest rating, 1 star, and does so at once instead of
        // filling up.
        const float* score = result->Progress.Find(row->StoreRatingFactorType());
        row->Progress_SetValue(score ? *score : 0, score != nullptr);
    }
}

Routine KQPfUIDailyReport::_RoutineCharacterChatAndButton() {
    co_await _progressFinalRating->RoutineShowProgress(_rating.finalStarCount, kSecondsPerStar);
    SetText(_textStarEnergy,
            Localized("ReportEnergyEarned", StarsText(_rating.finalStarCount), StarEnergy()));
    PopIn(_imageCharacterChatDialog->GetNode(), kBubblePopDuration);
    co_await Seconds(kBubblePopDuration);

    _btnStartNextDay->ShowObject(true, false);
    _btnStartNextDay->SetEnabled(true);
    PopIn(_btnStartNextDay->GetNode(), kButtonPopDuration);
    if (TryToCountTutorial(TutorialID::DailyReport_CloseButton))
        ShowTapHand(_btnStartNextDay->GetCenterPoint());
}

void KQPfUIDailyReport::_OnButtonStartNextDay() {
    // Comes before the routine starts, so that a second tap can't begin a second payment.
    _btnStartNextDay->SetEnabled(false);
    StartRoutine(_RoutineButtonStartNextDay());
}

Routine KQPfUIDailyReport::_RoutineButtonStartNextDay() {
    // Read once before the waits, so the number that flies is the number that is paid.
    const int stars = StarEnergy();
    // Decides only about the show. The payment below is made without the flight too.
    if (_rating.branches.Contains(_currentBranchType))
        co_await _RoutineFlyStars(stars);
    co_await Seconds(kRestBeforeExit);
    // The callback may have been cleared by CleanupObjectPool during the waits; then nothing is
    // paid and nobody is called.
    if (!_onExit)
        co_return;
    // A start-up that finds the branch closed pays what the report owes unless the energy has
    // grown since this: so a kill between the two writes neither pays twice nor loses the stars.
    Archives().DayAndNight().SetEnergyBeforeStarEnergy(Archives().Items().Energy(), true);
    dialogs::AddEnergy(stars);
    // Reads the total back from the archive, so it has to follow AddEnergy.
    dialogs::BroadcastEnergy();
    _Exit(_onExit);
}

// Bolts overlap, but the last one is awaited. With a count of 3, stars 0 and 1 leave 0.2 seconds
// apart, and the routine ends when star 2 has landed. The counter is tested before each star
// because it can go away during a wait.
Routine KQPfUIDailyReport::_RoutineFlyStars(int count) {
    for (int star = 0; star < count && _uiEnergy; ++star) {
        auto* flight = dialogs::PopEnergyAt(_progressFinalRating->GetImageItemPosition(star), star);
        // A missing bolt costs only its flight and its tick on the counter, not the energy.
        if (!flight)
            continue;
        const Vec3 counter = _uiEnergy->GetMoneyIconPosition();
        if (star < count - 1) {
            flight->ShowEffect(true, counter, false, 1, 1,
                               {this, &KQPfUIDailyReport::_CountArrivedStar});
            co_await Seconds(kFlightStagger);
        } else {
            co_await flight->CoroutineShowEffect(true, counter, false, 1, 1, nullptr);
            // The awaited flight has no callback, so its star is counted here.
            _CountArrivedStar();
        }
    }
}

/// Only for the show: the record changes once, when all have arrived.
void KQPfUIDailyReport::_CountArrivedStar() {
    if (!_uiEnergy)
        return;
    _uiEnergy->ShowMoneyEarningEffect();
    _uiEnergy->SetMoney(_uiEnergy->Money() + 1);
}
