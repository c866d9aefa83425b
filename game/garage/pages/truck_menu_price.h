#pragma once

#include "game/dialogs/prices/menu_price_item.h"
#include "game/garage/pages/truck_recipe_list.h"

// The price cards of the store's phone serve the garage's too.
using KQPfUIManagingAppMenuPriceItemListItem = KQPfUIOrderAppPageManageMenuPriceItem;
using KQPfUIManagingAppMenuPriceItemList = KQPfUIOrderAppPageManageMenuPriceItemList;

/// The prices of the recipes that the selected truck's kind cooks. A price above the market's
/// costs energy once.
class KQPfUIGarageMenuAppPageTruck_MenuPrice
    : public TruckRecipeListPage<KQPfUIManagingAppMenuPriceItemList> {
protected:
    Routine _CoroutineTryToShowCurrentTaskTutorial(KQStaticTaskInfoData task) override;

private:
    using Row = KQPfUIManagingAppMenuPriceItemList;

    std::vector<KQMenuType> _GetRecipes() const override;
    void _FillRow(Row& row, int rowIndex) override;
    void _ShowHintOn(Card& card) override;
    void _OnButtonConfirm(Card& card);
};
