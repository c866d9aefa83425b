/*
 * Builds the management branch of the order app's page tree: a page with a row of tabs, and a
 * child page for each tab. AddSubTabs returns the area that the children join, and their enum
 * values match those in the tab list.
 */
#include "content/screens/dialogs/menu_price.h"
#include "content/screens/order_app/tabs.h"
#include "content/screens/phone/cards.h"
#include "game/order_app/manage_pages.h"
#include "game/order_app/recipe_item.h"
#include "game/ui/phone/branch_cards.h"

using namespace kit;
using namespace phone;

namespace order_app {

void AddManageTab(const PageArea& area) {
    using enum KQTabMenuItemType;
    const PageArea pages =
        AddSubTabs(AddPage<KQPfUIOrderAppPageManage>(area, Play_Manage),
                   {{Play_Manage_License}, {Play_Manage_MenuPrice}, {Play_Manage_BranchExpansion}});

    auto& recipes = AddPage<KQPfUIOrderAppPageManageRecipe>(pages, Play_Manage_License);
    recipes._listViewRecipe = AddListWell(recipes._pivotMove);
    // Three columns share two gaps of 18, so each card gives up 12 units: its side insets are 0
    // and 12, 6 and 6, or 12 and 0.
    AddCardRowTemplate<KQPfUIOrderAppPageManageRecipeItemList>(*recipes._listViewRecipe,
                                                               kRecipeCardHeight, 3, AddRecipeCard);

    auto& prices = AddPage<KQPfUIOrderAppPageManageMenuPrice>(pages, Play_Manage_MenuPrice);
    prices._listViewRecipe = AddListWell(prices._pivotMove);
    AddMenuPriceRow(*prices._listViewRecipe, "Prices");

    auto& growth = AddPage<KQPfUIOrderAppPageManageGrowth>(pages, Play_Manage_BranchExpansion);
    growth._branchExpansionItem = AddGrowthCard(growth._pivotMove);
}

}  // namespace order_app
