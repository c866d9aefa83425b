#pragma once

#include "engine/render/material.h"
#include "engine/tween/curve.h"
#include "game/core/objects/pool_item.h"

class Renderer;

/// The stream under a drink tap; part of the machine's template.
class KQPfEffectLiquidDrip : public KQObjectPoolItemBase {
public:
    // Set by the template.
    Ref<Node> _pivot;
    Ref<Renderer> _rendererLiquid;
    MaterialPtr _liquidMaterial;  ///< With Shading::Liquid; each stream has a copy.
    float _liquidBegin = 0;
    float _liquidFull = 0.5f;
    float _liquidEnd = 1;
    float _flowAmountEmpty = 0.001f;
    float _flowAmountFull = 0.99f;
    Curve _curveFillFulling = Curve::Linear({{0, 0}, {1, 1}});
    Curve _curveFillEmptying = _curveFillFulling;
    Curve _curveFlowAmoutFulling = _curveFillFulling;
    Curve _curveFlowAmoutEmptying = _curveFillFulling;
    float _durationDrip = 0.2f;      ///< Seconds to start, and to stop.
    bool _useLookingAtFloor = true;  ///< Hangs straight down when the tap tilts about its x.

    /// Both begin from their own end, whatever was going on.
    void StartLiquidFlow();
    void StopLiquidFlow() { _Enter(_KQEffectStatus::StopFlow); }
    bool IsDripping() const { return _dripStatus == _KQEffectStatus::StartFlow; }
    void SetLiquidDripColor(Color color);

    void Cleanup();
    void CleanupObjectPool() override { Cleanup(); }

protected:
    void OnCreate() override;

private:
    enum class _KQEffectStatus : int32_t { None, StartFlow, StopFlow };

    void OnUpdate() override;
    void _Enter(_KQEffectStatus status);
    void _Animate();
    void _SetLiquid(float state, float flowAmount);

    MaterialPtr _matCopied;
    _KQEffectStatus _dripStatus = _KQEffectStatus::None;
    bool _flagDrip = false;
    float _elapsed = 0;
    bool _verifiedOriginalRotation = false;
};
