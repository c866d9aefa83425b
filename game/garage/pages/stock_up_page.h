#pragma once

#include "game/garage/garage_app_page.h"
#include "game/garage/pages/stock_up_plan.h"

#include <optional>

class KQPfUICheckButton;
class KQPfUIGarageStockUpInventoryItem;
class KQPfUISimpleButton;
class ListRow;
class ListView;

/// Restocks the selected truck, or every truck, for the next day. The list shows each ingredient of
/// the truck's recipes with what it holds and what filling it costs; the player changes the counts
/// and pays with Restock. Money that falls short can be borrowed, or made up with a video.
class KQPfUIGarageMenuAppPageStockUp : public KQPfUIGarageAppPageBase {
public:
    /// One row of the list: a truck's heading, or one of its ingredients.
    struct _KQScrollItemData {
        bool IsSeparator = false;
        KQFoodTruckType FoodTruckType = KQFoodTruckType::None;
        std::optional<KQFillIngredientInfo> FillIngredientInfo;  ///< Empty for a heading.
    };

    // Set by the template.
    Ref<KQPfUISimpleButton> _btnFillAllIngredient;
    Ref<KQPfUISimpleButton> _btnEmptyAllIngredient;
    Ref<KQPfUICheckButton> _checkAllTruck;
    Ref<KQPfUISimpleButton> _btnRestockFoodTruck;  ///< Its first description shows the total.
    Ref<ListView> _listIngredients;
    std::string _listIngredientScrollItemName = "KQPfUIGarageStockUpInventoryItem";
    std::string _listIngredientScrollItemSeparatorName =
        "KQPfUIGarageStockUpInventoryItemSeparator";
    Ref<Node> _pointEffectOnFilling;  ///< Optional; the page's own node stands in.

    const std::vector<_KQScrollItemData>& AllListItems() const { return _allListItems; }
    KQFoodTruckType CurrentFoodTruck() const { return _currentFoodTruckType; }

    /// The ingredients of the recipes that the truck has, each once, in the order of the recipes.
    static std::vector<KQType> _GetAllIngredientTypesFor(KQFoodTruckType truck);
    /// Where that ingredient fits into that truck now, with every free unit to add. Empty for a
    /// truck or an ingredient that the records or the tables do not know.
    static std::optional<KQFillIngredientInfo> _GetIngredientFillInfo(KQFoodTruckType truck,
                                                                      KQType ingredient);

    /// Plans every free unit afresh, and redraws.
    void ReBuildAll();
    void OnCurrentFoodTruckChanged(KQFoodTruckType truck) override;

protected:
    void _MyAwake() override;
    void _MyStart() override;
    void _MyOnDisable() override;
    void _OnRefreshUI(const Value& param1, const Value& param2, const Value& param3) override;
    void OnHidePage() override;
    Routine _CoroutineTryToShowCurrentTaskTutorial(KQStaticTaskInfoData task) override;

private:
    Routine _CoroutineStart();
    void _TryToInitializeScrollView();
    void _BuildAllIngredientToFill();
    void _Refresh();
    void _RefreshFillButtons();
    void _RefreshUIPrice();
    void _ResetListViewCount();
    ListRow* _OnGetItemByIndex(ListView& listView, int index);
    void _FillRow(KQPfUIGarageStockUpInventoryItem& row, int index,
                  const KQFillIngredientInfo& info);

    KQFillIngredientInfo* _InfoAt(int index);
    float _CalculatePriceForCurrentSetting(bool calculateToFillFull) const;
    bool _IsThereAnySpaceToFillMore() const;

    void _OnButtonPlusClicked(KQPfUIGarageStockUpInventoryItem& row);
    void _OnButtonMinusClicked(KQPfUIGarageStockUpInventoryItem& row);
    void _OnButtonFillAllIngredient();
    void _OnButtonEmptyAllIngredient();
    void _OnCheckBoxAllTruck(KQPfUICheckButton& box);
    void _OnButtonRestockFoodTruck();
    void _OnLoanAnswered(float total, bool fill, bool fillWithLoan);
    void _Restock(float amount);
    void _ProcessFillIngredient();
    void _ConsumeMoneyByFillIngredient(float amount);
    void _ShowVisualEffectOnFilling();
    void _InvokeIngredientFillEvents(KQFoodTruckType truck,
                                     const std::vector<KQFillIngredientInfo>& fillInfoList);

    void _TryToStartTaskTutorial();
    void _TryToClearTaskTutorial();

    KQFoodTruckType _currentFoodTruckType = KQFoodTruckType::None;
    std::vector<_KQScrollItemData> _allListItems;
    bool _isListViewInitialized = false;
    bool _isTaskTutorialShowing = false;
};
