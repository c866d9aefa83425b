/*
 * Shows a speech bubble that fits its text, fades in, stays a while, fades out and then goes away
 * by itself. Timing and placing run as separate routines in the base class, while the derived
 * class says which parts fade and how the frame is laid out. Pooling resets the font size, text
 * colour, arrow position and show time, so callers set these anew for each use.
 */
#include "game/effects/chat_bubble.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/my_helper.h"

namespace {
constexpr float kFadeInDuration = 0.1f;
// Extra wait after the fade-out, so that it has ended before the bubble is given back.
constexpr float kReturnMargin = 0.1f;
}  // namespace

void SpeechBubbleBase::OnCreate() {
    SetEnabled(Wired(_pivotMove) && Wired(_imageChatFrame) && Wired(_imageChatFrameArrow) &&
               Wired(_posBottomLeft) && Wired(_posBottomRight));
}

void SpeechBubbleBase::SetPositionInWorld(Vec3 posInWorld) {
    StartRoutine(_CoroutinePlace(posInWorld, true));
}

void SpeechBubbleBase::SetPositionInUGUI(Vec3 posInUGUI) {
    StartRoutine(_CoroutinePlace(posInUGUI, false));
}

void SpeechBubbleBase::SetChatArrowPositionRatio(float ratio) {
    if (std::exchange(_chatArrowPositionRatio, ratio) != ratio)
        _LayOut();
}

Vec2 SpeechBubbleBase::GetDialogFrameSize() const { return _imageChatFrame->GetRect().Size(); }

std::vector<Graphic*> SpeechBubbleBase::_FadingParts() const {
    return {_imageChatFrame, _imageChatFrameArrow};
}

Routine SpeechBubbleBase::_CoroutineShow(float delay, Action onComplete) {
    _KillFades();
    for (Graphic* part : _FadingParts())
        tween::Fade(*part, 1, kFadeInDuration).From(0).SetDelay(delay);
    // The show time includes the fade-in. With a delay of 0.5 and a show time of 1, the bubble
    // starts to appear at 0.5, is full at 0.6 and starts to fade out at 1.5.
    co_await Seconds(std::max(delay, 0.0f) + _durationShow);

    // With a show time below 0.1 the fade-in is still running here, and would fight the fade-out
    // over the same parts.
    _KillFades();
    for (Graphic* part : _FadingParts())
        tween::Fade(*part, 0, _durationFadeOut);
    _OnFadeOut();
    co_await Seconds(_durationFadeOut + kReturnMargin);

    // The callback may end this bubble itself. The lease is tested after it, so that the bubble is
    // not given back twice.
    const Lease<SpeechBubbleBase> thisShowing = this;
    onComplete();
    if (thisShowing)
        DestroySelf();
}

void SpeechBubbleBase::_KillFades() {
    for (const Graphic* part : _FadingParts())
        tween::Kill(part);
}

Routine SpeechBubbleBase::_CoroutinePlace(Vec3 position, bool inWorld) {
    co_await NextFrame();
    _pivotMove->SetPosition(inWorld ? MyHelper::WorldToOverlayPoint(position) : position);
}

const std::string& KQPfUIEffectChatDialog::Message() const { return _text->Text(); }

void KQPfUIEffectChatDialog::SetMessage(std::string_view message) {
    _text->SetText(message);
    _LayOut();
}

float KQPfUIEffectChatDialog::FontSize() const { return _text->FontSize(); }

// Leaves the frame as it was, so call it before SetMessage, which fits the frame to the text. A
// negative size is ignored.
void KQPfUIEffectChatDialog::SetFontSize(float size) {
    if (size >= 0)
        _text->SetFontSize(size);
}

Color KQPfUIEffectChatDialog::TextColor() const { return _text->GetColor(); }

void KQPfUIEffectChatDialog::SetTextColor(Color color) { _text->SetColor(color); }

void KQPfUIEffectChatDialog::StartEffect(float delay, Action onComplete) {
    StartRoutine(_CoroutineShow(delay, std::move(onComplete)));
}

void KQPfUIEffectChatDialog::InitializeObjectPool() {
    StopEffect();
    SetFontSize(DefaultFontSize);
    SetTextColor(_defaultTextColor);
}

void KQPfUIEffectChatDialog::CleanupObjectPool() {
    StopEffect();
    SetChatArrowPositionRatio(0.5f);
    SetDurationShow(1);
}

void KQPfUIEffectChatDialog::_LayOut() {
    _imageChatFrame->GetRect().SetSize(_text->PreferredSize() + _padding);
    // A ratio of 0 puts the arrow at the left marker and 1 at the right; 0.25 between -40 and 40
    // gives -20.
    _imageChatFrameArrow->GetNode().SetLocalPosition(Lerp(_posBottomLeft->LocalPosition(),
                                                          _posBottomRight->LocalPosition(),
                                                          ChatArrowPositionRatio()));
}

// Fading and killing both go through this list, so a part left out of it would stay visible when
// the rest has gone.
std::vector<Graphic*> KQPfUIEffectChatDialog::_FadingParts() const {
    return {_text, _imageChatFrame, _imageChatFrameArrow};
}
