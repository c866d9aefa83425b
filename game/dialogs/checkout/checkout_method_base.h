#pragma once

#include "game/catalog/business_types.h"
#include "game/core/objects/pool_item.h"

class KQPfUIHandClick;
class KQPfUISimpleButton;
class RectTransform;

/// The panel with which the player settles a payment. It collects an amount and reports it; its
/// owner judges that. Pop one with PopupUIPaymentMethod, set the callbacks and both sums, start the
/// tutorial if it is due, and then call StartCheckout.
class KQPfUICheckoutMethodBase : public KQObjectPoolItemBase {
public:
    // Set by the template.
    KQPaymentType _paymentType = KQPaymentType::None;
    Ref<RectTransform> _pivot;  ///< What slides in from below.
    Ref<KQPfUISimpleButton> _btnConfirm;
    Ref<KQPfUISimpleButton> _btnReset;
    float _durationShowUp = 0.75f;

    // The amount is what is typed, for a card, or the change that is laid out, for cash.
    Callback<void(KQPaymentType, float amount)> OnCheckoutChanged;
    /// On every press of the confirm button, which clears nothing.
    Callback<void(KQPaymentType, float amount)> OnCheckoutComplete;

    KQPaymentType PaymentType() const { return _paymentType; }
    float TotalPrice() const { return _totalPrice; }
    void SetTotalPrice(float price) { _totalPrice = price; }
    float SubmittedCash() const { return _submittedCash; }
    void SetSubmittedCash(float cash) { _submittedCash = cash; }

    /// Change is thrown from the first point to within the half range (world x and z) of the
    /// second. A card needs none of the three.
    virtual void StartCheckout(Node* posFromInWorld, Node* posToInWorld,
                               Vec2 cashPositionHalfRange);
    /// Takes no more input, slides out and then returns to the pool.
    virtual void StopCheckout();

    /// A hand leads through the right buttons. Another that is just as right is taken; one that is
    /// not is refused, and the banner says what to press instead.
    void StartCheckoutTutorial();
    void StopCheckoutTutorial();
    bool IsCheckoutTutorialStarted() const;

    void CleanupObjectPool() override;

protected:
    using Buttons = std::vector<Ref<KQPfUISimpleButton>>;

    void OnCreate() override;

    virtual float _Amount() const = 0;
    virtual void _ClearInput() = 0;
    /// The buttons that enter the right amount, from what has been entered; nothing when there is
    /// to be no tutorial.
    virtual std::optional<Buttons> _TutorialOrder() const = 0;

    bool _TakesInput() const { return _takesInput; }
    void _ReportChange() { OnCheckoutChanged(_paymentType, _Amount()); }

    /// True for every button while no tutorial runs; else for the expected button or one that is
    /// just as right. A refusal is explained on the banner.
    bool _TutorialTakes(const KQPfUISimpleButton& button) const;
    /// Follows a press that was taken (1) or taken back (-1).
    void _StepTutorial(int steps);
    /// The tutorial goes on with this order, of which `position` presses are behind the player.
    void _ReplanTutorial(Buttons order, int position);
    /// Whether a press other than the expected one leads as well to the right amount.
    virtual bool _IsAsRightAs(const KQPfUISimpleButton& pressed,
                              const KQPfUISimpleButton& expected) const;
    /// What the banner says to a refused press, while `expected` is the button that the hand
    /// points at and not the confirm button.
    virtual std::string _WhatToPress(const KQPfUISimpleButton& expected) const = 0;
    /// Where the hand puts its fingertip to ask for the button: anywhere on it unless a panel
    /// knows a clearer spot.
    virtual Node& _HintPointOf(const KQPfUISimpleButton& button) const;

private:
    void _OnButtonConfirm();
    void _OnButtonReset();
    KQPfUISimpleButton& _ExpectedButton() const;

    float _totalPrice = 0;
    float _submittedCash = 0;
    bool _takesInput = false;
    Vec2 _restPosition{0, 0};
    Lease<KQPfUIHandClick> _handClick;
    Buttons _tutorialOrder;
    int _tutorialPosition = 0;
};
