/*
 * Reads the store's settings and derives two answers from them: whether a clock time falls within
 * opening hours, and how many customers to expect in an hour of the store clock.
 */
#include "game/tables/store_option.h"

#include "engine/core/json_reader.h"

bool KQStaticDataStoreOption::IsTimeInStoreOpeningTime(TimeSpan currentTime) const {
    const auto at = [](int hour) { return TimeSpan::FromSeconds(hour * 3600.0); };
    // Both hours are measured from the same midnight, so ClosingHour has to be the later one: 8 to
    // 21 works, but 20 to 2 would match no time at all.
    return at(OpeningHour) <= currentTime && currentTime < at(ClosingHour);
}

float KQStaticDataStoreOption::Util_GetCustomerToVisitPerHour(int branchLevel) const {
    // Takes the middle of the spawn range and shortens it for each branch level above 1. With the
    // defaults, level 1 gives 10 real seconds and level 3 gives 10 - 1.5 * 2 = 7. The business
    // level plays no part in it.
    const float period = Lerp(CustomerSpawningPeriodRange.x, CustomerSpawningPeriodRange.y, 0.5f) -
                         CustomerFasterSpawnPeriodPerBranchLevel * (float(branchLevel) - 1);
    // The minimum stops high levels from pushing the period to zero or below: level 6 gives 2.5,
    // which is raised to 3. Multiplying by the clock's speed turns real seconds into clock
    // seconds, so level 1 gives 60 * 10 = 600 and 3600 / 600 = 6 customers an hour.
    const float clockPeriod = TimeSpeedForStore * std::max(period, CustomerMinimumSpawningPeriod);
    return clockPeriod > 0 ? 3600 / clockPeriod : 0;
}

void KQStaticDataStoreOption::Read(JsonReader& in) {
    READ_FIELD(TimeSpeedForStore);
    READ_FIELD(OpeningHour);
    READ_FIELD(ClosingHour);
    READ_FIELD(CustomerMoveSpeed);
    READ_FIELD(MaximumCustomerToVisitStore);
    READ_FIELD(ExtraCustomerCountPerSectionLevel);
    READ_FIELD(CustomerSpawnInitialDelay);
    READ_FIELD(CustomerSpawningPeriodRange);
    READ_FIELD(CustomerFasterSpawnPeriodPerBusinessLevel);
    READ_FIELD(CustomerFasterSpawnMaxBusinessLevel);
    READ_FIELD(CustomerFasterSpawnPeriodPerBranchLevel);
    READ_FIELD(CustomerMinimumSpawningPeriod);
    READ_FIELD(CustomerMaxCountToWaitMenuByFoodTruck);
    READ_FIELD(ExtraCustomerCountToWaitMenuPerFoodTruckLevel);
    READ_FIELD(CustomerMaxCountToWaitMenuByBranchSectionUpgrade);
    READ_FIELD(ExtraCustomerCountPerBranchSectionLevel);
    READ_FIELD(MaximumCitizenInCity);
    READ_FIELD(CitizenSpawnInitialDelay);
    READ_FIELD(CitizenSpawningPeriodRange);
    READ_FIELD(EatingDurationAtTableMin);
    READ_FIELD(EatingDurationAtTableMax);
    READ_FIELD(MininumMenuCountToCloseBranch);
    READ_FIELD(MinimumOpeningTimeToCloseBranch);
    READ_FIELD(RewardEnergyBase);
    READ_FIELD(RewardEnergyIncreaseStep);
    READ_FIELD(RewardMoneyBase);
    READ_FIELD(RewardMoneyIncreaseStep);
    READ_FIELD(PRStaff_WorkingDuration);
    READ_FIELD(PRStaff_CustomerSpawnRatio);
}
