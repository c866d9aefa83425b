#pragma once

#include "game/catalog/tab_types.h"
#include "game/level_mode/main_scene_panels.h"

class KQPfUIMoney;
class KQPfUIMyGameTabMenuHandler;
class KQPfUISetting;

/// Slides the menu scene's five panels, which lie side by side in the order of their modes.
class ControllerUIMainScene : public Component {
public:
    enum class UIMode : int32_t { None, Shop, Character, Battle, Equipment, Challenge };

    // Set by the template.
    Ref<KQPfUIMainSceneShop> MenuShop;
    Ref<KQPfUIMainSceneCharacters> MenuCharacters;
    Ref<KQPfUIMainSceneBattle> MenuBattle;
    Ref<KQPfUIMainSceneEquipment> MenuEquipment;
    Ref<KQPfUIMainSceneChallenge> MenuChallenge;
    float _durationUIChange = 0.2f;

    void SetController(ControllerGameMainScene& controller);
    /// A panel that is still sliding out vanishes at once.
    void SetActiveUI(UIMode mode, bool withEffect);

protected:
    /// Hides every panel, once all five are there.
    void OnCreate() override;
    /// Shows the battle panel, before the scene's controller opens the shop's.
    void OnStart() override;

private:
    std::array<KQPfUIMainSceneUIBase*, 5> _Panels() const;
    /// The panel of a mode; null for `None`.
    KQPfUIMainSceneUIBase* _ModeOf(UIMode mode) const;

    UIMode _currentMode = UIMode::None;
};

/// The menu scene: its counters, its tabs and its settings. It shares its node with the above.
class ControllerGameMainScene : public Component {
public:
    // Set by the template.
    Ref<KQPfUIMyGameTabMenuHandler> TabMainMenu;
    Ref<KQPfUIMoney> _uiEnergy;  ///< Shows the hearts.
    Ref<KQPfUIMoney> UIMoney;
    Ref<KQPfUIMoney> UIGem;
    Ref<KQPfUISimpleButton> _btnSetting;

    ControllerUIMainScene* UI() const { return _ui; }
    /// A tab that has no panel changes nothing.
    void SetActiveTabMenu(KQTabMenuItemType menu, bool withEffect);
    void RefreshEnergyMoneyGem();
    /// Each counter shows what is saved, whatever amount the change came with.
    void _OnMoneyChanged(float);
    void _OnGemChanged(float);
    /// For testers: five hearts.
    void _OnButtonTestOnSetting();

    /// The amount flies to its counter, which then shows what is saved.
    Routine CoroutineShowCoinCollection(int amount);
    Routine CoroutineShowEnergyCollection(int amount);
    Routine CoroutineShowGoldCollection(int amount);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

private:
    void _RefreshUIEnergy(bool force);
    Routine _CoroutineForUpdateUIEnergy();
    Routine _CoroutineShowUnlockSpecialItem();

    Ref<ControllerUIMainScene> _ui;
    Lease<KQPfUISetting> _uiSetting;
};
