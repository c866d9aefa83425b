#pragma once

#include "game/catalog/enum_ranges.h"

#include <string>

/// What the level mode's screens, data and records are numbered by.
namespace DescriptorElement {

// clang-format off
NAMED_ENUM(KQGameMode, None = 0, Normal = 101);
NAMED_ENUM(KQLevelDifficulty, Unknown = 0, Easy = 1, Normal = 2, Hard = 3, VeryHard = 4);
NAMED_ENUM(KQMapType, None = -1, Map1 = 101);
NAMED_ENUM(KQThemeType,
    None = 0, Jungle1 = 101, Jungle2 = 102, Desert1 = 201, Desert2 = 202, Winter1 = 301,
    Winter2 = 302, IndustrialArea1 = 401, IndustrialArea2 = 402);
NAMED_ENUM(KQEnvironmentType,
    None = 0, Environment_Begin = 100, Environment1 = 101, Environment_End = 112);
NAMED_ENUM(KQSpecialItemType,
    None = 0, Begin = 100, MoveVehicleByCrane = 101, EmptyValetSpace = 102, ShufflePassenger = 103,
    End = 104);
NAMED_ENUM(KQAvataType, None = -1, Avata1 = 0, AvataLast = 1);
NAMED_ENUM(KQDailyQuestType,
    None = 0, DailyQuest_Begin = 100, DailyLogin = 101, Defeat50Waves = 102, ClearOneChapter = 103,
    Kill500Monsters = 104, Kill100MonstersBySpecificWeapon = 105, Earn350Coins = 106,
    UpgradeOneEquipment = 107, CompleteAllQuest = 108, DailyQuest_End = 109);
NAMED_ENUM(KQRewardItemType, None = 0, Money = 101, Energy = 102, Gem = 103);
NAMED_ENUM(KQPurchaseMethod, None = 0, Money = 101, Gem = 102);
NAMED_ENUM(KQDailyShopItemType, None = 0, Gem = 101, EquipmentPiece = 102, CharacterPiece = 103);
/// Its two bounds share their numbers with members.
NAMED_ENUM(KQRarityType,
    None = 0, RarityBegin = 101, Common = 101, Rare = 102, Epic = 103, RarityEnd = 103,
    Random = 201);
NAMED_ENUM(KQObstacleType,
    None = 0, Static = 101, Multiplier = 201, ShootingMethod = 301, Jewel = 11001, Money = 11002);
NAMED_ENUM(KQMultiplierItemType, None = -1);
NAMED_ENUM(KQSelectorType, None = -1);
NAMED_ENUM(KQItemType, None = 0);
// clang-format on

constexpr bool IsLevelDifficult(KQLevelDifficulty difficulty) {
    return difficulty == KQLevelDifficulty::Hard || difficulty == KQLevelDifficulty::VeryHard;
}

const std::vector<KQMapType>& GetAllMaps();
bool IsLastMap(KQMapType map);
/// None after the last map and for an unknown one.
KQMapType NextMapOf(KQMapType map);
/// The maps take turns, five levels each.
KQMapType GetNextEnvironment(int virtualIndex);

/// Empty for None, as are the names and the description below.
std::string ThemeNameOf(KQThemeType theme);
const std::vector<KQThemeType>& GetAllThemeTypes();
const std::vector<KQThemeType>& GetAllThemeTypeForDefense();

const std::vector<KQSpecialItemType>& GetAllSpecialItemTypes();
std::string NameOfSpecialItem(KQSpecialItemType type);
std::string DescriptionOfSpecialItem(KQSpecialItemType type);

const std::vector<KQAvataType>& GetAllAvatas();
/// Avatars have no names.
inline std::string AvataNameOf(KQAvataType) { return {}; }
KQAvataType GetRandomAvata();

const std::vector<KQDailyQuestType>& GetAllDailyQuestTypes();
int TargetOfDailyQuest(KQDailyQuestType type);

/// Every number of the range, named or not.
const std::vector<KQEnvironmentType>& GetAllEnvironmentTypes();
/// The environments take turns, one level each; the first for a negative index.
KQEnvironmentType GetEnvironmentTypeOf(int realLevelIndex);

}  // namespace DescriptorElement

using DescriptorElement::KQAvataType;
using DescriptorElement::KQDailyQuestType;
using DescriptorElement::KQDailyShopItemType;
using DescriptorElement::KQEnvironmentType;
using DescriptorElement::KQGameMode;
using DescriptorElement::KQItemType;
using DescriptorElement::KQLevelDifficulty;
using DescriptorElement::KQMapType;
using DescriptorElement::KQMultiplierItemType;
using DescriptorElement::KQObstacleType;
using DescriptorElement::KQPurchaseMethod;
using DescriptorElement::KQRarityType;
using DescriptorElement::KQRewardItemType;
using DescriptorElement::KQSelectorType;
using DescriptorElement::KQSpecialItemType;
using DescriptorElement::KQThemeType;
