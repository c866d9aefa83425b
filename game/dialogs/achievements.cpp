/*
 * Lists the achievements and pays out their energy. A claim is saved at once, while the counters
 * hear of it when the energy icon lands, or straight away if the dialog was opened without a
 * counter. After landing, the rows are refreshed and the list may scroll to the next reward. The
 * tutorial hand depends on an order: the target is noted first, and the row that is then built for
 * it asks for the hand.
 */
#include "game/dialogs/achievements.h"

#include "engine/ui/controls/list_view.h"
#include "game/archive/archive_manager.h"
#include "game/core/events.h"
#include "game/dialogs/achievements_item.h"
#include "game/dialogs/dialog_helpers.h"
#include "game/effects/collection_flights.h"
#include "game/tables/static_data.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "game/ui/kit/money_counter.h"
#include "game/ui/tutorial/tutorial_tap.h"

namespace {

/// Seconds that the list takes to scroll to a row. A hand on that row waits as long.
constexpr float kMovePaneDuration = 1;

void AnnounceReward(int reward) {
    dialogs::BroadcastEnergy();
    Events().Broadcast(events::kEnergyEarningEffect, reward);
}

// The step index is checked first, as it can be negative, and such an achievement has nothing to
// claim.
bool IsRewardable(int achievementID) {
    const ArchiveAchievements& record = Archives().Achievements();
    return record.GetCurrentWorkingStepIndexOf(achievementID) >= 0 &&
           record.IsAchievementCompletedButNotRewarded(achievementID);
}

}  // namespace

void KQPfUIAchievements::OnCreate() {
    if (Wired(_pivot) && Wired(_rootScale) && Wired(_btnExit) && Wired(_listScrollView))
        _BindExitButtons({this, &KQPfUIAchievements::_OnButtonExit});
}

void KQPfUIAchievements::ShowDialogBox(bool withEffect, KQPfUIMoney* uiEnergy, Action onExit) {
    if (!_TakeListener(_onExit, std::move(onExit)))
        return;
    _uiEnergy = uiEnergy;
    _ShowUI(true, withEffect);
}

void KQPfUIAchievements::CleanupObjectPool() {
    DialogBase::CleanupObjectPool();
    // The dialog goes back to a pool, so whatever belongs to this opening is dropped, or the next
    // one would call the old listener or fly energy to the old counter.
    _onExit = nullptr;
    _uiEnergy = nullptr;
    _tutorialTargetAchievementID = kNoAchievement;
    ReturnToPool(_tutorialTap);
}

Routine KQPfUIAchievements::_RoutineBuildList() {
    co_await NextFrame();
    _allAchievementIDs = Tables().Achievements.GetAllAchievements().Keys();
    // The IDs must be filled in before this, since the row count and the row callback both rely on
    // them.
    _listScrollView->Initialize(CountOf(_allAchievementIDs),
                                {this, &KQPfUIAchievements::_OnGetItemByIndex});
    _TryToFocusOnRewardableAchievement(kNoAchievement);
}

ListRow* KQPfUIAchievements::_OnGetItemByIndex(ListView& list, int index) {
    if (!IsValidIndex(_allAchievementIDs, index))
        return nullptr;
    ListRow* row = list.TakeRow(_listScrollViewPrefabName);
    auto* item = row ? row->Get<KQPfUIAchievementsItem>() : nullptr;
    if (!Wired(item))
        return nullptr;
    item->OnButtonCollectReward = {this, &KQPfUIAchievements::_OnButtonCollectReward};
    item->SetAchievementID(_allAchievementIDs[index]);
    if (item->AchievementID() == _tutorialTargetAchievementID) {
        // Cleared as soon as the row is built, whether or not the hand is shown, so that later
        // refreshes of the same row don't count the tutorial again.
        _tutorialTargetAchievementID = kNoAchievement;
        if (TryToCountTutorial(TutorialID::Achievement_ClaimReward))
            _ShowTutorialHand(item->GetClaimButtonCenterPoint(), kMovePaneDuration);
    }
    return row;
}

void KQPfUIAchievements::_TryToFocusOnRewardableAchievement(int previousFocusedAchievementID) {
    const auto found = std::ranges::find_if(_allAchievementIDs, IsRewardable);
    // An achievement may have a further step ready right after a claim. Being the one just
    // claimed, it isn't scrolled to again.
    if (found == _allAchievementIDs.end() || *found == previousFocusedAchievementID)
        return;
    // Noted before the refresh, so that a row already in view, which scrolling alone might not
    // build again, can find itself to be the target.
    _tutorialTargetAchievementID = *found;
    _listScrollView->MovePanelToItemIndex(int(found - _allAchievementIDs.begin()), 0,
                                          kMovePaneDuration);
    _listScrollView->RefreshShownRows();
}

void KQPfUIAchievements::_OnButtonCollectReward(KQPfUIAchievementsItem& row, int achievementID) {
    // The energy and the step it pays for reach the disk together: a kill never lets a step be
    // claimed twice, nor takes it without paying.
    const ArchiveTransaction claim;
    ReturnToPool(_tutorialTap);
    // Read before the step is marked as rewarded, because the reward and the mark must both refer
    // to this step.
    const int step = Archives().Achievements().GetCurrentWorkingStepIndexOf(achievementID);
    const int reward = Tables().Achievements.GetRewardEnergyCountOf(achievementID, step);
    if (reward <= 0)
        return;
    row.SetRewardButtonEnabled(false);
    dialogs::AddEnergy(reward);
    Archives().Achievements().SetAchievementRewarded(achievementID, step, true);

    if (!_uiEnergy) {
        _listScrollView->RefreshShownRows();
        AnnounceReward(reward);
        return;
    }
    // Stays set until the energy lands. If the player leaves earlier, or no flight could be had,
    // _OnButtonExit sees it and announces the total.
    _hasRewardEvent = true;
    _ShowEnergyRewardVisual(row.GetRewardIconPosition(), achievementID, reward);
    // The way out is shown once nothing is left to claim: a hand on the close button while the
    // player still claims would lead them away from rewards and lie over the list.
    if (std::ranges::none_of(_allAchievementIDs, IsRewardable) &&
        TryToCountTutorial(TutorialID::Achievement_ExitUI))
        _ShowTutorialHand(_btnExit->GetCenterPoint(), 0);
}

void KQPfUIAchievements::_ShowEnergyRewardVisual(Vec3 from, int achievementID, int reward) {
    auto* flight = dialogs::PopEnergyAt(from, 0);
    if (!flight)
        return;
    // Bound to the flight, which arrives also when the dialog has closed meanwhile.
    const auto onArrive = [dialog = Ref(this), counter = _uiEnergy, achievementID, reward] {
        AnnounceReward(reward);
        if (counter)
            counter->ShowMoneyEarningEffect();
        if (dialog)
            dialog->_OnRewardArrived(achievementID);
    };
    flight->ShowEffect(true, _uiEnergy->GetMoneyIconPosition(), false, 1, 1, {flight, onArrive});
}

void KQPfUIAchievements::_OnRewardArrived(int achievementID) {
    _hasRewardEvent = false;
    _listScrollView->RefreshShownRows();
    // A finger on its way to the next claim in view would meet another row.
    if (!_ShowsRewardableRow())
        _TryToFocusOnRewardableAchievement(achievementID);
}

bool KQPfUIAchievements::_ShowsRewardableRow() const {
    // ShownRow gives nothing for a row out of view, so a reward further down the list doesn't
    // count here.
    for (int index = 0; index < CountOf(_allAchievementIDs); ++index)
        if (_listScrollView->ShownRow(index) && IsRewardable(_allAchievementIDs[index]))
            return true;
    return false;
}

void KQPfUIAchievements::_ShowTutorialHand(Node& target, float invisibleTime) {
    // The earlier hand goes back first, so this dialog has no more than one out.
    ReturnToPool(_tutorialTap);
    _tutorialTap = ShowTapHand(target, {.invisibleTime = invisibleTime});
}

void KQPfUIAchievements::_OnButtonExit() {
    // The exchange also resets the flag, so the next opening doesn't start with a reward pending.
    if (std::exchange(_hasRewardEvent, false))
        dialogs::BroadcastEnergy();
    ReturnToPool(_tutorialTap);
    _Exit(_onExit);
}
