#pragma once

#include "game/ui/kit/optional_parts.h"

class KQPfUIProgressBarMaskFill;
class KQPfUISimpleButton;

/// The star of one step of an achievement; off at first.
class KQPfUIAchievementsItemStarCount : public SceneObjectProperty {
public:
    // Set by the template.
    Ref<Image> _starOn;
    Ref<Image> _starOff;

    void SetStarOn(bool isOn);

protected:
    void OnCreate() override { SetStarOn(false); }
};

/// A row of the achievements: the step being worked on, how far it has come, and its reward.
class KQPfUIAchievementsItem : public Component {
public:
    // Set by the template.
    Ref<Label> _textAchievementDescription;
    Ref<KQPfUIProgressBarMaskFill> _progressBar;
    std::vector<Ref<KQPfUIAchievementsItemStarCount>> _stars;  ///< Spare ones are hidden.
    Ref<Node> _rootAllCompleted;
    Ref<Node> _rootNotCompleted;
    Ref<Image> _imgRewardIcon;
    Ref<Label> _textRewardCount;
    Ref<KQPfUISimpleButton> _buttonCollectReward;

    Callback<void(KQPfUIAchievementsItem&, int achievementID)> OnButtonCollectReward;

    int AchievementID() const { return _achievementID; }
    void SetAchievementID(int id);
    void SetRewardButtonEnabled(bool enabled);
    Node& GetClaimButtonCenterPoint() const;
    Vec3 GetRewardIconPosition() const;

protected:
    void OnCreate() override;

private:
    void _UpdateUI();
    void _ShowProgress(int step, int stepCount);

    int _achievementID = -1;
};
