#pragma once

#include "game/catalog/menu_types.h"
#include "game/ui/phone/card_row.h"

class Image;
class KQPfUISimpleButton;
class KQPfUISimpleContinuousButton;
class KQPfUITutorialDrag;
class KQPfUITutorialTap;
class Label;
class Slider;

/// The card on which a menu's price is chosen. A price above the market's costs energy, less what
/// was paid for that menu before. Nothing is saved until its owner calls TryToApplyPrice.
class KQPfUIOrderAppPageManageMenuPriceItem : public PhoneCard {
public:
    // Set by the template.
    Ref<Image> _imageFrame;  ///< Tinted by the kind of menu.
    Ref<Image> _iconMenu;
    Ref<Label> _textMenuName;
    Ref<Label> _textCurrentPrice;
    Ref<Label> _textCost;
    Ref<Label> _textMarketPrice;
    Ref<Label> _textProfit;
    Ref<Label> _textMinPrice;
    Ref<Label> _textMaxPrice;
    Ref<Label> _textEnergyPrice;
    Ref<Slider> _sliderPrice;
    Ref<KQPfUISimpleButton> _btnConfirm;
    Ref<KQPfUISimpleContinuousButton> _btnMinus;
    Ref<KQPfUISimpleContinuousButton> _btnPlus;
    Ref<Node> _tutorialDragFrom;
    Ref<Node> _tutorialDragTo;

    Callback<void(KQPfUIOrderAppPageManageMenuPriceItem&)> OnButtonConfirmMenuPrice;

    KQMenuType RecipeType() const { return _recipeType; }
    float CurrentPrice() const { return _currentPrice; }
    int CurrentEnergyPrice() const { return _currentEnergyPrice; }

    /// Starts from the saved price. The price lesson's hand comes only to a card that shows.
    void SetItemType(KQMenuType menu);
    void RefreshUI();
    /// Takes the price on the slider as the confirmed one.
    void ResetForConfirmButton();
    /// Saves the price and pays its energy, announcing the new total; the card then asks for no
    /// more. False, with nothing changed, when the energy is short.
    bool TryToApplyPrice();

protected:
    void OnCreate() override;
    void OnDisable() override { _ClearTutorials(); }

private:
    void _UpdateUI();
    void _UpdateUIByCurrentPrice();
    void _SlideTo(float price);
    void _OnSliderChanged(float value);
    void _OnButtonConfirm();
    void _TryToEnableConfirmButton();
    void _TryToShowTutorialDragSlider();
    void _TryToShowTutorialTapConfirm();
    void _ClearTutorials();

    KQMenuType _recipeType = KQMenuType::None;
    float _currentPrice = 0;
    float _previousPrice = 0;  ///< The last one confirmed.
    float _totalCost = 0;
    float _marketPrice = 0;
    float _minPrice = 0;
    float _maxPrice = 0;
    int _currentEnergyPrice = 0;
    Lease<KQPfUITutorialDrag> _tutorialDrag;
    Lease<KQPfUITutorialTap> _tutorialTap;
    bool _dragTutorialInvoked = false;
};

class KQPfUIOrderAppPageManageMenuPriceItemList
    : public CardRow<KQPfUIOrderAppPageManageMenuPriceItem> {
public:
    Callback<void(KQPfUIOrderAppPageManageMenuPriceItem&)> OnButtonConfirmMenuPrice;

protected:
    void OnCreate() override;
};
