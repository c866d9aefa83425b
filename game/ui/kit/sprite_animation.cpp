/*
 * Steps an image through its sprites from the frame update. A pause timer gates a frame timer, and
 * the end of a cycle resets the pause and uses up one of the counted iterations.
 */
#include "game/ui/kit/sprite_animation.h"

void KQUISpriteAnimation::OnStart() {
    if (_autoStart)
        StartAnimation();
}

void KQUISpriteAnimation::StartAnimation() {
    if (_sprites.empty() || std::exchange(_started, true))
        return;
    _elapsed = 0;
    _remainedCount = _iteration;
    // Starting with the pause already served lets the first cycle begin without a wait.
    _elapsedForPause = _pauseTimeIteration;
    // With 4 sprites and a duration of 0.2, a frame lasts 0.05 seconds.
    _timePeriod = _duration / static_cast<float>(_sprites.size());
    SetSprite(_imageSprite, _sprites.front());
}

void KQUISpriteAnimation::OnUpdate() {
    if (!_started || (_iteration > 0 && _remainedCount <= 0))
        return;
    const float step = _useUnscaleTime ? Time::UnscaledDelta() : Time::Delta();
    _elapsedForPause += step;
    if (_elapsedForPause < _pauseTimeIteration)
        return;
    _elapsed += step;
    if (_elapsed < _timePeriod)
        return;
    // The remainder is kept, so a late update does not stretch the cycle: 0.06 elapsed against
    // 0.05 leaves 0.01.
    _elapsed -= _timePeriod;
    _ShowNextFrame();
}

void KQUISpriteAnimation::_ShowNextFrame() {
    SetSprite(_imageSprite, _sprites[_nextSpriteIndex]);
    if (++_nextSpriteIndex < _sprites.size())
        return;
    _nextSpriteIndex = 0;
    _elapsedForPause = 0;
    if (_iteration > 0)
        --_remainedCount;
}
