/*
 * Folds and unfolds a panel with two speed choices by scaling its height. Pressing the main button
 * switches between _Unfold and _Fold, while a choice folds first and then reports.
 * `_speedupButtonShown` changes at once and the tweens follow, so a tap during a movement turns it
 * round. The labels and the choices are never meant to show together: each group goes at the start
 * of a movement and the other comes at its end.
 */
#include "game/ui/kit/buttons/speed_up_button.h"

#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"

namespace {

constexpr float kFoldDuration = 0.25f;
constexpr Vec3 kScaleShow{1, 1, 1};
// Flattens the height alone; the width stays.
constexpr Vec3 kScaleHide{1, 0, 1};

std::string TextOf(const Label* label) { return label ? label->Text() : "'"; }

}  // namespace

void KQPfUIButtonSpeedUp::OnCreate() {
    if (!Wired(_pivot) || !Wired(_btnSelf) || !Wired(_textTitle) || !Wired(_textValue1) ||
        !Wired(_btnSpeedUpX1) || !Wired(_btnSpeedUpX2))
        return;
    _btnSelf->OnClick(this, [this] { _speedupButtonShown ? _Fold() : _Unfold(); });
    _btnSpeedUpX1->OnClick(this, [this] {
        _Fold();
        OnButtonClickedSpeed1(*this);
    });
    _btnSpeedUpX2->OnClick(this, [this] {
        _Fold();
        OnButtonClickedSpeed2(*this);
    });
    _btnSpeedUpX1->SetMainTitle("x1");
    _btnSpeedUpX2->SetMainTitle("x2");
    _MyAwake();
    _ShowChoices(false);
    SetActive(_rootSpeedButton, false);
}

std::string KQPfUIButtonSpeedUp::TextTitle() const { return TextOf(_textTitle); }

std::string KQPfUIButtonSpeedUp::TextValue1() const { return TextOf(_textValue1); }

void KQPfUIButtonSpeedUp::ShowObject(bool show, bool withEffect) {
    if (!_pivot || IsVisible() == show)
        return;
    _pivot->SetActive(show);
    if (show && withEffect)
        StartButtonClickFX();
}

void KQPfUIButtonSpeedUp::OnUpdate() {
    const auto touches = GetInput().Touches();
    if (!_speedupButtonShown || touches.empty() || touches.front().IsOver())
        return;
    const Node* hit = GetUi().Raycast(touches.front().position);
    // A press inside is left to the buttons. Folding on it here would make the main button's click
    // unfold the panel again.
    if (!hit || !hit->IsInside(GetNode()))
        _Fold();
}

void KQPfUIButtonSpeedUp::_Unfold() {
    // Without a panel the flag stays false, which is why _Fold can use the panel unchecked.
    if (!_rootSpeedButton || std::exchange(_speedupButtonShown, true))
        return;
    _rootSpeedButton->SetActive(true);
    _ShowLabels(false);
    // Ends a fold in progress, whose completion would switch the panel off and bring the labels
    // back.
    _StopFolding();
    tween::Scale(*_rootSpeedButton, kScaleShow, kFoldDuration)
        .From(kScaleHide)
        .SetEase(Ease::OutBack)
        .OnComplete({this, [this] { _ShowChoices(true); }});
}

void KQPfUIButtonSpeedUp::_Fold() {
    if (!std::exchange(_speedupButtonShown, false))
        return;
    // Also restores full height, so a fold that interrupts an unfolding starts from 1 and not from
    // the height reached.
    _StopFolding();
    _ShowChoices(false);
    tween::Scale(*_rootSpeedButton, kScaleHide, kFoldDuration)
        .OnComplete({this, [this] {
                         // Switched off only after the 0.25 seconds, or the movement would not be
                         // seen.
                         _rootSpeedButton->SetActive(false);
                         _ShowLabels(true);
                     }});
}

void KQPfUIButtonSpeedUp::_StopFolding() {
    tween::Kill(_rootSpeedButton);
    _rootSpeedButton->SetLocalScale(kScaleShow);
}

void KQPfUIButtonSpeedUp::_ShowChoices(bool show) {
    _btnSpeedUpX1->ShowObject(show, false);
    _btnSpeedUpX2->ShowObject(show, false);
}

void KQPfUIButtonSpeedUp::_ShowLabels(bool show) {
    SetActive(_textTitle, show);
    SetActive(_textValue1, show);
}
