/*
 * Reads achievements from JSON into a list, enters them in a cache under their IDs and answers
 * lookups from that cache. Read must come before InitializeData, and InitializeData before the
 * lookups, or the cache lacks the rows. An unknown ID gives null for the row itself, and 0,
 * kNoMenu or a default step where a value is asked for.
 */
#include "game/tables/achievements.h"

#include "engine/core/json_reader.h"
#include "game/tables/rows.h"

void KQStaticDataAchievements::InitializeData() {
    for (const KQAchievementInfo& info : _achievementInfos)
        _achievementInfoCache.Add(info.AchievementID, info);
}

std::vector<int> KQStaticDataAchievements::GetAllAchievementIDsForType(
    KQAchievementType type) const {
    std::vector<int> ids;
    // The IDs come out in the order of the cache. A type that no achievement has gives an empty
    // list.
    for (const auto& [id, info] : _achievementInfoCache)
        if (info.AchievementType == type)
            ids.push_back(id);
    return ids;
}

auto KQStaticDataAchievements::GetAchievementInfoByID(int achievementID) const
    -> const KQAchievementInfo* {
    return _achievementInfoCache.Find(achievementID);
}

KQAchievementType KQStaticDataAchievements::GetAchievementTypeOf(int achievementID) const {
    return Cell(GetAchievementInfoByID(achievementID), &KQAchievementInfo::AchievementType);
}

int KQStaticDataAchievements::GetTotalAchievementStepCount(int achievementID) const {
    const KQAchievementInfo* info = GetAchievementInfoByID(achievementID);
    // Valid step indices run from 0 to one below this count.
    return info ? CountOf(info->AchievementStep) : 0;
}

int KQStaticDataAchievements::GetRewardEnergyCountOf(int achievementID, int stepIndex) const {
    return _Step(achievementID, stepIndex).RewardEnergy;
}

float KQStaticDataAchievements::GetAchievementTargetValueOf(int achievementID,
                                                            int stepIndex) const {
    return _Step(achievementID, stepIndex).TargetGoalValue;
}

KQMenuType KQStaticDataAchievements::GetAchievementTargetMenuOf(int achievementID) const {
    const KQAchievementInfo* info = GetAchievementInfoByID(achievementID);
    // An achievement without steps has no target menu, even if its row names one.
    return info && !info->AchievementStep.empty() ? info->TargetMenuType : kNoMenu;
}

auto KQStaticDataAchievements::_Step(int achievementID, int stepIndex) const
    -> KQAchievementInfoStepItem {
    const KQAchievementInfo* info = GetAchievementInfoByID(achievementID);
    // Returns a copy, so a missing step can be answered with a default one. With three steps,
    // index 2 is the last real one and index 3 gives the default.
    return info ? ElementOrDefault(info->AchievementStep, stepIndex) : KQAchievementInfoStepItem{};
}

void KQStaticDataAchievements::KQAchievementInfoStepItem::Read(JsonReader& in) {
    READ_FIELD(TargetGoalValue);
    READ_FIELD(RewardEnergy);
}

void KQStaticDataAchievements::KQAchievementInfo::Read(JsonReader& in) {
    READ_FIELD(AchievementID);
    READ_FIELD(AchievementType);
    READ_FIELD(TargetMenuType);
    READ_FIELD(AchievementStep);
}

// Fills the list alone; the lookups see nothing of it until InitializeData has run.
void KQStaticDataAchievements::Read(JsonReader& in) { in.Field("Achievements", _achievementInfos); }
