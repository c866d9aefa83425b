#pragma once

#include "engine/scene/component.h"

class Button;
class Image;
class Label;

/// Scales its node, from the scale that the template gave it, to a size.
class UtilScaleToMeter : public Component {
public:
    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size);

protected:
    void OnCreate() override { _startingScale = GetNode().LocalScale(); }
    void OnStart() override { SetSize(_size); }

private:
    Vec3 _startingScale{1};
    Vec3 _size{1};
};

/// Shows one of two images, by whether the button on its node can be pressed.
class UtilSpriteButton : public Component {
public:
    // Set by the template.
    Ref<Image> _imageEnabled;
    Ref<Image> _imageDisabled;

    void SetEnable(bool enable);

protected:
    void OnCreate() override;
    void OnStart() override { _Refresh(); }

private:
    void _Refresh();

    Ref<Button> _button;
};

class UtilTransformSourceCode : public Component {
public:
    /// Turns at two radians a second until the node faces the target.
    void TurnToLookAtTarget(Node& target) { StartRoutine(_CoroutineTurn(target)); }

private:
    Routine _CoroutineTurn(Ref<Node> target);
};

/// The frame rate, for developers: it destroys its node unless Define::DebugShowFPSDisplay is on.
class KQFPSDisplay : public Component {
public:
    // Set by the template.
    Ref<Label> _label;

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;

    float _smoothedFrameTime = 0;
};
