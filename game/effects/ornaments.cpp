/*
 * Runs small decorative animations: a light sweeping across a button, a node moving up and down,
 * scrolling textures and pulsing rings. The sweep and the rings hand their movement to tweens and
 * only time the restarts, while the others compute their state in OnUpdate. OnCreate finds or
 * checks the needed objects and stores the starting values, so it has to run before an effect is
 * started.
 */
#include "game/effects/ornaments.h"

#include "engine/platform/platform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/afx_global.h"

namespace {
constexpr float kRingEndScale = 1.8f;
constexpr float kRingDuration = 0.75f;
}  // namespace

void KQPfUIButtonShiningEffect::OnCreate() {
    const auto* mask = GetNode().Get<RectMask>();
    if (!Wired(mask) || !Wired(_imgShiningLight) || !Wired(_imgShiningLight->GetSprite()))
        return;
    const Vec2 area = mask->GetRect().Size();
    const Vec2 texels = _imgShiningLight->GetSprite()->Size();
    // Scales the sprite to the mask's height and keeps its proportions: a mask of 300 by 100 and a
    // sprite of 50 by 200 give a strip of 25 by 100.
    const Vec2 strip{area.y * texels.x / texels.y, area.y};
    _imgShiningLight->GetRect().SetSize(strip);
    // Half of both widths puts the strip just past the edge of a centred mask. In the same example
    // it travels from -162.5 to 162.5.
    _shiningLightTo = {(area.x + strip.x) / 2, 0, 0};
    _shiningLightFrom = -_shiningLightTo;
    Reset();
    if (_beginAtAwake)
        StartEffect();
}

void KQPfUIButtonShiningEffect::StartEffect() {
    if (!_imgShiningLight)
        return;
    _started = true;
    // Drawn anew at every start, so that several buttons do not shine in step.
    _remainedInitialDelay =
        Lerp(_initialDelayRange.x, _initialDelayRange.y, RandomGenerator::value());
}

void KQPfUIButtonShiningEffect::StopEffect() {
    _started = false;
    if (_imgShiningLight)
        tween::Kill(_imgShiningLight->GetNode());
}

void KQPfUIButtonShiningEffect::Reset() {
    // With nothing left to wait, the next sweep starts as soon as the initial delay is over.
    _remainedToNext = 0;
    if (!_imgShiningLight)
        return;
    tween::Kill(_imgShiningLight->GetNode());
    _imgShiningLight->GetNode().SetLocalPosition(_shiningLightFrom);
}

void KQPfUIButtonShiningEffect::SetSourceImageSprite(SpritePtr sprite) {
    if (_sourceImage)
        _sourceImage->SetSprite(std::move(sprite));
}

void KQPfUIButtonShiningEffect::OnUpdate() {
    if (!_started)
        return;
    _remainedInitialDelay = std::max(_remainedInitialDelay - Time::Delta(), 0.0f);
    if (_remainedInitialDelay > 0)
        return;
    _remainedToNext -= Time::Delta();
    if (_remainedToNext > 0)
        return;
    Reset();
    // Has to follow Reset, which sets it to zero. The period is the pause after a sweep: 3 seconds
    // plus a sweep of 0.5 make 3.5 from start to start.
    _remainedToNext = _shiningEffectPeriod + _shiningLightMoveDuration;
    tween::MoveLocal(_imgShiningLight->GetNode(), _shiningLightTo, _shiningLightMoveDuration)
        .SetEase(_movingPattern);
}

void KQFunActionShakeUpDown::OnCreate() {
    if (Wired(_movePivot))
        _originalLocalPos = _movePivot->LocalPosition();
}

void KQFunActionShakeUpDown::OnStart() {
    if (_autoStart)
        StartAction();
}

void KQFunActionShakeUpDown::StartAction() { _repeat = _running = true; }

void KQFunActionShakeUpDown::OnUpdate() {
    if (!_running || !_movePivot)
        return;
    _elapsed += Time::Delta();
    const float height = _movePattern.Evaluate(InverseLerp(0, _duration, _elapsed));
    _movePivot->SetLocalPosition(_originalLocalPos + axis::kUp * height);
    if (_elapsed >= _duration) {
        // _repeat is read only at the end of a pass, so clearing it lets the current movement
        // finish.
        _running = _repeat;
        // Carries the surplus into the next pass: with a duration of 0.5, an elapsed 0.52 leaves
        // 0.02, and the rhythm does not drift.
        _elapsed -= _duration;
    }
}

void KQEffectRawImage::OnCreate() {
    if (!_rawImage)
        _rawImage = GetNode().Get<RawImage>();
    // OnStart and OnUpdate use the image without a check, so the component is switched off when
    // there is none.
    SetEnabled(Wired(_rawImage));
    _offsetCurrent = _offsetInitial;
}

void KQEffectRawImage::OnStart() {
    // At least 1 in both directions, which keeps the division below from meeting a zero width.
    const Vec2 screen = glm::max(GetPlatform().ScreenSize(), 1);
    // Gives the texture area the screen's proportions: at 1920 by 1080, a base width of 4 gets a
    // height of 2.25.
    if (_applyUVWidth)
        _rawImage->uvRect.size = {_baseWidth, _baseWidth * screen.y / screen.x};
}

void KQEffectRawImage::OnUpdate() {
    if (!_applyOffset)
        return;
    _offsetCurrent += _offsetSpeed * Time::Delta();
    _rawImage->uvRect.min = _offsetCurrent;
}

void KQUIImageEffectTiling::OnCreate() {
    _image = GetNode().Get<RawImage>();
    SetEnabled(Wired(_image));
    // Adds to the flag instead of replacing it, so a start requested before creation is kept.
    _started |= _autoStart;
}

void KQUIImageEffectTiling::OnUpdate() {
    if (_started)
        _image->uvRect.min += _tilingSpeed * Time::Delta();
}

void KQUICircleEffect::OnCreate() {
    if (!Wired(_rootCircleEffect))
        return;
    AfxGlobal::FindComponentAndAddInArray<Image>(_rootCircleEffect, false, _imageCircleEffect);
    _StopCircleEffect();
}

void KQUICircleEffect::OnStart() {
    if (_autoStart)
        StartCircleEffect();
}

void KQUICircleEffect::StartCircleEffect() {
    _StopCircleEffect();
    // Staggers the rings: a burst period of 0.2 starts them at 0, 0.2 and 0.4 seconds.
    for (int i = 0; i < CountOf(_imageCircleEffect); ++i)
        StartRoutine(_CoroutinePulse(_imageCircleEffect[i], _circleEffectBurstPeriod * float(i)));
}

void KQUICircleEffect::_StopCircleEffect() {
    // The routines must stop before the rings are hidden, or a waiting pulse would show its ring
    // again.
    StopAllRoutines();
    for (const Image* ring : _imageCircleEffect)
        SetActive(ring, false);
}

Routine KQUICircleEffect::_CoroutinePulse(Ref<Image> ring, float delay) {
    if (delay > 0)
        co_await Seconds(delay);
    // Repeats until the ring is gone or the routines are stopped.
    while (ring) {
        Node& node = ring->GetNode();
        // The period may be shorter than a pulse, so leftovers are ended first: the scaling on the
        // node, the fade on the ring.
        tween::Kill(node);
        tween::Kill(ring);
        node.SetActive(true);
        tween::Scale(node, Vec3{kRingEndScale}, kRingDuration).From(Vec3{1}).SetEase(Ease::OutSine);
        tween::Fade(*ring, _fadeTo, kRingDuration).From(_fadeFrom).SetEase(Ease::OutSine);
        co_await Seconds(_circleEffectPeriod);
    }
}
