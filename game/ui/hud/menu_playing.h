#pragma once

#include "game/catalog/catalog.h"
#include "game/ui/hud/edge_groups.h"
#include "game/ui/kit/optional_parts.h"

class ControllerGame;
class KQPfUICurrentOrder;
class KQPfUIDayAndTime;
class KQPfUIGameTip;
class KQPfUIHireStaffByRV;
class KQPfUIMoney;
class KQPfUIMoveCount;
class KQPfUINextTask;
class KQPfUIPendingCustomerOrder;
class KQPfUISimpleButton;
class RectTransform;

/// The store's HUD. It keeps its counters current by itself and decides nothing: each button calls
/// what the store day has registered. Being enabled hides it, until ShowAllUI.
class KQPfUIMenuPlaying : public Component {
public:
    // Set by the template.
    Ref<RectTransform> _layoutTop;
    Ref<RectTransform> _layoutLeft;
    Ref<RectTransform> _layoutRight;
    Ref<RectTransform> _layoutBottom;
    Ref<KQPfUISimpleButton> _btnSettings;  ///< Optional.
    Ref<KQPfUISimpleButton> _btnPhoneForOrder;
    Ref<KQPfUISimpleButton> _btnCloseBranch;
    Ref<KQPfUISimpleButton> _btnAchievement;
    Ref<KQPfUIPendingCustomerOrder> _uiPendingCustomerOrder;
    Ref<KQPfUICurrentOrder> _uiCurrentOrder;
    Ref<KQPfUINextTask> _uiNextTask;
    Ref<KQPfUIDayAndTime> _uiDayAndTime;
    Ref<KQPfUIMoney> _uiMoney;
    Ref<KQPfUIMoney> _uiGem;  ///< Optional.
    Ref<KQPfUIMoney> _uiEnergy;
    Ref<KQPfUIGameTip> _uiGameTip;  ///< Optional.
    Ref<KQPfUIHireStaffByRV> _uiHireStaffByRV;
    Ref<Label> _textLevel;            ///< Of the level mode.
    Ref<KQPfUIMoveCount> _moveCount;  ///< Of the level mode; optional.

    Action OnButtonLaunchOrderApp;
    Action OnButtonCloseBranch;
    Action OnButtonAchievemenet;
    Callback<void(KQReasonNotEnoughEnergy)> OnShowGuideForNotEnoughEnergy;
    Action OnButtonAddMoney;
    Action OnButtonAddEnergy;
    /// After the hire offer's video has been watched to its end.
    Action OnButtonHireStaffByAD;

    KQPfUISimpleButton& ButtonPhoneForOrder() const;
    KQPfUISimpleButton& ButtonCloseBranch() const;
    KQPfUISimpleButton& ButtonAchievement() const;
    KQPfUIPendingCustomerOrder& UIPendingCustomerOrder() const;
    KQPfUICurrentOrder& UICurrentOrder() const;
    KQPfUINextTask& UINextTask() const;
    KQPfUIDayAndTime& UIDayAndTime() const;
    KQPfUIMoney& UIMoney() const;
    KQPfUIMoney* UIGem() const;
    KQPfUIMoney& UIEnergy() const;
    KQPfUIHireStaffByRV& UIHireStaffByRV() const;

    /// Also redraws the counters. Null is ignored.
    void SetController(ControllerGame* controller);
    void ShowAllUI(bool show);
    /// Slides the four groups off the screen, or back.
    void ShowUIForSpecialItem(bool showForSpecialItem, float duration);

    Vec3 GetCenterPosition() const { return GetNode().Position(); }
    Vec3 OrderApp_GetButtonPos() const;

    void GameTip_SetCurrentTip(KQTipType type);
    void GameTip_RemoveTip(KQTipType type);
    void GameTip_RemoveAllTips();

    void SetLevelNumber(int level);
    void MoveCount_SetCount(int currentCount, int totalCount, bool withEffect);
    void MoveCount_SetTitle(std::string_view title);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { _UpdateUIAchievementBadgeCount(); }
    void OnDisable() override;
    /// The buttons along the right edge stand aside at once while a panel slides past them.
    void OnUpdate() override;

private:
    void _BindButtons();
    void _UpdateUIMoney();
    void _UpdateUIGem();
    void _UpdateUIEnergy();
    void _UpdateUIAchievementBadgeCount();
    void _OnButtonSettings();
    void _OnButtonHireStaffByAD();

    Ref<ControllerGame> _controller;
    HudEdgeGroups _groups;
    bool _standingAside = false;
};
