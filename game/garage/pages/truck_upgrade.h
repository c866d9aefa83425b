#pragma once

#include "game/garage/pages/truck_page.h"
#include "game/ui/kit/optional_parts.h"

class ArchiveFoodTruckWrapper;
class KQPfUIProgressBarMaskFill;
class KQPfUISimpleButton;
class KQUtilObjectOnOff;
class ListRow;
class ListView;

/// What one row of the truck's facilities shares with the other kind of row.
class TruckFacilityRow : public Component {
public:
    // Set by the template.
    Ref<Image> _imgIcon;
    Ref<Node> _centerPoint;  ///< Optional: where a purchase's effect plays.

    int ItemIndex = -1;  ///< For its owner.

    KQType IngredientType() const { return _ingredientType; }
    void SetIngredientType(KQType type) { _ingredientType = type; }
    void SetMainIcon(SpritePtr icon) { SetSprite(_imgIcon, std::move(icon)); }
    Vec3 GetCenterPosition() const { return (_centerPoint ? *_centerPoint : GetNode()).Position(); }
    /// Where a hint points.
    Node& GetCenterPointOfButton() const;

protected:
    virtual KQPfUISimpleButton* _Button() const = 0;

private:
    KQType _ingredientType = KQType::None;
};

/// A cooking machine or a rack of the truck: locked until a truck level, then for sale, then
/// bought.
class KQPfUIGarageTruckCookingMachineItem : public TruckFacilityRow {
public:
    // Set by the template.
    Ref<Label> _itemName;
    Ref<Label> _itemDescription;
    Ref<Node> _rootLocked;
    Ref<Node> _rootUnlocked;
    Ref<Node> _rootUnlock_Acquired;
    Ref<Node> _rootUnlock_NotAcquired;
    Ref<Label> _textUnlockAt;
    Ref<KQPfUISimpleButton> _btnPurchase;  ///< Its title is the price.

    Callback<void(KQPfUIGarageTruckCookingMachineItem&)> OnButtonClickPurchase;

    void SetItemName(std::string_view name) { SetText(_itemName, name); }
    void SetItemDescriptioon(std::string_view text) { SetText(_itemDescription, text); }
    void SetPrice(float price);
    /// "UNLOCK: Truck level 2".
    void SetUnlockLevel(int level);
    void SetLockedState(bool isLocked);
    void SetAcquiredState(bool isAcquired);

protected:
    void OnCreate() override;

private:
    KQPfUISimpleButton* _Button() const override { return _btnPurchase; }
};

/// The truck's ingredient storage, with its room now and at the highest level.
class KQPfUIGarageTruckIngredientStorageItem : public TruckFacilityRow {
public:
    // Set by the template.
    Ref<Label> _textItemName;
    Ref<Label> _textItemDescription;
    Ref<KQPfUIProgressBarMaskFill>
        _progressBar;                     ///< Its second value is the room after the upgrade.
    Ref<KQPfUISimpleButton> _btnUpgrade;  ///< Its title is the price.
    Ref<Node> _rootObjectOnMax;
    Ref<Label> _textAddCountOnUpgrade;

    Callback<void(KQPfUIGarageTruckIngredientStorageItem&)> OnButtonUpgradeClicked;

    void SetItemName(std::string_view name) { SetText(_textItemName, name); }
    void SetItemDescription(std::string_view text) { SetText(_textItemDescription, text); }
    void SetUpgradePrice(float price);
    /// "+4".
    void SetAdditionalCountOnUpgrade(int count);
    /// Units that fit now and at the highest level; `additionalCountOnUpgrade` more after the next.
    void SetIngredientSpaceInfo(int currentSpaceCount, int maxSpaceCount,
                                int additionalCountOnUpgrade);
    void SetModeUpgradeLevelIsMax(bool isMax);

protected:
    void OnCreate() override;

private:
    KQPfUISimpleButton* _Button() const override { return _btnUpgrade; }
};

/// Sells the truck's next level, its machines and racks, and the levels of its ingredient storage,
/// for money. Each purchase is saved before the controller hears of it.
class KQPfUIGarageMenuAppPageTruck_Upgrade : public TruckSubPage {
public:
    // Set by the template.
    Ref<KQPfUISimpleButton> _btnUpgradeTruck;  ///< Its title is the price.
    Ref<Node> _rootUpgradeTruckMax;
    Ref<Node> _rootUpgradeTruckNotMax;
    Ref<Image> _imgTruckIcon;                                 ///< Optional.
    Ref<Label> _textTruckName;                                ///< Optional.
    Ref<Label> _textTruckLevel;                               ///< Optional: "LV 2".
    std::vector<Ref<KQUtilObjectOnOff>> _possibleStaffSpace;  ///< One light for each crew place.
    Ref<ListView> _listScrollViewUpgradeMachine;
    std::string _listScrollViewCookingMachinePrefabName = "KQPfUIGarageTruckCookingMachineItem";
    std::string _listScrollViewIngredientStoragePrefabName =
        "KQPfUIGarageTruckIngredientStorageItem";
    Ref<Node> _pointEffect;  ///< Optional: where a truck level's effect plays.

    /// The facilities in the order of the list.
    const std::vector<KQType>& AllItems() const { return _allItems; }

protected:
    void _MyAwake() override;
    void _MyOnEnable() override;
    void _MyOnDisable() override { _targetToShowTutorial = KQType::None; }
    void OnHidePage() override;
    void Cleanup() override { _isListViewInitialized = false; }
    Routine _CoroutineTryToShowCurrentTaskTutorial(KQStaticTaskInfoData task) override;

private:
    using MachineRow = KQPfUIGarageTruckCookingMachineItem;
    using StorageRow = KQPfUIGarageTruckIngredientStorageItem;

    void _OnRefreshTruck() override;
    void _RefreshListViewCount();
    /// The truck's own panel and the rows that show.
    void _RefreshAll();
    void _RefreshFoodTruckSelf();
    void _RefreshListView();
    ArchiveFoodTruckWrapper* _Records() const;

    ListRow* _OnGetItemByIndex(ListView& list, int index);
    ListRow* _OnGetItemByIndexCookingMachineOrStorageRack(ListView& list, int index, KQType type);
    ListRow* _OnGetItemByIndexIngredientStorage(ListView& list, int index, KQType type);
    void _TryToShowTutorialAt(KQType type, const TruckFacilityRow& row);

    void _OnButtonUpgradeFoodTruck();
    void _OnButtonPurchaseMachineOrRack(MachineRow& row);
    void _OnButtonUpgradeIngredientStorage(StorageRow& row);
    /// False, once the player has been told, when the price is above the money.
    bool _HasMoneyFor(float price);
    void _Tutorial_TryToMovePane(KQType target);

    std::vector<KQType> _allItems;
    bool _isListViewInitialized = false;
    KQType _targetToShowTutorial = KQType::None;  ///< Its row shows the hint when next drawn.
};
