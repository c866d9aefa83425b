#pragma once

#include "game/order_app/order_app_page.h"

class KQPfUIGarageMenuAppPageBranch_Expansion_Item;
class KQPfUIOrderAppPageManageMenuPriceItem;
class KQPfUIOrderAppPageManageMenuPriceItemList;
class KQPfUIOrderAppPageManageRecipeItem;
class KQPfUIOrderAppPageManageRecipeItemList;
class ListView;

/// The tab of recipes, prices and growth.
class KQPfUIOrderAppPageManage : public RelayingOrderAppPage {
private:
    TabHint _TutorialArrow_GetTabToShow(const KQStaticTaskInfoData& task) const override;
};

/// Every recipe: the free ones, those on sale, the player's own and the locked ones.
class KQPfUIOrderAppPageManageRecipe : public KQPfUIOrderAppPageBase {
public:
    // Set by the template.
    Ref<ListView> _listViewRecipe;

private:
    using Row = KQPfUIOrderAppPageManageRecipeItemList;

    void _MyAwake() override { Wired(_listViewRecipe); }
    void _OnRefreshUI() override;
    void _TryToMovePaneForTutorialArrow() override;

    void _FillRow(Row& row, int index);
    void _OnButtonAcquireRecipe(KQPfUIOrderAppPageManageRecipeItem& recipeItem);

    std::vector<KQMenuType> _recipeTypes;
};

/// The prices of all that the trucks of this branch sell.
class KQPfUIOrderAppPageManageMenuPrice : public KQPfUIOrderAppPageBase {
public:
    // Set by the template.
    Ref<ListView> _listViewRecipe;

    void RefreshMenuPriceList();

private:
    using Row = KQPfUIOrderAppPageManageMenuPriceItemList;

    void _MyAwake() override { Wired(_listViewRecipe); }
    void _OnRefreshUI() override { RefreshMenuPriceList(); }

    void _FillRow(Row& row, int index);
    void _OnButtonConfirm(KQPfUIOrderAppPageManageMenuPriceItem& menuItem);

    std::vector<KQMenuType> _allMenuTypes;
};

/// Sells the next level of the branch that is being played.
class KQPfUIOrderAppPageManageGrowth : public KQPfUIOrderAppPageBase {
public:
    // Set by the template.
    Ref<KQPfUIGarageMenuAppPageBranch_Expansion_Item> _branchExpansionItem;

private:
    void _MyAwake() override;
    void _OnRefreshUI() override;

    void _OnButtonUpgradeBranch(KQPfUIGarageMenuAppPageBranch_Expansion_Item& item);
};
