/*
 * Shows short messages that animate by themselves and then give themselves back with DestroySelf.
 * A caller sets the text and options and then calls StartEffect, which runs a coroutine that
 * starts tweens and waits as long as they last. Inform messages share one time stamp that drops
 * those coming too close together, while toasts are not limited. Resetting the text and timings
 * between uses keeps one message's settings out of the next.
 */
#include "game/effects/messages.h"

#include "engine/core/services.h"
#include "engine/platform/platform.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/define.h"
#include "game/core/my_helper.h"

namespace {

constexpr double kSecondsBetweenMessages = 0.5;
constexpr float kPopInDuration = 0.25f;

constexpr float kToastDuration = 2.5f;
constexpr float kToastFadeShare = 0.4f;
constexpr float kToastLift = 0.05f;  // Of the screen's height.
constexpr float kToastRise = 0.1f;   // Of the reference canvas's.
constexpr float kReturnMargin = 0.1f;

struct LastMessage {
    DateTime time;
};

// Only a granted turn moves the time stamp, so refused messages do not prolong the silence: of
// messages at 0, 0.3 and 0.6 seconds, the second is dropped and the third is shown.
bool TryToTakeTurn() {
    DateTime& last = PerEngine<LastMessage>().time;
    // A clock that has been set back must not silence the game until it has caught up.
    if (std::abs((Time::UtcNow() - last).TotalSeconds()) < kSecondsBetweenMessages)
        return false;
    last = Time::UtcNow();
    return true;
}

}  // namespace

const std::string& MessageEffectBase::Message() const { return _text->Text(); }

void MessageEffectBase::SetMessage(std::string_view message) { _text->SetText(message); }

float MessageEffectBase::FontSize() const { return _text->FontSize(); }

void MessageEffectBase::SetFontSize(float size) {
    if (size >= 0)
        _text->SetFontSize(size);
}

Color MessageEffectBase::TextColor() const { return _text->GetColor(); }

void MessageEffectBase::SetTextColor(Color color) { _text->SetColor(color); }

void MessageEffectBase::_ResetText(float fontSize) {
    SetFontSize(fontSize);
    SetTextColor(Color::White());
    SetMessage({});
}

void KQPfUIEffectInformMessage::OnCreate() {
    if (Wired(_posFrom) && Wired(_imageFrame) && Wired(_text))
        _imageFrame->SetActive(false);
}

void KQPfUIEffectInformMessage::StartEffect(float) {
    // A refused message must still give itself back, or it would stay out of the pool unseen.
    if (TryToTakeTurn())
        StartRoutine(_CoroutineShow());
    else
        DestroySelf();
}

void KQPfUIEffectInformMessage::StopEffect() { tween::Kill(_imageFrame); }

void KQPfUIEffectInformMessage::CleanupObjectPool() {
    StopEffect();
    _ResetText(DefaultFontSize);
    _showingDuration = kShowingDuration;
    _moveUpDuration = kMoveUpDuration;
    _moveUpOffset = kMoveUpOffset;
    _imageFrame->SetActive(false);
}

Routine KQPfUIEffectInformMessage::_CoroutineShow() {
    StopEffect();
    // The frame is fitted to the text one frame later, so text set just after StartEffect is still
    // measured.
    co_await NextFrame();
    _FitFrame();
    _imageFrame->SetActive(true);
    // The last showing left the frame raised, so it goes back to its starting place first.
    _imageFrame->SetPosition(_posFrom->Position());
    tween::Scale(*_imageFrame, Vec3{1}, kPopInDuration).From(Vec3{0}).SetEase(Ease::OutBack);
    // Covers the pop-in as well as the hold. With the defaults the rise begins after 1.25 seconds
    // and the message leaves after 2.75.
    co_await Seconds(kPopInDuration + _showingDuration);
    tween::MoveLocalY(*_imageFrame, _imageFrame->LocalPosition().y + _moveUpOffset,
                      _moveUpDuration);
    co_await Seconds(_moveUpDuration);
    DestroySelf();
}

void KQPfUIEffectInformMessage::_FitFrame() {
    if (auto* frame = _imageFrame->Get<RectTransform>())
        frame->SetSize(_text->PreferredSize(_maxTextWidth) + _padding);
}

void KQPfUIEffectToastMessage::SetPositionInWorld(Vec3 posInWorld) {
    _text->GetNode().SetPosition(MyHelper::WorldToOverlayPoint(posInWorld));
}

void KQPfUIEffectToastMessage::SetPositionInScreen(Vec3 posInScreen) {
    _text->GetRect().SetAnchoredPosition(MyHelper::ScreenToUGUIPoint(posInScreen, &GetNode()));
}

void KQPfUIEffectToastMessage::SetPositionInUGUI(Vec3 posInUGUI) {
    _text->GetNode().SetLocalPosition(posInUGUI);
}

void KQPfUIEffectToastMessage::StartEffect(float delay) { StartRoutine(_CoroutineShow(delay)); }

void KQPfUIEffectToastMessage::StopEffect() {
    // The fade runs on the label and the movement on its node, so each has to be killed
    // separately.
    tween::Kill(_text);
    tween::Kill(_text->GetNode());
}

void KQPfUIEffectToastMessage::InitializeObjectPool() {
    StopEffect();
    _ResetText(DefaultFontSize);
    TextShowingTime = kToastDuration;
    TextMoveOffset = {0, kToastRise * Define::UGUIHeight, 0};
    SetPositionInUGUI({});
}

Routine KQPfUIEffectToastMessage::_CoroutineShow(float delay) {
    StopEffect();
    if (delay > 0) {
        // Hides the label during the wait; the fade below starts from 1 and so shows it again.
        _text->SetAlpha(0);
        co_await Seconds(delay);
    }
    Node& label = _text->GetNode();
    // Read after the delay, so a time, offset or position set during the wait still counts. The
    // copy keeps the movement, the fade and the final wait in step.
    const float time = TextShowingTime;
    const Vec3 start =
        label.LocalPosition() + axis::kUp * (kToastLift * float(GetPlatform().ScreenSize().y));
    tween::MoveLocal(label, start + TextMoveOffset, time).From(start).SetEase(Ease::OutSine);
    // The fade takes the last part of the movement and ends with it: of 2.5 seconds, it waits 1.5
    // and fades for 1.
    tween::Fade(*_text, 0, time * kToastFadeShare).From(1).SetDelay(time * (1 - kToastFadeShare));
    // The margin lets both tweens finish before the label is given back.
    co_await Seconds(time + kReturnMargin);
    DestroySelf();
}
