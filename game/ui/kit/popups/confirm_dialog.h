#pragma once

#include "game/ui/kit/popups/dialog_base.h"

/// A title, a description and one or two buttons with fixed captions; it can pause the game.
class KQPfUIConfirmDialogBox : public DialogBase {
public:
    enum class KQButtonStyle : int32_t { Button_OK, Button_OKCancel, Button_YesNo };
    enum class KQButtonValue : int32_t { IDOK, IDCancel, IDYes, IDNo };
    using ExitCallback = Callback<void(KQButtonValue)>;

    // Set by the template.
    Ref<Label> _textTitle;
    Ref<Label> _textDescription;
    Ref<KQPfUISimpleButton> _btnOK;
    Ref<KQPfUISimpleButton> _btnCancel;

    void SetTitle(std::string_view title) { SetText(_textTitle, title); }
    void SetDescription(std::string_view text) { SetText(_textDescription, text); }

    /// Without a callback it goes back to the pool unshown.
    void ShowDialogBox(KQButtonStyle style, bool pauseTimer, bool withEffect, ExitCallback onExit);
    void ShowDialogBox(std::string_view title, std::string_view message, KQButtonStyle style,
                       bool pauseTimer, bool withEffect, ExitCallback onExit);

    void CleanupObjectPool() override;

protected:
    void OnCreate() override;

private:
    void _ApplyStyle(KQButtonStyle style);
    void _OnButtonClicked(KQPfUISimpleButton& button);

    ExitCallback _OnExit;
};
