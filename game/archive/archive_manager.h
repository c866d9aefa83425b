#pragma once

#include "game/archive/branch/branch_wrapper.h"
#include "game/archive/global/achievements.h"
#include "game/archive/global/daily_report.h"
#include "game/archive/global/global_items.h"
#include "game/archive/global/installation.h"
#include "game/archive/global/items.h"
#include "game/archive/global/level_progress.h"
#include "game/archive/global/life_heart.h"
#include "game/archive/global/menu_price.h"
#include "game/archive/global/notification.h"
#include "game/archive/global/player_task.h"
#include "game/archive/global/staff.h"
#include "game/archive/global/status.h"
#include "game/archive/global/tutorial.h"
#include "game/archive/global/work_speed.h"
#include "game/archive/store_clock.h"
#include "game/archive/truck/truck_wrapper.h"
#include "game/core/component_manager.h"

/// Owns every save record, loads them all at start-up and answers the questions that span several.
/// By itself it saves only the play time; see FileArchiveBase for who saves the rest.
class ArchiveManager : public ComponentManager {
public:
    ~ArchiveManager() override;

    /// Loads every record. One that is missing or damaged gets the values of a fresh installation
    /// on top of what could be read, and is saved.
    void Initialize() override;

    /// The store's clock, which must be an Object, calls this when it is made. Without one a
    /// temporary hire starts at the saved day and time.
    void SetStoreClock(IStoreClock& clock) { _storeClock = clock; }
    const IStoreClock* StoreClock() const { return _storeClock; }

    ArchiveAppInfo& AppInfo() { return _archiveAppInfo; }
    ArchiveID& ID() { return _archiveID; }
    ArchiveItems& Items() { return _archiveItems; }
    ArchiveGlobalItems& GlobalItems() { return _archiveGlobalItems; }
    ArchiveGlobalDayAndNight& DayAndNight() { return _archiveDayAndNight; }
    ArchiveFoodTruckMenuPrice& FoodTruckMenuPrice() { return _archiveFoodTruckMenuPrice; }
    ArchiveGlobalWorkSpeed& WorkSpeed() { return _archiveWorkSpeed; }
    ArchiveGlobalStaff& Staff() { return _archiveStaff; }
    ArchiveLevelClearStatus& LevelClearStatus() { return _archiveLevelClearStatus; }
    ArchiveLifeHeart& LifeHeart() { return _archiveLifeHeart; }
    ArchiveCharacters& Characters() { return _archiveCharacters; }
    ArchiveBoosterStatus& BoosterStatus() { return _archiveBoosterStatus; }
    ArchiveOption& Option() { return _archiveOption; }
    ArchiveStatus& Status() { return _archiveStatus; }
    ArchivePlayerTask& PlayerTask() { return _archivePlayerTask; }
    ArchiveRVStatus& RVStatus() { return _archiveRVStatus; }
    ArchiveUnlockStatus& UnlockStatus() { return _archiveUnlockStatus; }
    ArchiveGlobalDailyReport& DailyReport() { return _archiveDailyReport; }
    ArchiveAchievements& Achievements() { return _archiveAchievement; }
    ArchiveTutorial& Tutorial() { return _archiveTutorial; }
    ArchiveLevelLog& LevelLog() { return _archiveLevelLog; }
    ArchiveNotification& Notification() { return _archiveNotification; }

    // Every city and truck has a group, owned or not, which lives as long as the manager.
    // Null for `None` and for unknown values.
    ArchiveBranchWrapper* BranchDataOf(KQCityType branchType);
    ArchiveBranchWrapper* CurrentBranchData();
    ArchiveFoodTruckWrapper* FoodTruckDataOf(KQFoodTruckType foodTruckType);

    /// The groups of the trucks that stand in the branch.
    std::vector<ArchiveFoodTruckWrapper*> FoodTruckDataIn(KQCityType branchType);

    bool FoodTruck_IsCounterOpened(KQFoodTruckType foodTruck, KQType counterType);

    // Over the trucks that stand in the branch, or in any branch for `None`.
    std::vector<KQMenuWaitingCustomerData> FoodTruck_GetAllCustomerWaitingMenuForAll(
        KQCityType branchType, bool excludeServedInMenuServeTable);
    int FoodTruck_GetCountForCustomerWaitingMenu(KQCityType branchType);
    int FoodTruck_GetTotalUpgradeStepCount(KQCityType branchType);

    /// Puts back, in every truck, the ingredients that were on someone's tray.
    void FoodTruck_ResetIngredientCountOnMovingTray(bool updateArchive);

    /// The boost of store experience always applies.
    bool Util_IsXPBoostActive() const { return true; }
    float Util_GetXPBoostMultiplier() const;

    /// False without a store clock.
    bool Util_IsStoreOpeningTime() const;

    // Main dishes and sides, never drinks: of all trucks, or of one kind of truck.
    std::vector<KQMenuType> Util_GetAllAcquiredMenus() const;
    std::vector<KQMenuType> Util_GetAllAcquiredMenus(KQFoodTruckKind foodTruckKind) const;
    std::vector<KQMenuType> Util_GetAllAcquiredMenus(KQMenuKind menuKind) const;
    std::vector<KQMenuType> Util_GetAllAcquiredMenus(KQFoodTruckType foodTruckType) const;

    // What the tables allow at the level that was bought; 0 for an unknown truck or branch.
    int MaxCrewCountOf(KQFoodTruckType foodTruckType);
    int MaxBusserCountOf(KQCityType branchType);
    int SiteCountOf(KQCityType branchType);

    // The same over everything that is owned.
    int Util_GetMaxFoodTruckCrewToHire();
    int Util_GetMaxBusserToHire();

    // Over the trucks that stand in the branch.
    std::vector<KQType> Util_GetMenuServeTableForCustomerWaitingMenuForAll(KQCityType branchType);
    int Util_GetAvailableFoodTruckCrewCountInBranch(KQCityType branchType);
    int Util_GetTotalCompletedMenuCount(KQCityType branchType, bool excludePendingMenu);
    int Util_GetMakableMenuCountInBranch(KQCityType branchType);

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void _LoadGlobalRecords();
    void _LoadGroups();
    void _SettleUnpaidHires();
    void _ProvideFirstTruck();
    void _FinishClosedDay();
    Routine _CoroutineAchievement_SaveDefaultValue();
    void _UpdateForTotalPlaytimeSinceInstall(float deltaTime);
    void _TryToSaveArchiveAppInfo() { _archiveAppInfo.Save(); }
    /// Tells the player, and why, when saves fail, as on a full disk, and again while they still
    /// fail; tries them again now and then.
    void _WatchFailedSaves(float deltaTime);
    void _SaveAtQuit();
    std::vector<ArchiveFoodTruckWrapper*> _FoodTruck_GetAllAssignedFoodTrucks(
        KQCityType branchType);
    std::vector<ArchiveFoodTruckWrapper*> _GroupsOf(const ArchiveGlobalItems::Assignments& trucks);

    Ref<IStoreClock> _storeClock;
    float _elapsedFromLastAppInfoSaving = 0;
    float _elapsedFromLastRetry = 0;
    bool _toldOfFailedSaves = false;
    float _untilFailedSavesRetold = 0;

    ArchiveAppInfo _archiveAppInfo;
    ArchiveID _archiveID;
    ArchiveItems _archiveItems;
    ArchiveGlobalItems _archiveGlobalItems;
    ArchiveGlobalDayAndNight _archiveDayAndNight;
    ArchiveFoodTruckMenuPrice _archiveFoodTruckMenuPrice;
    ArchiveGlobalWorkSpeed _archiveWorkSpeed;
    ArchiveGlobalStaff _archiveStaff;
    ArchiveLevelClearStatus _archiveLevelClearStatus;
    ArchiveLifeHeart _archiveLifeHeart;
    ArchiveCharacters _archiveCharacters;
    ArchiveBoosterStatus _archiveBoosterStatus;
    ArchiveOption _archiveOption;
    ArchiveStatus _archiveStatus;
    ArchivePlayerTask _archivePlayerTask;
    ArchiveRVStatus _archiveRVStatus;
    ArchiveUnlockStatus _archiveUnlockStatus;
    ArchiveGlobalDailyReport _archiveDailyReport;
    ArchiveAchievements _archiveAchievement;
    ArchiveTutorial _archiveTutorial;
    ArchiveLevelLog _archiveLevelLog;
    ArchiveNotification _archiveNotification;
    std::map<KQCityType, ArchiveBranchWrapper> _archiveTerritoryData;
    std::map<KQFoodTruckType, ArchiveFoodTruckWrapper> _archiveFoodTruckData;
};

/// The hub's archive.
ArchiveManager& Archives();
