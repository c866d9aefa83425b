#pragma once

#include "game/services/publisher/publisher.h"

class Button;
class Dropdown;
class TextField;

/// Switches for testers, behind a password that is asked for once.
class SettingsDebugWindow : public BaseManager {
public:
    using CurrentValueSetter = std::function<std::string()>;

    /// A small window that asks for something.
    struct Prompt {
        Ref<Node> window;
        Ref<Button> cancel;
        Ref<Button> ok;
    };

    // Set by the template.
    Prompt pwdPopup;
    Ref<TextField> pwdInput;
    Ref<Node> cheatsWindow;
    Ref<Button> bClose;
    Template pfDebugButton;  ///< Holds a Button and a Label.
    Ref<Node> cheatsContent;
    Ref<Button> bMediationDebugger;
    Ref<Button> bChooseAB;
    Prompt abInputWindow;
    Ref<Dropdown> abDropdown;
    Prompt customInputWindow;
    Ref<TextField> customInput;

    void Init();
    bool IsPasswordValid() const;

    /// Both add a button to the service object's debug window.
    static void AddInputCustomDebug(const std::string& buttonTitle,
                                    Callback<void(const std::string&)> onValidate,
                                    CurrentValueSetter currentValue = nullptr);
    static void AddDirectCustomDebug(const std::string& buttonTitle, Action onClick);

protected:
    void OnEnable() override;

private:
    static SettingsDebugWindow& _Current();
    void _InitPassword();
    void _InitSampleChoice();
    void _InitCustomInputs();
    void _AddNumberInput(const std::string& title, std::function<float()> get,
                         std::function<void(float)> set);

    Callback<void(const std::string&)> _currentInputAction;
};
