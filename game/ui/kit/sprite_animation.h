#pragma once

#include "game/ui/kit/optional_parts.h"

/// Flips an image through its frames, with a pause between cycles.
class KQUISpriteAnimation : public Component {
public:
    // Set by the template.
    Ref<Image> _imageSprite;
    std::vector<SpritePtr> _sprites;
    int _iteration = 0;      ///< Cycles to play; 0 or less plays for ever.
    float _duration = 0.2f;  ///< Seconds of one cycle.
    float _pauseTimeIteration = 0.3f;
    bool _autoStart = false;
    bool _useUnscaleTime = false;

    void StartAnimation();
    /// The current frame stays.
    void StopAnimation() { _started = false; }
    /// Stays true after the last cycle.
    bool IsPlaying() const { return _started; }

protected:
    void OnStart() override;

private:
    void OnUpdate() override;
    void _ShowNextFrame();

    bool _started = false;
    int _remainedCount = 0;
    float _timePeriod = 0.01f;
    size_t _nextSpriteIndex = 0;
    float _elapsedForPause = 0;
    float _elapsed = 0;
};
