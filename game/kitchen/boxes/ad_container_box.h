#pragma once

#include "game/kitchen/interactable.h"

class Label;

/// A gift that a rewarded video turns into a full box of stock. The stock manager runs its
/// countdown, and the player makes the exchange.
class KQPfADContainerBox : public KQPfInteractableObjectBase {
public:
    // Set by the template.
    Ref<Node> _pivot;  ///< All that is seen of it.
    Ref<Label> _textRemainedSecond;
    Ref<Node> _frameAD;  ///< The sign, whose +z is turned to the camera.

    /// None while it is idle.
    KQType ADProductType() const { return _adProductType; }
    int ADProductCount() const { return _adProductCount; }
    bool IsBoxUsing() const { return GetNode().IsActiveSelf(); }

    /// Ignored without a type or a positive count.
    void ShowBox(KQType adProductType, int count);
    void SetRemainedTime(int remainedSecond);

    /// The hand offers what a tap on it does: the video that turns it into a box.
    InteractionOffers GetInteractableActionsForTarget(KQPfInteractableObjectBase* holding) override;
    void ShowObject(bool show, bool withEffect) override;
    bool IsVisible() const override { return _bShow; }
    void Cleanup() override;

protected:
    void _MyAwake() override;

private:
    void OnUpdate() override;
    void _ShowRemainedTime();

    KQType _adProductType = KQType::None;
    int _adProductCount = 0;
    bool _bShow = false;
    int _remainedSecond = 0;
};
