#pragma once

#include "game/core/objects/scene_object.h"

/// Base of the effects that a button on the same node plays when it is clicked.
class KQFXBase : public SceneObjectProperty {
public:
    // Set by the template.
    float _duration = 0.1f;  ///< Seconds of one half of the effect.

    /// Returns the effect's length in seconds.
    virtual float StartFX() { return 0; }
    /// Stops it and restores the look that it had at creation.
    virtual void ResetFX() {}
    /// Stops it where it is.
    virtual void StopFX() {}
    /// Restores the look without stopping it.
    virtual void ResetToOriginal() {}

protected:
    void OnCreate() override { _MyAwake(); }
    void OnStart() override { _MyStart(); }
    void OnDestroy() override { _MyOnDestroy(); }

    virtual void _MyAwake() {}
    virtual void _MyStart() {}
    virtual void _MyUpdate() { ForgoUpdates(); }
    virtual void _MyOnDestroy() {}

private:
    void OnUpdate() override { _MyUpdate(); }
};

/// Swells and shrinks back, also while the game is paused. It kills every tween of its node.
class KQFXScaleUpDown : public KQFXBase {
public:
    // Set by the template.
    Vec3 _scaleUp{1.05f};
    bool _useCurrentScaleAsStart = true;
    Vec3 _scaleDown{1};  ///< Where it starts otherwise.

    float StartFX() override;
    void ResetFX() override;
    void StopFX() override;
    void ResetToOriginal() override { SetLocalScale(_originalScale); }

protected:
    void _MyAwake() override { _originalScale = LocalScale(); }
    void _MyOnDestroy() override { StopFX(); }

private:
    Vec3 _originalScale{1};
};
