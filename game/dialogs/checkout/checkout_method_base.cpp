/*
 * Runs a payment panel from sliding in to its return to the pool, while subclasses hold what was
 * entered and answer through _Amount, _ClearInput and _TutorialOrder. One flag decides whether
 * presses count. The tutorial is a list of buttons plus a position in it, and past its end the
 * confirm button is expected. The sums have to be set before the tutorial starts, since the order
 * is worked out from them.
 */
#include "game/dialogs/checkout/checkout_method_base.h"

#include "engine/core/containers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "game/tables/locale_handler.h"
#include "game/tables/terms.h"
#include "game/ui/hud/panel_passing.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "game/ui/kit/popups/banners.h"
#include "game/ui/tutorial/hand_click.h"

namespace {
constexpr Vec2 kHiddenOffset{0, -1024};
}

void KQPfUICheckoutMethodBase::OnCreate() {
    if (!Wired(_pivot) || !Wired(_btnConfirm) || !Wired(_btnReset))
        return;
    _btnConfirm->OnClick(this, &KQPfUICheckoutMethodBase::_OnButtonConfirm);
    _btnReset->OnClick(this, &KQPfUICheckoutMethodBase::_OnButtonReset);
    // Taken once, before any slide moves the pivot; both slides are measured from it.
    _restPosition = _pivot->AnchoredPosition();
}

void KQPfUICheckoutMethodBase::StartCheckout(Node*, Node*, Vec2) {
    _ClearInput();
    _takesInput = true;
    panel_passing::Begin(_durationShowUp);
    // A slide-out still running would finish by destroying the panel, so it is stopped first.
    tween::Kill(_pivot->GetNode());
    tween::MoveAnchored(*_pivot, _restPosition, _durationShowUp)
        .From(_restPosition + kHiddenOffset)
        .SetEase(Ease::OutBack);
}

void KQPfUICheckoutMethodBase::StopCheckout() {
    // Input ends at once, while the panel stays in view for the length of the slide.
    _takesInput = false;
    panel_passing::Begin(_durationShowUp);
    tween::Kill(_pivot->GetNode());
    tween::MoveAnchored(*_pivot, _restPosition + kHiddenOffset, _durationShowUp)
        .SetEase(Ease::InBack)
        .OnComplete({this, [this] { DestroySelf(); }});
}

void KQPfUICheckoutMethodBase::CleanupObjectPool() {
    _takesInput = false;
    OnCheckoutChanged = nullptr;
    OnCheckoutComplete = nullptr;
    StopCheckoutTutorial();
    _ClearInput();
    tween::Kill(_pivot->GetNode());
}

void KQPfUICheckoutMethodBase::_OnButtonConfirm() {
    if (_takesInput)
        OnCheckoutComplete(_paymentType, _Amount());
}

void KQPfUICheckoutMethodBase::_OnButtonReset() {
    if (!_takesInput)
        return;
    // The order is planned after clearing, because a subclass may build it from what is entered.
    _ClearInput();
    if (const std::optional<Buttons> order = _TutorialOrder())
        _ReplanTutorial(*order, 0);
    _ReportChange();
}

void KQPfUICheckoutMethodBase::StartCheckoutTutorial() {
    const std::optional<Buttons> order = _TutorialOrder();
    if (IsCheckoutTutorialStarted() || !order)
        return;
    _tutorialOrder = *order;
    _tutorialPosition = 0;
    PointHandAt(_handClick, _HintPointOf(_ExpectedButton()), &_pivot->GetNode());
}

void KQPfUICheckoutMethodBase::StopCheckoutTutorial() { ReturnToPool(_handClick); }
// The hand's lease doubles as the running flag of the tutorial.
bool KQPfUICheckoutMethodBase::IsCheckoutTutorialStarted() const { return _handClick; }

bool KQPfUICheckoutMethodBase::_TutorialTakes(const KQPfUISimpleButton& button) const {
    if (!IsCheckoutTutorialStarted())
        return true;
    const KQPfUISimpleButton& expected = _ExpectedButton();
    KQPfUIPaymentErrorMessage& banner = *KQPfUIPaymentErrorMessage::Instance();
    // What it said of a refused press is over once a right one follows.
    if (&button == &expected || _IsAsRightAs(button, expected)) {
        banner.HideErrorMessage(0);
        return true;
    }
    // _WhatToPress covers only the input buttons, so the confirm button gets its own message.
    banner.ShowErrorMessage(&expected == _btnConfirm ? Localized(terms::MessageCheckoutConfirm)
                                                     : _WhatToPress(expected));
    return false;
}

bool KQPfUICheckoutMethodBase::_IsAsRightAs(const KQPfUISimpleButton&,
                                            const KQPfUISimpleButton&) const {
    return false;
}

void KQPfUICheckoutMethodBase::_ReplanTutorial(Buttons order, int position) {
    if (!IsCheckoutTutorialStarted())
        return;
    _tutorialOrder = std::move(order);
    // Counting from 0 lets _StepTutorial clamp the position and move the hand in one place.
    _tutorialPosition = 0;
    _StepTutorial(position);
}

void KQPfUICheckoutMethodBase::_StepTutorial(int steps) {
    if (!IsCheckoutTutorialStarted())
        return;
    // The count itself is allowed: 4 of 4 means all is entered and the hand goes to confirm.
    // Stepping back at 0 stays at 0.
    _tutorialPosition = std::clamp(_tutorialPosition + steps, 0, CountOf(_tutorialOrder));
    _handClick->StartHandClick(&_HintPointOf(_ExpectedButton()));
}

Node& KQPfUICheckoutMethodBase::_HintPointOf(const KQPfUISimpleButton& button) const {
    return button.GetCenterPoint();
}

KQPfUISimpleButton& KQPfUICheckoutMethodBase::_ExpectedButton() const {
    KQPfUISimpleButton* next = ElementOrDefault(_tutorialOrder, _tutorialPosition);
    return next ? *next : *_btnConfirm;
}
