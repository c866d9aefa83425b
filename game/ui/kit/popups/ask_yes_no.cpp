/*
 * Runs a pooled yes-or-no box whose answer goes to a single callback. The setters fill it,
 * ShowDialogBox stores the callback and shows it, and the buttons bound in OnCreate end it through
 * _Exit. CleanupObjectPool puts texts, captions and buttons back to their defaults, so a caller
 * has to set only what differs.
 */
#include "game/ui/kit/popups/ask_yes_no.h"

#include "game/catalog/pool_id_list.h"
#include "game/core/managers.h"
#include "game/core/object_pool.h"
#include "game/tables/locale_handler.h"
#include "game/ui/kit/buttons/simple_button.h"

void KQPfUIAskYesNo::OnCreate() {
    if (!Wired(_pivot) || !Wired(_rootScale) || !Wired(_textTitle) || !Wired(_textMessage) ||
        !Wired(_btnYes) || !Wired(_btnNo))
        return;
    // The lambdas read _OnExit at the click, so binding them once at creation serves each later
    // showing.
    const Action refuse{this, [this] { _Exit(_OnExit, false); }};
    _btnYes->OnClick(this, [this] { _Exit(_OnExit, true); });
    _btnNo->OnClick(this, refuse);
    _BindExitButtons(refuse);
}

void KQPfUIAskYesNo::SetTitle(std::string_view title) {
    SetText(_textTitle, title);
    SetActive(_titleBand, !title.empty());
}

void KQPfUIAskYesNo::SetButtonTextYes(std::string_view caption) {
    if (_btnYes)
        _btnYes->SetMainTitle(caption);
}

void KQPfUIAskYesNo::SetButtonTextNo(std::string_view caption) {
    if (_btnNo)
        _btnNo->SetMainTitle(caption);
}

void KQPfUIAskYesNo::SetButtonMode(bool showYes, bool showNo) {
    SetActive(_btnYes, showYes);
    SetActive(_btnNo, showNo);
}

void KQPfUIAskYesNo::ShowDialogBox(bool withEffect, Callback<void(bool)> onExit) {
    _OnExit = std::move(onExit);
    _ShowUI(true, withEffect);
}

void KQPfUIAskYesNo::CleanupObjectPool() {
    DialogBase::CleanupObjectPool();
    // A box withdrawn without an answer still holds its callback; dropping it releases what it
    // captured.
    _OnExit = nullptr;
    SetButtonMode(true, true);
    SetButtonTextYes("YES");
    SetButtonTextNo("NO");
    SetTitle("");
    SetMessage("");
}

void Managers::UtilShowMessageBox(const std::string& title, const std::string& message,
                                  Callback<void(bool)> onExit) {
    auto* box = Pool().PopupObject<KQPfUIAskYesNo>(PoolId::KQPfUIAskYesNo);
    // When the pool gives no box, nothing is shown and onExit is never called.
    if (!box)
        return;
    box->SetTitle(title);
    box->SetMessage(message);
    box->SetButtonTextYes(KQLocaleHandler::GetLocalizedString("TextOK"));
    // This hides the No button but leaves the exit buttons bound, so onExit can still receive
    // false where the template has them.
    box->SetButtonMode(true, false);
    box->ShowDialogBox(true, std::move(onExit));
}
