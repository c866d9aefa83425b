/*
 * Shows a pooled dialog whose two buttons take their captions and results from a style.
 * _ApplyStyle stores each offered result in the button's CustomDataInt, and the handler that both
 * buttons share reads it back and hands it to _Exit. The texts stay apart from the style, so they
 * can be set beforehand or through the longer ShowDialogBox.
 */
#include "game/ui/kit/popups/confirm_dialog.h"

#include "game/core/define.h"
#include "game/ui/kit/buttons/simple_button.h"

namespace {

void Offer(KQPfUISimpleButton& button, std::string_view caption,
           KQPfUIConfirmDialogBox::KQButtonValue result) {
    // An earlier showing with Button_OK may have hidden this button, so each offer shows it again.
    button.ShowObject(true, false);
    button.SetMainTitle(caption);
    button.CustomDataInt = static_cast<int32_t>(result);
}

}  // namespace

void KQPfUIConfirmDialogBox::OnCreate() {
    if (!Wired(_pivot) || !Wired(_rootScale) || !Wired(_textTitle) || !Wired(_textDescription) ||
        !Wired(_btnOK) || !Wired(_btnCancel))
        return;
    _btnOK->OnButtonClicked = {this, &KQPfUIConfirmDialogBox::_OnButtonClicked};
    _btnCancel->OnButtonClicked = _btnOK->OnButtonClicked;
}

void KQPfUIConfirmDialogBox::ShowDialogBox(KQButtonStyle style, bool pauseTimer, bool withEffect,
                                           ExitCallback onExit) {
    // The listener is taken first: without one the dialog has already been sent back to the pool,
    // and must not be styled, shown or allowed to stop the game's time.
    if (!_TakeListener(_OnExit, std::move(onExit)))
        return;
    _ApplyStyle(style);
    // The pop-in still plays after this has stopped the game's time, because _ShowUI runs it
    // unscaled.
    _SetPause(pauseTimer);
    _ShowUI(true, withEffect);
}

void KQPfUIConfirmDialogBox::ShowDialogBox(std::string_view title, std::string_view message,
                                           KQButtonStyle style, bool pauseTimer, bool withEffect,
                                           ExitCallback onExit) {
    SetTitle(title);
    SetDescription(message);
    ShowDialogBox(style, pauseTimer, withEffect, std::move(onExit));
}

void KQPfUIConfirmDialogBox::CleanupObjectPool() {
    DialogBase::CleanupObjectPool();
    _OnExit = nullptr;
    SetTitle("");
    SetDescription("");
}

void KQPfUIConfirmDialogBox::_ApplyStyle(KQButtonStyle style) {
    if (!_btnOK || !_btnCancel)
        return;
    switch (style) {
    case KQButtonStyle::Button_OK:
        Offer(*_btnOK, Define::TextButtonCaptionOK, KQButtonValue::IDOK);
        _btnCancel->ShowObject(false, false);
        break;
    case KQButtonStyle::Button_OKCancel:
        Offer(*_btnOK, Define::TextButtonCaptionOK, KQButtonValue::IDOK);
        Offer(*_btnCancel, Define::TextButtonCaptionCancel, KQButtonValue::IDCancel);
        break;
    case KQButtonStyle::Button_YesNo:
        Offer(*_btnOK, Define::TextButtonCaptionYes, KQButtonValue::IDYes);
        Offer(*_btnCancel, Define::TextButtonCaptionNo, KQButtonValue::IDNo);
        break;
    }
}

void KQPfUIConfirmDialogBox::_OnButtonClicked(KQPfUISimpleButton& button) {
    // Undoes the cast in Offer: with Button_YesNo the second button carries 3, which comes back as
    // IDNo.
    _Exit(_OnExit, static_cast<KQButtonValue>(button.CustomDataInt));
}
