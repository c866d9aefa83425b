#pragma once

#include "game/dialogs/checkout/checkout_method_base.h"
#include "game/ui/kit/optional_parts.h"

#include <deque>

class KQPfCashItem;

/// A bill or a coin in the drawer. Its node also carries a KQPfUISimpleButton.
class KQPfUICheckoutCashItem : public Component {
public:
    // Set by the template.
    KQCashType _cashType = KQCashType::None;
    Ref<Label> _textMoneyAmount;
    Ref<Image> _iconMoney;
    Vec3 _clickEffectMoveOffset{0, 512, 0};
    float _clickEffectMoveDuration = 0.35f;

    Callback<void(KQPfUICheckoutCashItem&)> OnCashItemButtonClicked;

    KQCashType CashType() const { return _cashType; }
    KQPfUISimpleButton* GetButton() const;

    /// A copy of the icon flies out of the drawer.
    void ShowClickMoneyEffect();
    /// Ends the flights.
    void Cleanup();

protected:
    void OnCreate() override;

private:
    Node& _TakeIconCopy();
    void _PutBack(Node& copy);

    std::deque<Ref<Node>> _pool;
    std::vector<Ref<Node>> _pendingImages;
};

/// The drawer from which the player counts out change: each tap throws a piece onto the counter, up
/// to 100 of them.
class KQPfUICheckoutCash : public KQPfUICheckoutMethodBase {
public:
    // Set by the template.
    std::vector<Ref<KQPfUICheckoutCashItem>> _cashItems;
    Ref<KQPfUISimpleButton> _btnBack;

    void StartCheckout(Node* posFromInWorld, Node* posToInWorld,
                       Vec2 cashPositionHalfRange) override;
    void StopCheckout() override;
    /// Null for a denomination that the template lacks.
    KQPfUISimpleButton* ButtonOf(KQCashType type) const;

    void CleanupObjectPool() override;

protected:
    void OnCreate() override;

private:
    struct Piece {
        KQCashType type;
        Lease<KQPfCashItem> object;
    };

    float _Amount() const override;
    void _ClearInput() override;
    std::optional<Buttons> _TutorialOrder() const override;
    /// Any piece that keeps the change laid out within what is owed.
    bool _IsAsRightAs(const KQPfUISimpleButton& pressed,
                      const KQPfUISimpleButton& expected) const override;
    std::string _WhatToPress(const KQPfUISimpleButton& expected) const override;
    /// The piece's picture: a hand on its caption would hide the sum that it asks for.
    Node& _HintPointOf(const KQPfUISimpleButton& button) const override;

    void _OnCashItem(KQPfUICheckoutCashItem& item);
    void _OnButtonBack();
    bool _TryToThrow(KQCashType type);
    /// The tutorial asks for the pieces laid out, then the largest that make up the rest of the
    /// change.
    void _FollowTutorial();
    int _ChangeInCents() const;
    int _AmountInCents() const;
    static KQCashType _TypeOf(const KQPfUISimpleButton& button);

    Ref<Node> _cashPointFromInWorld;
    Ref<Node> _cashPointToInWorld;
    Vec2 _cashPointHalfRange{0, 0};
    std::vector<Piece> _currentCashItems;
};
