#pragma once

#include "game/flow/controller_ui_base.h"

class ControllerGame;
class KQPfUIMenuMain;
class KQPfUIMenuPlaying;
class KQPfUIMenuPlayResultFail;
class KQPfUIMenuPlayResultSuccess;

/// The four screens of the store scene. The main menu shows until the level starts.
class ControllerUI : public ControllerUIBase {
public:
    enum class UIMode : int32_t { None, Main, Playing, PlayResultSuccess, PlayResultFail };

    // Set by the template.
    Ref<KQPfUIMenuMain> _menuMain;
    Ref<KQPfUIMenuPlaying> _menuPlaying;
    Ref<KQPfUIMenuPlayResultSuccess> _menuPlayResultSuccess;
    Ref<KQPfUIMenuPlayResultFail> _menuPlayResultFail;
    /// Off where the level starts on the scene's second frame, as the store's does: the main menu
    /// would only flash between the loading screen and the day, which opens behind its look.
    bool _showMainMenuAtCreation = true;

    KQPfUIMenuMain& MenuMain() const { return *_menuMain; }
    KQPfUIMenuPlaying& MenuPlaying() const { return *_menuPlaying; }
    KQPfUIMenuPlayResultSuccess& MenuPlayResultSuccess() const { return *_menuPlayResultSuccess; }
    KQPfUIMenuPlayResultFail& MenuPlayResultFail() const { return *_menuPlayResultFail; }

    /// None hides the screens, and leaves GetCurrentUIMode as it was.
    void SetUIMode(UIMode mode);
    UIMode GetCurrentUIMode() const;
    Node* PushUIMode(UIMode mode) { return ControllerUIBase::PushUIMode(int(mode)); }
    void SetController(ControllerGame& controller);

protected:
    void OnCreate() override;
    Node* _ObjectOfMode(int mode) const override;
};
