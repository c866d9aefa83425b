/*
 * Shows the player's options and saves each change at once, while the game stands still behind the
 * dialog. OnEnable fills the controls from the archive and takes the pause. A toggle flips the
 * archived value and goes through _OnOptionSwitched, which saves and draws the controls again from
 * the archive. _paused holds the game state and time scale from before, and
 * _RestorePreviousSetting gives them back ahead of the home and exit callbacks.
 */
#include "game/dialogs/settings.h"

#include "engine/render/quality.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "game/archive/archive_manager.h"
#include "game/core/audio_manager.h"
#include "game/core/managers.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "game/ui/kit/buttons/toggles.h"
#include "game/ui/kit/utilities.h"

namespace {

constexpr float kPopInDuration = 0.5f;
// Indexed by quality level, with LOW at 0. If kHighest grows without a new name here, this still
// compiles and the added level shows an empty text.
constexpr std::array<std::string_view, Quality::kHighest + 1> kQualityNames{"LOW", "MEDIUM",
                                                                            "HIGH"};

ArchiveOption& Option() { return Archives().Option(); }

void ShowSwitch(KQUISimpleToggle& toggle, KQUtilObjectOnOff& icon, bool on) {
    toggle.SetToggleOn(on);
    icon.SetIsOn(on);
}

}  // namespace

void KQPfUISetting::OnCreate() {
    if (!_IsWired())
        return;
    _btnResume->OnClick(this, &KQPfUISetting::_OnButtonResume);
    _btnResume->SetBackGesture(BackGesture::Presses);
    _btnHome->OnClick(this, &KQPfUISetting::_OnButtonHome);
    _btnPrivacy->OnClick(this, &KQPfUISetting::_Close);
    if (_btnExit)
        _btnExit->OnClick(this, &KQPfUISetting::_OnButtonResume);
    if (_btnTest)
        _btnTest->OnClick(this, [this] { OnButtonTest(); });
    _toggleSFX->OnToggleClick = {this, [this](auto&) { _OnToggleSFX(); }};
    _toggleBGM->OnToggleClick = {this, [this](auto&) { _OnToggleBGM(); }};
    _toggleVibration->OnToggleClick = {this, [this](auto&) { _OnToggleVibration(); }};
    _trippleToggleQuality->OnToggleClick = {this, &KQPfUISetting::_OnToggleQuality};
    _sliderSensitivity->onValueChanged.Add(this, &KQPfUISetting::_OnSensitiviyChanged);
    SetModeMain();
}

// Lists only the parts that the code uses unchecked; the optional ones are left out. OnEnable asks
// again, so a template that lacks a part does not pause a game that no button could resume.
bool KQPfUISetting::_IsWired() const {
    return Wired(_pivotScale) && Wired(_rootMainMode) && Wired(_rootPlayMode) &&
           Wired(_btnResume) && Wired(_btnHome) && Wired(_btnPrivacy) && Wired(_toggleSFX) &&
           Wired(_iconSFX) && Wired(_toggleBGM) && Wired(_iconBGM) && Wired(_toggleVibration) &&
           Wired(_iconVibration) && Wired(_trippleToggleQuality) && Wired(_sliderSensitivity);
}

void KQPfUISetting::OnEnable() {
    if (!_IsWired())
        return;
    _ShowOptions();
    SetActive(_rootPendingCircle, false);
    SetActive(_btnTest, false);
    // Hidden and shown again, it must not take its own pause for the state to go back to.
    if (!_pauseTime || _paused)
        return;
    // The exchange puts Pause in place and hands back the old state in one step. The scale has to
    // be read before it is set to 0, or the dialog would remember 0 and leave the game frozen
    // after closing.
    _paused = {std::exchange(GameState::Current().gameState, GameState::State::Pause),
               Time::Scale()};
    Time::SetScale(0);
}

void KQPfUISetting::ShowUI(bool bShow, bool withEffect, Action onExit) {
    _OnSettingExit = std::move(onExit);
    ShowObject(bShow, false);
    if (!bShow || !withEffect)
        return;
    tween::Kill(_pivotScale);
    // Runs on unscaled time, because the pause holds the time scale at 0 and a tween on game time
    // would stay at its starting size of zero.
    tween::Scale(*_pivotScale, Vec3{1}, kPopInDuration)
        .From(Vec3{0})
        .SetEase(Ease::OutBack)
        .SetUnscaled();
}

// Gives the pause back also when the dialog returns to the pool without a button press. After a
// normal close _paused is already empty and nothing happens. The scale is set to 1 because a
// killed pop-in can stop halfway.
void KQPfUISetting::CleanupObjectPool() {
    _RestorePreviousSetting();
    SetModeMain();
    OnButtonClickHome = nullptr;
    OnButtonTest = nullptr;
    _OnSettingExit = nullptr;
    tween::Kill(_pivotScale);
    _pivotScale->SetLocalScale(1);
}

void KQPfUISetting::_SetMode(bool isMainMode) {
    SetActive(_rootMainMode, isMainMode);
    SetActive(_rootPlayMode, !isMainMode);
}

void KQPfUISetting::_ShowOptions() {
    ShowSwitch(*_toggleSFX, *_iconSFX, Option().Sfx());
    ShowSwitch(*_toggleBGM, *_iconBGM, Option().Music());
    ShowSwitch(*_toggleVibration, *_iconVibration, Option().Vibration());
    _sliderSensitivity->SetValue(Option().Sensitivity());
    // The level that the picture uses, also for a saved one out of range.
    const int level = std::clamp(Option().QualityLevelIndex(), 0, Quality::kHighest);
    _trippleToggleQuality->SetToggleNumber(level);
    // Uses the clamped level, so a bad saved value cannot read outside the names: a saved -1 shows
    // as LOW.
    _trippleToggleQuality->SetCustomText(kQualityNames[size_t(level)]);
}

void KQPfUISetting::_OnToggleSFX() {
    Option().SetSfx(!Option().Sfx());
    _OnOptionSwitched();
}

void KQPfUISetting::_OnToggleBGM() {
    Option().SetMusic(!Option().Music());
    _OnOptionSwitched();
    if (Option().Music())
        Hub().Audio->PlayBackgroundMusicMain();
    else
        Hub().Audio->StopBackgroundMusic();
}

void KQPfUISetting::_OnToggleVibration() {
    Option().SetVibration(!Option().Vibration());
    _OnOptionSwitched();
}

// Steps up one level and wraps to 0 after the highest; with a highest level of 2 the clicks give
// 0, 1, 2, 0. A saved level above the range also goes to 0.
void KQPfUISetting::_OnToggleQuality() {
    const int level = Option().QualityLevelIndex();
    Option().SetQualityLevelIndex(level < Quality::kHighest ? level + 1 : 0);
    Option().SetQualityLevelOverriden(true);
    Quality::SetLevel(Option().QualityLevelIndex());
    _OnOptionSwitched();
}

void KQPfUISetting::_OnOptionSwitched() {
    Option().Save();
    Hub().Audio->PlaySfxButtonClick();
    _ShowOptions();
}

// Stays out of _OnOptionSwitched on purpose: one drag can report many values, and each would play
// a click and set the slider again while the player holds it.
void KQPfUISetting::_OnSensitiviyChanged(float sensitivity) {
    Option().SetSensitivity(sensitivity);
    Option().Save();
}

void KQPfUISetting::_OnButtonResume() {
    Hub().Audio->PlaySfxButtonClick();
    _Close();
}

void KQPfUISetting::_OnButtonHome() {
    // Comes before the home callback, so that whatever state or time scale the callback sets will
    // last. The second restore, in _Close, finds _paused empty and does not overwrite it.
    _RestorePreviousSetting();
    OnButtonClickHome();
    _Close();
}

void KQPfUISetting::_RestorePreviousSetting() {
    // Emptying _paused as it is read makes this harmless to repeat; only the first call after a
    // pause has an effect.
    if (const auto before = std::exchange(_paused, std::nullopt)) {
        GameState::Current().gameState = before->state;
        Time::SetScale(before->timeScale);
    }
}

void KQPfUISetting::_Close() {
    _RestorePreviousSetting();
    // Taken out of the member before it runs, so a callback that leads back here does not run
    // twice.
    _OnSettingExit.Take()();
    DestroySelf();
}
