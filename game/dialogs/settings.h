#pragma once

#include "game/core/game_state.h"
#include "game/core/objects/pool_item.h"
#include "game/ui/kit/optional_parts.h"

class KQPfUISimpleButton;
class KQUISimpleToggle;
class KQUISimpleTrippleToggle;
class KQUtilObjectOnOff;
class Slider;

/// The player's options, each saved as it is changed. The game is paused from the moment that this
/// is popped until one of its buttons closes it.
class KQPfUISetting : public KQObjectPoolItemBase {
public:
    // Set by the template.
    Ref<Node> _pivotScale;  ///< What pops in.
    Ref<KQUISimpleToggle> _toggleSFX;
    Ref<KQUtilObjectOnOff> _iconSFX;
    Ref<KQUISimpleToggle> _toggleBGM;
    Ref<KQUtilObjectOnOff> _iconBGM;
    Ref<KQUISimpleToggle> _toggleVibration;
    Ref<KQUtilObjectOnOff> _iconVibration;
    Ref<KQUISimpleTrippleToggle> _trippleToggleQuality;
    Ref<Slider> _sliderSensitivity;
    Ref<Node> _rootMainMode;
    Ref<Node> _rootPlayMode;
    Ref<KQPfUISimpleButton> _btnResume;
    Ref<KQPfUISimpleButton> _btnHome;
    Ref<KQPfUISimpleButton> _btnPrivacy;  ///< Only closes the dialog.
    bool _pauseTime = true;
    // Set by the template; all optional.
    Ref<KQPfUISimpleButton> _btnExit;  ///< Does what resume does.
    Ref<KQPfUISimpleButton> _btnTest;  ///< Hidden at every opening,
    Ref<Node> _rootPendingCircle;      ///< as this is.
    Ref<Label> _textLog;

    Action OnButtonClickHome;  ///< Runs once the game runs again, and before the exit callback.
    Action OnButtonTest;

    void ShowUI(bool bShow, bool withEffect, Action onExit);
    /// Which of the two roots shows; the main one at first.
    void SetModeMain() { _SetMode(true); }
    void SetModePlay() { _SetMode(false); }
    void SetDebugLog(std::string_view text) { SetText(_textLog, text); }

    void CleanupObjectPool() override;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    struct PausedGame {
        GameState::State state;
        float timeScale;
    };

    bool _IsWired() const;
    void _SetMode(bool isMainMode);
    void _ShowOptions();
    void _OnToggleSFX();
    void _OnToggleBGM();
    void _OnToggleVibration();
    void _OnToggleQuality();
    void _OnOptionSwitched();
    void _OnSensitiviyChanged(float sensitivity);
    void _OnButtonResume();
    void _OnButtonHome();
    void _RestorePreviousSetting();
    void _Close();

    Action _OnSettingExit;
    std::optional<PausedGame> _paused;
};
