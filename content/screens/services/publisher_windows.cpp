/*
 * Builds the publisher's windows as node trees and hands their buttons, texts and panels to the
 * fields of the components that drive them. BuildPublisherSettings is the way in from other code,
 * and through AddDebugWindow it also makes the cheats list and its prompts. The rest is reached
 * from there or through kPublisherWindows, which registers the countdown template and the
 * exhibits. The countdown exhibit builds its own nodes, while the other two open the live window
 * by way of PNManager.
 */
#include "content/screens/services/publisher_windows.h"

#include "content/screens/kit/kit.h"
#include "engine/render/exhibit.h"
#include "game/services/ad_break_countdown.h"
#include "game/services/publisher/debug_window.h"
#include "game/services/publisher/i18n.h"
#include "game/services/publisher/settings_window.h"

using namespace kit;

namespace {

constexpr Vec2 kWideButton{620, 104};

// These windows listen to plain buttons, so they get the clickable face of ours.
Button& Plain(KQPfUISimpleButton& button) { return *button._btnNormal; }

// The title in the look is a key such as DATA_PRIVACY, because the I18nElement sits on the title's
// own node.
Button& AddTranslatedButton(Parent parent, const Placement& placement, const ButtonLook& look) {
    KQPfUISimpleButton& button = AddButton(parent, placement, look);
    button._textMainTitle->GetNode().Add<I18nElement>();
    return Plain(button);
}

DialogFrame AddWindow(Parent parent, std::string name, DialogLook look) {
    const DialogFrame frame = AddDialogFrame(AddGroup(parent, std::move(name)), look);
    // The pivot is on from the start, so hiding a window takes switching off its pivot or a node
    // above it.
    frame.pivot.SetActive(true);
    return frame;
}

/// Returns the room above its two buttons.
Node& AddPrompt(Parent parent, std::string title, SettingsDebugWindow::Prompt& prompt) {
    // The title serves as both node name and heading. Moving it into either argument would be
    // risky, since C++ does not fix the order in which arguments are evaluated.
    const DialogFrame frame = AddWindow(
        parent, title,
        {.size = {900, 500}, .title = title, .closable = false, .sortOrder = order::kMessageBox});
    Node& footer = AddFooter(frame.body);
    prompt.window = frame.pivot;
    prompt.cancel =
        Plain(AddButton(footer, at::Size(kButtonSize), {.title = "Cancel", .tone = tone::kRed}));
    prompt.ok = Plain(AddButton(footer, at::Size(kButtonSize), {.title = "OK"}));
    return AddGroup(frame.body, "Input", at::TopStrip(104, 30, 30));
}

SettingsDebugWindow& AddDebugWindow(Node& root) {
    auto& debug = AddGroup(root, "Debug").Add<SettingsDebugWindow>();
    // Only this outer node is switched off. The cheats window and the prompts built below it have
    // active pivots of their own.
    debug.GetNode().SetActive(false);

    const DialogFrame frame = AddWindow(debug, "Cheats",
                                        {.size = {900, 780},
                                         .title = "Debug",
                                         .tone = tone::kPurple,
                                         .sortOrder = order::kDialog + 1});
    Node& list = AddColumn(frame.body, at::Fill());
    const auto addEntry = [](Parent parent, const char* title) -> Button& {
        return Plain(
            AddButton(parent, at::Size(kWideButton), {.title = title, .tone = tone::kCream}));
    };
    debug.cheatsWindow = frame.pivot;
    debug.bClose = Plain(*frame.close);
    debug.cheatsContent = list;
    debug.bMediationDebugger = addEntry(list, "Mediation Debugger");
    debug.bChooseAB = addEntry(list, "Choose A/B Sample");
    // The builder is stored and can run after this function has returned, so it captures addEntry
    // by value; a reference would dangle.
    debug.pfDebugButton = {"Entry", [=](Node& entry) {
                               entry.Add<RectTransform>().Place(at::Size(kWideButton));
                               addEntry(entry, "");
                           }};

    // AddPrompt does two jobs in one call: it fills in the prompt's window and buttons, and
    // returns the space where the input goes.
    debug.pwdInput = AddTextField(AddPrompt(debug, "Password", debug.pwdPopup), at::Fill());
    debug.pwdInput->_secret = true;
    debug.abDropdown = AddDropdown(AddPrompt(debug, "A/B Sample", debug.abInputWindow), at::Fill());
    debug.customInput =
        AddTextField(AddPrompt(debug, "Value", debug.customInputWindow), at::Fill());
    return debug;
}

void BuildLangSelector(Node& root) {
    root.Add<RectTransform>().Place(at::Size({140, 120}));
    // An Icon is passed although it names no picture, because button._icon is handed to the
    // selector below.
    KQPfUISimpleButton& button =
        AddButton(root, at::Fill(), {.tone = tone::kCream, .icon = Icon{}});
    auto& selector = root.Add<LangSelector>();
    selector.bLang = Plain(button);
    selector.icon = button._icon;
}

void BuildAdBreakCountdown(Node& root) {
    AddCanvas(root, order::kHints);
    auto& countdown = root.Add<KQPfUIAutomaticADDisplay>();
    // The exhibit's prepare step switches on root.Child(0), so a child added ahead of the plate
    // would change what it shows.
    Image& plate = AddPlate(root, at::Top({240, 110}, {0, 160}));
    countdown._pivot = plate.GetNode();
    countdown._textRemainedTime =
        AddAmount(plate, at::Fill(24, 16), Symbol::Video, style::kHud, "5");
}

SettingsWindow& ShowSettings() {
    SettingManager& settings = *PNManager::Instance()->settingManager;
    // Show has to come before settingsWindow is read. None of the pointers on the way is checked,
    // so a running PNManager is a precondition.
    settings.Show();
    return *settings.settingsWindow;
}

const ContentModule kPublisherWindows([](Resources& resources) {
    resources.AddTemplate("Sdk/AdBreakCountdown", BuildAdBreakCountdown);
    AddExhibit(resources, "Sdk/AdBreakCountdown",
               {.build = BuildAdBreakCountdown,
                .prepare = [](Node& root) { root.Child(0).SetActive(true); },
                .needsGame = true});
    AddExhibit(
        resources, "PNManager",
        {.build = [](Node&) {}, .prepare = [](Node&) { ShowSettings(); }, .needsGame = true});
    AddExhibit(resources, "Sdk/DebugWindow",
               {.build = [](Node&) {},
                .prepare =
                    [](Node&) {
                        SettingsDebugWindow& debug = *ShowSettings().debugWindow;
                        debug.GetNode().SetActive(true);
                        // The password prompt would otherwise stand in front of the cheats list
                        // that this exhibit is about.
                        debug.pwdPopup.window->SetActive(false);
                        debug.cheatsWindow->SetActive(true);
                    },
                .needsGame = true});
});

}  // namespace

void BuildPublisherSettings(Node& root) {
    auto& window = root.Add<SettingsWindow>();
    const DialogFrame frame =
        AddWindow(root, "Window", {.size = {860, 560}, .title = "SETTINGS", .closesOutside = true});
    frame.title.GetNode().Add<I18nElement>();
    window.bClose = Plain(*frame.close);
    window.bCloseBlackBG = Plain(*frame.outside);

    // The button column and the language row share this area, so they overlap if both are active.
    // The 96 kept free at the bottom holds the version strip of 88 and leaves a gap of 8.
    constexpr Placement kContent = at::Fill({.bottom = 96});
    Node& buttons = AddColumn(frame.body, kContent);
    window.buttonsParent = buttons;
    window.bDataPrivacy =
        AddTranslatedButton(buttons, at::Size(kWideButton),
                            {.title = "DATA_PRIVACY", .tone = tone::kOrange, .icon = Symbol::Lock});
    Node& language = AddGroup(buttons, "Language", at::Size(kWideButton));
    window.panelBts = language;
    window.bLang =
        AddTranslatedButton(language, at::Fill(), {.title = "LANGUAGE", .tone = tone::kCream});
    window.iLang = AddIcon(language, at::Left({72, 72}, {28, 4}));
    window.langsContent = AddRow(frame.body, kContent);
    window.langSelector = {"Language", BuildLangSelector};

    KQPfUISimpleButton& version = AddBareButton(frame.body, at::BottomStrip(88));
    window.bVersion = Plain(version);
    window.tVersion = AddLabel(version._pivot, at::Fill(), style::kNote);
    // The debug window hangs from the root, beside the settings frame, so switching off the
    // frame's pivot does not hide it.
    window.debugWindow = AddDebugWindow(root);
}
