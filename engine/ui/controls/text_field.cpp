/*
 * Edits UTF-8 text from each frame's key input while focused. Backspace applies before typed text,
 * and focus is settled before a submit is announced.
 */
#include "engine/ui/controls/text_field.h"

#include "engine/ui/label.h"

namespace {

// UTF-8 continuation bytes have the top bits 10. In "é", bytes C3 A9, only C3 starts a character.
bool StartsCharacter(char byte) { return (byte & 0xc0) != 0x80; }

void EraseLastCharacter(std::string& text) {
    while (!text.empty() && !StartsCharacter(text.back()))
        text.pop_back();
    if (!text.empty())
        text.pop_back();
}

std::string Dots(std::string_view text) {
    std::string dots;
    for (char byte : text)
        dots += StartsCharacter(byte) ? "•" : "";
    return dots;
}

}  // namespace

void TextField::SetText(std::string text) {
    _text = std::move(text);
    _Show();
}

void TextField::SetFocused(bool focused) {
    _focused = focused;
    _Show();
}

void TextField::OnUpdate() {
    if (!_focused)
        return;
    const Input& input = GetInput();
    // Comparing with a copy means that erasing a letter and retyping it within one frame emits
    // nothing.
    const std::string before = _text;
    if (input.WasKeyPressed(Key::Backspace))
        EraseLastCharacter(_text);
    _text += input.TypedText();
    if (_text != before)
        onValueChanged.Emit(_text);

    const bool submitted = input.WasKeyPressed(Key::Enter);
    const bool pressedElsewhere = input.PressBegan() && !Catches(input.PointerPosition());
    // Runs even when focus stays, since it also redraws the typed text. Coming before onSubmit, it
    // lets a listener focus the field again.
    SetFocused(!submitted && !pressedElsewhere);
    if (submitted)
        onSubmit.Emit(_text);
}

void TextField::_Show() {
    if (Wired(_label))
        _label->SetText((_secret ? Dots(_text) : _text) + (_focused ? "|" : ""));
    if (_placeholder)
        _placeholder->SetActive(_text.empty() && !_focused);
}
