#pragma once

#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"

class Label;

/// Shows one of several options; a click unfolds all of them below it.
class Dropdown : public Button {
public:
    // Set by the template.
    Ref<Label> _caption;
    /// Inactive while folded. It covers the screen from a canvas of its own; a click on it folds.
    Ref<Button> _popup;
    Ref<RectTransform> _list;  ///< In the popup; a column whose pivot is its top centre.
    Template _optionTemplate;  ///< Holds a Button and a Label.

    /// On every change, also from code.
    Signal<int> onValueChanged;

    const std::vector<std::string>& Options() const { return _options; }
    /// Selects the first, without telling the listeners.
    void SetOptions(std::vector<std::string> options);
    int Value() const { return _value; }
    /// An index outside the options is ignored.
    void SetValue(int index);

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnPointerClick() override;

private:
    void _AddOption(int index);
    void _Fold();
    void _ShowCaption();

    std::vector<std::string> _options;
    int _value = 0;
};
