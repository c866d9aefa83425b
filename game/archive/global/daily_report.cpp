/*
 * Collects the day's figures per truck in one map and adds them up per branch. The Add methods and
 * the getters both reach an entry through _GetDailyReportData, which creates it on demand; this is
 * why the getters are not const. The branch totals take their trucks from the global items as they
 * are assigned at the moment of asking, then call the per-truck getter for each. A truck that has
 * since left the branch therefore no longer counts there.
 */
#include "game/archive/global/daily_report.h"

#include "game/archive/archive_manager.h"
#include "game/archive/format/archive_stream.h"
#include "game/archive/lookup.h"
#include "game/archive/record_bounds.h"

namespace {

using Report = ArchiveGlobalDailyReport;

// Takes the getter as a member pointer, so one loop serves the int and the float figures. Negative
// figures are raised to 0 before adding: 30, -5 and 12 give 42, not 37.
template <class Figure>
Figure SumInBranch(Report& report, KQCityType branch, Figure (Report::*figureOf)(KQFoodTruckType)) {
    // The map of assignments is a temporary, but it lives until the whole expression ends, so its
    // keys hold for the full sum. Figure is spelled out for std::max because the literal 0 is an
    // int and would not match a float.
    return SumOver(
        Archives().GlobalItems().GetAllAssignedFoodTruckIn(branch).Keys(),
        [&](KQFoodTruckType truck) { return std::max<Figure>(0, (report.*figureOf)(truck)); });
}

// For `None` there is no entry to point at, so a shared blank one stands in and the getters need
// no test of their own.
const Report::_KQDailyReportData& FiguresOf(Report& report, KQFoodTruckType truck) {
    const auto* figures = report._GetDailyReportData(truck);
    return figures ? *figures : Blank<Report::_KQDailyReportData>();
}

}  // namespace

void ArchiveGlobalDailyReport::_KQOverpaidInfo::Transfer(ArchiveStream& io) {
    io(AtMost(record_bounds::kMenusInOrder, PurchaseMenus), CustomerType, ChangeOverpaidAmount,
       _reserved);
}

// FoodTruckType stays in the sequence although the map's key names the truck: leaving it out would
// change what the stream is handed for entries already saved.
void ArchiveGlobalDailyReport::_KQDailyReportData::Transfer(ArchiveStream& io) {
    io(FoodTruckType, CustomerCount, TotalIncome, ExpenseIngredients,
       AtMost(record_bounds::kCheckoutsInDay, OverpaidInfo), _reserved);
}

void ArchiveGlobalDailyReport::_OnClear() { _dailyReportData.Clear(); }

void ArchiveGlobalDailyReport::_Transfer(ArchiveStream& io) {
    io(AtMost(record_bounds::Trucks(), _dailyReportData));
}

// The pointer leads into the map, so it must not be kept across ResetData or
// TryToResetFoodTruckData, which remove entries.
ArchiveGlobalDailyReport::_KQDailyReportData* ArchiveGlobalDailyReport::_GetDailyReportData(
    KQFoodTruckType foodTruckType) {
    return foodTruckType == KQFoodTruckType::None ? nullptr : &_dailyReportData[foodTruckType];
}

void ArchiveGlobalDailyReport::AddIncomeForSales(KQFoodTruckType foodTruckType, float price,
                                                 bool updateArchive) {
    // The save stands inside the test, so a call for `None` neither changes nor saves anything.
    // The other Add methods follow the same pattern.
    if (auto* figures = _GetDailyReportData(foodTruckType)) {
        figures->TotalIncome += price;
        _SaveIf(updateArchive);
    }
}

void ArchiveGlobalDailyReport::AddCustomerCount(KQFoodTruckType foodTruckType, bool updateArchive) {
    if (auto* figures = _GetDailyReportData(foodTruckType)) {
        ++figures->CustomerCount;
        _SaveIf(updateArchive);
    }
}

void ArchiveGlobalDailyReport::AddExpenseForIngredients(KQFoodTruckType foodTruckType,
                                                        float expenseAmount, bool updateArchive) {
    if (auto* figures = _GetDailyReportData(foodTruckType)) {
        figures->ExpenseIngredients += expenseAmount;
        _SaveIf(updateArchive);
    }
}

void ArchiveGlobalDailyReport::AddChangeOverpaidInfo(KQFoodTruckType foodTruckType,
                                                     std::vector<KQMenuType> menus,
                                                     KQCustomerType customerType,
                                                     float overpaidChange, bool updateArchive) {
    if (auto* figures = _GetDailyReportData(foodTruckType)) {
        // `_reserved` is left out of the braces and so takes its default, all zeros. The menus are
        // moved, as the parameter is already the method's own copy.
        figures->OverpaidInfo.push_back({std::move(menus), customerType, overpaidChange});
        _SaveIf(updateArchive);
    }
}

int ArchiveGlobalDailyReport::GetCustomerCount(KQFoodTruckType foodTruckType) {
    return FiguresOf(*this, foodTruckType).CustomerCount;
}

float ArchiveGlobalDailyReport::GetTotalIncome(KQFoodTruckType foodTruckType) {
    return FiguresOf(*this, foodTruckType).TotalIncome;
}

float ArchiveGlobalDailyReport::GetTotalExpense(KQFoodTruckType foodTruckType) {
    return FiguresOf(*this, foodTruckType).ExpenseIngredients;
}

// Amount and times are both derived from the same list: overpayments of 1.5 and 0.25 give an
// amount of 1.75 here and 2 times below.
float ArchiveGlobalDailyReport::GetTotalChangeOverpaidAmount(KQFoodTruckType foodTruckType) {
    return SumOver(FiguresOf(*this, foodTruckType).OverpaidInfo,
                   [](const _KQOverpaidInfo& info) { return info.ChangeOverpaidAmount; });
}

int ArchiveGlobalDailyReport::GetTotalChangeOverpaidTimes(KQFoodTruckType foodTruckType) {
    return CountOf(FiguresOf(*this, foodTruckType).OverpaidInfo);
}

// Has to be asked before any getter for the truck, since a getter leaves an entry behind and the
// answer is then true.
bool ArchiveGlobalDailyReport::HasFoodTruckData(KQFoodTruckType foodTruckType) const {
    return _dailyReportData.Contains(foodTruckType);
}

void ArchiveGlobalDailyReport::ResetData(bool updateArchive) {
    _OnClear();
    _SaveIf(updateArchive);
}

void ArchiveGlobalDailyReport::TryToResetFoodTruckData(KQFoodTruckType foodTruckType,
                                                       bool updateArchive) {
    // Remove tells whether there was an entry, and that answer is what _Commit gets.
    _Commit(_dailyReportData.Remove(foodTruckType), updateArchive);
}

int ArchiveGlobalDailyReport::Util_GetTotalCustomerCountInBranch(KQCityType branch) {
    return SumInBranch(*this, branch, &Report::GetCustomerCount);
}

float ArchiveGlobalDailyReport::Util_GetTotalIncomeInBranch(KQCityType branch) {
    return SumInBranch(*this, branch, &Report::GetTotalIncome);
}

float ArchiveGlobalDailyReport::Util_GetTotalExpenseInBranch(KQCityType branch) {
    return SumInBranch(*this, branch, &Report::GetTotalExpense);
}

int ArchiveGlobalDailyReport::Util_GetTotalOverpaidTimesInBranch(KQCityType branch) {
    return SumInBranch(*this, branch, &Report::GetTotalChangeOverpaidTimes);
}

float ArchiveGlobalDailyReport::Util_GetTotalOverpaidAmountInBranch(KQCityType branch) {
    return SumInBranch(*this, branch, &Report::GetTotalChangeOverpaidAmount);
}
