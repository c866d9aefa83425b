/*
 * Tracks modes, shown screens and a separate stack of panels in three lists. Switching to a mode
 * that has a screen empties all three and pushes that mode; a further push adds a screen, and a
 * pop takes the last one away.
 */
#include "game/flow/controller_ui_base.h"

#include "game/core/objects/scene_object.h"

void ControllerUIBase::_HideAll(std::vector<Ref<Node>>& nodes) {
    // The list is emptied before the first node is switched off, so code run by SetActive finds it
    // clear.
    for (Node* node : std::exchange(nodes, {}))
        SetActive(node, false);
}

void ControllerUIBase::_Show(Node& screen) {
    _currentShowing.emplace_back(screen);
    screen.SetActive(true);
}

void ControllerUIBase::SetUIMode(int mode) {
    if (mode < 0)
        return _HideAll(_currentShowing);
    if (!_ObjectOfMode(mode))
        return;
    _HideAll(_currentShowing);
    _HideAll(_stack);
    _uiMode.clear();
    PushUIMode(mode);
}

Node* ControllerUIBase::PushUIMode(int mode) {
    Node* screen = _ObjectOfMode(mode);
    if (screen) {
        _Show(*screen);
        _uiMode.push_back(mode);
    }
    return screen;
}

void ControllerUIBase::PopupUIMode() {
    if (_currentShowing.empty() || _uiMode.empty())
        return;
    SetActive(_currentShowing.back(), false);
    _currentShowing.pop_back();
    _uiMode.pop_back();
}

void ControllerUIBase::_PuchStackedUI(Node& panel) {
    if (!_stack.empty())
        SetActive(_stack.back(), false);
    _stack.emplace_back(panel);
    panel.SetActive(true);
}

void ControllerUIBase::_PopupStackedUI() {
    if (_stack.empty())
        return;
    SetActive(_stack.back(), false);
    _stack.pop_back();
    // With A under B, popping B shows A again.
    if (!_stack.empty())
        SetActive(_stack.back(), true);
}
