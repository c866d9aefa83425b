#pragma once

#include "game/catalog/catalog.h"
#include "game/ui/kit/optional_parts.h"

class KQPfUICheckButton;
class KQPfUIProgressBarMaskFill;
class KQPfUISimpleContinuousButton;

/// One ingredient of the stock-up list: what the truck holds, how many are to be added and what
/// they cost, with plus and minus. Its page fills it in; the row only reports presses.
class KQPfUIGarageStockUpInventoryItem : public Component {
public:
    // Set by the template. Without the check box nothing is wired; plus and minus are wired only
    // when every other part is there.
    Ref<KQPfUICheckButton> _checkBoxButton;  ///< The icon and the name; on when it will be full.
    Ref<Label> _textRetainedCount;
    Ref<Label> _textCountToAdd;
    Ref<Label> _textPriceToPurchase;
    Ref<KQPfUIProgressBarMaskFill> _progressBar;  ///< Held, then held with what is added.
    Ref<KQPfUISimpleContinuousButton> _btnPlus;
    Ref<KQPfUISimpleContinuousButton> _btnMinus;

    int ItemIndex = -1;  ///< The row of the page's plan that it shows.
    Callback<void(KQPfUIGarageStockUpInventoryItem&, bool)> OnCheckButtonClicked;
    Callback<void(KQPfUIGarageStockUpInventoryItem&)> OnButtonPlusClicked;
    Callback<void(KQPfUIGarageStockUpInventoryItem&)> OnButtonMinusClicked;

    KQType IngredientType() const { return _ingredientType; }
    void SetIngredientType(KQType type) { _ingredientType = type; }

    void InitializeOnce() {}
    void SetMainIcon(SpritePtr icon);
    void SetText_Main(std::string_view text);
    void SetChecked(bool checked);
    bool GetChecked() const;
    void SetText_RetainedCount(std::string_view text) { SetText(_textRetainedCount, text); }
    void SetText_CountToAdd(std::string_view text) { SetText(_textCountToAdd, text); }
    void SetText_PriceToPurchase(std::string_view text) { SetText(_textPriceToPurchase, text); }
    void SetProgress_Value(float value, bool progressively);
    void SetProgres_SecondValue(float value, bool progressively);
    void SetPlusButtonEnabled(bool enabled);
    void SetMinusButtonEnabled(bool enabled);

protected:
    void OnCreate() override;

private:
    KQType _ingredientType = KQType::None;
};

/// The heading of one truck's ingredients, when the list shows every truck.
class KQPfUIGarageStockUpInventoryItemSeparator : public Component {
public:
    // Set by the template.
    Ref<Image> _iconFoodTruck;
    Ref<Label> _textFoodTruckName;

    void SetFoodTruckIcon(SpritePtr icon) { SetSprite(_iconFoodTruck, std::move(icon)); }
    void SetFoodTruckName(std::string_view text) { SetText(_textFoodTruckName, text); }
};
