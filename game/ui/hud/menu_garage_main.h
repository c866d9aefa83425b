#pragma once

#include "engine/scene/component.h"
#include "game/ui/hud/edge_groups.h"

class ControllerGameGarage;
class KQPfUIDayAndTime;
class KQPfUIMoney;
class KQPfUINextTask;
class KQPfUISimpleButton;
class Label;
class RectTransform;

/// The garage's HUD, around the phone: the counters, the store level, the next task and two
/// buttons. It keeps its counters current by itself and decides nothing: each button calls what
/// the garage's controller has set.
class KQPfUIMenuGarageMain : public Component {
public:
    // Set by the template; the four groups, the achievement button and the counters are required.
    Ref<RectTransform> _layoutTop;
    Ref<RectTransform> _layoutLeft;
    Ref<RectTransform> _layoutRight;
    Ref<RectTransform> _layoutBottom;
    Ref<KQPfUISimpleButton> _btnSettings;  ///< Optional.
    Ref<KQPfUISimpleButton> _btnAchievement;
    Ref<KQPfUIMoney> _uiMoney;
    Ref<KQPfUIMoney> _uiEnergy;
    Ref<Label> _textLevel;  ///< Optional.
    Ref<KQPfUIDayAndTime> _uiDayAndTime;
    Ref<KQPfUINextTask> _uiNextTask;

    Action OnButtonAddMoney;
    Action OnButtonAddEnergy;
    Action OnButtonSetting;
    Action OnButtonAchievement;

    KQPfUISimpleButton* BtnAchievement() const { return _btnAchievement; }
    KQPfUIMoney* UIMoney() const { return _uiMoney; }
    KQPfUIMoney* UIEnergy() const { return _uiEnergy; }
    KQPfUIDayAndTime* UIDayAndTime() const { return _uiDayAndTime; }
    KQPfUINextTask* UINextTask() const { return _uiNextTask; }

    void SetController(ControllerGameGarage* controller);
    /// Slides the four groups back into place, or off the screen; seconds.
    void ShowUILayout(bool showLayout, float duration);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { _UpdateUIAchievementBadgeCount(); }
    void OnDisable() override;

private:
    void _UpdateUIMoney(bool withEffect);
    void _UpdateUIEnergy(bool withEffect);
    void _UpdateUIAchievementBadgeCount();

    Ref<ControllerGameGarage> _controller;
    HudEdgeGroups _groups;
};
