// Closing the branch, which ends the day.
#include "game/archive/archive_manager.h"
#include "game/archive/sell_simulation.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/asset_managers.h"
#include "game/core/managers.h"
#include "game/core/money.h"
#include "game/core/object_pool.h"
#include "game/core/wallet.h"
#include "game/dialogs/close_branch.h"
#include "game/dialogs/daily_report.h"
#include "game/flow/scene_manager.h"
#include "game/flow/store_day/store_day.h"
#include "game/flow/store_level.h"
#include "game/player/character_player.h"
#include "game/store/game_manager.h"
#include "game/tables/locale_handler.h"
#include "game/tables/static_data.h"
#include "game/tables/terms.h"
#include "game/ui/kit/popups/ask_yes_no.h"
#include "game/ui/tutorial/overlays.h"
#include "game/ui/tutorial/tutorial_base.h"

namespace {

constexpr float kSecondsPerHour = 3600;

KQCityType CurrentBranch() { return Archives().GlobalItems().CurrentBranch(); }

std::vector<ArchiveFoodTruckWrapper*> TrucksOfBranch() {
    return Archives().FoodTruckDataIn(CurrentBranch());
}

bool CheckCloseBranchCondition() {
    const KQStaticDataStoreOption& option = Tables().StoreOption;
    const int leftToSell = Archives().Util_GetTotalCompletedMenuCount(CurrentBranch(), true) +
                           Archives().Util_GetMakableMenuCountInBranch(CurrentBranch());
    return leftToSell <= option.MininumMenuCountToCloseBranch ||
           GameManager().DayAndNight().IsElapsedSecondsPassed(
               float(option.OpeningHour) * kSecondsPerHour +
               option.MinimumOpeningTimeToCloseBranch);
}

std::string CloseBranchConditionText() {
    const std::string format = Localized(terms::TextCloseBranchCondition);
    if (format.find("{0") == std::string::npos || format.find("{1") == std::string::npos)
        return "You still have plenty of ingredients left to sell. To close, you must use up most "
               "of your stock or stay open for at least <#ffff00>6 hours (until 3 PM)</color> "
               "after opening";
    const KQStaticDataStoreOption& option = Tables().StoreOption;
    const float hours = option.MinimumOpeningTimeToCloseBranch / kSecondsPerHour;
    const float until = float(option.OpeningHour) + hours;
    // On a twelve-hour clock, where noon is 12 PM and one o'clock 1 PM.
    return FormatText(format, hours, until >= 13 ? until - 12 : until);
}

bool HasStock(ArchiveFoodTruckWrapper& truck) {
    const auto canBeServed = [&](const KQMenuWaitingCustomerData& order) {
        return !order.OrderedMenu.empty() &&
               truck.CompletedMenu_HasAll(
                   KQInteractableType::MenuListToDictionary(order.OrderedMenu));
    };
    const auto isLeft = [](const auto& entry) { return entry.second > 0; };
    return std::ranges::any_of(truck.CustomerWaitingMenu().GetAllCustomerWaitingMenuForAll(true),
                               canBeServed) ||
           std::ranges::any_of(truck.CompletedMenu_GetCountAll(), isLeft) ||
           truck.Util_HasIngredientToMakeAnyFood();
}

bool CanCloseBranchByNoStock() {
    return std::ranges::none_of(TrucksOfBranch(), [](auto* truck) { return HasStock(*truck); });
}

/// Every customer who has paid and not yet taken their food, also food that lies ready on a tray:
/// closing pays them all back, so the question names them all.
PendingRefund PendingRefundNow() {
    const auto waiting =
        Archives().FoodTruck_GetAllCustomerWaitingMenuForAll(CurrentBranch(), false);
    float paid = 0;
    for (const KQMenuWaitingCustomerData& order : waiting)
        paid += order.PaidMoneyAmount;
    return {CountOf(waiting), AfxGlobal::RoundMoney(paid)};
}

/// Takes back what every waiting customer paid, at once on the counter. The day's report keeps that
/// income.
void ProcessRefundAllPendingCustomer() {
    const PendingRefund refund = PendingRefundNow();
    for (ArchiveFoodTruckWrapper* truck : TrucksOfBranch()) {
        ArchiveFoodTruckCustomerWaitingMenu& waiting = truck->CustomerWaitingMenu();
        bool removed = false;
        for (KQType table : KQInteractableType::GetAllMenuServeTableTypes())
            for (const auto& order : waiting.GetAllCustomerWaitingMenu(table, false))
                removed |= waiting.RemoveCustomerWaitingMenu(table, order.OrderID, false);
        if (removed)
            waiting.Save();
    }
    if (refund.money != 0)
        ChangeMoneyWithEffect(-refund.money);
}

/// The first lessons take two customers' payments, cook their food and serve it. Closing refunds
/// those orders, so a day that closes between the payments and the last serving leaves the next
/// day nothing to cook or serve for: the lessons start again from the payments, with new customers.
void RewindTheLessonsOfRefundedOrders() {
    ArchivePlayerTask& tasks = Archives().PlayerTask();
    const int payments = Tables().TaskInfo.FindFirstTask(KQTask::Task_CheckoutCustomer);
    const int serving = Tables().TaskInfo.FindFirstTask(KQTask::Task_ServeCustomer);
    const int current = tasks.Play_GetCurrentWorkingTaskIndex();
    const bool isBetween = payments >= 0 && payments <= current && current <= serving;
    if (isBetween && (current > payments || tasks.Play_GetTaskClearedCount(payments) > 0))
        tasks.Play_RewindTo(payments, true);
}

void RecordFinishedDay() {
    const auto day = float(Archives().DayAndNight().GetCurrentDay());
    for (auto type : {KQAchievementType::StartUpBeginner, KQAchievementType::BusinessDays})
        Archives().Achievements().TryToUpdateValue(KQWorkedBy::ByPlayer, type, false, day, {},
                                                   false, true);
    Archives().Staff().FireAllTemporaryStaff(true);
    if (ArchiveRVStatus& videos = Archives().RVStatus(); videos.DayToApplyXPBoost > 0) {
        videos.DayToApplyXPBoost = 0;
        videos.Save();
    }
}

void LeaveForGarage() {
    GameManager().DayAndNight().MoveToNextDay(true);
    GameManager().Cleanup();
    Pool().CleanupAllObject();
    for (ArchiveFoodTruckWrapper* truck : TrucksOfBranch()) {
        truck->CustomerWaitingMenu().Cleanup();
        truck->CustomerWaitingMenu().Save();
    }
    KQSceneManager::LoadGarage();
}

}  // namespace

bool KQTaskMyGameMain::_IsThereCustomerToPickUpMenu(KQFoodTruckType foodTruckType,
                                                    ArchiveFoodTruckWrapper* archiveFoodTruck) {
    if (foodTruckType == KQFoodTruckType::None || !archiveFoodTruck)
        return false;
    const ArchiveFoodTruckCustomerWaitingMenu& waiting = archiveFoodTruck->CustomerWaitingMenu();
    return std::ranges::any_of(KQInteractableType::GetAllMenuServeTableTypes(), [&](KQType table) {
        return std::ranges::any_of(waiting.GetAllCustomerWaitingMenu(table, false),
                                   [&](const KQMenuWaitingCustomerData& order) {
                                       return waiting.MenuServeTable_HasOrderInTable(table,
                                                                                     order.OrderID);
                                   });
    });
}

void KQTaskMyGameMain::_OnClickedCloseBranch() {
    _TryToClearHandClick();
    if (CheckCloseBranchCondition()) {
        if (auto* query = Pool().PopupObject<KQPfUIDialogQueryCloseBranch>(
                PoolId::KQPfUIDialogQueryCloseBranch))
            query->ShowDialogBox(true, {this, [this](bool yes) {
                                            if (yes)
                                                _TryToCloseBranch();
                                        }});
    } else if (auto* box = Pool().PopupObject<KQPfUIAskYesNo>(PoolId::KQPfUIAskYesNo)) {
        box->SetTitle("");
        box->SetMessage(CloseBranchConditionText());
        box->SetButtonTextYes(Localized(terms::TextOK));
        box->SetButtonMode(true, false);
        box->ShowDialogBox(true, nullptr);
    }
}

void KQTaskMyGameMain::_TryToCloseBranch() {
    const PendingRefund refund = PendingRefundNow();
    if (refund.money <= 0) {
        _ProcessCloseBranch();
    } else if (auto* question = Pool().CreateObject<KQPfUIDialogConfirmCloseStoreWithRefund>(
                   PoolId::KQPfUIDialogConfirmCloseStoreWithRefund)) {
        question->ShowDialogBox(refund.customers, refund.money, true,
                                {this, [this](bool yes) {
                                     if (yes)
                                         _ProcessCloseBranch();
                                 }});
        question->Follow({this, PendingRefundNow});
    }
}

void KQTaskMyGameMain::_ProcessCloseBranch() {
    // The refunds, the report's stars owed and the closed branch are one change: a kill leaves the
    // day open with its customers and their money, or closed with all of it settled.
    const ArchiveTransaction closing;
    GameManager().Staff().Util_StopAllStaffWorking();
    ProcessRefundAllPendingCustomer();
    RewindTheLessonsOfRefundedOrders();
    ArchiveGlobalDailyReportUtility::Util_ProcessArchiveForNonWorkingBranch();
    auto* report = Pool().PopupObject<KQPfUIDailyReport>(PoolId::KQPfUIDailyReport);
    if (!report)
        return;
    // What waited for free hands, such as a level-up that the crew's serving brought, is read
    // before the day ends.
    report->ShowDialogBox(false, true, GameController_GetUIEnergy(),
                          {this, [this] { ShowWhatWaitsThen({this, LeaveForGarage}); }});

    // Should the app end on the report, the next start pays its stars and begins the next day.
    Archives().DayAndNight().CloseCafeOwingStarEnergy(report->StarEnergy(),
                                                      Archives().Items().Energy(), true);
    Archives().GlobalItems().SetStartSellingBegun(false, true);
    GameManager().DayAndNight().Pause();
    GameManager().Order().PauseOrderProcessing();
    RecordFinishedDay();
    UserTask_ProcessComplete(KQTask::Task_CompleteBusinessDay);
    // The garage's task comes first: the store's next one would tell the player the wrong thing.
    if (!Archives().PlayerTask().Garage_IsAllTaskCleared()) {
        _parentLevel->UINextTask_Show(false);
        _ClearPreviousTaskIndicator();
        _ClearPreviousTaskPathToDestination();
    }
    if (const int energy = Archives().Items().Energy();
        energy != Archives().DayAndNight().EnergyBeforeStarEnergy())
        Archives().DayAndNight().SetEnergyBeforeStarEnergy(energy, true);
}

KQTaskMyGameMain::_KQCanClosBranchStatus KQTaskMyGameMain::_CanShowTutorialForCloseBranchButton() {
    using enum _KQCanClosBranchStatus;
    if (!GameManager().Util_IsTimeInStoreOpeningTime())
        _canCloseBranch = CanCloseByClosingTime;
    else if (_canCloseBranch == None && CanCloseBranchByNoStock())
        _canCloseBranch = CanCloseByNoIngredient;
    return _canCloseBranch;
}

void KQTaskMyGameMain::TryToShowTutorialForCloseBranchButton() {
    using enum _KQCanClosBranchStatus;
    if (_CanShowTutorialForCloseBranchButton() == None) {
        _parentLevel->UICloseBranchButton_StopEffect();
        return;
    }
    _parentLevel->UICloseBranchButton_StartEffect();
    if (WasTutorialShown(TutorialID::MenuButton_CloseBranch) || _closeBranchTutorialWaits)
        return;
    // It takes the screen and the next tap: over the till's keypad it would eat the amount. Until
    // it has been read the button is hidden, so it comes to a player who waits at the till too.
    _closeBranchTutorialWaits = true;
    ShowWhenHandsFree({this,
                       [this] {
                           _closeBranchTutorialWaits = false;
                           _ShowCloseBranchTutorial();
                       }},
                      KQPopupPlace::BetweenTasks);
}

void KQTaskMyGameMain::_ShowCloseBranchTutorial() {
    using enum _KQCanClosBranchStatus;
    // The branch may have been closed, or restocked, while it waited.
    const _KQCanClosBranchStatus status = _canCloseBranch;
    if (status == None || !Archives().GlobalItems().IsStartSellingBegun() ||
        !TryToCountTutorial(TutorialID::MenuButton_CloseBranch))
        return;
    auto* tutorial =
        Pool().CreateObject<KQPfUITutorialMenuButton>(PoolId::KQPfUITutorialMenuButton);
    if (!tutorial)
        return;
    tutorial->SetIcon(Hub().Sprites->IconButtonCloseBranch);
    tutorial->SetDescription(Localized(status == CanCloseByNoIngredient
                                           ? terms::TextTutorialButtonCloseBranchByNoStock
                                           : terms::TextTutorialButtonCloseBranchByTime));
    tutorial->StartTutorial(
        _parentLevel->UICloseBranchButton_GetCenterPosition(),
        {this, [this] { _PointHandAtButton(_parentLevel->UICloseBranchButton_Get()); }});
}

void KQTaskMyGameMain::_OnIngredientFilledByAD(KQType /*ingredient*/, int filledCount) {
    if (filledCount > 0 && _canCloseBranch == _KQCanClosBranchStatus::CanCloseByNoIngredient &&
        !CanCloseBranchByNoStock()) {
        _canCloseBranch = _KQCanClosBranchStatus::None;
        _parentLevel->UICloseBranchButton_StopEffect();
    }
}
