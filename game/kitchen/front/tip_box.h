#pragma once

#include "engine/tween/curve.h"
#include "game/kitchen/interactable.h"

class KQPfCounterBase;

/// A bill that flies into the tip jar.
class KQPfEffectMoneyForTipBox : public KQObjectPoolItemBase {
public:
    /// `movePattern` lifts it on its way. Without a destination `onExit` runs at once; without
    /// `onExit` the bill stays where it is.
    void DOMoveTo(const Node* destination, const Curve& movePattern, float duration, Action onExit);

    void CleanupObjectPool() override;
};

/// The jar on a counter. It mirrors the tips in the truck's record; the player collects them.
class KQPfTipBox : public KQPfInteractableObjectBase {
public:
    // Set by the template.
    Ref<Renderer> _rendererMoney;  ///< Shading::Filled, from y = -0.17 up to 0.
    Ref<Node> _rootScale;          ///< What pulses when a tip lands.
    Ref<Node> _moneyMoveArrive;
    Curve _patternMonveMove;  ///< Metres that a bill is lifted on its way.

    KQPfCounterBase* ConnectedCounterRef() const { return _connectedCounterRef; }
    void SetConnectedCounterRef(KQPfCounterBase* counter);
    /// None without a counter.
    KQType ConnectedCounterRefType() const;

    float GetCurrentTip() const { return _currentTip; }
    void SetCurrentTip(float tip);
    /// It counts at once. A bill flies in from `moneyFrom`, unless that is null.
    void AddTip(float tip, const Node* moneyFrom, bool byPlayer);
    void ShowScaleEffect();

    /// With tips in it and free hands, the hand button offers what a tap on the jar does: the
    /// video that empties it.
    InteractionOffers GetInteractableActionsForTarget(KQPfInteractableObjectBase* holding) override;

    void Cleanup() override;

protected:
    void _MyAwake() override;
    void _OnVerifyAwake() override;
    void _KillTween() override;

private:
    void _OnMoneyArrived(Lease<KQPfEffectMoneyForTipBox> bill, bool byPlayer);

    Ref<KQPfCounterBase> _connectedCounterRef;
    float _currentTip = 0;
    Vec3 _originalScale{1};
};
