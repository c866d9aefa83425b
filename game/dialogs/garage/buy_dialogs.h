#pragma once

#include "game/catalog/catalog.h"
#include "game/ui/kit/popups/dialog_base.h"

class ListRow;
class ListView;

/// What a row of a purchase dialog shows besides its picture and name: one of three roots, for a
/// thing that is locked, that can be bought (with the price on its button), or that is owned.
class PurchaseRowBase : public Component {
public:
    // Set by the template; all but the centre point are required.
    Ref<Node> _rootPurchased;
    Ref<Node>
        _rootNotPurchased;  ///< Holds the purchase button, so that nothing else can be bought.
    Ref<KQPfUISimpleButton> _btnPurchase;
    Ref<Node> _rootLocked;
    Ref<Label> _textLocked;
    Ref<Node> _centerPoint;  ///< Where a purchase bursts; the row's own node stands in.

    void InitializeOnce() {}
    Node& GetCenterPoint() const { return _centerPoint ? *_centerPoint : GetNode(); }
    virtual void RefreshUI() = 0;

protected:
    /// False when a part is missing; the row then stays unwired.
    bool _WirePurchase(const Action& onPurchase);
    void _ShowState(int unlockBusinessLevel, bool owned, float price);
};

/// A truck in the buy-truck dialog.
class KQPfUIDialogBuyTruckItem : public PurchaseRowBase {
public:
    // Set by the template.
    Ref<Image> _iconFoodTruck;
    Ref<Label> _textFoodTruckName;
    Ref<Image> _imageFoodMain;  ///< The truck's first main dish.
    Ref<Image> _imageFoodSide;  ///< Its first side.

    Callback<void(KQPfUIDialogBuyTruckItem&)> OnButtonPurchaseFoodTruck;

    KQFoodTruckType FoodTruckType() const { return _foodTruckType; }
    void SetFoodTruckType(KQFoodTruckType type);
    void RefreshUI() override;

protected:
    void OnCreate() override;

private:
    void _ShowMenus();

    KQFoodTruckType _foodTruckType = KQFoodTruckType::None;
};

/// A branch in the buy-branch dialog.
class KQPfUIDialogBuyBranchItem : public PurchaseRowBase {
public:
    // Set by the template.
    Ref<Image> _iconBranch;
    Ref<Label> _textBranchName;

    Callback<void(KQPfUIDialogBuyBranchItem&)> OnButtonPurchaseBranch;

    KQCityType BranchType() const { return _branchType; }
    void SetBranchType(KQCityType type);
    void RefreshUI() override;

protected:
    void OnCreate() override;

private:
    KQCityType _branchType = KQCityType::None;
};

/// What the two purchase dialogs share. Each lists everything of its kind with what it costs, and
/// buys a row at a tap, with money, while it stays open for more. Each opening is a new copy of the
/// template, which destroys itself when it closes.
class PurchaseDialogBase : public DialogBase {
public:
    // Set by the template.
    Ref<ListView> _listScrollView;
    std::string _listScrollViewPrefabName;  ///< The rows' template.

    /// Without a callback it is destroyed at once.
    void ShowDialogBox(bool withEffect, Callback<void(PurchaseDialogBase&)> onExit);
    void DestroySelf(float = 0, float = 0) override { GetNode().Destroy(); }
    void CleanupObjectPool() override;

protected:
    void OnCreate() override;

    /// Rebuilds the list of what the rows show; returns its length.
    virtual int _RebuildList() = 0;
    /// Shows entry `index` on a row of the template; `firstUse` when the list hands it out anew.
    virtual void _ShowEntry(ListRow& row, int index, bool firstUse) = 0;

    void _ProcessExit();
    /// Takes the price, tells the counters, and celebrates at the row.
    static void _PayFor(float price, const PurchaseRowBase& row);
    /// False, after telling the player, when the money is short of the price.
    static bool _CanAfford(float price);

private:
    ListRow* _OnGetItemByIndex(ListView& listView, int index);
    void _RefreshListViewCount(int count);

    Callback<void(PurchaseDialogBase&)> _onExit;
    bool _isListViewInitialized = false;
};

/// Lists every kind of truck: those that can be bought, by the level that unlocks them, and then
/// those that are owned. A truck needs a free site in an owned branch.
class KQPfUIDialogBuyTruck : public PurchaseDialogBase {
public:
    KQPfUIDialogBuyTruck() { _listScrollViewPrefabName = "KQPfUIDialogBuyTruckItem"; }

    /// After each purchase.
    Callback<void(KQFoodTruckType)> OnFoodTruckPurchased;
    /// Asks the app to move to a page: to the growth of branches, when no site is free.
    Callback<void(KQTabMenuItemType mainTab, KQTabMenuItemType subTab)> OnGoToMainPage;

    const std::vector<KQFoodTruckType>& AllFoodTruckTypes() const { return _allFoodTruckTypes; }

private:
    int _RebuildList() override;
    void _ShowEntry(ListRow& row, int index, bool firstUse) override;
    void _RebuildFoodTruckTypes();
    void _OnButtonPurchaseFoodTruck(KQPfUIDialogBuyTruckItem& row);
    void _AskToGrowBranches();

    std::vector<KQFoodTruckType> _allFoodTruckTypes;
};

/// Lists the branches that can be bought, then the locked ones, then those that are owned.
class KQPfUIDialogBuyBranch : public PurchaseDialogBase {
public:
    KQPfUIDialogBuyBranch() { _listScrollViewPrefabName = "KQPfUIDialogBuyBranchItem"; }

    /// After each purchase.
    Callback<void(KQCityType)> OnBranchPurchased;

    const std::vector<KQCityType>& AllBranchTypes() const { return _allBranchTypes; }

private:
    int _RebuildList() override;
    void _ShowEntry(ListRow& row, int index, bool firstUse) override;
    void _RebuildBranchTypes();
    void _OnButtonPurchaseBranch(KQPfUIDialogBuyBranchItem& row);

    std::vector<KQCityType> _allBranchTypes;
};
