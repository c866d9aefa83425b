#pragma once

#include "game/ui/kit/buttons/simple_button.h"

/// What a check box and a radio button share: a button, and a look for each of two states.
class CheckableButtonBase : public Component {
public:
    // Set by the template; the button is required.
    Ref<KQPfUISimpleButton> _mainButton;
    Ref<Node> _rootChecked;
    Ref<Node> _rootNotChecked;

    int ButtonIndex = -1;

    void SetButtonText(std::string_view text);
    void SetButtonIcon(SpritePtr icon);

protected:
    void _ShowChecked(bool checked);
};

class KQPfUICheckButton : public CheckableButtonBase {
public:
    // Set by the template.
    bool _donotUpdateCheckStatusBySelf =
        false;  ///< A click only reports; the owner sets the state.
    Ref<Node> _centerPoint;

    /// On every click while it is enabled, after the state has flipped.
    Callback<void(KQPfUICheckButton&)> OnCheckButtonClicked;

    bool GetChecked() const { return _isChecked; }
    void SetChecked(bool checked);
    bool GetEnabled() const { return _mainButton && _mainButton->GetEnabled(); }
    void SetEnabled(bool enabled);
    Node& GetCenterPoint() const { return _centerPoint ? *_centerPoint : GetNode(); }

protected:
    void OnCreate() override;

private:
    void _OnButtonClicked();

    bool _isChecked = false;
};
