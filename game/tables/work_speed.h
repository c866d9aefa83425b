#pragma once

#include "game/catalog/people_types.h"
#include "game/tables/table.h"

/// How long each step of the staff's work takes, and the upgrades that speed it up.
class KQStaticDataWorkSpeed : public KQStaticDataBase {
public:
    struct KQStaticWorkSpeedUpgradeInfoData {
        int UpgradeLevel = 1;
        float PriceForUpgrade = 100;
        float WorkSpeedMultiplier = 1;

        void Read(JsonReader& in);
    };

    struct KQStaticWorkSpeedData {
        KQWorkSpeedType WorkSpeedType = KQWorkSpeedType::None;
        TableIcon IconWorkSpeedType;
        std::vector<KQStaticWorkSpeedUpgradeInfoData> WorkSpeedUpgradeInfoArray;

        bool HasWorkSpeedUpgradeInfo(int level) const;
        /// 1 and 0 for a level that is not listed.
        float GetWorkSpeedMultiplier(int level) const;
        float GetPriceForUpgrade(int level) const;
        int GetMaxUpgradeLevel() const;

        void Read(JsonReader& in);
    };

    /// The levels that a kind does not list itself. Everywhere here the first row for a key holds.
    std::vector<KQStaticWorkSpeedUpgradeInfoData> _globalWorkSpeedUpgradeInfoArray;
    std::vector<KQStaticWorkSpeedData> _workSpeedInfoArray;

    // Seconds at speed 1.
    float Staff_WaitToDecideRole = 1;

    float Cashier_WaitCustomer = 3;
    float Cashier_AutomaticPay = 4;
    float Cashier_Checkout = 4;

    float MenuServer_InitialWait = 3;
    float MenuServer_ServingPeriod = 5;
    float MenuServer_AnimationForServing = 1.5f;

    float Chef_Main_CookReadyComplete = 0.75f;
    float Chef_Main_ChooseMenuToCook = 0.75f;
    float Chef_Main_RoastPeriod = 1;
    float Chef_Main_MoveRoastedIngredient = 1;
    float Chef_Main_StepToMakeFood = 2.5f;

    float Chef_Side_ChooseMenuToCook = 0.75f;
    float Chef_Side_ReadyToTapPreparationTray = 3;
    float Chef_Side_StartFry = 3;
    float Chef_Side_MoveFryedIngredient = 3;
    float Chef_Side_MakeSide = 3;

    float StockClerk_WaitToChooseIngredient = 1;
    float StockClerk_PickUpIngredientFromStorage = 1;
    float StockClerk_WaitTimeToMoveToCookingStation = 0.5f;
    float StockClerk_PlaceIngredientOnCookingStation = 1;
    float StockClerk_WaittimeToMoveToIngredientStorage = 0.5f;
    float StockClerk_PlaceIngredientOnStorage = 1;

    float Busser_Ready = 1;
    float Buffer_FindTableToClear = 1;
    float Busser_OccupyTableToClear = 0.75f;
    float Busser_CleanTable = 5;
    float Busser_WaitAfterPickupTrash = 1;
    float Busser_TrashTrayTrash = 1;
    float Busser_WaitAfterTrashTrayTrash = 1;

    SpritePtr IconOfWorkSpeed(KQWorkSpeedType type) const;
    /// 1 and 0 for a level that neither the kind nor the global levels list.
    float GetWorkSpeedMultiplier(KQWorkSpeedType type, int upgradeLevel) const;
    float PriceForUpgrade(KQWorkSpeedType type, int upgradeLevel) const;
    /// The kind's own highest level if it lists level 1, otherwise the global one.
    int GetMaxUpgradeLevelOf(KQWorkSpeedType type) const;
    /// How many upgrades can be bought, over all kinds.
    int Util_GetMaxUpgradeLevelCountForAll() const;

    void Read(JsonReader& in);

private:
    const KQStaticWorkSpeedData* _KindWithLevel(KQWorkSpeedType type, int level) const;
};
