/*
 * Works the phone's manage tab by touch and checks purchases by the balance, the events that
 * OrderAppTest records and what the card shows. Static tables and balances are set up before the
 * phone opens, then a purchase is tried just short of its price and again with the exact amount.
 * One test makes its changes during a running day, where the new price and guest limit must apply
 * at once. The text splitter needs no store, and the section row is built by hand.
 */
#include "content/screens/kit/kit.h"
#include "game/catalog/menu_type_list.h"
#include "game/dialogs/not_enough_guides.h"
#include "game/dialogs/prices/menu_price_item.h"
#include "game/order_app/recipe_item.h"
#include "game/order_app/section_item.h"
#include "game/store/city/city.h"
#include "game/ui/kit/bars/gliding_bars.h"
#include "game/ui/phone/branch_cards.h"
#include "tests/game/order_app/order_app_test.h"

namespace {

using enum KQCityChangeEventType;
using RecipeCard = KQPfUIOrderAppPageManageRecipeItem;
using PriceCard = KQPfUIOrderAppPageManageMenuPriceItem;
using GrowthCard = KQPfUIGarageMenuAppPageBranch_Expansion_Item;

class PhoneManageTest : public OrderAppTest {
protected:
    /// Only drinks need acquiring, and the tables list none.
    static void ListDrink(KQMenuType drink, float price, int unlockLevel) {
        KQStaticDataMenuInfo& table = KQStaticData::Instance()->MenuInfo;
        // A copy of an existing row, so the fields not set below keep usable values. It must be a
        // copy and not a reference, since push_back may move the rows in memory.
        auto row = table._menus.front();
        row.MenuType = drink;
        row.MenuAcquiringPrice = price;
        row.UnlockStoreLevel = unlockLevel;
        table._menus.push_back(row);
        // Run again after the rows have changed, so that the table takes the new drink in.
        table.InitializeData();
    }
    static int BranchLevel() {
        return Archives().CurrentBranchData()->GlobalData().GetCurrentBranchSectionLevel();
    }
};

TEST_F(PhoneManageTest, ARecipeOnSaleComesFirstAndIsPaidOnceAndALockedOneComesLast) {
    // The locked drink is listed first on purpose: the page has to put the one on sale ahead of it
    // by its own sorting. Both rows must be in the table before the phone opens.
    ListDrink(KQMenuType::DrinkCola, 20, 5);
    ListDrink(KQMenuType::DrinkLemonLime, 20, 1);
    // One cent below the price of 20.
    Archives().Items().SetMoney(19.99f);
    Open(Tab::Play_Manage, Tab::Play_Manage_License);
    RecipeCard& card = The<RecipeCard>();
    ASSERT_EQ(card.RecipeType(), KQMenuType::DrinkLemonLime);
    TapOn(card._btnAcquire);
    EXPECT_TRUE(Says(terms::TextNotEnoughMoney));

    Archives().Items().SetMoney(20);
    TapOn(card._btnAcquire);
    EXPECT_TRUE(card._rootAcquired->IsActiveInHierarchy());
    // Called directly, as a second tap that still got through would do. The recipe is already
    // owned, so the events below hold a single payment, and nothing from the refused try either.
    card.OnButtonAcquireRecipe(card);
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(events, (RaisedList{{OrderApp_MoneyEarning, -20.0f},
                                  {Store_RecipeLicenseChanged, KQMenuType::DrinkLemonLime}}));

    // 99 lies beyond the last item, so the list moves to its end, where the locked recipe is.
    The<ListView>().MovePanelToItemIndex(99, 0);
    RunFrames();
    std::vector<RecipeCard*> cards = Shown<RecipeCard>();
    // Cards with their pivot off are left out, so that back() is one that shows a recipe.
    std::erase_if(cards, [](RecipeCard* one) { return !one->_pivot->IsActiveSelf(); });
    EXPECT_EQ(cards.back()->RecipeType(), KQMenuType::DrinkCola);
    EXPECT_TRUE(cards.back()->_rootLocked->IsActiveSelf());
}

TEST(RecipeTextTest, BreaksAfterTheLastWordThatFits) {
    using Parts = std::pair<std::string, std::string>;
    // With its comma the first part has 13 characters and fits into 14, while the whole text has
    // 21. The space at the break belongs to neither part.
    EXPECT_EQ(RecipeCard::_SplitStrings("Bun, Sausage, Ketchup", 14),
              Parts("Bun, Sausage,", "Ketchup"));
    // A first word longer than the limit is not cut: its 10 characters stay together although only
    // 3 fit.
    EXPECT_EQ(RecipeCard::_SplitStrings("Guacamole, Salsa", 3), Parts("Guacamole,", "Salsa"));
    EXPECT_EQ(RecipeCard::_SplitStrings("", 3), Parts());
}

TEST_F(PhoneManageTest, AHigherPriceCostsEnergyOnceAndIsRefusedWithoutIt) {
    Open(Tab::Play_Manage, Tab::Play_Manage_MenuPrice);
    PriceCard& card = The<PriceCard>();
    const KQMenuType menu = card.RecipeType();
    // A tap on the middle of the slider moves the price up, and the ASSERT below makes sure that
    // this costs energy.
    TapOn(card._sliderPrice);
    const int cost = card.CurrentEnergyPrice();
    const float price = card.CurrentPrice();
    ASSERT_GT(cost, 0);
    Archives().Items().SetEnergy(cost - 1);
    TapOn(card._btnConfirm);
    EXPECT_FALSE(Archives().FoodTruckMenuPrice().IsPriceSet(menu));
    // The guide has to be closed before the card can be tapped again.
    TapOn(The<KQPfUIGuideNotEnoughEnergy>()._btnExit);

    Archives().Items().SetEnergy(cost);
    TapOn(card._btnConfirm);
    // Confirming the same price again raises the price event a second time but takes no more
    // energy: -cost appears once, and the energy ends at 0.
    TapOn(card._btnConfirm);
    EXPECT_EQ(events, (RaisedList{{OrderApp_NotEnoughEnergy},
                                  {OrderApp_EnergyEarning, -cost},
                                  {Store_RecipePriceChanged, menu},
                                  {Store_RecipePriceChanged, menu}}));
    EXPECT_EQ(Energy(), 0);
    EXPECT_EQ(KQGameManager::UtilCalculateTotalPriceOfMenu(menu), price);
}

TEST_F(PhoneManageTest, APriceListWithNoMenusToShowKeepsTheOneItShowed) {
    Open(Tab::Play_Manage, Tab::Play_Manage_MenuPrice);
    const KQMenuType menu = The<PriceCard>().RecipeType();
    const size_t cards = Shown<PriceCard>().size();
    ArchiveGlobalItems& owned = Archives().GlobalItems();
    // Menus come from the trucks assigned to the branch, so without trucks the price page has none
    // to list.
    for (const KQFoodTruckType truck : owned.GetAllAssignedFoodTruckInCurrentBranch().Keys())
        owned.UnassignFoodTruck(truck, false);
    // Leaving the page and coming back makes it build its list again, now from nothing; the cards
    // shown before must remain.
    TapOn(TabOf(Tab::Play_Manage_License));
    TapOn(TabOf(Tab::Play_Manage_MenuPrice));
    ASSERT_EQ(Shown<PriceCard>().size(), cards);
    EXPECT_EQ(The<PriceCard>().RecipeType(), menu);
}

TEST_F(PhoneManageTest, TheBranchGrowsForItsExactPriceUpToTheHighestLevel) {
    const float price = Tables().Branch.PriceForUpgrade(KQCityType::City1, 2);
    Archives().Items().SetMoney(price - 1);
    Open(Tab::Play_Manage, Tab::Play_Manage_BranchExpansion);
    GrowthCard& card = The<GrowthCard>();
    TapOn(card._btnUpgradeBranch);
    // The same guide class appears for a lack of money as for a lack of energy.
    TapOn(The<KQPfUIGuideNotEnoughEnergy>()._btnExit);
    Archives().Items().SetMoney(price);
    TapOn(card._btnUpgradeBranch);
    EXPECT_EQ(events, (RaisedList{{OrderApp_NotEnoughMoney},
                                  {OrderApp_Branch_Upgraded, KQCityType::City1, 2}}));
    EXPECT_EQ(Money(), 0);
    // At level 2 the three truck places differ: the first is in use, the second is open but empty,
    // and the third is still locked.
    EXPECT_TRUE(card._truckInfo[0]->_rootAssigned->IsActiveSelf());
    EXPECT_TRUE(card._truckInfo[1]->_rootUnassigned->IsActiveSelf());
    EXPECT_TRUE(card._truckInfo[2]->_rootLocked->IsActiveSelf());

    // More than enough for the step to level 3, which is the highest.
    Archives().Items().SetMoney(1e5f);
    TapOn(card._btnUpgradeBranch);
    EXPECT_TRUE(card._rootUpgradeBranchMax->IsActiveSelf());
    // Goes past the button to ask for a level beyond the last. It must answer with a message, and
    // the level read after the relaunch must be 3.
    card.OnButtonUpgrade(card);
    RunFrames(2);
    EXPECT_TRUE(Says(terms::TextReachedMaxLevel));
    Relaunch();
    EXPECT_EQ(BranchLevel(), 3);
}

TEST_F(PhoneManageTest, GrowthAndPricesReachTheRunningDay) {
    SkipGuidance();
    Archives().Items().SetMoney(5000);
    StartDay();
    // A function and not a value, because the limit is read once before and once after the growth.
    const auto guestLimit = [] {
        return Archives().CurrentBranchData()->GlobalData().GetMaximumCustomerCountToWaitMenu(true,
                                                                                              true);
    };
    const int guests = guestLimit();
    const KQPfBranchSection* outermost = GameManager().City()->GetCurrentBranchSection();
    // The day launches the phone itself here, so Open is not used and the fixture's app and events
    // stay unset.
    Day().LaunchOrderApp(Tab::Play_Manage, Tab::Play_Manage_BranchExpansion);
    Settle();
    TapOn(The<GrowthCard>()._btnUpgradeBranch);
    EXPECT_GT(guestLimit(), guests);
    EXPECT_EQ(GameManager().City()->GetCurrentBranchSection(), outermost) << "none has closed";

    TapOn(TabOf(Tab::Play_Manage_MenuPrice));
    PriceCard& card = The<PriceCard>();
    const float before = KQGameManager::UtilCalculateTotalPriceOfMenu(card.RecipeType());
    TapOn(card._btnMinus);
    TapOn(card._btnConfirm);
    // One tap on minus takes off 0.01; the tolerance is a tenth of that, so an unchanged price
    // would fail.
    EXPECT_NEAR(KQGameManager::UtilCalculateTotalPriceOfMenu(card.RecipeType()), before - 0.01f,
                0.001f);
}

TEST_F(PhoneManageTest, ASectionIsOnSaleOnlyAfterItsLevelAndTheSectionBeforeIt) {
    using Row = KQPfUIOrderAppPageManageGrowthItem;
    KQStaticData::Instance()->StoreSection._storeSections = {
        {.SectionLevel = 1}, {.SectionLevel = 2, .UnlockStoreLevel = 4}, {.SectionLevel = 3}};
    // Builds a bare row with the buttons and roots that it switches between, in place of the full
    // page.
    const auto build = [](Node& root) {
        auto& row = root.Add<Row>();
        row._btnBuy = kit::AddBareButton(root);
        row._btnForLocked = kit::AddBareButton(root);
        row._rootOwned = root.AddChild("Owned");
        row._rootNotOwned = root.AddChild("OnSale");
        row._rootLocked = root.AddChild("Locked");
    };
    Row& row = *Instantiate({"Section", build}).Get<Row>();
    // Section 2 needs store level 4, so it is locked at 3 and on sale at 4. Section 3 names no
    // level, yet it stays locked even at 9 because section 2 is not owned.
    const struct {
        int section, storeLevel;
        Node* shown;
    } cases[] = {{1, 1, row._rootOwned},
                 {2, 3, row._rootLocked},
                 {2, 4, row._rootNotOwned},
                 {3, 9, row._rootLocked}};
    for (const auto& [section, storeLevel, shown] : cases) {
        Archives().Status().BusinessLevel_SetCurrentLevel(storeLevel, false);
        // Comes after the store level is set, since the row chooses its state from that level in
        // this call.
        row.SetItemType(section);
        for (Node* root : {row._rootOwned, row._rootNotOwned, row._rootLocked})
            EXPECT_EQ(root->IsActiveSelf(), root == shown) << section << " at " << storeLevel;
    }
}

}  // namespace
