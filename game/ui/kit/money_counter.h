#pragma once

#include "game/ui/kit/optional_parts.h"

class KQPfUISimpleButton;

/// Shows an amount of any currency beside its icon. Its owner sets the value.
class KQPfUIMoney : public SceneObjectProperty {
public:
    // Set by the template; the amount and the icon are required.
    Ref<Label> _textMoney;
    Ref<Node> _centerTextMoney;
    Ref<Label> _textCustom;
    Ref<Image> _imgMoneyIcon;
    Ref<KQPfUISimpleButton> _buttonAdd;
    bool _updateMoneyManually = false;  ///< Only SetMoneyText writes the amount.

    Action OnButtonAdd;

    float Money() const { return _money; }
    void SetMoney(float money);
    Image* ImageMoneyIcon() const { return _imgMoneyIcon; }

    void ShowMoneyEarningEffect();
    void ShowAddButton(bool show);
    /// Stays until the value changes or the counter is enabled anew.
    void SetMoneyText(std::string_view text) { SetText(_textMoney, text); }
    void SetCustomText(std::string_view text) { SetText(_textCustom, text); }

    /// On the screen; zero without an icon.
    Vec3 GetMoneyIconPosition() const;
    /// The point of the world behind the icon, as far from the camera as `baseInWorld`.
    Vec3 GetMoneyIcon3DPosition(const Node& baseInWorld) const;
    Vec3 GetMoneyTextPosition() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { _ShowAmount(); }

private:
    void _ShowAmount();
    Routine _CoroutineShowAmountAtEndOfFrame();

    float _money = 0;
    Vec3 _originalMoneyIconScale{1};
};
