#pragma once

#include "engine/scene/component.h"

class ControllerGameGarage;
class KQPfUIMenuGarageMain;
class KQPfUINextTask;

/// Beside the garage's controller: it owns the HUD and passes the task chain's requests to the
/// HUD's task widget. The garage has one screen, the HUD, which the modes switch on and off whole.
class ControllerUIGarage : public Component {
public:
    enum class UIMode : int32_t { None = 0, Main = 1 };

    // Set by the template.
    Ref<KQPfUIMenuGarageMain> _menuMain;

    KQPfUIMenuGarageMain* MenuMain() const { return _menuMain; }
    void SetController(ControllerGameGarage* controller);

    // The task widget; each does nothing without one.
    void UINextTask_Show(bool show);
    void UINextTask_SetCurrentTaskIndex(int taskIndex);
    void UINextTask_ShowTaskCompleteEffect();
    void UINextTask_RefreshUI();

    /// Shows the mode's screen alone; None hides them all.
    void SetUIMode(UIMode mode);
    /// Shows the mode's screen over those that show; null for a mode without one.
    Node* PushUIMode(UIMode mode);
    UIMode GetCurrentUIMode() const;
    void PopupUIMode();

protected:
    void OnCreate() override;

private:
    KQPfUINextTask* _GetUINextTask() const;
    Node* _ObjectOfMode(UIMode mode) const;
    void _HideAllShowingUI();
    void _PuchStackedUI(Node& panel);
    void _PopupStackedUI();
    void _PopupAllStackedUI();

    std::vector<UIMode> _uiMode;
    std::vector<Ref<Node>> _currentShowing;
    std::vector<Ref<Node>> _stack;
};
