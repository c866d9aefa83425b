/*
 * Answers what staff cost to hire, how fast they move and when they unlock. The traits of a type
 * come from its row in _staffInfo, which _Staff finds. The hire prices come from fields of the
 * whole table, chosen by whether the type is truck crew or busser, so they need no row.
 */
#include "game/tables/staff_info.h"

#include "engine/core/json_reader.h"
#include "game/tables/rows.h"

SpritePtr KQStaticDataStaffInfo::IconOfStaff(KQStaffType type) const {
    return Cell(_Staff(type), &KQStaticStaffInfoData::SpriteStaffIcon);
}

int KQStaticDataStaffInfo::UnlockBusinessLevelOf(KQStaffType type) const {
    // The explicit 1 matters: the other lookups here pass no fallback of their own.
    return Cell(_Staff(type), &KQStaticStaffInfoData::UnlockBusinessLevel, 1);
}

int KQStaticDataStaffInfo::GetStaffMaxFreeHireCount(KQStaffType type) const {
    return Cell(_Staff(type), &KQStaticStaffInfoData::MaxFreeTrialCount);
}

float KQStaticDataStaffInfo::GetStaffBaseMoveSpeed(KQStaffType type) const {
    const KQStaticStaffInfoData* staff = _Staff(type);
    // The flag decides, not the value: a row with a StaffBaseMoveSpeed of 2 but no override still
    // answers GlobalStaffBaseMoveSpeed. The null test must come first, as an unlisted type has no
    // row to ask.
    return staff && staff->OverrideStaffBaseMoveSpeed ? staff->StaffBaseMoveSpeed
                                                      : GlobalStaffBaseMoveSpeed;
}

int KQStaticDataStaffInfo::PermanantHirePriceOf(KQStaffType type, int currentStaffCount) const {
    // The price climbs by one step for each person hired and stops at the cap. With the default
    // fields, 0 hired gives 100, 3 hired give 100 + 3 * 30 = 190, and 7 hired would give 310 but
    // are held to 300.
    if (Staff_IsTypeFoodTruckCrew(type))
        return std::min(FoodTruckCrewPermanentHiringEnergy_Base +
                            currentStaffCount * FoodTruckCrewPermanentHiringEnergy_Step,
                        FoodTruckCrewPermanentHiringEnergy_MaxPrice);
    if (Staff_IsTypeBusser(type))
        return std::min(
            BusserPermanentHiringEnergy_Base + currentStaffCount * BusserPermanentHiringEnergy_Step,
            BusserPermanentHiringEnergy_MaxPrice);
    return 0;
}

int KQStaticDataStaffInfo::TemporaryHirePriceOf(KQStaffType type, int) const {
    if (Staff_IsTypeFoodTruckCrew(type))
        return FoodTruckTemporaryHiringEnergy_Base;
    return Staff_IsTypeBusser(type) ? BusserTemporaryHiringEnergy_Base : 0;
}

auto KQStaticDataStaffInfo::_Staff(KQStaffType type) const -> const KQStaticStaffInfoData* {
    return FirstRow(_staffInfo, &KQStaticStaffInfoData::StaffType, type);
}

void KQStaticDataStaffInfo::KQStaticStaffInfoData::Read(JsonReader& in) {
    READ_FIELD(StaffType);
    READ_FIELD(SpriteStaffIcon);
    READ_FIELD(MaxFreeTrialCount);
    READ_FIELD(UnlockBusinessLevel);
    READ_FIELD(OverrideStaffBaseMoveSpeed);
    READ_FIELD(StaffBaseMoveSpeed);
}

void KQStaticDataStaffInfo::Read(JsonReader& in) {
    READ_FIELD(FoodTruckCrewPermanentHiringEnergy_Base);
    READ_FIELD(FoodTruckCrewPermanentHiringEnergy_Step);
    READ_FIELD(FoodTruckCrewPermanentHiringEnergy_MaxPrice);
    READ_FIELD(FoodTruckTemporaryHiringEnergy_Base);
    READ_FIELD(BusserPermanentHiringEnergy_Base);
    READ_FIELD(BusserPermanentHiringEnergy_Step);
    READ_FIELD(BusserPermanentHiringEnergy_MaxPrice);
    READ_FIELD(BusserTemporaryHiringEnergy_Base);
    // The names in the data lack the underscore and the lower-case start of these members, so they
    // are spelled out.
    in.Field("HiringDurationOnRewardAD", _hiringDurationOnRewardAD);
    in.Field("StockClerk_PickupMostNeededBoxFirst", _stockClerk_PickupMostNeededBoxFirst);
    in.Field("StockClerk_MaxBoxCountForPickupMostNeededBox",
             _stockClerk_MaxBoxCountForPickupMostNeededBox);
    READ_FIELD(GlobalStaffBaseMoveSpeed);
    in.Field("Staff", _staffInfo);
}
