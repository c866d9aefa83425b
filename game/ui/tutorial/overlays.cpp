/*
 * Shows an icon card, a checkout bubble, a bobbing arrow, a framed text and a set of pages, none
 * of which calls another. Where there is an OnCreate, it checks the parts wired by the template
 * and puts them in their hidden state. A start or show method then sets off a routine or tween,
 * while the card and the bubble also work each frame in OnUpdate. Cleanup puts the bubble, the
 * arrow and the pages back so that they can be started again.
 */
#include "game/ui/tutorial/overlays.h"

#include "engine/core/containers.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/afx_global.h"
#include "game/core/define.h"
#include "game/ui/tutorial/direction_line.h"
#include "game/ui/tutorial/hand_fit.h"

namespace {

constexpr float kIconSettleTime = 0.1f;
constexpr float kDescriptionPopIn = 0.5f;

constexpr float kArrowStartDelay = 0.05f;
constexpr float kArrowFar = 64;
constexpr float kArrowNear = 16;
constexpr float kArrowBobDuration = 1;

// Degrees about z that turn an arrow drawn pointing up; Top falls to the default, as it needs no
// turn.
float AngleOf(KQPfUITutorialArrowIndicator::KQArrowDirection direction) {
    using enum KQPfUITutorialArrowIndicator::KQArrowDirection;
    switch (direction) {
    case Left: return 90;
    case Right: return 270;
    case Bottom: return 180;
    default: return 0;
    }
}

}  // namespace

void KQPfUITutorialMenuButton::OnCreate() {
    if (!Wired(_textDescription) || !Wired(_textTapToContinue) || !Wired(_icon))
        return;
    // Read before the icon is shrunk to nothing: the show-up grows it back to this scale, and the
    // other way round it would grow to 0.
    _originalIconScale = _icon->GetNode().LocalScale();
    _icon->GetNode().SetLocalScale(0);
}

void KQPfUITutorialMenuButton::SetIcon(SpritePtr sprite) { _icon->SetSprite(std::move(sprite)); }

void KQPfUITutorialMenuButton::SetDescription(std::string_view text) {
    _textDescription->SetText(text);
}

void KQPfUITutorialMenuButton::StartTutorial(Vec3 posTarget, Action onComplete) {
    _onExit = std::move(onComplete);
    _posTarget = posTarget;
    _AwaitPress(false);
    // A show-up still waiting from an earlier call would otherwise turn the press on in the middle
    // of this one.
    StopAllRoutines();
    StartRoutine(_CoroutineShowUp());
}

Routine KQPfUITutorialMenuButton::_CoroutineShowUp() {
    // A dialog that came up first, or comes up meanwhile, keeps the taps: the card shows itself
    // and waits for its own once the dialog has gone.
    if (IsCoveredFromAbove(&GetNode()))
        co_await Until([this] { return !IsCoveredFromAbove(&GetNode()); });
    tween::Kill(_icon->GetNode());
    tween::Scale(_icon->GetNode(), _originalIconScale, _durationShowUp).SetEase(Ease::OutBack);
    // With the default 0.5 s the press counts after 0.6 s, once the icon has settled; a duration
    // of 0 skips the wait.
    if (_durationShowUp > 0)
        co_await Seconds(_durationShowUp + kIconSettleTime);
    _AwaitPress(true);
}

void KQPfUITutorialMenuButton::OnUpdate() {
    if (!_canTapToExit || IsCoveredFromAbove(&GetNode()) ||
        !AfxGlobal::InputSystem_WasTouchPressed())
        return;
    // Turned off before the flight, so that a second press cannot start it over.
    _AwaitPress(false);
    Node& icon = _icon->GetNode();
    tween::Kill(icon);
    tween::Move(icon, _posTarget, _durationMove);
    // The scale starts 0.1 s after the move and lasts as long, so with the defaults it ends at 0.6
    // s against 0.5 s. Arrival hangs on it because it is the last to finish.
    tween::Scale(icon, Vec3{1}, _durationMove)
        .SetDelay(kIconSettleTime)
        .OnComplete({this, &KQPfUITutorialMenuButton::_OnArrived});
}

void KQPfUITutorialMenuButton::_AwaitPress(bool await) {
    _canTapToExit = await;
    SetActive(_textTapToContinue, await);
}

void KQPfUITutorialMenuButton::_OnArrived() {
    _onExit.Take()();
    GetNode().Destroy();
}

void KQPfUITutorialCheckoutChatDialog::OnCreate() {
    // Cleanup writes to these parts, so it runs only when they are all there.
    if (Wired(_pivot) && Wired(_iconPaymentType) && Wired(_lineParent) && Wired(_textDescription) &&
        Wired(_textPrice) && Wired(_imageLine) && Wired(_imageEndCircle))
        Cleanup();
}

void KQPfUITutorialCheckoutChatDialog::SetPaymentIcon(SpritePtr sprite) {
    _iconPaymentType->SetSprite(std::move(sprite));
}

void KQPfUITutorialCheckoutChatDialog::SetDescription(std::string_view text) {
    _textDescription->SetText(text);
}

void KQPfUITutorialCheckoutChatDialog::SetPriceText(std::string_view text) {
    _textPrice->SetText(text);
}

void KQPfUITutorialCheckoutChatDialog::ShowDialog(Node* posDestination) {
    if (!posDestination)
        return;
    _targetObject = posDestination;
    _pivot->SetActive(true);
    // Aims the line at once; it would otherwise show at the zero length left by Cleanup until the
    // next update.
    OnUpdate();
}

void KQPfUITutorialCheckoutChatDialog::Cleanup() {
    _pivot->SetActive(false);
    _targetObject = nullptr;
    _SetLineLength(0);
    SetPaymentIcon(nullptr);
    SetDescription({});
    SetPriceText({});
}

void KQPfUITutorialCheckoutChatDialog::OnUpdate() {
    // Aimed anew each frame, since the target or the view may move. Without a target the line
    // keeps its last length.
    if (_targetObject)
        _SetLineLength(
            AimLineAt(*_lineParent, _imageEndCircle->GetRect(), _targetObject->Position()));
}

void KQPfUITutorialCheckoutChatDialog::_SetLineLength(float length) {
    _imageLine->GetRect().SetSize({length, _imageLineWidth});
}

void KQPfUITutorialArrowIndicator::OnCreate() {
    if (Wired(_pivot))
        _pivot->SetActive(false);
}

void KQPfUITutorialArrowIndicator::StartTutorial(KQArrowDirection direction) {
    // The exchange sets the flag and hands back its old value, so only the first call goes on,
    // until Cleanup clears it.
    if (std::exchange(_delayStart, true))
        return;
    SetLocalPosition({});
    SetLocalScale(Vec3{1});
    StartRoutine(_CoroutineBob(direction));
}

void KQPfUITutorialArrowIndicator::Cleanup() {
    tween::Kill(_pivot);
    _pivot->SetActive(false);
    _delayStart = false;
}

// The arrow stands behind the origin, on the side away from where it points. For Left the turn is
// 90, which takes down to right: the pivot swings between x = 64 and x = 16, a second each way,
// and never reaches the origin.
Routine KQPfUITutorialArrowIndicator::_CoroutineBob(KQArrowDirection direction) {
    co_await UnscaledSeconds(kArrowStartDelay);
    const Quat turn = ::Euler(0, 0, AngleOf(direction));
    const Vec3 behind = turn * -axis::kUp;
    _pivot->SetLocalRotation(turn);
    _pivot->SetActive(true);
    tween::MoveLocal(*_pivot, behind * kArrowNear, kArrowBobDuration)
        .From(behind * kArrowFar)
        .SetLoops(kLoopForever, Loop::Yoyo);
}

void KQPfUITutorialDescription::SetDescription(std::string_view text) {
    _textDescription->SetText(text);
}

// Measured from the centre, hence the half taken off: 0.25 gives a quarter of the height below it.
// Values outside 0 to 1 are clamped, and x is kept.
void KQPfUITutorialDescription::SetYPosRatio(float yRatio) {
    _posFrame->SetAnchoredPosition(
        {_posFrame->AnchoredPosition().x, (Clamp01(yRatio) - 0.5f) * Define::UGUIHeight});
}

void KQPfUITutorialDescription::ShowShowupEffect() {
    Node& frame = _posFrame->GetNode();
    // A pop still running would fight the new one over the same scale.
    tween::Kill(frame);
    tween::Scale(frame, Vec3{1}, kDescriptionPopIn)
        .From(Vec3{0})
        .SetEase(Ease::OutBack)
        .SetUnscaled();
}

bool KQPfUITutorialHowTo::StartTutorial() {
    GoToNextStep();
    return true;
}

void KQPfUITutorialHowTo::GoToNextStep() {
    // Starts from -1, so the first call shows page 0. A call past the last page matches no index
    // and hides them all.
    ++_currentStep;
    for (int i = 0; i < CountOf(_rootStep); ++i)
        SetActive(_rootStep[i], i == _currentStep);
}

// With three pages this is true at steps 0 and 1 and false at 2.
bool KQPfUITutorialHowTo::HasNextStep() const { return _currentStep < CountOf(_rootStep) - 1; }
