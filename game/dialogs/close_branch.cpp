/*
 * Asks whether a branch should really close and hands the answer to a callback: true for yes,
 * false for no and for the exit buttons. The refund question can also watch a source of figures
 * while it is open. It compares them with those on show, rewrites the lines when they differ, and
 * lets a yes through only if the current figures were already in view.
 */
#include "game/dialogs/close_branch.h"

#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "game/dialogs/dialog_helpers.h"
#include "game/ui/kit/buttons/simple_button.h"

namespace {
constexpr std::string_view kCustomersLine = "There are <#ffff00>{0}</color> unserved customers.";
constexpr std::string_view kRefundLine =
    "If you close the branch now, <#ffff00>a total of {0}</color> will be refunded.";

/// Figures that change under the player's eyes swell for a moment, so that the refund that closing
/// takes is the one they read.
void Swell(Label* line) {
    constexpr float kPeak = 1.1f;
    constexpr float kHalfDuration = 0.15f;
    if (!line)
        return;
    // Stopping the old swell and starting from 1 keeps a change in mid-swell from pulsing out of a
    // half-grown size. The two yoyo loops grow for 0.15 s and shrink for 0.15 s, back to normal.
    tween::Kill(line->GetNode());
    tween::Scale(line->GetNode(), Vec3{kPeak}, kHalfDuration)
        .From(Vec3{1})
        .SetEase(Ease::InOutSine)
        .SetLoops(2, Loop::Yoyo);
}
}  // namespace

void CloseBranchQuestion::OnCreate() {
    if (!Wired(_pivot) || !Wired(_rootScale) || !Wired(_btnYes) || !Wired(_btnNo))
        return;
    const Action refuse{this, [this] { _Exit(_OnExit, false); }};
    _btnYes->OnClick(this, [this] { _Exit(_OnExit, true); });
    _btnNo->OnClick(this, refuse);
    _BindExitButtons(refuse);
}

void CloseBranchQuestion::CleanupObjectPool() {
    DialogBase::CleanupObjectPool();
    _OnExit = nullptr;
}

void KQPfUIDialogQueryCloseBranch::ShowDialogBox(bool withEffect, Callback<void(bool)> onExit) {
    _OnExit = std::move(onExit);
    _ShowUI(true, withEffect);
}

void KQPfUIDialogConfirmCloseStoreWithRefund::ShowDialogBox(int customerCountToRefund,
                                                            float totalMoneyToRefund,
                                                            bool withEffect,
                                                            Callback<void(bool)> onExit) {
    if (!_TakeListener(_OnExit, std::move(onExit)))
        return;
    // No real count equals -1, so the lines are written even for zero customers, and this first
    // writing does not swell.
    _shown = {-1, 0};
    _ShowFigures({customerCountToRefund, totalMoneyToRefund});
    _ShowUI(true, withEffect);
}

void KQPfUIDialogConfirmCloseStoreWithRefund::CleanupObjectPool() {
    CloseBranchQuestion::CleanupObjectPool();
    for (Label* line : {_textDescription1.Get(), _textDescription2.Get()})
        if (line) {
            tween::Kill(line->GetNode());
            // A swell that is cut short leaves the line enlarged, which the next showing would
            // inherit.
            line->GetNode().SetLocalScale(1);
        }
    _pending = nullptr;
    _shown = {};
}

void KQPfUIDialogConfirmCloseStoreWithRefund::OnCreate() {
    CloseBranchQuestion::OnCreate();
    // The base class binds nothing when a part is missing, and then no handler is added here
    // either.
    if (!_btnYes || !_btnYes->OnButtonClicked)
        return;
    _btnYes->OnClick(this, [this] {
        // If 3 customers have become 4, this press only updates the lines; the next one, with
        // nothing changed since, closes.
        if (!_pending || !_ShowFigures(_pending()))
            _Exit(_OnExit, true);
    });
}

void KQPfUIDialogConfirmCloseStoreWithRefund::OnUpdate() {
    if (_pending && _OnExit)
        _ShowFigures(_pending());
}

bool KQPfUIDialogConfirmCloseStoreWithRefund::_ShowFigures(PendingRefund figures) {
    if (figures == _shown)
        return false;
    // Has to be read before _shown is overwritten.
    const bool changed = _shown.customers >= 0;
    _shown = figures;
    SetText(_textDescription1,
            dialogs::TermWithValue("TextCloseBranchPendingOrderDlgDesc1", kCustomersLine,
                                   std::to_string(figures.customers)));
    SetText(_textDescription2,
            dialogs::TermWithValue("TextCloseBranchPendingOrderDlgDesc2", kRefundLine,
                                   dialogs::PriceText(figures.money)));
    if (changed) {
        Swell(_textDescription1);
        Swell(_textDescription2);
    }
    return true;
}
