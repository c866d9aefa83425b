#pragma once

#include "engine/tween/curve.h"
#include "game/core/objects/scene_object.h"

class Label;

/// Sweeps over some multipliers until its owner takes the one that it points at.
class KQPfUIChooseMultiplierBase : public SceneObjectProperty {
public:
    // Set by the template.
    Ref<Node> _pivot;
    float _durationForOneSpin = 1;
    Curve _curveMovePattern{{{0, 0}, {1, 1}}};
    bool _sweepsBack = false;  ///< Runs the curve to and fro for ever; else it stops at the end.
    bool _autoStart = true;

    /// In every frame of a spin.
    Callback<void(float multiplier)> OnMultiplierChanged;

    virtual void StartSpin();
    void StopSpin();
    void PauseSpin() { _pause = true; }
    void ResumeSpin() { _pause = false; }
    bool IsSpinning() const { return !_pause; }
    /// Pauses.
    float TakeSnapShot();
    float GetCurrentMultiplier() const { return _DetermineMultiplier(); }

    using SceneObjectProperty::ShowObject;
    void ShowObject(bool show, bool withEffect) override;

protected:
    void OnStart() override;
    virtual void _OnSpinFactorChanged(float /*factor*/) {}
    virtual float _DetermineMultiplier() const { return 0; }

private:
    void OnUpdate() override;

    bool _pause = false;
    float _elapsed = 0;
};

/// A pointer over a line of labels, of which the nearest is enlarged.
class KQPfUIChooseMultiplierHorizontal : public KQPfUIChooseMultiplierBase {
public:
    struct KQPickerItem {
        Ref<Label> TextMultiplier;
        float Multiplier = 1;
    };

    // Set by the template.
    Ref<Node> _picker;
    Ref<Node> _pickerPosFrom;
    Ref<Node> _pickerPosTo;
    std::vector<KQPickerItem> _pickerItemInfo;  ///< From left to right.
    float _textScaleMultiplier = 1.3f;

    void StartSpin() override;

protected:
    void OnCreate() override;
    void _OnSpinFactorChanged(float factor) override;
    float _DetermineMultiplier() const override;

private:
    void _Enlarge(int index);

    bool _isWhole = false;
    int _previousPickerItemIndex = -1;
};
