#pragma once

#include "engine/core/ordered.h"
#include "game/catalog/business_types.h"
#include "game/catalog/menu_types.h"
#include "game/tables/table.h"

/// The achievements and their steps. An id or a step that is not listed answers 0 or None.
class KQStaticDataAchievements : public KQStaticDataBase {
public:
    struct KQAchievementInfoStepItem {
        float TargetGoalValue = 0;  ///< Counted from the start, not from the step before.
        int RewardEnergy = 0;

        void Read(JsonReader& in);
    };

    struct KQAchievementInfo {
        int AchievementID = 0;  ///< Saves hold it.
        KQAchievementType AchievementType = KQAchievementType::None;
        KQMenuType TargetMenuType = kNoMenu;
        std::vector<KQAchievementInfoStepItem> AchievementStep;

        void Read(JsonReader& in);
    };

    /// A row that repeats an id is left out.
    std::vector<KQAchievementInfo> _achievementInfos;

    void InitializeData() override;

    /// By id, in the table's order.
    const OrderedMap<int, KQAchievementInfo>& GetAllAchievements() const {
        return _achievementInfoCache;
    }
    std::vector<int> GetAllAchievementIDsForType(KQAchievementType type) const;
    const KQAchievementInfo* GetAchievementInfoByID(int achievementID) const;
    KQAchievementType GetAchievementTypeOf(int achievementID) const;
    int GetTotalAchievementStepCount(int achievementID) const;
    int GetRewardEnergyCountOf(int achievementID, int stepIndex) const;
    float GetAchievementTargetValueOf(int achievementID, int stepIndex) const;
    /// None too for an achievement without steps.
    KQMenuType GetAchievementTargetMenuOf(int achievementID) const;

    void Read(JsonReader& in);

private:
    KQAchievementInfoStepItem _Step(int achievementID, int stepIndex) const;

    OrderedMap<int, KQAchievementInfo> _achievementInfoCache;
};
