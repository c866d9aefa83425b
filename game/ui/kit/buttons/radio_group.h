#pragma once

#include "engine/scene/template.h"
#include "game/ui/kit/buttons/check_button.h"

#include <deque>

class KQPfUIRadioButtonGroupButton : public CheckableButtonBase {
public:
    // Set by the template.
    Ref<Node> _indicatorOnSelectionPoint;

    /// Set by the group.
    Callback<void(KQPfUIRadioButtonGroupButton&)> OnRadioButtonSelectionClicked;

    void TryToSetCheck(bool checked) { _ShowChecked(checked); }
    Node* GetSelectionIndicatorPoint() const { return _indicatorOnSelectionPoint; }
    Node& GetCenterPoint() const { return _mainButton ? _mainButton->GetCenterPoint() : GetNode(); }

protected:
    void OnCreate() override;
};

/// A row of buttons, made at run time, of which one is selected; a plus button may end it. A
/// selection holds at once, and is shown and reported in the group's next per-frame step.
class KQPfUIRadioButtonGroup : public SceneObjectProperty {
public:
    using RadioButton = KQPfUIRadioButtonGroupButton;

    // Set by the template; the first three are required.
    Ref<Node> _rootPool;         ///< Holds the spare buttons.
    Ref<Node> _rootRadioButton;  ///< The row, with a layout.
    Template _prefabRadioButton;
    Template _prefabPlusButton;
    Ref<Node> _indicatorOnSelected;
    float _durationIndicatorMove = 0.25f;

    /// For a tap and for a change from code alike; never for the button that is selected already.
    Callback<void(RadioButton&)> OnRadioButtonSelectionChanged;
    Callback<void(RadioButton&)> OnRadioPlusButtonClicked;

    /// Builds the row anew, and keeps the selected index. An empty row has no plus button.
    void SetTotalRadioButtonCount(int count, bool showPlusButton);
    int GetAllRadioButtonCount() const { return static_cast<int>(_radioButtonsCache.size()); }

    void SetSelectedButtonIndex(int index, bool withEffect);
    /// -1 for none.
    int GetSelectedButtonIndex() const { return _selectedButtonIndex; }
    /// `index` is -1 for an empty row.
    RadioButton* GetSelectedRadioButton(int& index) const;

    /// An index outside the row gives null, or changes nothing.
    RadioButton* GetRadioButtonAt(int index) const;
    void SetRadioButtonText(int index, std::string_view text);
    void SetRadioButtonIcon(int index, SpritePtr icon);
    Node* GetCenterPointOfButton(int index) const;
    Node* GetCenterPointOfPlusButton() const;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void OnUpdate() override;
    void _ClearRow();
    void _Shelve(RadioButton& button);
    RadioButton* _PutInRow(RadioButton* spare, const Template& recipe);
    void _OnRadioButtonClicked(RadioButton& button);
    void _ProcessSelection();
    void _MoveIndicatorTo(const RadioButton& button, bool withEffect);

    int _selectedButtonIndex = -1;
    int _previousSelectedButtonIndex = -1;
    bool _indicator_flag = false;  ///< A change waits to be shown and reported.
    bool _indicator_move_with_effect = false;
    std::vector<Ref<RadioButton>> _radioButtonsCache;
    Ref<RadioButton> _plusButtonCache;
    std::deque<Ref<RadioButton>> _pool;
    Ref<RadioButton> _poolPlusButton;
};
