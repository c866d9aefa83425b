/*
 * Shows the chosen option as a caption and builds the list anew for each unfolding. A click
 * activates the popup and instantiates the rows; _Fold hides it and destroys them, whether a row
 * was chosen, the popup clicked or the dropdown disabled.
 */
#include "engine/ui/controls/dropdown.h"

#include "engine/ui/label.h"

void Dropdown::OnCreate() {
    if (!Wired(_caption) || !Wired(_popup) || !Wired(_list) || !Wired(_optionTemplate)) {
        // With a part missing it ignores touches, so a finger can't reach OnPointerClick, which
        // uses the parts unchecked.
        SetInteractable(false);
        return;
    }
    _popup->onClick.Add(this, &Dropdown::_Fold);
    _ShowCaption();
}

void Dropdown::OnDisable() {
    Button::OnDisable();
    _Fold();
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    _options = std::move(options);
    _value = 0;
    _ShowCaption();
}

void Dropdown::SetValue(int index) {
    // The exchange comes last, so an index out of range leaves the value as it was.
    if (index < 0 || index >= std::ssize(_options) || std::exchange(_value, index) == index)
        return;
    _ShowCaption();
    onValueChanged.Emit(index);
}

void Dropdown::OnPointerClick() {
    _popup->GetNode().SetActive(true);
    for (int i = 0; i < std::ssize(_options); ++i)
        _AddOption(i);
    const auto corners = GetRect().WorldCorners();
    _list->SetSize({GetRect().Size().x, _list->Size().y});
    _list->GetNode().SetPosition((corners.front() + corners.back()) / 2.0f);
}

void Dropdown::_AddOption(int index) {
    const Node& option = Instantiate(_optionTemplate, &_list->GetNode());
    auto* label = option.GetInChildren<Label>();
    auto* button = option.GetInChildren<Button>();
    if (!Wired(label) || !Wired(button))
        return;
    label->SetText(_options[index]);
    button->onClick.Add(this, [this, index] {
        // Folds first, so that listeners to the change find the popup already closed.
        _Fold();
        SetValue(index);
    });
}

void Dropdown::_Fold() {
    if (!_popup || !_list)
        return;
    _popup->GetNode().SetActive(false);
    for (Node* option : _list->GetNode().Children())
        option->Destroy();
}

void Dropdown::_ShowCaption() {
    // With no options the value is still 0, which is no valid index then.
    if (_caption)
        _caption->SetText(_options.empty() ? "" : _options[_value]);
}
