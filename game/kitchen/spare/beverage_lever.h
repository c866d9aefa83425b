#pragma once

#include "engine/tween/curve.h"
#include "game/kitchen/interactable.h"

class KQPfEffectLiquidDrip;

// The parts of a machine that pours by a lever. No truck has one.

class KQPfBeverageMachineLeverBase : public KQPfInteractableObjectBase {
public:
    using Lever = KQPfBeverageMachineLeverBase;

    // Set by the template.
    Ref<KQPfEffectLiquidDrip> _effectLiquidDrip;
    Ref<Node> _posTutorialUIHand;  ///< The lever itself when null.
    KQType IngredientType = KQType::None;

    // Getting ready, which takes no time.
    Callback<void(Lever&, float progress, bool byPlayer)> OnIngredientReadyStart;
    Callback<void(Lever&, float progress, bool byPlayer)> OnIngredientReadyDoing;
    Callback<void(Lever&, float progress, bool byPlayer)> OnIngredientReadyEnd;
    Callback<void(Lever&, bool byPlayer)> OnIngredientReadyComplete;
    // The pour.
    Callback<void(Lever&)> OnIngredientMakingStart;
    Callback<void(Lever&, float progress)> OnIngredientMaking;
    Callback<void(Lever&)> OnIngredientMakingEnd;

    virtual void SetLeverActionReady(bool byPlayer);
    /// Offers the lever to the player.
    virtual void SetLeverActionReadyComplete(bool byPlayer);
    virtual void SetLeverActionNotReady(bool turnOffOutline);
    /// Pours; ends at once while another pour runs.
    virtual Routine StartLeverAction(float actionSpeed);

protected:
    void _MyAwake() override;
    Node& _GetTutorialUIHandPoint() const override;

private:
    bool _isLeverWorking = false;
};

/// A small cup that tips out what it holds.
class KQPfBeverageMachineShotCupBase : public Component {
public:
    // Set by the template. It rests at its parent's origin.
    Ref<KQPfEffectLiquidDrip> _effectLiquidDrip;
    Vec3 _localPosPouringPos{0};
    Curve _moveTimingPattern = Curve::Linear({{0, 0}, {1, 1}});
    Curve _rotateTimingPattern = _moveTimingPattern;
    Vec3 _beginAngle{0};
    Vec3 _pouringAngle{0};

    /// Moves into the pouring pose, and returns the seconds that this takes.
    virtual float ShowMixAnimation();
    virtual void ResetToOriginal();
    void StartEffectPouring();
    void StopEffectPouring();
    void Cleanup() { StopEffectPouring(); }

protected:
    void OnCreate() override { Wired(_effectLiquidDrip); }
};
