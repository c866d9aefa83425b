#pragma once

#include "game/ui/kit/popups/dialog_base.h"

/// The game's message box. It answers true for its positive button, and false for the negative one
/// and for closing. A caller withdraws an open box, unanswered, with DestroySelf.
class KQPfUIAskYesNo : public DialogBase {
public:
    // Set by the template.
    Ref<Label> _textTitle;
    Ref<Label> _textMessage;
    Ref<KQPfUISimpleButton> _btnYes;
    Ref<KQPfUISimpleButton> _btnNo;
    Ref<Node> _titleBand;  ///< Optional; shows only while there is a title to read on it.

    void SetTitle(std::string_view title);
    void SetMessage(std::string_view message) { SetText(_textMessage, message); }
    /// "YES" and "NO" until they are set.
    void SetButtonTextYes(std::string_view caption);
    void SetButtonTextNo(std::string_view caption);
    /// Both show until this is called.
    void SetButtonMode(bool showYes, bool showNo);

    /// Shows it also without a callback.
    void ShowDialogBox(bool withEffect, Callback<void(bool)> onExit);

    void CleanupObjectPool() override;

protected:
    void OnCreate() override;

private:
    Callback<void(bool)> _OnExit;
};
