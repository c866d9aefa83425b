#pragma once

#include "engine/navigation/nav_mesh_data.h"
#include "game/catalog/catalog.h"
#include "game/flow/framework/level_map_base.h"
#include "game/flow/levels/level_data.h"

class ControllerGame;
class KQPfUIMenuPlaying;
class KQPfUISimpleButton;

/// The store's level. The day's task reaches the HUD through it.
class KQLevelMapMyGame : public KQLevelMapBase {
public:
    struct _KQNavMeshData {
        NavMeshData navMeshData;
        Vec3 navMeshDataOffset{0};
    };

    // Set by the template.
    /// With any entry, these are all that is walkable when the level is enabled, and nothing is
    /// once it is disabled.
    std::vector<_KQNavMeshData> _navMeshData;
    bool _overrideLight = false;
    Vec3 _directionalLightAngle{60, -40, 60};
    bool IsDifficultLevel = false;

    // Set by the controller.
    KQJSONLevelData LevelData;
    void SetController(ControllerGame& controller);

    ControllerGame* gameController() const { return _controller; }
    bool DoesOverrideAngle() const { return _overrideLight; }
    Vec3 GetDirectionalLightAngle() const { return _directionalLightAngle; }

    /// Null until the controller is set, and while the scene ends. Until then the accessors below
    /// do nothing and answer zero, false or null; the next task's place is the screen's top left.
    KQPfUIMenuPlaying* Hud() const;
    Vec3 UI_GetCenterPosition() const;

    void UINextTask_Show(bool show);
    void UINextTask_RefreshUI();
    void UINextTask_ShowTaskCompleteEffect();
    Vec3 UINextTask_GetPosition() const;

    KQPfUISimpleButton* UIOrderButton_Get() const;
    void UIOrderButton_Show(bool show);
    bool UIOrderButton_IsVisible() const;
    Vec3 UIOrderButton_GetCenterPosition() const;

    KQPfUISimpleButton* UICloseBranchButton_Get() const;
    void UICloseBranchButton_Show(bool show);
    bool UICloseBranchButton_IsVisible() const;
    Vec3 UICloseBranchButton_GetCenterPosition() const;
    /// The effect is its badge.
    void UICloseBranchButton_StartEffect();
    void UICloseBranchButton_StopEffect();

    Vec3 UIDayAndTime_GetCenterPosition() const;
    void UIDayAndTime_StoreLevel_Refresh(bool showEffect, float additionalExp);
    void UIDayAndTime_StoreLevel_SetFull(bool showEffect, float additionalExp);
    void UIDayAndTime_StoreLevel_ShowLevelReached(int level);
    void UIDayAndTime_StoreLevel_RefreshXPBoostStatus();

    void UIPendingCustomerOrder_SetCookingMachine(KQFoodTruckType truck, KQType cookingMachine);
    void UIPendingCustomerOrder_RefreshPendingOrders();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void _ProcessLevelSuccess() override;
    void _ProcessLevelFail() override;

private:
    Ref<ControllerGame> _controller;
};
