#pragma once

#include "engine/tween/curve.h"
#include "game/kitchen/machines/prep_tray.h"

// Prep trays that show their stock in a way of their own.

/// Shows litres.
class KQPfPrepTrayDrink : public KQPfPrepTrayBase {
public:
    // Set by the template.
    Ref<Label> _textContents;

protected:
    void _UpdateUIForUnlocked() override;
    void _OnStockChanged(bool withEffect) override;

private:
    void OnUpdate() override;
    void _ShowVolume(int millilitres);

    int _targetVolume = 0;
    int _currentVolume = 0;
};

/// Sends a bottle to the desk with each portion.
class KQPfPrepTrayKetchup : public KQPfPrepTrayBase {
public:
    // Set by the template.
    float _sauceVisualTargetOffsetY = 0.1f;  ///< Metres above the desk.

    void ShowVisual_PopUpIngredient(KQPfCookableObjectBase& ingredient,
                                    const KQTransformValue& originalIngredientInWorld,
                                    Node& popupTo, float delay, float duration) override;
};

/// Is covered while it is locked, unless it hides.
class KQPfPrepTrayWithCover : public KQPfPrepTrayBase {
public:
    // Set by the template.
    Ref<Node> _cover;

protected:
    void _UpdateUIForUnlocked() override;
};

/// It rests at its parent's origin, and is never pooled.
class KQPfSauceLadle : public KQPfTweenObjectBase {
public:
    void DestroySelf(float = 0, float = 0) override { GetNode().Destroy(); }
};

/// Shows the sauce's level, and sends a ladle to the desk with each portion.
class KQPfPrepTraySauce : public KQPfPrepTrayWithCover {
public:
    enum class _KQSauceSpreadActionType : int32_t { None, SpiralRotation, MoveDirectional };

    // Set by the template. The curves run over a step's 0..1.
    Ref<Node> _saucePlane;
    Ref<Node> _saucePosBegin;  ///< Where the plane is when the tray is empty,
    Ref<Node> _saucePosEnd;    ///< and when it is full.
    Ref<KQPfSauceLadle> _sauceLadle;
    _KQSauceSpreadActionType _sauceSpreadActionType = _KQSauceSpreadActionType::MoveDirectional;
    Curve _sauceLadleMoveTargetPattern;  ///< Metres of height on the way there and back.
    Curve _sauceLadleRotateXOnSpread;    ///< Degrees, during a straight stroke.
    Curve _sauceLadleRotateYOnSpread;
    Curve _sauceLadleRotateZOnSpread;

    void Cleanup() override;
    void ShowVisual_PopUpIngredient(KQPfCookableObjectBase& ingredient,
                                    const KQTransformValue& originalIngredientInWorld,
                                    Node& popupTo, float delay, float duration) override;
    void ShowVisual_Reset(float delay, float duration) override;

protected:
    void _MyAwake() override;
    void _UpdateUIForUnlocked() override;
    void _OnStockChanged(bool withEffect) override;

private:
    void OnUpdate() override;
    void _ShowLevel(float level);

    Routine _CoroutineLadleTrip(Vec3 target, float duration);
    Routine _CoroutineMoveLadle(Vec3 to, float duration);
    Routine _CoroutineSpread(Vec3 from, float duration);

    float _saucePlanePosTarget = 0;  ///< 0..1.
    float _saucePlanePosCurrent = 0;
    RoutineHandle _ladleTrip;
};
