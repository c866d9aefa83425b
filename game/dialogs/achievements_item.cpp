/*
 * Fills one row of the achievement list from two sources: the archive says how far the player has
 * come, the static table says what each step asks and pays. Setting an achievement ID redraws the
 * whole row, so after a claim the ID has to be set again for the next step to appear. The row pays
 * nothing itself; a press on its button passes the row and its ID to the callback.
 */
#include "game/dialogs/achievements_item.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/archive/archive_manager.h"
#include "game/dialogs/dialog_helpers.h"
#include "game/tables/locale_handler.h"
#include "game/tables/static_data.h"
#include "game/ui/kit/bars/gliding_bars.h"
#include "game/ui/kit/buttons/simple_button.h"

namespace {

std::string AmountText(KQAchievementType type, float amount) {
    return type == KQAchievementType::EarnMoney ? dialogs::PriceText(amount)
                                                : std::to_string(TruncateToInt(amount));
}

}  // namespace

void KQPfUIAchievementsItemStarCount::SetStarOn(bool isOn) {
    SetActive(_starOn, isOn);
    SetActive(_starOff, !isOn);
}

void KQPfUIAchievementsItem::OnCreate() {
    if (!Wired(_textAchievementDescription) || !Wired(_progressBar) || !Wired(_stars) ||
        !Wired(_imgRewardIcon) || !Wired(_textRewardCount) || !Wired(_buttonCollectReward))
        return;
    // The ID is read at the press, not captured here, so a row that has since been given another
    // achievement reports the new one.
    _buttonCollectReward->OnClick(this, [this] { OnButtonCollectReward(*this, _achievementID); });
}

void KQPfUIAchievementsItem::SetAchievementID(int id) {
    _achievementID = id;
    // A negative ID is stored but draws nothing, so the row keeps its former look.
    if (id >= 0)
        _UpdateUI();
}

void KQPfUIAchievementsItem::SetRewardButtonEnabled(bool enabled) {
    _buttonCollectReward->SetEnabled(enabled);
}

Node& KQPfUIAchievementsItem::GetClaimButtonCenterPoint() const {
    return _buttonCollectReward->GetCenterPoint();
}

Vec3 KQPfUIAchievementsItem::GetRewardIconPosition() const {
    return _imgRewardIcon->GetNode().Position();
}

void KQPfUIAchievementsItem::_UpdateUI() {
    const ArchiveAchievements& record = Archives().Achievements();
    const KQStaticDataAchievements& table = Tables().Achievements;
    const int step = record.GetCurrentWorkingStepIndexOf(_achievementID);
    const int stepCount = table.GetTotalAchievementStepCount(_achievementID);
    const bool completed = record.IsAchievementCompleted(_achievementID, step);

    _ShowProgress(step, stepCount);
    for (int i = 0; i < CountOf(_stars); ++i) {
        SetActive(_stars[i], i < stepCount);
        // Earlier steps are lit, and the current one as soon as it is completed, even before its
        // claim: at step 1, completed, stars 0 and 1 are on.
        _stars[i]->SetStarOn(i < step || (i == step && completed));
    }
    _textRewardCount->SetText(
        fmt::format("x{}", table.GetRewardEnergyCountOf(_achievementID, step)));
    SetRewardButtonEnabled(completed && !record.IsAchievementRewarded(_achievementID, step));
    SetActive(_rootAllCompleted, step >= stepCount);
    SetActive(_rootNotCompleted, step < stepCount);
}

/// Once every step is claimed, the last one shows as full.
void KQPfUIAchievementsItem::_ShowProgress(int step, int stepCount) {
    const KQStaticDataAchievements& table = Tables().Achievements;
    const KQAchievementType type = table.GetAchievementTypeOf(_achievementID);
    const bool isOpen = step < stepCount;
    // With 3 steps all claimed, step is 3, past the last index, so index 2 supplies the target.
    const float target =
        table.GetAchievementTargetValueOf(_achievementID, isOpen ? step : step - 1);
    const float progress =
        isOpen ? Archives().Achievements().GetAchievementCurrentProgressValue(_achievementID, step)
               : target;

    _textAchievementDescription->SetText(KQLocaleHandler::GetAchievementDescription(
        type, target, table.GetAchievementTargetMenuOf(_achievementID)));
    _progressBar->SetValue(target > 0 ? progress / target : 0, false);
    // The text caps progress at the target: 70 of 50 reads "50 / 50".
    _progressBar->SetCustomText(AmountText(type, std::min(progress, target)) + " / " +
                                AmountText(type, target));
}
