#pragma once

#include "game/dialogs/checkout/checkout_method_base.h"
#include "game/ui/kit/optional_parts.h"

/// A key of the keypad. Its node also carries a KQPfUISimpleButton, which shows what it types.
class KQPfUICheckoutCardItem : public Component {
public:
    // clang-format off
    enum class KQPfUICheckoutCardItemButonType : int32_t {
        Dot = -2, Back = -1,
        Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    };
    // clang-format on
    using Key = KQPfUICheckoutCardItemButonType;

    // Set by the template.
    Key _digitType = Key::Digit0;

    Callback<void(Key, KQPfUISimpleButton&)> OnDigitButtonClicked;

    Key DigitType() const { return _digitType; }
    KQPfUISimpleButton* GetButton() const;

protected:
    void OnCreate() override;
};

/// The keypad on which the player types what a card is charged: at most 7 characters, of which 2
/// are decimals.
class KQPfUICheckoutCard : public KQPfUICheckoutMethodBase {
public:
    using Key = KQPfUICheckoutCardItem::Key;

    // Set by the template.
    Ref<Label> _textCurrentValue;
    std::vector<Ref<KQPfUICheckoutCardItem>> _cardButtons;

    void StartCheckout(Node* posFromInWorld, Node* posToInWorld,
                       Vec2 cashPositionHalfRange) override;
    /// Null for a key that the template lacks.
    KQPfUISimpleButton* ButtonOf(Key key) const;

protected:
    void OnCreate() override;

private:
    float _Amount() const override;
    void _ClearInput() override;
    std::optional<Buttons> _TutorialOrder() const override;
    std::string _WhatToPress(const KQPfUISimpleButton& expected) const override;

    void _OnKey(Key key, KQPfUISimpleButton& button);
    /// False when the key changes nothing.
    bool _TryToType(Key key);
    void _ShowInput();

    std::string _currentInputString;  ///< As it was typed: it may be empty, or begin with the dot.
};
