/*
 * Runs the two start-up scenes, one after the other. The first fades the logos by a share of its
 * duration and asks for the second. The second runs two routines side by side: one warms up the
 * pool and raises the objects' part of the bar, the other draws the bar each frame and waits for
 * both the objects and the minimum time. It then picks the next scene from the saved game.
 */
#include "game/flow/startup/splash.h"

#include "engine/platform/platform.h"
#include "engine/render/quality.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "game/archive/archive_manager.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/define.h"
#include "game/core/game_state.h"
#include "game/core/object_pool.h"
#include "game/flow/scene_manager.h"
#include "game/ui/kit/bars/gliding_bars.h"

namespace {

constexpr int kFrameRate = 60;
constexpr float kLogoFadeTime = 1;
constexpr float kFullBarTime = 0.15f;

void BeginStartUpScene() {
    GetPlatform().SetTargetFrameRate(kFrameRate);
    GameState::Current().FerrowindSDKInitialized = true;
}

float ShareOf(float elapsed, float duration) {
    // A duration of zero counts as over, which also avoids dividing by it.
    return duration > 0 ? Clamp01(elapsed / duration) : 1;
}

std::vector<PoolId> ObjectsToWarmUp() {
    const int shown = Archives().Tutorial().GetTutorialShowCountForTutorialID(
        TutorialID::AimDirectionLineToTarget);
    if (shown < Define::TutorialCountForAimDirectionLineToTarget)
        return {PoolId::KQPfUITutorialDirectionToTarget};
    return {};
}

}  // namespace

void ControllerSplash::OnStart() {
    BeginStartUpScene();
    SetStartUpQualityLevel(false);
    StartRoutine(_CoroutineSplash());
}

Routine ControllerSplash::_CoroutineSplash() {
    for (float elapsed = Time::Delta();; elapsed += Time::Delta()) {
        _ShowLogos(ShareOf(elapsed, _splashDuration));
        // Tested after the logos are drawn, so the last frame shows them at a share of exactly 1.
        if (elapsed >= _splashDuration)
            break;
        co_await NextFrame();
    }
    KQSceneManager::LoadSplashLoading();
}

void ControllerSplash::_ShowLogos(float t) {
    for (const _KQLogoInfo& logo : _imgLogo)
        if (Wired(logo.ImageLogo))
            logo.ImageLogo->SetColor(
                Lerp(logo.ColorFrom, logo.ColorTo, logo.CurvePattern.Evaluate(t)));
}

void ControllerSplashLoading::OnStart() {
    BeginStartUpScene();
    if (Wired(_imgLogo))
        tween::Fade(*_imgLogo, 1, kLogoFadeTime).From(0).SetEase(Ease::InOutSine);
    StartRoutine(_CoroutineLoad());
}

Routine ControllerSplashLoading::_CoroutineLoad() {
    const RoutineHandle objects = StartRoutine(_CoroutineCreateInitialObjectPool());
    // The handle counts as true while the pool routine runs, so the longer of the two sets the
    // length.
    for (float elapsed = 0; elapsed < _minimumTimeForSplash || objects;) {
        elapsed += Time::Delta();
        _UpdateUIProgress(ShareOf(elapsed, _minimumTimeForSplash));
        co_await NextFrame();
    }
    co_await Seconds(kFullBarTime);
    if (Archives().GlobalItems().IsStartSellingBegun())
        KQSceneManager::LoadPlay();
    else
        KQSceneManager::LoadGarage();
}

Routine ControllerSplashLoading::_CoroutineCreateInitialObjectPool() {
    co_await EndOfFrame();
    const std::vector<PoolId> ids = ObjectsToWarmUp();
    for (const PoolId id : ids) {
        // Taking an object out and giving it straight back leaves it ready in the pool for its
        // first real use.
        Pool().ReturnObject(Pool().PopupObject<KQObjectPoolItemBase>(id));
        _progressValueForObjectLoad += _progressRatioForObjectLoad / float(ids.size());
        co_await EndOfFrame();
    }
    // Sets the full share outright, since with nothing to warm up the loop adds nothing.
    _progressValueForObjectLoad = _progressRatioForObjectLoad;
}

void ControllerSplashLoading::_UpdateUIProgress(float shareOfTime) {
    // Time fills what the objects have not: with 0.5 from the objects and half the time gone, the
    // bar stands at 0.75. Once the time is up it is full, even if objects are still being made.
    const float progress = Lerp(_progressValueForObjectLoad, 1, shareOfTime);
    if (_slider)
        _slider->SetValue(progress);
    if (_progress)
        _progress->SetValue(progress, true);
}

void SetStartUpQualityLevel(bool isDefaultMedium) {
    ArchiveOption& option = Archives().Option();
    const int usual = isDefaultMedium ? Define::QualityLevelMedium : Define::QualityLevelLow;
    // The player's own choice is left alone, and an unchanged default causes no save.
    if (!option.QualityLevelOverriden() && option.QualityLevelIndex() != usual) {
        option.SetQualityLevelIndex(usual);
        option.Save();
    }
    Quality::SetLevel(option.QualityLevelIndex());
}
