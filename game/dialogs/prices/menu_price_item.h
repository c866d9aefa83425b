#pragma once

#include "game/catalog/menu_types.h"
#include "game/ui/kit/optional_parts.h"

class KQPfUISimpleButton;
class KQPfUISimpleContinuousButton;
class KQPfUITutorialDrag;
class KQPfUITutorialTap;
class Slider;

/// Lets the player choose the price of one menu, in the store and on its phone. A price above the
/// market's costs energy, less what was paid for that menu before. Its owner decides what a
/// confirmation does.
class KQPfUIOrderAppPageManageMenuPriceItem : public Component {
public:
    // Set by the template.
    Ref<Node> _pivot;
    Ref<Node> _posCenter;  ///< Optional.
    Ref<Image> _imageFrame;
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
    /// The store's cards guide its price tasks by themselves and count the hints they show. A
    /// garage card shows only the hint its page asks for, and its confirm hand goes at any touch.
    bool _followsStoreTask = true;

    Callback<void(KQPfUIOrderAppPageManageMenuPriceItem&)> OnButtonConfirmMenuPrice;

    /// Starts from the saved price, and on a store card shows a hint when the store's guided task
    /// asks for this menu's.
    void SetItemType(KQMenuType menu);
    /// Shows how to drag the slider after `invisibleTime` seconds, and then where to confirm, for
    /// an owner whose own task asks for this menu's price.
    void ShowTurorialGuide(float invisibleTime);
    void RefreshUI();
    /// Takes the price on the slider for the confirmed one.
    void ResetForConfirmButton() { _previousPrice = _currentPrice; }
    void ShowItem(bool show) { SetActive(_pivot, show); }
    Vec3 GetCenterPosition() const { return (_posCenter ? *_posCenter : GetNode()).Position(); }

    KQMenuType RecipeType() const { return _recipeType; }
    /// On the slider, confirmed or not.
    float CurrentPrice() const { return _currentPrice; }
    int CurrentEnergyPrice() const { return _currentEnergyPrice; }

    /// Saves the current price, takes its energy and, if it cost any, broadcasts the new total.
    /// False, with nothing changed, when the player has too little.
    bool TryToSavePrice();

protected:
    void OnCreate() override;
    void OnDisable() override { _RemoveHints(); }

private:
    bool _IsWired() const;
    void _MoveSliderTo(float price);
    void _OnSliderChanged(float value);
    void _UpdateUIByCurrentPrice();
    void _OnButtonConfirm();
    /// Only a store card, when the store's guided task asks for this menu's price.
    bool _IsCurrentTaskToShowTutorial() const;
    void _TryToShowTutorialDragSlider();
    void _StartTutorialDrag(float invisibleTime);
    void _TryToShowTutorialTapConfirm();
    void _RemoveHints();

    KQMenuType _recipeType = kNoMenu;
    float _currentPrice = 0;
    float _previousPrice = 0;
    float _totalCost = 0;  ///< Of one menu's ingredients.
    float _marketPrice = 0;
    float _minPrice = 0;
    float _maxPrice = 0;
    int _currentEnergyPrice = 0;
    Lease<KQPfUITutorialDrag> _tutorialDrag;
    Lease<KQPfUITutorialTap> _tutorialTap;
    bool _dragTutorialInvoked = false;
    bool _isGuidedByOwner =
        false;  ///< The confirm hint follows the drag whatever the store's task.
};

/// A row of a list that holds several price cards side by side. A bad index is ignored.
class KQPfUIOrderAppPageManageMenuPriceItemList : public Component {
public:
    using Item = KQPfUIOrderAppPageManageMenuPriceItem;

    // Set by the template.
    std::vector<Ref<Item>> _itemList;

    Callback<void(Item&)> OnButtonConfirmMenuPrice;

    int GetItemCount() const { return static_cast<int>(_itemList.size()); }
    Item* GetItemAt(int index) const;
    void ShowItemAt(int index, bool show);
    void SetItemTypeAt(int index, KQMenuType menu);
    /// Shows its share of the menus as the row at that index, and hides the cards that are spare.
    void ShowMenus(const std::vector<KQMenuType>& allMenus, int rowIndex);

protected:
    void OnCreate() override;
};
