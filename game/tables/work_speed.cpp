/*
 * Loads the staff's step times and speed upgrades from JSON and answers what a level costs and how
 * much it speeds up a kind of work. A question about a level goes first to the kind's own rows,
 * through _KindWithLevel, and then to the global rows. Nothing is cached, so each answer follows
 * the tables as they were last read.
 */
#include "game/tables/work_speed.h"

#include "engine/core/json_reader.h"
#include "game/tables/rows.h"

namespace {

using Upgrade = KQStaticDataWorkSpeed::KQStaticWorkSpeedUpgradeInfoData;
using Kind = KQStaticDataWorkSpeed::KQStaticWorkSpeedData;

const Upgrade* UpgradeOf(const std::vector<Upgrade>& upgrades, int level) {
    return FirstRow(upgrades, &Upgrade::UpgradeLevel, level);
}

}  // namespace

bool Kind::HasWorkSpeedUpgradeInfo(int level) const {
    return UpgradeOf(WorkSpeedUpgradeInfoArray, level) != nullptr;
}

float Kind::GetWorkSpeedMultiplier(int level) const {
    return Cell(UpgradeOf(WorkSpeedUpgradeInfoArray, level), &Upgrade::WorkSpeedMultiplier, 1);
}

float Kind::GetPriceForUpgrade(int level) const {
    return Cell(UpgradeOf(WorkSpeedUpgradeInfoArray, level), &Upgrade::PriceForUpgrade);
}

int Kind::GetMaxUpgradeLevel() const {
    return HighestLevel(WorkSpeedUpgradeInfoArray, &Upgrade::UpgradeLevel);
}

SpritePtr KQStaticDataWorkSpeed::IconOfWorkSpeed(KQWorkSpeedType type) const {
    // Icons have no global fallback, since the global rows hold only levels; a kind without a row
    // gets the default that Cell gives.
    return Cell(FirstRow(_workSpeedInfoArray, &Kind::WorkSpeedType, type),
                &Kind::IconWorkSpeedType);
}

float KQStaticDataWorkSpeed::GetWorkSpeedMultiplier(KQWorkSpeedType type, int upgradeLevel) const {
    // The choice is made for each level, not for the kind as a whole: if a kind lists levels 1 and
    // 2 and the global rows list 1 to 3, level 2 comes from the kind and level 3 from the global
    // row.
    if (const Kind* kind = _KindWithLevel(type, upgradeLevel))
        return kind->GetWorkSpeedMultiplier(upgradeLevel);
    return Cell(UpgradeOf(_globalWorkSpeedUpgradeInfoArray, upgradeLevel),
                &Upgrade::WorkSpeedMultiplier, 1);
}

float KQStaticDataWorkSpeed::PriceForUpgrade(KQWorkSpeedType type, int upgradeLevel) const {
    if (const Kind* kind = _KindWithLevel(type, upgradeLevel))
        return kind->GetPriceForUpgrade(upgradeLevel);
    return Cell(UpgradeOf(_globalWorkSpeedUpgradeInfoArray, upgradeLevel),
                &Upgrade::PriceForUpgrade);
}

int KQStaticDataWorkSpeed::GetMaxUpgradeLevelOf(KQWorkSpeedType type) const {
    // Level 1 stands for the whole list here: a kind that lists only levels 2 and 3 is measured by
    // the global rows.
    if (const Kind* kind = _KindWithLevel(type, 1))
        return kind->GetMaxUpgradeLevel();
    return HighestLevel(_globalWorkSpeedUpgradeInfoArray, &Upgrade::UpgradeLevel);
}

int KQStaticDataWorkSpeed::Util_GetMaxUpgradeLevelCountForAll() const {
    int count = 0;
    for (KQWorkSpeedType type : DescriptorElement::GetAllWorkSpeedTypes())
        count += GetMaxUpgradeLevelOf(type) - 1;
    return count;
}

const Kind* KQStaticDataWorkSpeed::_KindWithLevel(KQWorkSpeedType type, int level) const {
    const Kind* kind = FirstRow(_workSpeedInfoArray, &Kind::WorkSpeedType, type);
    // Null means either that the kind has no row or that its row lacks this level; callers treat
    // both alike and turn to the global rows. The pointer leads into _workSpeedInfoArray, so it
    // must not be kept across a change to that vector.
    return kind && kind->HasWorkSpeedUpgradeInfo(level) ? kind : nullptr;
}

void KQStaticDataWorkSpeed::KQStaticWorkSpeedUpgradeInfoData::Read(JsonReader& in) {
    READ_FIELD(UpgradeLevel);
    READ_FIELD(PriceForUpgrade);
    READ_FIELD(WorkSpeedMultiplier);
}

void KQStaticDataWorkSpeed::KQStaticWorkSpeedData::Read(JsonReader& in) {
    READ_FIELD(WorkSpeedType);
    READ_FIELD(IconWorkSpeedType);
    in.Field("Upgrades", WorkSpeedUpgradeInfoArray);
}

void KQStaticDataWorkSpeed::Read(JsonReader& in) {
    in.Field("GlobalUpgrades", _globalWorkSpeedUpgradeInfoArray);
    in.Field("WorkSpeeds", _workSpeedInfoArray);
    READ_FIELD(Staff_WaitToDecideRole);
    READ_FIELD(Cashier_WaitCustomer);
    READ_FIELD(Cashier_AutomaticPay);
    READ_FIELD(Cashier_Checkout);
    READ_FIELD(MenuServer_InitialWait);
    READ_FIELD(MenuServer_ServingPeriod);
    READ_FIELD(MenuServer_AnimationForServing);
    READ_FIELD(Chef_Main_CookReadyComplete);
    READ_FIELD(Chef_Main_ChooseMenuToCook);
    READ_FIELD(Chef_Main_RoastPeriod);
    READ_FIELD(Chef_Main_MoveRoastedIngredient);
    READ_FIELD(Chef_Main_StepToMakeFood);
    READ_FIELD(Chef_Side_ChooseMenuToCook);
    READ_FIELD(Chef_Side_ReadyToTapPreparationTray);
    READ_FIELD(Chef_Side_StartFry);
    READ_FIELD(Chef_Side_MoveFryedIngredient);
    READ_FIELD(Chef_Side_MakeSide);
    READ_FIELD(StockClerk_WaitToChooseIngredient);
    READ_FIELD(StockClerk_PickUpIngredientFromStorage);
    READ_FIELD(StockClerk_WaitTimeToMoveToCookingStation);
    READ_FIELD(StockClerk_PlaceIngredientOnCookingStation);
    READ_FIELD(StockClerk_WaittimeToMoveToIngredientStorage);
    READ_FIELD(StockClerk_PlaceIngredientOnStorage);
    READ_FIELD(Busser_Ready);
    READ_FIELD(Buffer_FindTableToClear);
    READ_FIELD(Busser_OccupyTableToClear);
    READ_FIELD(Busser_CleanTable);
    READ_FIELD(Busser_WaitAfterPickupTrash);
    READ_FIELD(Busser_TrashTrayTrash);
    READ_FIELD(Busser_WaitAfterTrashTrayTrash);
}
