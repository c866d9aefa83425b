#pragma once

#include "game/catalog/people_types.h"
#include "game/tables/table.h"

/// What hiring costs, in energy, and what each staff member is like.
class KQStaticDataStaffInfo : public KQStaticDataBase {
public:
    struct KQStaticStaffInfoData {
        KQStaffType StaffType = KQStaffType::None;
        TableIcon SpriteStaffIcon;
        int MaxFreeTrialCount = 0;
        int UnlockBusinessLevel = 1;
        bool OverrideStaffBaseMoveSpeed = false;
        float StaffBaseMoveSpeed = 1.5f;

        void Read(JsonReader& in);
    };

    int FoodTruckCrewPermanentHiringEnergy_Base = 100;
    int FoodTruckCrewPermanentHiringEnergy_Step = 30;  ///< For each one who is hired already.
    int FoodTruckCrewPermanentHiringEnergy_MaxPrice = 300;
    int FoodTruckTemporaryHiringEnergy_Base = 20;
    int BusserPermanentHiringEnergy_Base = 100;
    int BusserPermanentHiringEnergy_Step = 30;
    int BusserPermanentHiringEnergy_MaxPrice = 300;
    int BusserTemporaryHiringEnergy_Base = 20;
    float _hiringDurationOnRewardAD = 21600;
    bool _stockClerk_PickupMostNeededBoxFirst = true;
    int _stockClerk_MaxBoxCountForPickupMostNeededBox = 15;
    float GlobalStaffBaseMoveSpeed = 1.5f;
    std::vector<KQStaticStaffInfoData> _staffInfo;  ///< The first row for a type holds.

    /// Store-clock seconds for which someone hired for a video works.
    float HiringDurationOnRewardAD() const { return _hiringDurationOnRewardAD; }
    bool StockClerk_PickupMostNeededBoxFirst() const {
        return _stockClerk_PickupMostNeededBoxFirst;
    }
    int StockClerk_MaxBoxCountForPickupMostNeededBox() const {
        return _stockClerk_MaxBoxCountForPickupMostNeededBox;
    }

    SpritePtr IconOfStaff(KQStaffType type) const;
    /// 1 for a type that is not listed.
    int UnlockBusinessLevelOf(KQStaffType type) const;
    int GetStaffMaxFreeHireCount(KQStaffType type) const;
    /// Metres a second.
    float GetStaffBaseMoveSpeed(KQStaffType type) const;
    /// Both are 0 for whoever is neither crew nor busser. Only the first grows with the count.
    int PermanantHirePriceOf(KQStaffType type, int currentStaffCount) const;
    int TemporaryHirePriceOf(KQStaffType type, int currentStaffCount) const;

    void Read(JsonReader& in);

private:
    const KQStaticStaffInfoData* _Staff(KQStaffType type) const;
};
