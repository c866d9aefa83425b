/*
 * Switches the garage HUD on and off by mode and hands the task chain's requests to the widget
 * inside it. Setting or pushing a mode adds its node to _currentShowing and the mode to _uiMode,
 * and popping takes the last of each. OnCreate shows the HUD without recording a mode, so
 * GetCurrentUIMode answers None until one is set or pushed. Panels have a separate stack, of which
 * the top one shows.
 */
#include "game/garage/controller_ui_garage.h"

#include "game/core/objects/scene_object.h"
#include "game/garage/controller_garage.h"

#include "game/ui/hud/menu_garage_main.h"
#include "game/ui/hud/next_task.h"

void ControllerUIGarage::OnCreate() {
    if (!_menuMain)
        return;
    _menuMain->GetNode().SetActive(true);
    _currentShowing.emplace_back(_menuMain->GetNode());
}

void ControllerUIGarage::SetController(ControllerGameGarage* controller) {
    if (_menuMain)
        _menuMain->SetController(controller);
}

KQPfUINextTask* ControllerUIGarage::_GetUINextTask() const {
    return _menuMain ? _menuMain->UINextTask() : nullptr;
}

void ControllerUIGarage::UINextTask_Show(bool show) {
    if (KQPfUINextTask* widget = _GetUINextTask())
        widget->ShowObject(show, false);
}

void ControllerUIGarage::UINextTask_SetCurrentTaskIndex(int taskIndex) {
    if (KQPfUINextTask* widget = _GetUINextTask())
        widget->SetCurrentTaskIndex(taskIndex);
}

void ControllerUIGarage::UINextTask_ShowTaskCompleteEffect() {
    if (KQPfUINextTask* widget = _GetUINextTask())
        widget->ShowTaskCompleteEffect();
}

void ControllerUIGarage::UINextTask_RefreshUI() {
    if (KQPfUINextTask* widget = _GetUINextTask())
        widget->RefreshUI();
}

Node* ControllerUIGarage::_ObjectOfMode(UIMode mode) const {
    // None has no node, so pushing it changes nothing and returns null.
    return mode == UIMode::Main && _menuMain ? &_menuMain->GetNode() : nullptr;
}

void ControllerUIGarage::_HideAllShowingUI() {
    for (const Ref<Node>& shown : _currentShowing)
        SetActive(shown.Get(), false);
    _currentShowing.clear();
}

void ControllerUIGarage::SetUIMode(UIMode mode) {
    if (mode == UIMode::None) {
        _HideAllShowingUI();
        return;
    }
    Node* screen = _ObjectOfMode(mode);
    // Returns before anything is hidden, so a mode without a screen leaves the present one up.
    if (!screen)
        return;
    // Hiding must come before showing: if the HUD is already in the list, the reverse order would
    // switch it off again.
    _HideAllShowingUI();
    _PopupAllStackedUI();
    _uiMode.clear();
    screen->SetActive(true);
    _currentShowing.emplace_back(*screen);
    _uiMode.push_back(mode);
}

Node* ControllerUIGarage::PushUIMode(UIMode mode) {
    Node* screen = _ObjectOfMode(mode);
    if (!screen)
        return nullptr;
    screen->SetActive(true);
    _currentShowing.emplace_back(*screen);
    _uiMode.push_back(mode);
    return screen;
}

ControllerUIGarage::UIMode ControllerUIGarage::GetCurrentUIMode() const {
    return _uiMode.empty() ? UIMode::None : _uiMode.back();
}

void ControllerUIGarage::PopupUIMode() {
    // Right after OnCreate a node shows but no mode is recorded, so a pop then leaves the HUD
    // visible.
    if (_uiMode.empty() || _currentShowing.empty())
        return;
    SetActive(_currentShowing.back().Get(), false);
    _currentShowing.pop_back();
    _uiMode.pop_back();
}

void ControllerUIGarage::_PuchStackedUI(Node& panel) {
    if (!_stack.empty())
        SetActive(_stack.back().Get(), false);
    _stack.emplace_back(panel);
    panel.SetActive(true);
}

void ControllerUIGarage::_PopupStackedUI() {
    if (_stack.empty())
        return;
    SetActive(_stack.back().Get(), false);
    _stack.pop_back();
    // The panel beneath was switched off when this one covered it, so it is shown again.
    if (!_stack.empty())
        SetActive(_stack.back().Get(), true);
}

void ControllerUIGarage::_PopupAllStackedUI() {
    for (const Ref<Node>& panel : _stack)
        SetActive(panel.Get(), false);
    _stack.clear();
}
