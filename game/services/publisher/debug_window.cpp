/*
 * Runs the testers' window: a password prompt first, then buttons for the A/B sample, the
 * interstitial delay, the time scale and the mediation log. Init connects the handlers, while
 * OnEnable decides from the stored unlock mark which part is visible. The custom inputs share one
 * prompt: the button that opens it puts its callback into _currentInputAction, and the prompt's OK
 * button runs that callback.
 */
#include "game/services/publisher/debug_window.h"

#include "engine/core/text_format.h"
#include "engine/scene/engine.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/label.h"
#include "game/services/publisher/ab_testing.h"
#include "game/services/publisher/ads_manager.h"
#include "game/services/publisher/data_store.h"
#include "game/services/publisher/settings_window.h"

#include <charconv>

namespace {

constexpr Color kRefusedColor{1, 0, 0, 1};

// The whole text has to be one finite number: "2.5" gives 2.5, while "2.5s", " 2", "inf" and an
// empty text give nothing.
std::optional<float> ParseNumber(std::string_view text) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    const bool isWhole = error == std::errc{} && end == text.end() && std::isfinite(number);
    return isWhole ? std::optional(number) : std::nullopt;
}

}  // namespace

// Follows the service object to its settings window without checking, so both that window and its
// debugWindow must be set before a button is added.
SettingsDebugWindow& SettingsDebugWindow::_Current() {
    return *pnManager().settingManager->settingsWindow->debugWindow;
}

// Also closes prompts that were still open when the window was last hidden.
void SettingsDebugWindow::OnEnable() {
    const bool unlocked = pnManager().dataManager->GetDebugWindowOpened();
    pwdPopup.window->SetActive(!unlocked);
    cheatsWindow->SetActive(unlocked);
    abInputWindow.window->SetActive(false);
    customInputWindow.window->SetActive(false);
}

// Meant to run once: a second call would connect the handlers again and add the number buttons
// twice. It adds those buttons through _Current, so the settings window must already point to its
// debug window.
void SettingsDebugWindow::Init() {
    for (Button* close : {bClose, pwdPopup.cancel})
        close->onClick.Add(this, [this] { GetNode().SetActive(false); });
    // The handler holds a copy of the prompt, because the list in this loop is gone by the time of
    // a click.
    for (const Prompt& prompt : {abInputWindow, customInputWindow})
        prompt.cancel->onClick.Add(this, [prompt] { prompt.window->SetActive(false); });
    // The stand-in has no window of its own; its log is all there is to see.
    bMediationDebugger->onClick.Add(this, [] { GetAdMediation().verboseLogging = true; });
    _InitPassword();
    _InitSampleChoice();
    _InitCustomInputs();
}

bool SettingsDebugWindow::IsPasswordValid() const {
    const std::string& password = pnManager().pnConfig.debugPassword;
    // Without the first test, an untouched input would match an empty password.
    return !password.empty() && pwdInput->Text() == password;
}

void SettingsDebugWindow::_InitPassword() {
    pwdInput->onValueChanged.Add(
        this, [this](const std::string&) { pwdInput->_label->SetColor(Color::Black()); });
    pwdPopup.ok->onClick.Add(this, [this] {
        if (!IsPasswordValid())
            return pwdInput->_label->SetColor(kRefusedColor);
        // The mark lets later openings skip the prompt. The nodes are switched by hand as well,
        // since OnEnable does not run again while the window stays open.
        pnManager().dataManager->SetDebugWindowOpened(true);
        pwdPopup.window->SetActive(false);
        cheatsWindow->SetActive(true);
    });
}

void SettingsDebugWindow::_InitSampleChoice() {
    std::vector<std::string> options = pnManager().pnConfig.ABSamples;
    // Tested before "control" is added, because afterwards the list is no longer empty and the
    // button would stay enabled with nothing to choose from.
    bChooseAB->SetInteractable(!options.empty());
    options.insert(options.begin(), "control");
    abDropdown->SetOptions(std::move(options));
    bChooseAB->onClick.Add(this, [this] { abInputWindow.window->SetActive(true); });
    abInputWindow.ok->onClick.Add(this, [this] {
        ABTestingManager& samples = *pnManager().abTestingManager;
        // The wipe comes first because the player's sample lies in the same preferences, and a
        // later wipe would erase it. Counters, language and the unlock mark go as well, so the
        // next start asks for the password again.
        ADataManager::DeleteAll(true);
        samples.SetSample(samples.ConvertSample(abDropdown->Options()[abDropdown->Value()]));
        Engine::Current().Quit();
    });
}

void SettingsDebugWindow::_InitCustomInputs() {
    // The prompt closes even when the callback has ignored the text.
    customInputWindow.ok->onClick.Add(this, [this] {
        _currentInputAction(customInput->Text());
        customInputWindow.window->SetActive(false);
    });
    _AddNumberInput(
        "Change Interstitial Delay",
        [] {
            // No override reads as -1, and a negative one counts as none: the configured interval,
            // 20 by default, is shown. An override of 0 is shown as 0.
            const float chosen = pnManager().adsManager->delayInterstitialOverride.value_or(-1);
            return chosen >= 0 ? chosen : pnManager().pnConfig.InterstitialInterval;
        },
        [](float delay) { pnManager().adsManager->delayInterstitialOverride = delay; });
    _AddNumberInput("Change Timescale", Time::Scale, Time::SetScale);
}

void SettingsDebugWindow::_AddNumberInput(const std::string& title, std::function<float()> get,
                                          std::function<void(float)> set) {
    const auto validate = [set = std::move(set)](const std::string& text) {
        // Text that is not a number leaves the old value in force.
        if (const std::optional<float> number = ParseNumber(text))
            set(*number);
    };
    AddInputCustomDebug(title, {this, validate},
                        [get = std::move(get)] { return FormatNumber(get()); });
}

void SettingsDebugWindow::AddInputCustomDebug(const std::string& buttonTitle,
                                              Callback<void(const std::string&)> onValidate,
                                              CurrentValueSetter currentValue) {
    SettingsDebugWindow& window = _Current();
    AddDirectCustomDebug(buttonTitle,
                         {window, [=, &window] {
                              window._currentInputAction = onValidate;
                              window.customInput->SetText(currentValue ? currentValue() : "");
                              window.customInputWindow.window->SetActive(true);
                          }});
}

void SettingsDebugWindow::AddDirectCustomDebug(const std::string& buttonTitle, Action onClick) {
    const Node& button = Instantiate(_Current().pfDebugButton, _Current().cheatsContent);
    // Inactive children are searched too, so the parts are found while the window is hidden.
    button.GetInChildren<Label>(Inactive::Include)->SetText(buttonTitle);
    button.GetInChildren<Button>(Inactive::Include)->onClick.Add(std::move(onClick));
}
