#pragma once

#include "game/ui/kit/popups/dialog_base.h"

class KQPfUIAchievementsItem;
class KQPfUIMoney;
class KQPfUITutorialTap;
class ListRow;
class ListView;

/// Lists the achievements, and pays out the energy of a completed step when the player claims it.
/// It is destroyed when it closes.
class KQPfUIAchievements : public DialogBase {
public:
    // Set by the template.
    Ref<ListView> _listScrollView;
    std::string _listScrollViewPrefabName = "KQPfUIAchievementsItem";

    /// Rewards fly to `uiEnergy`, if there is one. Without a callback it ends unshown.
    void ShowDialogBox(bool withEffect, KQPfUIMoney* uiEnergy, Action onExit);

    void CleanupObjectPool() override;
    void DestroySelf(float = 0, float = 0) override { GetNode().Destroy(); }

protected:
    void OnCreate() override;
    void OnStart() override { StartRoutine(_RoutineBuildList()); }

private:
    static constexpr int kNoAchievement = -1;

    Routine _RoutineBuildList();
    ListRow* _OnGetItemByIndex(ListView& list, int index);
    void _TryToFocusOnRewardableAchievement(int previousFocusedAchievementID);
    void _OnButtonCollectReward(KQPfUIAchievementsItem& row, int achievementID);
    void _ShowEnergyRewardVisual(Vec3 from, int achievementID, int reward);
    void _OnRewardArrived(int achievementID);
    bool _ShowsRewardableRow() const;
    void _ShowTutorialHand(Node& target, float invisibleTime);
    void _OnButtonExit();

    Action _onExit;
    Ref<KQPfUIMoney> _uiEnergy;
    std::vector<int> _allAchievementIDs;
    bool _hasRewardEvent = false;  ///< Energy was paid that the counters have not heard of yet.
    Lease<KQPfUITutorialTap> _tutorialTap;
    int _tutorialTargetAchievementID = kNoAchievement;
};
