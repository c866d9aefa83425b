#pragma once

#include "engine/render/sprite.h"
#include "engine/tween/curve.h"
#include "game/core/objects/scene_object.h"

class Image;
class RawImage;

// Small motions that a template puts on its parts. They run by themselves, on game time.

/// Sweeps a strip of light across its node, which must have a RectMask.
class KQPfUIButtonShiningEffect : public SceneObjectProperty {
public:
    // Set by the template.
    Ref<Image> _sourceImage;      ///< Optional; what lies under the sweep.
    Ref<Image> _imgShiningLight;  ///< A child; its sprite gives the strip's proportions.
    bool _beginAtAwake = true;
    Vec2 _initialDelayRange{0, 0};
    float _shiningEffectPeriod = 1;  ///< The rest after each sweep.
    float _shiningLightMoveDuration = 1;
    Curve _movingPattern{{{0, 0}, {1, 1}}};

    void StartEffect();
    /// The strip stays where it is.
    void StopEffect();
    /// Puts the strip back before the start, with no rest left.
    void Reset();
    void SetSourceImageSprite(SpritePtr sprite);

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;

    Vec3 _shiningLightFrom{0};
    Vec3 _shiningLightTo{0};
    bool _started = false;
    float _remainedToNext = 0;
    float _remainedInitialDelay = 0;
};

/// Bobs a node along its local y.
class KQFunActionShakeUpDown : public Component {
public:
    // Set by the template.
    Ref<Node> _movePivot;
    float _duration = 0.5f;
    /// The offset over a cycle's 0..1.
    Curve _movePattern{{{0, 0}, {0.125f, -0.2f}, {0.25f, 0}, {0.375f, -0.2f}, {0.5f, 0}, {1, 0}}};
    bool _autoStart = false;

    bool IsAutoStart() const { return _autoStart; }
    void StartAction();
    /// The running cycle finishes.
    void StopAction() { _repeat = false; }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void OnUpdate() override;

    bool _repeat = true;
    bool _running = false;
    Vec3 _originalLocalPos{0};
    float _elapsed = 0;
};

/// Scrolls a raw image from a given offset.
class KQEffectRawImage : public Component {
public:
    // Set by the template.
    Ref<RawImage> _rawImage;  ///< That of its own node when null.
    bool _applyOffset = true;
    Vec2 _offsetInitial{0, 0};
    Vec2 _offsetSpeed{-0.25f, -0.25f};  ///< Repeats a second.
    bool _applyUVWidth = false;  ///< Shows `_baseWidth` repeats across, in the screen's shape.
    float _baseWidth = 1;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void OnUpdate() override;

    Vec2 _offsetCurrent{0, 0};
};

/// Scrolls the raw image of its node from where it is.
class KQUIImageEffectTiling : public Component {
public:
    // Set by the template.
    bool _autoStart = true;
    Vec2 _tilingSpeed{-0.5f, -0.5f};

    void StartEffect() { _started = true; }

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;

    Ref<RawImage> _image;
    bool _started = false;
};

/// Rings that swell and fade, one after another.
class KQUICircleEffect : public Component {
public:
    // Set by the template.
    Ref<Node> _rootCircleEffect;             ///< Every image below it is a ring.
    float _circleEffectBurstPeriod = 0.15f;  ///< From one ring to the next.
    float _circleEffectPeriod = 2;
    float _fadeFrom = 1;
    float _fadeTo = 0;
    bool _autoStart = false;

    /// Starts afresh. The pulses end when the node is deactivated.
    void StartCircleEffect();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void _StopCircleEffect();
    Routine _CoroutinePulse(Ref<Image> ring, float delay);

    std::vector<Ref<Image>> _imageCircleEffect;
};
