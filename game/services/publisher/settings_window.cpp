#include "game/services/publisher/settings_window.h"

#include "engine/platform/platform.h"
#include "engine/scene/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/objects/scene_object.h"
#include "game/services/publisher/ab_testing.h"
#include "game/services/publisher/ads_manager.h"
#include "game/services/publisher/debug_window.h"
#include "game/services/publisher/i18n.h"

namespace {
constexpr double kDoubleTapTime = 0.3;
/// How far the window's scale follows the screen's height rather than its width, on a wide screen.
constexpr float kWideScreenMatch = 0.69f;
}  // namespace

void SettingManager::OnCreate() {
    const PNConfig& config = pnManager().pnConfig;
    const Template* own = config.overrideSettingsWindow
                              ? GetResources().Find<Template>(config.newSettingsWindowPrefab)
                              : nullptr;
    const Template& recipe = own ? *own : defaultSettingsWindowPrefab;
    if (!Wired(recipe))
        return;
    settingsWindow = Instantiate(recipe, &GetNode()).Get<SettingsWindow>();
    if (Wired(settingsWindow))
        settingsWindow->Init();
}

void SettingsWindow::Init() {
    GetNode().SetActive(false);
    _InitCanvasScaler();
    _InitLanguages();
    for (Button* close : {bClose, bCloseBlackBG})
        close->onClick.Add(this, [this] { GetNode().SetActive(false); });
    bDataPrivacy->onClick.Add(this, [] { pnManager().adsManager->DisplayGDPR(); });
    _InitVersion();
    panelBts->SetActive(bLang->GetNode().IsActiveSelf());
    debugWindow->Init();
}

void SettingsWindow::Show() {
    GetNode().SetActive(true);
    _ShowLanguages(false);
}

void SettingsWindow::_ShowLanguages(bool show) {
    iLang->SetSprite(pnManager().i18nManager->GetCurrentSprite());
    buttonsParent->SetActive(!show);
    langsContent->SetActive(show);
}

void SettingsWindow::_InitCanvasScaler() {
    const Vec2 screen = GetPlatform().ScreenSize();
    const float match = screen.x > screen.y ? kWideScreenMatch : 0;
    for (Canvas* canvas : GetNode().GetAllInChildren<Canvas>(Inactive::Include))
        canvas->MatchWidthOrHeight(match);
}

void SettingsWindow::_InitLanguages() {
    const auto& tables = pnManager().i18nManager->i18NResourcesManager->i18ns;
    SetActive(bLang, tables.Count() > 1);
    bLang->onClick.Add(this, [this] { _ShowLanguages(true); });
    for (const std::string& code : tables.Keys())
        Instantiate(langSelector, langsContent).Get<LangSelector>()->Init(code, {this, [this] {
                                                                                     _ShowLanguages(
                                                                                         false);
                                                                                 }});
}

void SettingsWindow::_InitVersion() {
    const std::string& sample = pnManager().abTestingManager->GetPlayerSample();
    tVersion->SetText(fmt::format("v{}  sdk{}{}", GetPlatform().AppVersion(), PNConfig::VERSION,
                                  sample.empty() ? "" : " (" + sample + ")"));
    bVersion->onClick.Add(this, [this] {
        const std::optional<double> last = std::exchange(_versionLastClick, Time::UnscaledNow());
        if (last && Time::UnscaledNow() - *last <= kDoubleTapTime)
            SetActive(debugWindow, true);
    });
}

void PNInvertedToggle::OnCreate() { onValueChanged.Add(this, &PNInvertedToggle::_Apply); }

void PNInvertedToggle::_Apply(bool on) {
    if (_graphic)
        _graphic->SetAlpha(on ? 0 : 1);
}
