#pragma once

#include "engine/ui/controls/button.h"
#include "game/services/publisher/publisher.h"

class Image;
class Label;
class SettingsDebugWindow;

/// The publisher's window for privacy and language. A double tap on its version opens the debug
/// window.
class SettingsWindow : public BaseManager {
public:
    // Set by the template.
    Ref<Button> bClose;
    Ref<Button> bCloseBlackBG;
    Ref<Button> bDataPrivacy;
    Ref<Node> buttonsParent;
    Ref<Node> panelBts;
    Ref<Button> bLang;
    Ref<Image> iLang;
    Ref<Node> langsContent;
    Template langSelector;
    Ref<Label> tVersion;
    Ref<Button> bVersion;
    Ref<SettingsDebugWindow> debugWindow;

    /// Wires it, and hides it.
    virtual void Init();
    void Show();

private:
    void _InitCanvasScaler();
    void _InitLanguages();
    void _InitVersion();
    void _ShowLanguages(bool show);

    std::optional<double> _versionLastClick;
};

/// Makes the window, hidden. Nothing in the game opens it.
class SettingManager : public BaseManager {
public:
    // Set by the template.
    Template defaultSettingsWindowPrefab;

    Ref<SettingsWindow> settingsWindow;

    void Show() { settingsWindow->Show(); }

protected:
    void OnCreate() override;
};

/// A toggle whose graphic shows while it is off.
class PNInvertedToggle : public Toggle {
protected:
    void OnCreate() override;
    void OnStart() override { _Apply(IsOn()); }

private:
    void _Apply(bool on);
};
