#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/tween/curve.h"
#include "game/catalog/business_types.h"
#include "game/catalog/people_types.h"

class Label;
class SpriteRenderer;

/// A counter's display. It only shows what it is told; this base shows nothing.
class KQPfPosDeviceBase : public Component {
public:
    /// Back to waiting.
    virtual void Cleanup() {}
    /// A card flies from `parentOfPayment`, which may be null, into the reader.
    virtual void SetPaymentMethod(KQPaymentType /*paymentType*/, float /*totalPrice*/,
                                  float /*cashReceived*/, Node* /*parentOfPayment*/) {}
    /// The change that has been counted out so far.
    virtual void SetPaymentCashGiving(float /*cashGiving*/) {}
    virtual void NotifyPaymentCorrect(bool /*byPlayer*/) {}
    virtual void NotifyCustomerLeave() {}

    /// A frame that flickers around the figure that a new player has to read.
    virtual void ShowMoneyGuide_Total(bool /*show*/) {}
    virtual void ShowMoneyGuide_Change(bool /*show*/) {}
    /// Where a hand points at that figure.
    virtual Node& GetMoneyGuidePoint_Total() const { return GetNode(); }
    virtual Node& GetMoneyGuidePoint_Change() const { return GetNode(); }
};

/// The till's screen and its card reader.
class KQPfPosDevice : public KQPfPosDeviceBase {
public:
    // Set by the template.
    Ref<Node> _rootTitlePayment;
    Ref<Node> _rootWaitingPayment;
    Ref<Node> _rootPaymentCard;
    Ref<Node> _rootPaymentCash;
    Ref<Node> _rootTitleEffectPaymentCorrect;
    Ref<Label> _textPaymentTitle;
    Ref<Label> _textTotalPrice1;
    Ref<Label> _textTotalPrice2;
    Ref<Label> _textCashReceived;
    Ref<Label> _textCashChange;
    Ref<Label> _textCashGiving;
    Ref<Node> _creditCardInPosDevice;
    Ref<Node> _creditCardInPosDevicePosition;  ///< Where the card ends.
    Curve _creditCardMovePattern;              ///< Metres that it is lifted on its way.
    // The guides and their points are optional.
    Ref<SpriteRenderer> _tutorialMoneyGuide_Total;
    Ref<SpriteRenderer> _tutorialMoneyGuide_Change;
    Ref<Node> _tutorialPosMoneyGuide_Total;
    Ref<Node> _tutorialPosMoneyGuide_Change;
    Color _tutorialColorFlickerFrom{0, 0, 0, 1};
    Color _tutorialColorFlickerTo{0, 0, 0, 1};
    float _tutorialColorFlickerDuration = 0.15f;  ///< Seconds each way.

    void Cleanup() override;
    void SetPaymentMethod(KQPaymentType paymentType, float totalPrice, float cashReceived,
                          Node* parentOfPayment) override;
    void SetPaymentCashGiving(float cashGiving) override;
    void NotifyPaymentCorrect(bool byPlayer) override;
    void NotifyCustomerLeave() override;
    void ShowMoneyGuide_Total(bool show) override;
    void ShowMoneyGuide_Change(bool show) override;
    Node& GetMoneyGuidePoint_Total() const override;
    Node& GetMoneyGuidePoint_Change() const override;

protected:
    void OnCreate() override;

private:
    void _ShowFigures();
    void _InsertCard(const Node& from);
    void _ShowMoneyGuide(SpriteRenderer* guide, bool show);
    void _StopFlicker();

    Ref<SpriteRenderer> _tutorialFlickeringGuide;
    float _totalPrice = 0;
    float _cashReceived = 0;
    float _cashChange = 0;
    float _cashGiving = 0;
};
