/*
 * Slides a panel's button between its place in the template and a hidden one at a fixed offset. A
 * ShowDialogBox checks its listener and calls _SlideIn; a press puts the hint's hand away and then
 * goes to _OnButtonClicked. On return to the pool each panel clears its own fields before the base
 * hides the button and gives back the hand.
 */
#include "game/ui/tutorial/slide_in_panels.h"

#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "game/ui/tutorial/tutorial_tap.h"

namespace {
constexpr float kSlideDuration = 0.5f;
}

void SlideInButtonPanel::OnCreate() {
    if (!Wired(_pivot) || !Wired(_Button()))
        return;
    _Button()->OnClick(this, [this] {
        ReturnToPool(_tutorialTap);
        _OnButtonClicked();
    });
    _Button()->SetBackGesture(_IsAWayBack() ? BackGesture::Leaves : BackGesture::Ignores);
    // Read before _ShowButton moves the button away, or the hidden place would be taken for the
    // shown one.
    _posButtonCloseStore = _Button()->GetNode().Get<RectTransform>()->AnchoredPosition();
    _ShowButton(false, false);
}

void SlideInButtonPanel::CleanupObjectPool() {
    DialogBase::CleanupObjectPool();
    _ShowButton(false, false);
    ReturnToPool(_tutorialTap);
}

void SlideInButtonPanel::_SlideIn() {
    _ShowUI(true, false);
    _ShowButton(true, true);
}

// True only when this call put up a hand; false if one is there already or none could be had.
bool SlideInButtonPanel::_TryToShowTapHand() {
    if (_tutorialTap)
        return false;
    _tutorialTap = ShowTapHand(_Button()->GetCenterPoint(), {.endsOnPress = false});
    return _tutorialTap != nullptr;
}

// With the button's place at (0, 100) and an offset of (0, -300), it slides in from (0, -200) to
// (0, 100), and out the other way. Without the effect it is put there at once.
void SlideInButtonPanel::_ShowButton(bool show, bool withEffect) {
    KQPfUISimpleButton& button = *_Button();
    RectTransform& rect = *button.GetNode().Get<RectTransform>();
    const Vec2 shown = _posButtonCloseStore;
    const Vec2 hidden = shown + Vec2(_posButtonHideOffset);
    // An earlier slide must not go on moving the button, nor hide it at its end after this call
    // has shown it.
    tween::Kill(button.GetNode());
    // Kept visible while it slides out too; the tween's end then hides it.
    button.ShowObject(show || withEffect, false);
    if (!withEffect)
        return rect.SetAnchoredPosition(show ? shown : hidden);
    tween::MoveAnchored(rect, show ? shown : hidden, kSlideDuration)
        .From(show ? hidden : shown)
        .OnComplete({button, [&button, show] { button.ShowObject(show, false); }});
}

void KQPfUIQueryExitFacility::ShowDialogBox(KQInteractionType actionType, Value actionParam,
                                            Callback<void(KQPfUIQueryExitFacility&)> onExit) {
    // If the listener is not taken, the action and its parameter stay as they were and nothing
    // slides.
    if (!_TakeListener(_onExit, std::move(onExit)))
        return;
    _actionType = actionType;
    _actionParameter = std::move(actionParam);
    _SlideIn();
}

void KQPfUIQueryExitFacility::CleanupObjectPool() {
    _actionType = KQInteractionType::None;
    _actionParameter = {};
    OnButtonExitFacility = nullptr;
    _onExit = nullptr;
    SlideInButtonPanel::CleanupObjectPool();
}

void KQPfUIQueryExitFacility::_OnButtonClicked() {
    // Leaving the facility may itself return the panel.
    const Lease<KQPfUIQueryExitFacility> thisShowing = this;
    OnButtonExitFacility(_actionType, _actionParameter);
    // The lease is made before the callback and tested after it, so _Exit runs only if this
    // showing has outlived the call.
    if (thisShowing)
        _Exit(_onExit, *this);
}

void KQPfUIQueryCloseStore::ShowDialogBox(bool, const Action& onExit) {
    // With nobody to tell of the exit the panel is not shown at all and gives itself up.
    if (!onExit)
        return DestroySelf();
    _SlideIn();
    if (TryToCountTutorial(TutorialID::CloseStore_CloseButton))
        _TryToShowTapHand();
}

void KQPfUIQueryCloseStore::CleanupObjectPool() {
    OnButtonCloseStore = nullptr;
    SlideInButtonPanel::CleanupObjectPool();
}
