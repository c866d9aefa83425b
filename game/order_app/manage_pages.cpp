/*
 * Runs the pages on which the player acquires recipes, sets menu prices and expands the current
 * branch. A page reads its list from the archive when it refreshes, and the list view then fills
 * rows by index into that list. The cards hand their presses back to the page, which checks them,
 * changes the archive, redraws and raises events with the amounts and items concerned.
 */
#include "game/order_app/manage_pages.h"

#include "game/archive/archive_manager.h"
#include "game/core/managers.h"
#include "game/core/wallet.h"
#include "game/dialogs/prices/menu_price_item.h"
#include "game/order_app/recipe_item.h"
#include "game/tables/static_data.h"
#include "game/tables/terms.h"
#include "game/ui/phone/branch_cards.h"
#include "game/ui/phone/guided_task.h"
#include "game/ui/phone/upgrades.h"

namespace {

using enum KQCityChangeEventType;

/// In the order in which they are listed.
enum class RecipeGroup : int32_t { Free, Priced, Acquired, Locked };

// The menu must have an entry in the table, as the result is used without a check. The level is
// tested first, so a recipe above the player's level counts as locked even if it has been
// acquired.
RecipeGroup GroupOf(KQMenuType menu) {
    const auto& info = *Tables().MenuInfo.MenuInfoOf(menu);
    if (Archives().Status().BusinessLevel_GetCurrentLevel() < info.UnlockStoreLevel)
        return RecipeGroup::Locked;
    if (Archives().FoodTruckMenuPrice().IsMenuAcquired(menu))
        return RecipeGroup::Acquired;
    return IsRecipeFree(info) ? RecipeGroup::Free : RecipeGroup::Priced;
}

std::vector<KQMenuType> AllRecipesInOrder() {
    std::vector<KQMenuType> menus = KQInteractableType::GetAllMenuTypes();
    // This has to come before the sort, whose key reads the entry of every menu.
    std::erase_if(menus, [](KQMenuType menu) { return !Tables().MenuInfo.MenuInfoOf(menu); });
    std::ranges::sort(menus, {}, [](KQMenuType menu) {
        const RecipeGroup group = GroupOf(menu);
        const int unlockLevel = Tables().MenuInfo.MenuInfoOf(menu)->UnlockStoreLevel;
        // The unlock level counts only among locked recipes. One that opens at level 3 comes
        // before one that opens at level 7, while two priced recipes of levels 2 and 5 both get 0
        // here and fall back on the order of the menu values.
        return std::tuple{group, group == RecipeGroup::Locked ? unlockLevel : 0, menu};
    });
    return menus;
}

// Free recipes are left out on purpose: any still to be taken do not hold back the new sorting
// after a purchase.
bool IsStillToBeEarned(KQMenuType menu) {
    const RecipeGroup group = GroupOf(menu);
    return group == RecipeGroup::Priced || group == RecipeGroup::Locked;
}

std::vector<KQMenuType> MenusOfCurrentBranch() {
    // Menus are acquired for a kind of truck, so two trucks of one kind must not list the same
    // menus twice.
    OrderedSet<KQFoodTruckKind> kinds;
    for (const auto truck :
         Archives().GlobalItems().GetAllAssignedFoodTruckInCurrentBranch().Keys())
        kinds.Add(FoodTruckKindOf(truck));
    std::vector<KQMenuType> menus;
    for (const KQFoodTruckKind kind : kinds)
        std::ranges::copy(Archives().FoodTruckMenuPrice().GetAllAcquiredMenusFor(kind),
                          std::back_inserter(menus));
    return menus;
}

void Celebrate(Vec3 position) { Hub().Util_Effect_ShowUpgradedInUGUI(position, true, false); }

}  // namespace

PhonePage::TabHint KQPfUIOrderAppPageManage::_TutorialArrow_GetTabToShow(
    const KQStaticTaskInfoData& task) const {
    // KQPfUIOrderApp sends these same three tasks to the manage tab; here each is narrowed down to
    // its page within that tab.
    switch (task.TaskType) {
    case KQTask::Task_SetPriceOfMenuInApp: return {KQTabMenuItemType::Play_Manage_MenuPrice};
    case KQTask::Task_AcquireLicence: return {KQTabMenuItemType::Play_Manage_License};
    case KQTask::Task_ExpandStore: return {KQTabMenuItemType::Play_Manage_BranchExpansion};
    default: return {};
    }
}

void KQPfUIOrderAppPageManageRecipe::_OnRefreshUI() {
    // The rows find their recipes by index in this member, so it must be replaced before they are
    // filled.
    _recipeTypes = AllRecipesInOrder();
    ShowCardRows<Row>(*_listViewRecipe, CountOf(_recipeTypes),
                      {this, &KQPfUIOrderAppPageManageRecipe::_FillRow});
}

void KQPfUIOrderAppPageManageRecipe::_FillRow(Row& row, int index) {
    row.OnButtonAcquireRecipe = {this, &KQPfUIOrderAppPageManageRecipe::_OnButtonAcquireRecipe};
    row.ShowRowOf(_recipeTypes, index);
}

void KQPfUIOrderAppPageManageRecipe::_TryToMovePaneForTutorialArrow() {
    // Without such a task the list stays where the player left it.
    if (const KQStaticTaskInfoData* task = StoreTaskToPointAt(KQTask::Task_AcquireLicence))
        ScrollToCard<Row>(*_listViewRecipe, _recipeTypes, task->TargetRecipeType);
}

void KQPfUIOrderAppPageManageRecipe::_OnButtonAcquireRecipe(
    KQPfUIOrderAppPageManageRecipeItem& recipeItem) {
    const KQMenuType menu = recipeItem.RecipeType();
    const auto* info = Tables().MenuInfo.MenuInfoOf(menu);
    // A card may be out of date. If its recipe has been acquired in the meantime, nothing is
    // charged and the shown rows are drawn again.
    if (!info || Archives().FoodTruckMenuPrice().IsMenuAcquired(menu)) {
        _listViewRecipe->RefreshShownRows();
        return;
    }
    const float price = info->MenuAcquiringPrice;
    if (!CanPay(price)) {
        Hub().UtilShowInformMessageWithLocalizedKey(terms::TextNotEnoughMoney, 1);
        return;
    }
    // Placed before the list can be rebuilt, after which this card may show another recipe.
    Celebrate(recipeItem.GetCenterPosition());
    // Lives until the function returns, so the recipe and its payment fall within the same
    // transaction.
    const ArchiveTransaction purchase;
    // Comes before the test below, which then sees this recipe as acquired. Once the last priced
    // one is bought and none is locked, the whole list is sorted anew.
    Archives().FoodTruckMenuPrice().AcquireMenu(menu, true);
    // The cards do not move under the finger while there is more to buy.
    if (std::ranges::any_of(_recipeTypes, IsStillToBeEarned))
        recipeItem.RefreshUI();
    else
        _OnRefreshUI();
    // A price of 50 goes out as -50, both to the wallet and in the event, which the order app
    // shows as a floating number.
    ChangeMoney(-price);
    _Raise(OrderApp_MoneyEarning, -price);
    _Raise(Store_RecipeLicenseChanged, menu);
}

void KQPfUIOrderAppPageManageMenuPrice::RefreshMenuPriceList() {
    std::vector<KQMenuType> menus = MenusOfCurrentBranch();
    // While the branch has no truck, as between moving one out and another in, the prices shown
    // last stay.
    if (menus.empty())
        return;
    // Replaced only when there is something to show, and before ShowCardRows, since _FillRow reads
    // it by index.
    _allMenuTypes = std::move(menus);
    ShowCardRows<Row>(*_listViewRecipe, CountOf(_allMenuTypes),
                      {this, &KQPfUIOrderAppPageManageMenuPrice::_FillRow});
}

void KQPfUIOrderAppPageManageMenuPrice::_FillRow(Row& row, int index) {
    row.OnButtonConfirmMenuPrice = {this, &KQPfUIOrderAppPageManageMenuPrice::_OnButtonConfirm};
    row.ShowMenus(_allMenuTypes, index);
}

void KQPfUIOrderAppPageManageMenuPrice::_OnButtonConfirm(
    KQPfUIOrderAppPageManageMenuPriceItem& menuItem) {
    // An empty card, or a price of zero or less, is neither saved nor announced.
    if (menuItem.RecipeType() == kNoMenu || menuItem.CurrentPrice() <= 0)
        return;
    // Read before the save, so the event reports what this change cost even if saving alters the
    // card's energy price.
    const int energy = menuItem.CurrentEnergyPrice();
    // A failed save is taken as a lack of energy. The card is left as it is, so the player can
    // confirm the same price again.
    if (!menuItem.TryToSavePrice()) {
        _Raise(OrderApp_NotEnoughEnergy);
        return;
    }
    if (energy > 0)
        _Raise(OrderApp_EnergyEarning, -energy);
    _Raise(Store_RecipePriceChanged, menuItem.RecipeType());
    menuItem.RefreshUI();
    menuItem.ResetForConfirmButton();
    Celebrate(menuItem.GetCenterPosition());
}

void KQPfUIOrderAppPageManageGrowth::_MyAwake() {
    if (Wired(_branchExpansionItem))
        _branchExpansionItem->OnButtonUpgrade = {
            this, &KQPfUIOrderAppPageManageGrowth::_OnButtonUpgradeBranch};
}

void KQPfUIOrderAppPageManageGrowth::_OnRefreshUI() {
    _branchExpansionItem->SetBranchType(Archives().GlobalItems().CurrentBranch());
}

void KQPfUIOrderAppPageManageGrowth::_OnButtonUpgradeBranch(
    KQPfUIGarageMenuAppPageBranch_Expansion_Item& item) {
    const KQCityType branch = Archives().GlobalItems().CurrentBranch();
    const UpgradeResult result = TryToUpgradeBranch(branch);
    // Only a lack of money is announced. Other results short of a purchase end here without an
    // event, and the card is not redrawn.
    if (result == UpgradeResult::NotEnoughMoney)
        _Raise(OrderApp_NotEnoughMoney);
    if (result != UpgradeResult::Bought)
        return;
    item.RefreshUI();
    Celebrate(item.GetEffectPoint().Position());
    // The level is read after the purchase, so listeners get the new one.
    _Raise(OrderApp_Branch_Upgraded, branch,
           Archives().BranchDataOf(branch)->GlobalData().GetCurrentBranchSectionLevel());
}
