#pragma once

#include "game/catalog/menu_types.h"
#include "game/tables/table.h"

/// The trucks with their facilities, and the levels that every truck and every ingredient storage
/// grow through. Of two rows for a truck or a facility the later holds, otherwise the earlier.
/// What is not listed costs 0, holds 0 and unlocks at level 1.
class KQStaticDataFoodTruck : public KQStaticDataBase {
public:
    struct _KQIngredientStorageUpgradeInfo {
        int UpgradeLevel = 1;
        float UpgradePrice = 0;

        void Read(JsonReader& in);
    };

    /// Replaces the global counts for one ingredient, if both of its own are above 0.
    struct _KQIngredientStorageSpaceInfo {
        KQType IngredientType = KQType::None;
        int BaseSpaceCount = 4;
        int SpaceCountPerLevel = 4;

        void Read(JsonReader& in);
    };

    struct _KQFoodTruckUpgradeInfo {
        int FoodTruckUpgradeLevel = 1;
        float FoodTruckLevelUpgradePrice = 0;
        int MaxCrewCount = 4;

        void Read(JsonReader& in);
    };

    /// A cooking station or a rack.
    struct _KQFoodTruckFacilityInfo {
        KQType FacilityType = KQType::None;
        TableIcon FacilityIcon;
        float PurchasePrice = 0;
        int UnlockFoodTruckLevel = 1;

        void Read(JsonReader& in);
    };

    struct _KQFoodTruckInfo {
        KQFoodTruckType FoodTruckType = KQFoodTruckType::None;
        TableIcon FoodTruckIcon;
        float FoodTruckPrice = 0;
        int UnlockBusinessLevel = 1;
        std::vector<_KQFoodTruckFacilityInfo> FoodTruckFacilityInfos;

        void Read(JsonReader& in);
    };

    std::vector<_KQIngredientStorageUpgradeInfo> _ingredientStorageUpgradeInfo;
    int _ingredientSpaceGlobalBaseCount = 4;  ///< Units of one ingredient at storage level 1.
    int _ingredientSpaceGlobalCountPerLevel = 4;
    std::vector<_KQIngredientStorageSpaceInfo> _ingredientSpaceByIngredientTypeInfo;
    std::vector<_KQFoodTruckUpgradeInfo> _foodTruckUpgradeInfos;
    std::vector<_KQFoodTruckInfo> _allFoodTruckInfos;

    SpritePtr IconOf(KQFoodTruckType foodTruckType) const;
    float PriceOf(KQFoodTruckType foodTruckType) const;
    int UnlockBusinessLevelOf(KQFoodTruckType foodTruckType) const;

    int GetMaxFoodTruckUpgradeLevel() const;
    /// These two are the same for every truck.
    float PriceForUpgrade(KQFoodTruckType foodTruckType, int foodTruckLevelToUpgrade) const;
    int GetMaxCrewCountFor(KQFoodTruckType foodTruckType, int foodTruckLevel) const;

    /// How many facilities are unlocked by that level; but 0 for a level that unlocks none itself.
    int GetMaxFacilityCountForLevel(KQFoodTruckType foodTruckType, int foodTruckLevel) const;
    /// The ingredient storage and then the truck's own; empty for a truck that has none.
    std::vector<KQType> GetAllFoodTruckFacilities(KQFoodTruckType foodTruckType) const;
    int Facility_AvailableFoodTruckLevel(KQFoodTruckType foodTruckType, KQType facilityType) const;
    /// 1 when the truck itself is not listed.
    float Facility_PriceOf(KQFoodTruckType foodTruckType, KQType facilityType) const;

    int IngredientStorage_GetMaxUpgradeLevel() const;
    /// A level below 1 counts as 1.
    int IngredientStorage_GetMaxSpaceCountFor(int storageLevel, KQType ingredientType) const;
    float IngredientStorage_GetUpgradePrice(int storageLevelToUpgrade) const;

    void Read(JsonReader& in);

private:
    const _KQFoodTruckInfo* _Truck(KQFoodTruckType foodTruckType) const;
    const _KQFoodTruckUpgradeInfo* _Level(int foodTruckLevel) const;
    const std::vector<_KQFoodTruckFacilityInfo>& _Facilities(KQFoodTruckType foodTruckType) const;
};
