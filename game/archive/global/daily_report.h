#pragma once

#include "engine/core/ordered.h"
#include "game/archive/format/file_archive.h"
#include "game/catalog/business_types.h"
#include "game/catalog/menu_types.h"
#include "game/catalog/people_types.h"

/// Today's figures of each truck. Asking about a truck gives it an empty entry; `None` is ignored
/// and reads as 0.
class ArchiveGlobalDailyReport : public FileArchiveBase {
public:
    /// A checkout at which the customer got too much change.
    struct _KQOverpaidInfo {
        std::vector<KQMenuType> PurchaseMenus;
        KQCustomerType CustomerType = KQCustomerType::None;
        float ChangeOverpaidAmount = 0;
        std::array<int, 5> _reserved{};

        void Transfer(ArchiveStream& io);
    };

    struct _KQDailyReportData {
        KQFoodTruckType FoodTruckType =
            KQFoodTruckType::None;  ///< Never set: the key says which truck.
        int CustomerCount = 0;
        float TotalIncome = 0;
        float ExpenseIngredients = 0;
        std::vector<_KQOverpaidInfo> OverpaidInfo;
        std::array<int, 5> _reserved{};

        void Transfer(ArchiveStream& io);
    };

    ArchiveGlobalDailyReport() : FileArchiveBase(0x00223C34) {}

    void AddIncomeForSales(KQFoodTruckType foodTruckType, float price, bool updateArchive);
    void AddCustomerCount(KQFoodTruckType foodTruckType, bool updateArchive);
    void AddExpenseForIngredients(KQFoodTruckType foodTruckType, float expenseAmount,
                                  bool updateArchive);
    void AddChangeOverpaidInfo(KQFoodTruckType foodTruckType, std::vector<KQMenuType> menus,
                               KQCustomerType customerType, float overpaidChange,
                               bool updateArchive);

    int GetCustomerCount(KQFoodTruckType foodTruckType);
    float GetTotalIncome(KQFoodTruckType foodTruckType);
    float GetTotalExpense(KQFoodTruckType foodTruckType);
    float GetTotalChangeOverpaidAmount(KQFoodTruckType foodTruckType);
    int GetTotalChangeOverpaidTimes(KQFoodTruckType foodTruckType);

    /// Null for `None`.
    _KQDailyReportData* _GetDailyReportData(KQFoodTruckType foodTruckType);

    /// Makes no entry.
    bool HasFoodTruckData(KQFoodTruckType foodTruckType) const;

    void ResetData(bool updateArchive);
    void TryToResetFoodTruckData(KQFoodTruckType foodTruckType, bool updateArchive);

    // Sums over the trucks that stand in the branch; a truck's negative figure is left out.
    int Util_GetTotalCustomerCountInBranch(KQCityType branch);
    float Util_GetTotalIncomeInBranch(KQCityType branch);
    float Util_GetTotalExpenseInBranch(KQCityType branch);
    int Util_GetTotalOverpaidTimesInBranch(KQCityType branch);
    float Util_GetTotalOverpaidAmountInBranch(KQCityType branch);

private:
    void _OnClear() override;
    void _Transfer(ArchiveStream& io) override;

    OrderedMap<KQFoodTruckType, _KQDailyReportData> _dailyReportData;
};
