/*
 * Builds a row of buttons out of a pool and keeps one index of it selected.
 * SetTotalRadioButtonCount shelves the old row, then fills the new one from the spares before it
 * instantiates more. A tap and a call from code both end in SetSelectedButtonIndex, which just
 * stores the index and raises `_indicator_flag`. OnUpdate lowers the flag and runs
 * _ProcessSelection, which sets the checks, moves the indicator and then tells the owner.
 */
#include "game/ui/kit/buttons/radio_group.h"

#include "engine/tween/tween.h"
#include "engine/ui/ui_system.h"

namespace {

/// Goes by local poses where it can: a dialog that is popping up from scale 0 has no world space.
Vec3 PositionIn(const Node& space, const Node& point) {
    // Without an ancestor chain between the two nodes, world space is the one way to relate them.
    if (!point.IsInside(space))
        return space.InverseTransformPoint(point.Position());
    Vec3 position{0};
    // Climbs from the point to `space` and applies the pose of each node passed, but not that of
    // `space` itself. A point at (10, 0, 0) in an unscaled, unturned button at (100, 0, 0) comes
    // out as (110, 0, 0). The check above guarantees that the climb meets `space`.
    for (const Node* node = &point; node != &space; node = node->Parent())
        position = node->LocalPose().TransformPoint(position);
    return position;
}

}  // namespace

void KQPfUIRadioButtonGroupButton::OnCreate() {
    if (Wired(_mainButton))
        _mainButton->OnClick(this, [this] { OnRadioButtonSelectionClicked(*this); });
}

void KQPfUIRadioButtonGroup::OnCreate() {
    if (Wired(_rootPool) && Wired(_rootRadioButton) && Wired(_prefabRadioButton))
        SetActive(_indicatorOnSelected, false);
}

// An index chosen before the start is shown and reported in the next update. With -1 as the
// previous index there is no button to slide from, so the indicator is placed at once.
void KQPfUIRadioButtonGroup::OnStart() {
    if (_selectedButtonIndex < 0)
        return;
    _previousSelectedButtonIndex = -1;
    _indicator_flag = true;
}

void KQPfUIRadioButtonGroup::OnUpdate() {
    // The flag is lowered before the work, so a handler that selects another index raises it again
    // for the next update and its change is not lost.
    if (std::exchange(_indicator_flag, false))
        _ProcessSelection();
}

// Raises no flag itself, so a rebuild alone does not report a selection. A selected index beyond
// the new count is kept, and no button is checked then.
void KQPfUIRadioButtonGroup::SetTotalRadioButtonCount(int count, bool showPlusButton) {
    if (!_rootPool || !_rootRadioButton)
        return;
    _ClearRow();
    for (int index = 0; index < count; ++index) {
        // An empty pool leaves `spare` null, which makes _PutInRow build a button from the
        // template.
        RadioButton* spare = _pool.empty() ? nullptr : _pool.front().Get();
        if (!_pool.empty())
            _pool.pop_front();
        RadioButton* button = _PutInRow(spare, _prefabRadioButton);
        if (!Wired(button))
            return;
        // Set on every rebuild, because _Shelve clears it.
        button->OnRadioButtonSelectionClicked = {this,
                                                 &KQPfUIRadioButtonGroup::_OnRadioButtonClicked};
        button->ButtonIndex = index;
        // Checked here already, so the new row does not wait for an update: with three buttons and
        // index 1, just the middle one is checked.
        button->TryToSetCheck(index == _selectedButtonIndex);
        _radioButtonsCache.emplace_back(button);
    }
    // The plus button comes from its own template, so its spare is kept apart from `_pool` and
    // can't turn up as a radio button.
    if (count > 0 && showPlusButton)
        _plusButtonCache = _PutInRow(std::exchange(_poolPlusButton, nullptr), _prefabPlusButton);
    if (_plusButtonCache)
        _plusButtonCache->OnRadioButtonSelectionClicked = {
            this, [this](RadioButton& plus) { OnRadioPlusButtonClicked(plus); }};
}

// The range is not checked, so an index may be set before its button exists; the button must be in
// the row by the next update to be shown. Going from 0 to 1 and then to 2 within a frame gives one
// report, for 2, with the `withEffect` of the last call.
void KQPfUIRadioButtonGroup::SetSelectedButtonIndex(int index, bool withEffect) {
    if (index == _selectedButtonIndex)
        return;
    _previousSelectedButtonIndex = std::exchange(_selectedButtonIndex, index);
    _indicator_flag = true;
    _indicator_move_with_effect = withEffect;
}

// For a row that has buttons, `index` is the stored selection even when it lies outside the row;
// the result is null then.
KQPfUIRadioButtonGroupButton* KQPfUIRadioButtonGroup::GetSelectedRadioButton(int& index) const {
    index = _radioButtonsCache.empty() ? -1 : _selectedButtonIndex;
    return GetRadioButtonAt(index);
}

// The one range check that the accessors by index rely on.
KQPfUIRadioButtonGroupButton* KQPfUIRadioButtonGroup::GetRadioButtonAt(int index) const {
    const bool inRow = index >= 0 && index < GetAllRadioButtonCount();
    return inRow ? _radioButtonsCache[index].Get() : nullptr;
}

void KQPfUIRadioButtonGroup::SetRadioButtonText(int index, std::string_view text) {
    if (RadioButton* button = GetRadioButtonAt(index))
        button->SetButtonText(text);
}

void KQPfUIRadioButtonGroup::SetRadioButtonIcon(int index, SpritePtr icon) {
    if (RadioButton* button = GetRadioButtonAt(index))
        button->SetButtonIcon(std::move(icon));
}

Node* KQPfUIRadioButtonGroup::GetCenterPointOfButton(int index) const {
    const RadioButton* button = GetRadioButtonAt(index);
    return button ? &button->GetCenterPoint() : nullptr;
}

Node* KQPfUIRadioButtonGroup::GetCenterPointOfPlusButton() const {
    return _plusButtonCache ? &_plusButtonCache->GetCenterPoint() : nullptr;
}

void KQPfUIRadioButtonGroup::_ClearRow() {
    // Buttons join the back of the pool and are taken from its front. With an empty pool, a row A,
    // B, C rebuilt with two buttons gets A and B again, in that order.
    for (RadioButton* button : std::exchange(_radioButtonsCache, {})) {
        _Shelve(*button);
        _pool.emplace_back(button);
    }
    if (RadioButton* plus = std::exchange(_plusButtonCache, nullptr)) {
        _Shelve(*plus);
        _poolPlusButton = plus;
    }
}

void KQPfUIRadioButtonGroup::_Shelve(RadioButton& button) {
    // A shelved button must not report to the group, as its ButtonIndex is out of date.
    button.OnRadioButtonSelectionClicked = nullptr;
    button.GetNode().SetActive(false);
    button.GetNode().SetParent(_rootPool, Keep::LocalPose);
}

// A spare is used before the template is looked at. Gives null when there is neither a spare nor a
// template.
KQPfUIRadioButtonGroupButton* KQPfUIRadioButtonGroup::_PutInRow(RadioButton* spare,
                                                                const Template& recipe) {
    if (!spare)
        return recipe ? Instantiate(recipe, _rootRadioButton).Get<RadioButton>() : nullptr;
    spare->GetNode().SetParent(_rootRadioButton, Keep::LocalPose);
    spare->GetNode().SetActive(true);
    return spare;
}

void KQPfUIRadioButtonGroup::_OnRadioButtonClicked(RadioButton& button) {
    // Ignores a button that no longer stands at its own index.
    if (GetRadioButtonAt(button.ButtonIndex) == &button)
        SetSelectedButtonIndex(button.ButtonIndex, true);
}

void KQPfUIRadioButtonGroup::_ProcessSelection() {
    // From here on the previous index is the one handled last, so the next change knows where the
    // indicator comes from.
    const int previous = std::exchange(_previousSelectedButtonIndex, _selectedButtonIndex);
    RadioButton* selected = GetRadioButtonAt(_selectedButtonIndex);
    if (!selected)
        return;
    // All of them: after two changes in one frame, the checked one is not the previous one.
    for (RadioButton* button : _radioButtonsCache)
        button->TryToSetCheck(button == selected);
    // Slides only from a button that is in the row. From index 0 to 2 it slides; from -1 to 2 it
    // jumps.
    if (_indicatorOnSelected)
        _MoveIndicatorTo(*selected, _indicator_move_with_effect && GetRadioButtonAt(previous));
    // Comes last, so that the handler finds the checks already set and the indicator placed or on
    // its way.
    OnRadioButtonSelectionChanged(*selected);
}

void KQPfUIRadioButtonGroup::_MoveIndicatorTo(const RadioButton& button, bool withEffect) {
    Node& indicator = *_indicatorOnSelected;
    indicator.SetActive(true);
    const Node* point = button.GetSelectionIndicatorPoint();
    if (!point)
        return;
    // Buttons just put in the row get their places from the layout; without this the target would
    // be read from old positions.
    RebuildLayoutNow(*_rootRadioButton);
    // Measured in the space of the indicator's parent, since it is applied as a local position.
    const Vec3 target = PositionIn(*indicator.Parent(), *point);
    // A move still running would go on writing the position and fight the new one.
    tween::Kill(indicator);
    if (withEffect)
        tween::MoveLocal(indicator, target, _durationIndicatorMove);
    else
        indicator.SetLocalPosition(target);
}
