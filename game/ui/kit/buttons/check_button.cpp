/*
 * Keeps a checked state and shows it by switching between two nodes. A click on the main button
 * flips the state, unless the owner has reserved that, and is then reported through
 * OnCheckButtonClicked.
 */
#include "game/ui/kit/buttons/check_button.h"

void CheckableButtonBase::SetButtonText(std::string_view text) {
    if (_mainButton)
        _mainButton->SetMainTitle(text);
}

void CheckableButtonBase::SetButtonIcon(SpritePtr icon) {
    if (_mainButton)
        _mainButton->SetIcon(std::move(icon));
}

void CheckableButtonBase::_ShowChecked(bool checked) {
    SetActive(_rootChecked, checked);
    SetActive(_rootNotChecked, !checked);
}

void KQPfUICheckButton::OnCreate() {
    if (!Wired(_mainButton))
        return;
    _mainButton->OnClick(this, &KQPfUICheckButton::_OnButtonClicked);
    // SetChecked skips an unchanged state, so the starting look has to be drawn here.
    if (_rootChecked && _rootNotChecked)
        _ShowChecked(_isChecked);
}

void KQPfUICheckButton::SetChecked(bool checked) {
    if (std::exchange(_isChecked, checked) != checked)
        _ShowChecked(checked);
}

void KQPfUICheckButton::SetEnabled(bool enabled) {
    if (_mainButton)
        _mainButton->SetEnabled(enabled);
}

void KQPfUICheckButton::_OnButtonClicked() {
    if (!_donotUpdateCheckStatusBySelf)
        SetChecked(!_isChecked);
    // Comes last, so a listener that calls GetChecked sees the new state.
    OnCheckButtonClicked(*this);
}
