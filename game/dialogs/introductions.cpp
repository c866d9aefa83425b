/*
 * Plays the full-screen introductions, each of which grows into view, waits for a tap, calls its
 * listener and destroys itself. The picture screen waits on a countdown. The task screen moves
 * through _status instead: typing, ready for a tap, then flying its picture to the position it was
 * given.
 */
#include "game/dialogs/introductions.h"

#include "engine/tween/tween.h"
#include "game/core/afx_global.h"
#include "game/effects/typewriter.h"
#include "game/tables/locale_handler.h"
#include "game/ui/tutorial/hand_fit.h"

namespace {

constexpr float kGrowDuration = 0.75f;
constexpr float kMoveDuration = 1;
constexpr float kShrinkDelay = 0.05f;

void Grow(Node& content, float delay) {
    // A tween still running on the node would compete with this one for its scale.
    tween::Kill(content);
    tween::Scale(content, Vec3{1}, kGrowDuration).From(Vec3{0}).SetDelay(delay);
}

}  // namespace

void KQPfUIInitialIntroductionScreen::ShowScreen(float delay, Action onExit) {
    if (!onExit || !Wired(_scaleObject)) {
        onExit();
        return GetNode().Destroy();
    }
    _onExit = std::move(onExit);
    // With a delay of 0.5 the screen can close after 1.25 seconds of being uncovered, as OnUpdate
    // stops the countdown while something lies over it.
    _secondsUntilClosable = delay + kGrowDuration;
    Grow(*_scaleObject, delay);
}

void KQPfUIInitialIntroductionScreen::OnUpdate() {
    // Under the loading screen's fade a tap would close what the player has not yet seen.
    if (!_secondsUntilClosable || IsCoveredFromAbove(&GetNode()))
        return;
    *_secondsUntilClosable -= Time::Delta();
    if (*_secondsUntilClosable >= 0 || !AfxGlobal::InputSystem_WasTouchPressed())
        return;
    _onExit.Take()();
    GetNode().Destroy();
}

void TaskIntroductionBase::OnCreate() {
    if (Wired(_scaleObject) && Wired(_rootUINextTask) && Wired(_textEffectDescription) &&
        Wired(_rootTextTapToContinue))
        _rootTextTapToContinue->SetActive(false);
}

void TaskIntroductionBase::ShowScreen(Vec3 posUINextTask, Action onExit) {
    if (!onExit)
        return _End();
    _onExit = std::move(onExit);
    _posUINextTask = posUINextTask;
    Grow(*_scaleObject, 0);
    _textEffectDescription->StartEffect(Localized(_descriptionKey),
                                        {this, &TaskIntroductionBase::_OnTyped});
}

void TaskIntroductionBase::_OnTyped() {
    _status = _KQScreenStatus::ReadyToTapToContinue;
    // The tap that hurries the text along may also finish it. Keeping the frame makes that tap
    // count once: if typing ends in frame 200, only a tap from frame 201 on moves the picture.
    _typedInFrame = Time::Frame();
    _rootTextTapToContinue->SetActive(true);
}

void TaskIntroductionBase::OnUpdate() {
    if (!AfxGlobal::InputSystem_WasTouchPressed())
        return;
    if (_status == _KQScreenStatus::None)
        _textEffectDescription->SetTextShowUpPeriod(0);
    else if (_status == _KQScreenStatus::ReadyToTapToContinue && Time::Frame() > _typedInFrame)
        _MoveToHud();
}

void TaskIntroductionBase::_MoveToHud() {
    _status = _KQScreenStatus::InExit;
    _rootTextTapToContinue->SetActive(false);
    // The growth may still be running when the tap comes, so it is stopped and the full size set
    // by hand.
    tween::Kill(_scaleObject);
    _scaleObject->SetLocalScale(1);
    tween::Move(*_rootUINextTask, _posUINextTask, kMoveDuration);
    // This tween ends at 1.05 seconds, just after the move's 1 second, so _End hangs on it and the
    // move is not cut short.
    tween::Scale(*_rootUINextTask, Vec3{1}, kMoveDuration)
        .SetDelay(kShrinkDelay)
        .OnComplete({this, &TaskIntroductionBase::_End});
}

void TaskIntroductionBase::_End() {
    _onExit.Take()();
    GetNode().Destroy();
}
