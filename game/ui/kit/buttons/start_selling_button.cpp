/*
 * Slides a button between its place in the layout and a hidden place beside it. ShowButton and
 * HideButton act on a change of `_isShowing` only, and both work through _ShowButton, which
 * animates and then calls itself without effect to settle the final state. _VerifyAwake must have
 * recorded the place before the first slide. A tutorial hand may point at the button until it is
 * clicked or the item is cleaned up.
 */
#include "game/ui/kit/buttons/start_selling_button.h"

#include "engine/tween/tween.h"
#include "game/archive/archive_manager.h"
#include "game/core/object_pool.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "game/ui/tutorial/tutorial_tap.h"

namespace {
constexpr float kSlideDuration = 0.5f;
}

void KQPfUIButtonStartSelling::OnCreate() {
    if (!Wired(_pivot) || !Wired(_rootScale) || !Wired(_button))
        return;
    _button->OnClick(this, &KQPfUIButtonStartSelling::_OnButtonClicked);
    // ShowButton may have been called already, so the pivot follows the flag and is not simply
    // hidden.
    _ShowUI(_isShowing);
}

void KQPfUIButtonStartSelling::ShowButton() {
    if (std::exchange(_isShowing, true))
        return;
    // Must precede the slide, which is computed from the recorded place.
    _VerifyAwake();
    _ShowUI(true);
    _ShowButton(true, true);
}

void KQPfUIButtonStartSelling::HideButton(bool withEffect) {
    if (std::exchange(_isShowing, false))
        _ShowButton(false, withEffect);
}

void KQPfUIButtonStartSelling::SetEnabled(bool enabled) {
    if (_button)
        _button->SetEnabled(enabled);
}

Node& KQPfUIButtonStartSelling::GetCenterPoint() const {
    return _button ? _button->GetCenterPoint() : GetNode();
}

Routine KQPfUIButtonStartSelling::CoroutineTryToShowTutorial() {
    constexpr TutorialID kHint = TutorialID::CloseStore_CloseButton;
    ArchiveTutorial& shown = Archives().Tutorial();
    if (shown.GetTutorialShowCountForTutorialID(kHint) > 0)
        co_return;
    // The player must press the button itself, so a press elsewhere leaves the hand.
    _tutorialTap = ShowTapHand(GetCenterPoint(), {.endsOnPress = false});
    // No hand appeared, so nothing is counted and a later call can try again.
    if (!_tutorialTap)
        co_return;
    shown.AddTutorialShowCountForTutorialID(kHint, 1, true);
}

void KQPfUIButtonStartSelling::CleanupObjectPool() {
    OnButtonClicked = nullptr;
    _ShowUI(false);
    _ShowButton(false, false);
    ReturnToPool(_tutorialTap);
}

void KQPfUIButtonStartSelling::_VerifyAwake() {
    // Must run once only. With the default offset and a place at x = 0, the button moves to -512;
    // a second run would take -512 for its place and move it on to -1024.
    if (!_button || std::exchange(_awakeVerified, true))
        return;
    _posButton = _button->LocalPosition();
    _button->SetLocalPosition(_posButton + _posButtonHideOffset);
    _button->ShowObject(false, false);
}

// Stops a scaling in progress too, so that the root is not left at a size in between.
void KQPfUIButtonStartSelling::_ShowUI(bool show) {
    SetActive(_pivot, show);
    tween::Kill(_rootScale);
    if (_rootScale)
        _rootScale->SetLocalScale(1);
}

// With effect, the button is visible and disabled for the whole slide, also when it is leaving.
// The completion calls this again without effect, which enables it at its place or hides it at the
// offset.
void KQPfUIButtonStartSelling::_ShowButton(bool show, bool withEffect) {
    if (!_button)
        return;
    const Vec3 hidden = _posButton + _posButtonHideOffset;
    // The slide is this component's, as a click effect kills the tweens of the button's node.
    tween::Kill(this);
    _button->SetEnabled(show && !withEffect);
    _button->ShowObject(show || withEffect, false);
    if (!withEffect) {
        _button->SetLocalPosition(show ? _posButton : hidden);
        return;
    }
    // Starts at the full opposite end, so reversing a slide halfway does not continue from the
    // point reached.
    tween::To<Vec3>(
        this, nullptr, [this](Vec3 at) { _button->SetLocalPosition(at); },
        show ? _posButton : hidden, kSlideDuration)
        .From(show ? hidden : _posButton)
        .OnComplete({this, [this, show] { _ShowButton(show, false); }});
}

void KQPfUIButtonStartSelling::_OnButtonClicked() {
    // The hand goes before the owner is told, as its hint has been followed.
    ReturnToPool(_tutorialTap);
    OnButtonClicked();
}
