#pragma once

#include "engine/ui/controls/control.h"

class Label;

/// One line of typed text. A tap gives it the keyboard; Enter or a press elsewhere takes it away.
class TextField : public Control {
public:
    // Set by the template.
    Ref<Label> _label;
    Ref<Node> _placeholder;  ///< Optional; shown while the field is empty and idle.
    bool _secret = false;    ///< Shows a dot for each character.

    /// When typing has changed the text.
    Signal<const std::string&> onValueChanged;
    /// On Enter.
    Signal<const std::string&> onSubmit;

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    bool IsFocused() const { return _focused; }
    void SetFocused(bool focused);

protected:
    void OnEnable() override { _Show(); }
    void OnDisable() override { _focused = false; }
    void OnPointerClick() override { SetFocused(true); }

private:
    void OnUpdate() override;
    void _Show();

    std::string _text;
    bool _focused = false;
};
