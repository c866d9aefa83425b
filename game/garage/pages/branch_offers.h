#pragma once

#include "game/catalog/catalog.h"
#include "game/ui/kit/optional_parts.h"

class KQPfUISimpleButton;
class ListView;

// Panels that describe what the player could buy next: its price, or the franchise level that
// unlocks it, and what it brings. They only show; their owner does the buying.

/// What every offer shows: the price, and either the buy button or the level that unlocks it.
class OfferPanel : public Component {
public:
    // Set by the template.
    Ref<Label> _textPrice;
    Ref<Node> _rootLocked;
    Ref<Label> _textUnlockAt;
    Ref<Node> _rootUnLocked;

protected:
    /// Shows the lock until the franchise reaches `unlockLevel`, and the price on `buy`.
    void ShowOffer(KQPfUISimpleButton& buy, int unlockLevel, float price);
};

/// A branch that the player does not own, and what its first level holds.
class KQPfUIBranchNotPurchased : public OfferPanel {
public:
    // Set by the template; the three capacities are optional.
    Ref<Label> _textBranchName;
    Ref<Image> _imgBranchIcon;
    Ref<Label> _textMaxFoodTruckCapacity;
    Ref<Label> _textMaxCustomerCapacity;
    Ref<Label> _textMaxBusserCapacity;
    Ref<KQPfUISimpleButton> _btnPurchaseBranch;  ///< Its main title is the price.

    Callback<void(KQPfUIBranchNotPurchased&, KQCityType)> OnButtonPurchaseBranch;

    KQCityType BranchType() const { return _branchType; }
    void SetBranchType(KQCityType branch, bool refreshUI);
    void RefreshUI();

protected:
    void OnCreate() override;

private:
    KQCityType _branchType = KQCityType::None;
};

/// One menu that a truck on offer sells.
class KQPfUIFoodTruckNotPurchasedListItem : public Component {
public:
    // Set by the template.
    Ref<Image> _iconMenu;
    Ref<Label> _textMenuName;

    KQMenuType MenuType() const { return _menuType; }
    void SetMenuType(KQMenuType menu);

private:
    KQMenuType _menuType = kNoMenu;
};

/// A truck that the player does not own, with its crew, its room and the menus that it sells.
class KQPfUIFoodTruckNotPurchased : public OfferPanel {
public:
    // Set by the template.
    Ref<Label> _textFoodTruckName;
    Ref<Image> _imgFoodTruckIcon;
    Ref<Label> _textMaxFoodTruckCrew;
    Ref<Label> _textMaxCapacity;
    Ref<ListView> _listScrollView;                  ///< Of KQPfUIFoodTruckNotPurchasedListItem.
    Ref<KQPfUISimpleButton> _btnPurchaseFoodTruck;  ///< Its main title is the price.

    Callback<void(KQPfUIFoodTruckNotPurchased&, KQFoodTruckType)> OnButtonPurchaseFoodTruck;

    KQFoodTruckType FoodTruckType() const { return _foodTruckType; }
    void SetFoodTruckType(KQFoodTruckType truck, bool refreshUI);
    void RefreshUI();

protected:
    void OnCreate() override;

private:
    void _FillMenu(KQPfUIFoodTruckNotPurchasedListItem& cell, int index);

    KQFoodTruckType _foodTruckType = KQFoodTruckType::None;
    std::vector<KQMenuType> _allMenuTypes;
};
