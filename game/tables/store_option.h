#pragma once

#include "engine/core/date_time.h"
#include "game/catalog/object_types.h"
#include "game/tables/table.h"

/// The store's clock, its crowd and its rewards. Times are real seconds unless they are said to
/// be the store clock's.
class KQStaticDataStoreOption : public KQStaticDataBase {
public:
    float TimeSpeedForStore = 60;  ///< Clock seconds that pass in a real one.
    int OpeningHour = 8;
    int ClosingHour = 21;

    float CustomerMoveSpeed = 3.5f;
    /// Spawning pauses at this many customers. It is also the base of a branch's limit.
    int MaximumCustomerToVisitStore = 20;
    int ExtraCustomerCountPerSectionLevel = 2;  ///< Added to that limit by each truck upgrade.
    float CustomerSpawnInitialDelay = 1;
    Vec2 CustomerSpawningPeriodRange{10, 10};
    float CustomerFasterSpawnPeriodPerBusinessLevel = 0.1f;  ///< Off the period, for each level.
    int CustomerFasterSpawnMaxBusinessLevel = 50;
    float CustomerFasterSpawnPeriodPerBranchLevel = 1.5f;
    float CustomerMinimumSpawningPeriod = 3;

    // How many customers can wait for their food.
    int CustomerMaxCountToWaitMenuByFoodTruck = 0;
    int ExtraCustomerCountToWaitMenuPerFoodTruckLevel = 1;
    int CustomerMaxCountToWaitMenuByBranchSectionUpgrade = 3;
    int ExtraCustomerCountPerBranchSectionLevel = 3;

    // Passers-by.
    int MaximumCitizenInCity = 30;
    float CitizenSpawnInitialDelay = 1;
    Vec2 CitizenSpawningPeriodRange{10, 20};

    float EatingDurationAtTableMin = 15;
    float EatingDurationAtTableMax = 15;

    /// A branch may close early once no more than this many menus are finished or can be made,
    int MininumMenuCountToCloseBranch = 3;
    /// or once it has been open for this many clock seconds.
    float MinimumOpeningTimeToCloseBranch = 21600;

    // The rewards for reaching level 2, and what each further level adds.
    int RewardEnergyBase = 1;
    float RewardEnergyIncreaseStep = 0.2f;
    float RewardMoneyBase = 10;
    float RewardMoneyIncreaseStep = 5;

    float PRStaff_WorkingDuration = 21600;    ///< Clock seconds.
    float PRStaff_CustomerSpawnRatio = 0.5f;  ///< Scales the spawn period while a promoter works.

    /// `currentTime` is since midnight. The opening instant is open, the closing instant closed.
    bool IsTimeInStoreOpeningTime(TimeSpan currentTime) const;
    /// Every drink takes the same time.
    float PouringTimeOf(KQType /*drinkType*/) const { return 1; }
    float DripTimeOf(KQType /*drinkType*/) const { return 1; }
    /// In an hour of the store clock; 0 when that clock stands still.
    float Util_GetCustomerToVisitPerHour(int branchLevel) const;

    void Read(JsonReader& in);
};
