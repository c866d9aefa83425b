/*
 * Registers one staged action for each entry of kShowings, named after the dialog or the state of
 * it that it shows. An action puts up the store HUD and then calls the entry's function, which
 * opens the dialog with sample values. Where a dialog depends on saved progress, such as hires,
 * trucks, sales or achievements, the function writes that into the archives first and opens the
 * dialog last. Listener stands in for the callbacks that nobody needs here.
 */
#include "content/screens/hud/store_hud.h"
#include "content/screens/kit/shown.h"
#include "content/templates/effects/staging.h"
#include "game/archive/archive_manager.h"
#include "game/catalog/menu_type_list.h"
#include "game/catalog/pool_id_list.h"
#include "game/dialogs/achievements.h"
#include "game/dialogs/close_branch.h"
#include "game/dialogs/daily_report.h"
#include "game/dialogs/not_enough_guides.h"
#include "game/dialogs/prices/recipe_price.h"
#include "game/dialogs/queries.h"
#include "game/dialogs/settings.h"
#include "game/dialogs/staff/hire_staff.h"
#include "game/dialogs/staff/workplace.h"
#include "game/dialogs/store_level_upgraded.h"
#include "game/people/staff_base.h"
#include "game/tables/locale_handler.h"
#include "game/tables/static_data.h"
#include "game/ui/hud/menu_playing.h"

namespace {

using enum KQFoodTruckType;

/// A dialog that nobody listens to does not show.
struct Listener {
    // The compiler takes Args from the parameter that Listener{} is passed to, so this one type
    // fits callbacks with different arguments. The callback does nothing when called.
    template <class... Args>
    operator Callback<void(Args...)>() const {
        return {Owner::Forever(), [](Args...) {}};
    }
};

template <class T>
T& Pop(PoolId id) {
    return kit::PopToShow<T>(id);
}

void OwnEveryBranchAndThreeTrucks() {
    ArchiveGlobalItems& owned = Archives().GlobalItems();
    for (const KQCityType city : DescriptorElement::GetAllCityTypes())
        owned.AddRetainedBranch(city, false);
    // Two trucks are added here, at sites 1 and 2 of the first city. Site 0 is left as it is.
    int site = 1;
    for (const KQFoodTruckType truck : {FoodTruck_Taco2, FoodTruck_Burger1}) {
        owned.AddRetainedFoodTruckType(truck, false);
        owned.AssignFoodTruck(KQCityType::City1, site++, truck, false);
    }
}

void ShowReport(int customers, float income, float expense, float overpaid) {
    ArchiveGlobalDailyReport& today = Archives().DailyReport();
    for (int i = 0; i < customers; ++i)
        today.AddCustomerCount(FoodTruck_HotDog1, false);
    today.AddIncomeForSales(FoodTruck_HotDog1, income, false);
    today.AddExpenseForIngredients(FoodTruck_HotDog1, expense, false);
    // With nothing overpaid no record is made, so the report can be seen without that line's data.
    if (overpaid > 0)
        today.AddChangeOverpaidInfo(FoodTruck_HotDog1, {}, KQCustomerType::Customer1, overpaid,
                                    false);
    Pop<KQPfUIDailyReport>(PoolId::KQPfUIDailyReport)
        .ShowDialogBox(false, true, nullptr, Listener{});
}

void ShowLevelUp(int level, int energy, float money) {
    // Set before the dialog opens, so that the archive and the level passed to the dialog agree.
    Archives().Status().BusinessLevel_SetCurrentLevel(level, false);
    Pop<KQPfUIStoreLevelUpgraded>(PoolId::KQPfUIStoreLevelUpgraded)
        .ShowDialogBox(level, energy, money, false, true, Listener{});
}

void ShowAchievements() {
    ArchiveAchievements& record = Archives().Achievements();
    const auto reach = [&](KQAchievementType type, float value) {
        record.TryToUpdateValue(KQWorkedBy::ByPlayer, type, false, value, {}, false, false);
    };
    const auto claimAll = [&](KQAchievementType type) {
        for (const int id : Tables().Achievements.GetAllAchievementIDsForType(type))
            while (record.IsAchievementCompletedButNotRewarded(id))
                record.SetAchievementRewarded(id, record.GetCurrentWorkingStepIndexOf(id), false);
    };
    reach(KQAchievementType::BusinessDays, 1000);
    claimAll(KQAchievementType::BusinessDays);
    reach(KQAchievementType::ServeCustomers, 120);
    claimAll(KQAchievementType::ServeCustomers);
    reach(KQAchievementType::EarnMoney, 12345.67f);
    claimAll(KQAchievementType::EarnMoney);
    // Reached but not claimed, unlike the three above, so that the list has a reward still
    // waiting.
    reach(KQAchievementType::StartUpBeginner, 1);
    Pop<KQPfUIAchievements>(PoolId::KQPfUIAchievements).ShowDialogBox(true, nullptr, Listener{});
}

void ShowShortage(bool ofEnergy) {
    auto& guide = Pop<KQPfUIGuideNotEnoughEnergy>(PoolId::KQPfUIGuideNotEnoughEnergy);
    // For money no reason is set here, so the text is left to the dialog.
    if (ofEnergy)
        guide.SetReasonText(Localized("MessageNoEnergyReasonRetry"));
    guide.ShowDialogBox(ofEnergy, true, Listener{});
}

void ShowTruckGuide() {
    auto& guide = Pop<KQPfUIGuideNotEnoughFoodTruck>(PoolId::KQPfUIGuideNotEnoughFoodTruck);
    guide.SetTitle(Localized("TextUnassignedTruck"));
    guide.SetReasonText(Localized("TextNotEnoughSpaceForTruck"));
    guide.SetButtonText(Localized("TextGoToFormat", Localized("UIMenu_Garage_Main_Branch")));
    guide.ShowDialogBox(true, Listener{});
}

// Hires one person and puts them on the truck, or on none if given None. The ID is returned for
// callers that go on to ask about this person.
uint64_t HireForAWhile(KQStaffType type, KQFoodTruckType truck) {
    const uint64_t id = Archives().ID().GetNextStaffID();
    Archives().Staff().HireStaffTemporarily(id, type, false, true, false);
    Archives().Staff().SetWorkingFoodTruckType(id, truck, false);
    return id;
}

void ShowHire(KQStaffType type, int earlierHires) {
    // The hires must be in the archive before the dialog opens. Both showings pass it the same
    // figures and differ in the staff type and in how many of it are already there: none for
    // HireOnTrial, five for HireForPay.
    for (int i = 0; i < earlierHires; ++i)
        HireForAWhile(type, None);
    auto& dialog = Pop<KQPfUIQueryHireStaff>(PoolId::KQPfUIQueryHireStaff);
    dialog.SetActionMessage(Localized("TextHireNewStaff"));
    dialog.ShowDialogBox(type, KQCityType::None, None, 100, 20, true, Listener{}, nullptr);
}

void ShowVisitorsOffer(PoolId id) {
    auto* visitor = &Pop<KQPfNPCStaffBase>(id);
    Pop<KQPfUIQueryHireADStaff>(PoolId::KQPfUIQueryHireADStaff)
        .ShowDialogBox(visitor, true, Listener{});
    // Comes after the dialog has been given the visitor, so that it opens on an active one, who is
    // then not left standing in the store.
    visitor->SetObjectActive(false);
}

void ShowWorkplaces() {
    constexpr KQStaffType kCrew = KQStaffType::FoodTruckCrew_4;
    OwnEveryBranchAndThreeTrucks();
    // Fills one truck to its limit, so that the choice includes a truck with no room left.
    for (int i = 0; i < Archives().MaxCrewCountOf(FoodTruck_Burger1); ++i)
        HireForAWhile(kCrew, FoodTruck_Burger1);
    // The person asked about is hired within this call, before the dialog opens, and already works
    // on another truck.
    Pop<KQPfUIQueryFoodTruckToWork>(PoolId::KQPfUIQueryFoodTruckToWork)
        .ShowDialogBox(HireForAWhile(kCrew, FoodTruck_HotDog1), kCrew, false, true, Listener{});
}

void ShowPrice(KQMenuType menu) {
    Pop<KQPfUIQueryRecipePrice>(PoolId::KQPfUIQueryRecipePrice)
        .ShowDialogBox(menu, false, true, Listener{});
}

// The function is a plain pointer, which keeps the table constexpr but means that a lambda in it
// can't capture anything. Entries that give no time get 1.2 seconds.
struct Showing {
    std::string_view name;
    void (*open)();
    float seconds = 1.2f;
};

constexpr Showing kShowings[] = {
    {"Report", [] { ShowReport(14, 96.5f, 31.25f, 0); }, 4},
    {"ReportOfALoss",
     [] {
         OwnEveryBranchAndThreeTrucks();
         ShowReport(1234, 123456.78f, 234567.5f, 1250.25f);
     },
     4},
    {"LevelUp", [] { ShowLevelUp(2, 1, 10); }},
    {"LevelUpWithUnlocks", [] { ShowLevelUp(3, 12, 12345.5f); }, 8},
    {"LevelUpWithNothing", [] { ShowLevelUp(120, 0, 0); }, 8},
    {"Achievements", ShowAchievements, 2},
    {"Settings", [] { Pop<KQPfUISetting>(PoolId::KQPfUISetting).ShowUI(true, true, nullptr); }},
    {"CloseBranch",
     [] {
         Pop<KQPfUIDialogQueryCloseBranch>(PoolId::KQPfUIDialogQueryCloseBranch)
             .ShowDialogBox(true, nullptr);
     }},
    {"Refund",
     [] {
         Pop<KQPfUIDialogConfirmCloseStoreWithRefund>(
             PoolId::KQPfUIDialogConfirmCloseStoreWithRefund)
             .ShowDialogBox(12, 1234.75f, true, Listener{});
     }},
    {"NoEnergy", [] { ShowShortage(true); }},
    {"NoMoney", [] { ShowShortage(false); }},
    {"NoTruck", ShowTruckGuide},
    {"XPBoost",
     [] { Pop<KQPfUIQueryXPBoost>(PoolId::KQPfUIQueryXPBoost).ShowDialogBox(true, Listener{}); }},
    {"NewCounter",
     [] {
         Pop<KQPfUIQueryUnlockNewCounter>(PoolId::KQPfUIQueryUnlockNewCounter)
             .ShowDialogBox(KQType::Counter_FrontDesk1, false, true, Listener{});
     }},
    {"Tips",
     [] {
         Pop<KQPfUIQueryCollectTipBox>(PoolId::KQPfUIQueryCollectTipBox)
             .ShowDialogBox(1234.55f, 100, nullptr, false, true, Listener{});
     }},
    {"HireOnTrial", [] { ShowHire(KQStaffType::FoodTruckCrew_1, 0); }},
    {"HireForPay", [] { ShowHire(KQStaffType::Busser2, 5); }},
    {"Promoter", [] { ShowVisitorsOffer(PoolId::KQPfNPCADPRStaff); }},
    {"Investor", [] { ShowVisitorsOffer(PoolId::KQPfNPCADInvestor); }},
    {"Workplace", ShowWorkplaces},
    {"Price", [] { ShowPrice(KQMenuType::HotDog_DoubleSausage); }},
};

const ContentModule kDialogExhibits([](Resources& resources) {
    // The action keeps a reference to the entry and runs after this loop has ended. That works
    // because the entries live in a constant table at namespace scope; a copy local to the loop
    // would be gone by then.
    for (const Showing& showing : kShowings)
        staging::AddAction(resources, fmt::format("Dialogs/{}", showing.name), "Store/Park/Start",
                           showing.seconds, [&showing] {
                               // The HUD goes up first, so that the dialog is seen together with
                               // the HUD it has to leave room for.
                               AddStoreHud(CreateNode("Screens")).ShowAllUI(true);
                               showing.open();
                           });
});

}  // namespace
