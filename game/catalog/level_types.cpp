/*
 * Supplies the level mode with its lists of maps, themes, items, avatars, quests and environments,
 * and with the texts and targets that belong to them. The lists are built on first use and
 * returned by reference. Some come from the names of an enumeration, some from a number range and
 * some are written by hand, so a new member appears by itself only in the first two sorts. Maps
 * and environments are then dealt out to level indexes in turn.
 */
#include "game/catalog/level_types.h"

#include "engine/core/random.h"

namespace DescriptorElement {
namespace {

constexpr int kLevelsPerMap = 5;

// Walks the numbers rather than the names, so unnamed values are included; both bounds are left
// out.
template <class E>
std::vector<E> NumbersBetween(E begin, E end) {
    std::vector<E> numbers;
    for (int32_t number = ToInt(begin) + 1; number < ToInt(end); ++number)
        numbers.push_back(E(number));
    return numbers;
}

// The remainder of a negative turn is negative or zero, and max lifts it to 0, the first entry.
// The list must not be empty, or the remainder would divide by zero.
template <class E>
E InTurn(const std::vector<E>& list, int turn) {
    return list[std::max(turn % CountOf(list), 0)];
}

}  // namespace

const std::vector<KQMapType>& GetAllMaps() { return AllMembersButNone<KQMapType>(); }

bool IsLastMap(KQMapType map) { return map == GetAllMaps().back(); }

KQMapType NextMapOf(KQMapType map) {
    const int index = IndexOf(GetAllMaps(), map);
    // The check for the last map keeps index + 1 inside the list.
    return index < 0 || IsLastMap(map) ? KQMapType::None : GetAllMaps()[index + 1];
}

KQMapType GetNextEnvironment(int virtualIndex) {
    // Indexes 0 to 4 fall on turn 0 and 5 to 9 on turn 1; after the last map the turns start over.
    return InTurn(GetAllMaps(), virtualIndex / kLevelsPerMap);
}

std::string ThemeNameOf(KQThemeType theme) {
    using enum KQThemeType;
    switch (theme) {
    case Jungle1:
    case Jungle2: return "JUNGLE";
    case Desert1:
    case Desert2: return "DESERT BASE";
    case Winter1:
    case Winter2: return "SNOW BASE";
    case IndustrialArea1:
    case IndustrialArea2: return "INDUSTRIAL AREA";
    default: return "";
    }
}

const std::vector<KQThemeType>& GetAllThemeTypes() {
    using enum KQThemeType;
    static const std::vector themes{Jungle1, Desert1, Winter1,        IndustrialArea1,
                                    Desert2, Winter2, IndustrialArea2};
    return themes;
}

const std::vector<KQThemeType>& GetAllThemeTypeForDefense() {
    using enum KQThemeType;
    static const std::vector themes{Jungle1, Desert1, Winter1, IndustrialArea1};
    return themes;
}

const std::vector<KQSpecialItemType>& GetAllSpecialItemTypes() {
    // These bounds are named plainly Begin and End, without the underscore that MembersWhere looks
    // for, so AllMembersButNone would list them as items. The range gives 101 to 103.
    static const auto types = NumbersBetween(KQSpecialItemType::Begin, KQSpecialItemType::End);
    return types;
}

std::string NameOfSpecialItem(KQSpecialItemType type) {
    switch (type) {
    case KQSpecialItemType::MoveVehicleByCrane: return "MOVE CAR";
    case KQSpecialItemType::EmptyValetSpace: return "EMPTY SPACE";
    case KQSpecialItemType::ShufflePassenger: return "SHUFFLE";
    default: return "";
    }
}

std::string DescriptionOfSpecialItem(KQSpecialItemType type) {
    switch (type) {
    case KQSpecialItemType::MoveVehicleByCrane: return "Tap any car in the parking lot to move it.";
    case KQSpecialItemType::EmptyValetSpace: return "Tap any car in the valet space to clear.";
    case KQSpecialItemType::ShufflePassenger: return "Tap anywhere to shuffle passengers.";
    default: return "";
    }
}

const std::vector<KQAvataType>& GetAllAvatas() {
    static const std::vector avatas{KQAvataType::Avata1};
    return avatas;
}

KQAvataType GetRandomAvata() { return GetAllAvatas()[Rng().Range(0, CountOf(GetAllAvatas()))]; }

const std::vector<KQDailyQuestType>& GetAllDailyQuestTypes() {
    return AllMembersButNone<KQDailyQuestType>();
}

int TargetOfDailyQuest(KQDailyQuestType type) {
    using enum KQDailyQuestType;
    switch (type) {
    case DailyLogin:
    case ClearOneChapter:
    case UpgradeOneEquipment: return 1;
    case Defeat50Waves: return 50;
    case Kill500Monsters: return 500;
    case Kill100MonstersBySpecificWeapon: return 100;
    case Earn350Coins: return 350;
    // The quest does not count itself: with eight quests listed, its target is 7.
    case CompleteAllQuest: return CountOf(GetAllDailyQuestTypes()) - 1;
    default: return 0;
    }
}

const std::vector<KQEnvironmentType>& GetAllEnvironmentTypes() {
    static const auto types =
        NumbersBetween(KQEnvironmentType::Environment_Begin, KQEnvironmentType::Environment_End);
    return types;
}

KQEnvironmentType GetEnvironmentTypeOf(int realLevelIndex) {
    // The range holds eleven environments, 101 to 111, so index 10 gives 111 and index 11 starts
    // again at 101.
    return InTurn(GetAllEnvironmentTypes(), realLevelIndex);
}

}  // namespace DescriptorElement
