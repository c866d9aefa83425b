/*
 * Answers what trucks, their facilities and the ingredient storage cost, hold and unlock, straight
 * from the loaded lists. Questions about a truck go through _Truck, and those about its facilities
 * through _Facilities, which reads the list inside the truck's row. Truck levels and storage
 * levels are two separate lists shared by all trucks, so a level number means something only
 * together with the list it belongs to.
 */
#include "game/tables/food_truck.h"

#include "engine/core/json_reader.h"
#include "game/tables/rows.h"

namespace {

using Facility = KQStaticDataFoodTruck::_KQFoodTruckFacilityInfo;
using Space = KQStaticDataFoodTruck::_KQIngredientStorageSpaceInfo;
using StorageLevel = KQStaticDataFoodTruck::_KQIngredientStorageUpgradeInfo;

}  // namespace

SpritePtr KQStaticDataFoodTruck::IconOf(KQFoodTruckType foodTruckType) const {
    return Cell(_Truck(foodTruckType), &_KQFoodTruckInfo::FoodTruckIcon);
}

float KQStaticDataFoodTruck::PriceOf(KQFoodTruckType foodTruckType) const {
    return Cell(_Truck(foodTruckType), &_KQFoodTruckInfo::FoodTruckPrice);
}

int KQStaticDataFoodTruck::UnlockBusinessLevelOf(KQFoodTruckType foodTruckType) const {
    return Cell(_Truck(foodTruckType), &_KQFoodTruckInfo::UnlockBusinessLevel, 1);
}

int KQStaticDataFoodTruck::GetMaxFoodTruckUpgradeLevel() const {
    return HighestLevel(_foodTruckUpgradeInfos, &_KQFoodTruckUpgradeInfo::FoodTruckUpgradeLevel);
}

float KQStaticDataFoodTruck::PriceForUpgrade(KQFoodTruckType, int foodTruckLevelToUpgrade) const {
    return Cell(_Level(foodTruckLevelToUpgrade),
                &_KQFoodTruckUpgradeInfo::FoodTruckLevelUpgradePrice);
}

int KQStaticDataFoodTruck::GetMaxCrewCountFor(KQFoodTruckType, int foodTruckLevel) const {
    return Cell(_Level(foodTruckLevel), &_KQFoodTruckUpgradeInfo::MaxCrewCount);
}

// With facilities that unlock at levels 1, 1 and 3, level 1 answers 2, level 2 answers 0 and level
// 3 answers 3. The 0 means that the level brings nothing new, not that the truck is empty.
int KQStaticDataFoodTruck::GetMaxFacilityCountForLevel(KQFoodTruckType foodTruckType,
                                                       int foodTruckLevel) const {
    int count = 0;
    bool levelUnlocksOne = false;
    for (const Facility& facility : _Facilities(foodTruckType)) {
        if (facility.FacilityType == KQType::None || facility.UnlockFoodTruckLevel > foodTruckLevel)
            continue;
        ++count;
        // Notes whether at least one facility unlocks at exactly this level; the count itself also
        // takes in those from lower levels.
        levelUnlocksOne |= facility.UnlockFoodTruckLevel == foodTruckLevel;
    }
    return levelUnlocksOne ? count : 0;
}

std::vector<KQType> KQStaticDataFoodTruck::GetAllFoodTruckFacilities(
    KQFoodTruckType foodTruckType) const {
    std::vector<KQType> types;
    // Keeps the order of the rows and names a type once, at its first place, though the price and
    // unlock lookups take its last row.
    for (const Facility& facility : _Facilities(foodTruckType))
        if (facility.FacilityType != KQType::None && !Contains(types, facility.FacilityType))
            types.push_back(facility.FacilityType);
    // The storage is no row of the truck, so it is put in front here. The check keeps the list
    // empty for a truck that is unknown or has no facilities.
    if (!types.empty())
        types.insert(types.begin(), KQType::IngredientsStorage);
    return types;
}

int KQStaticDataFoodTruck::Facility_AvailableFoodTruckLevel(KQFoodTruckType foodTruckType,
                                                            KQType facilityType) const {
    const auto* facility =
        LastRow(_Facilities(foodTruckType), &Facility::FacilityType, facilityType);
    return Cell(facility, &Facility::UnlockFoodTruckLevel, 1);
}

float KQStaticDataFoodTruck::Facility_PriceOf(KQFoodTruckType foodTruckType,
                                              KQType facilityType) const {
    const auto* facility =
        LastRow(_Facilities(foodTruckType), &Facility::FacilityType, facilityType);
    // Two cases lack a row: a listed truck without this facility answers 0, and an unlisted truck
    // answers 1.
    return Cell(facility, &Facility::PurchasePrice, _Truck(foodTruckType) ? 0 : 1);
}

int KQStaticDataFoodTruck::IngredientStorage_GetMaxUpgradeLevel() const {
    return HighestLevel(_ingredientStorageUpgradeInfo, &StorageLevel::UpgradeLevel);
}

// Level 1 holds the base count and each further level adds the same amount: with base 4 and 4 per
// level, level 3 holds 4 + 4 * 2 = 12. The list of storage upgrades is not consulted, so levels
// above the highest one listed go on growing.
int KQStaticDataFoodTruck::IngredientStorage_GetMaxSpaceCountFor(int storageLevel,
                                                                 KQType ingredientType) const {
    // The level comes from a save, so it may be anything.
    const double steps = std::max(storageLevel, 1) - 1;
    // The steps are a double, so a huge level cannot overflow an int in the product before it is
    // turned back into one.
    const auto* own =
        FirstRow(_ingredientSpaceByIngredientTypeInfo, &Space::IngredientType, ingredientType);
    // The ingredient's own counts apply as a pair or not at all. A row with base 10 and 0 per
    // level is passed over whole, so with global counts of 4 and 4 it holds 4 at level 1, not 10.
    if (own && own->BaseSpaceCount > 0 && own->SpaceCountPerLevel > 0)
        return TruncateToInt(own->BaseSpaceCount + own->SpaceCountPerLevel * steps);
    return TruncateToInt(_ingredientSpaceGlobalBaseCount +
                         _ingredientSpaceGlobalCountPerLevel * steps);
}

float KQStaticDataFoodTruck::IngredientStorage_GetUpgradePrice(int storageLevelToUpgrade) const {
    const auto* level =
        FirstRow(_ingredientStorageUpgradeInfo, &StorageLevel::UpgradeLevel, storageLevelToUpgrade);
    return Cell(level, &StorageLevel::UpgradePrice);
}

auto KQStaticDataFoodTruck::_Truck(KQFoodTruckType foodTruckType) const -> const _KQFoodTruckInfo* {
    return LastRow(_allFoodTruckInfos, &_KQFoodTruckInfo::FoodTruckType, foodTruckType);
}

auto KQStaticDataFoodTruck::_Level(int foodTruckLevel) const -> const _KQFoodTruckUpgradeInfo* {
    return FirstRow(_foodTruckUpgradeInfos, &_KQFoodTruckUpgradeInfo::FoodTruckUpgradeLevel,
                    foodTruckLevel);
}

// Returns a reference because callers keep a pointer to a row in the list after this call; a copy
// would be gone by then.
const std::vector<Facility>& KQStaticDataFoodTruck::_Facilities(
    KQFoodTruckType foodTruckType) const {
    // Static, so that the reference outlives the call when the truck is not listed.
    static const std::vector<Facility> none;
    const _KQFoodTruckInfo* truck = _Truck(foodTruckType);
    return truck ? truck->FoodTruckFacilityInfos : none;
}

void KQStaticDataFoodTruck::_KQIngredientStorageUpgradeInfo::Read(JsonReader& in) {
    READ_FIELD(UpgradeLevel);
    READ_FIELD(UpgradePrice);
}

void KQStaticDataFoodTruck::_KQIngredientStorageSpaceInfo::Read(JsonReader& in) {
    READ_FIELD(IngredientType);
    READ_FIELD(BaseSpaceCount);
    READ_FIELD(SpaceCountPerLevel);
}

void KQStaticDataFoodTruck::_KQFoodTruckUpgradeInfo::Read(JsonReader& in) {
    READ_FIELD(FoodTruckUpgradeLevel);
    READ_FIELD(FoodTruckLevelUpgradePrice);
    READ_FIELD(MaxCrewCount);
}

void KQStaticDataFoodTruck::_KQFoodTruckFacilityInfo::Read(JsonReader& in) {
    READ_FIELD(FacilityType);
    READ_FIELD(FacilityIcon);
    READ_FIELD(PurchasePrice);
    READ_FIELD(UnlockFoodTruckLevel);
}

void KQStaticDataFoodTruck::_KQFoodTruckInfo::Read(JsonReader& in) {
    READ_FIELD(FoodTruckType);
    READ_FIELD(FoodTruckIcon);
    READ_FIELD(FoodTruckPrice);
    READ_FIELD(UnlockBusinessLevel);
    // Facilities are nested in their truck, so the same type can have another price and unlock
    // level in each truck.
    in.Field("Facilities", FoodTruckFacilityInfos);
}

void KQStaticDataFoodTruck::Read(JsonReader& in) {
    in.Field("IngredientStorageUpgrades", _ingredientStorageUpgradeInfo);
    in.Field("IngredientSpaceGlobalBaseCount", _ingredientSpaceGlobalBaseCount);
    in.Field("IngredientSpaceGlobalCountPerLevel", _ingredientSpaceGlobalCountPerLevel);
    in.Field("IngredientSpaces", _ingredientSpaceByIngredientTypeInfo);
    in.Field("Upgrades", _foodTruckUpgradeInfos);
    in.Field("FoodTrucks", _allFoodTruckInfos);
}
