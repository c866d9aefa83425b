#include "game/dialogs/close_branch.h"

#include "game/dialogs/dialog_helpers.h"
#include "game/ui/kit/buttons/simple_button.h"

namespace {
constexpr std::string_view kCustomersLine = "There are <#ffff00>{0}</color> unserved customers.";
constexpr std::string_view kRefundLine =
    "If you close the branch now, <#ffff00>a total of {0}</color> will be refunded.";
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
    _shown = {-1, 0};
    _ShowFigures({customerCountToRefund, totalMoneyToRefund});
    _ShowUI(true, withEffect);
}

void KQPfUIDialogConfirmCloseStoreWithRefund::CleanupObjectPool() {
    CloseBranchQuestion::CleanupObjectPool();
    _pending = nullptr;
    _shown = {};
}

void KQPfUIDialogConfirmCloseStoreWithRefund::OnCreate() {
    CloseBranchQuestion::OnCreate();
    if (!_btnYes || !_btnYes->OnButtonClicked)
        return;
    _btnYes->OnClick(this, [this] {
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
    _shown = figures;
    SetText(_textDescription1,
            dialogs::TermWithValue("TextCloseBranchPendingOrderDlgDesc1", kCustomersLine,
                                   std::to_string(figures.customers)));
    SetText(_textDescription2,
            dialogs::TermWithValue("TextCloseBranchPendingOrderDlgDesc2", kRefundLine,
                                   dialogs::PriceText(figures.money)));
    return true;
}
