/*
 * Checks how the price of a menu is set, both in the dialog for one recipe and in a row of price
 * cards. The fixture makes every dollar of a rise cost one energy, and takes minimum, maximum and
 * market price from the tables, so the expected figures follow the menu's ingredient cost. Tests
 * move the slider or press its buttons, confirm or leave, then compare the log, the stored price
 * and the energy. The last ones follow the hints that a price task puts on a card.
 */
#include "content/screens/dialogs/menu_price.h"
#include "game/catalog/menu_type_list.h"
#include "game/catalog/pool_id_list.h"
#include "game/dialogs/prices/menu_price_item.h"
#include "game/dialogs/prices/recipe_price.h"
#include "game/ui/tutorial/tutorial_drag.h"
#include "game/ui/tutorial/tutorial_tap.h"
#include "tests/game/dialogs/dialog_test.h"

namespace {

using Card = KQPfUIOrderAppPageManageMenuPriceItem;

constexpr KQMenuType kMenu = KQMenuType::HotDog_Classic;

class PriceTest : public DialogTest {
protected:
    PriceTest() { EditTables().EnergyPriceInfo._energyPriceForMenu = {{kMenu, 1}}; }

    // The card that is returned belongs to the dialog kept in the member, so it is of use only as
    // long as that dialog is shown.
    Card& Open(KQMenuType menu = kMenu) {
        dialog = Pop<KQPfUIQueryRecipePrice>(PoolId::KQPfUIQueryRecipePrice);
        const auto onExit = [this](bool updated, KQMenuType, float) { Answer()(updated); };
        dialog->ShowDialogBox(menu, false, false, {Owner::Forever(), onExit});
        return *dialog->_menuPriceItem;
    }
    /// Opens the dialog and confirms that many dollars over the market price.
    void Confirm(float surplus) {
        Card& card = Open();
        // The slider runs from 0 to 1 over the allowed range. With a minimum of 2, a maximum of 12
        // and a market price of 6, a surplus of 1 gives (6 + 1 - 2) / 10, which is 0.5.
        card._sliderPrice->SetValue((Market() + surplus - Min()) / (Max() - Min()));
        PressTwice(card._btnConfirm);
    }
    static float Cost() { return Tables().MenuInfo.Util_AllIngredientPriceFor(kMenu); }
    static float Min() { return Tables().MenuPriceOption.MinPriceOf(kMenu, Cost()); }
    static float Max() { return Tables().MenuPriceOption.MaxPriceOf(kMenu, Cost()); }
    static float Market() { return Tables().MenuPriceOption.MarketPriceOf(kMenu, Cost()); }
    static float Saved() { return Archives().FoodTruckMenuPrice().GetPriceOf(kMenu); }

    Ref<KQPfUIQueryRecipePrice> dialog;
};

TEST_F(PriceTest, OnlyARiseThatWasNeverPaidForCostsEnergy) {
    Archives().Items().SetEnergy(5);
    // Below the market price nothing is due. The surplus of 3 then costs 3 of the 5 energy, and
    // going down to 1 is free again.
    Confirm(-1);
    Confirm(3);
    Confirm(1);
    // What it costs floats beside the energy counter.
    EXPECT_EQ(TakeLog(), "yes;energy 2;change -3;yes;yes;");
    // The surplus is paid for up to 3, not just up to the 1 that is set now. The 2.01 on top cost
    // more than the 2 energy left, so the answer is no and the stored price stays.
    Confirm(5.01f);
    EXPECT_EQ(TakeLog(), "no;");
    EXPECT_NEAR(Saved(), Market() + 1, 0.001f);
    // A rise of exactly 2 over what was paid takes the last of the energy.
    Confirm(5);
    EXPECT_EQ(log, "energy 0;change -2;yes;");
    Relaunch();
    EXPECT_NEAR(Saved(), Market() + 5, 0.001f);
}

TEST_F(PriceTest, TheButtonsStepByACentWithinTheRangeAndClosingSavesNothing) {
    Card& card = Open();
    Press(card._btnPlus);
    EXPECT_NEAR(card.CurrentPrice(), Market() + 0.01f, 0.001f);
    // At the lower end another step down must leave the price at the minimum, and the same holds
    // for a step up from the maximum.
    card._sliderPrice->SetValue(0);
    Press(card._btnMinus);
    EXPECT_FLOAT_EQ(card.CurrentPrice(), Min());
    card._sliderPrice->SetValue(1);
    Press(card._btnPlus);
    EXPECT_FLOAT_EQ(card.CurrentPrice(), Max());
    Press(dialog->_btnExit);
    EXPECT_EQ(log, "no;");
    // The price was moved several times, but without a confirmation nothing is stored, and the
    // next opening starts from the market price.
    EXPECT_FALSE(Archives().FoodTruckMenuPrice().IsPriceSet(kMenu));
    EXPECT_FLOAT_EQ(Open().CurrentPrice(), Market());
}

TEST_F(PriceTest, ADrinkIsLockedUntilTheCallerHasAcquiredIt) {
    Card& card = Open(KQMenuType::DrinkCola);
    EXPECT_FALSE(card.GetNode().IsActiveSelf());
    // The dialog leaves the acquiring to its caller, who then has to have it refresh its lock
    // state, or it would go on showing the menu as locked.
    dialog->OnButtonAcquireMenu = {Owner::Forever(), [](auto& asker, KQMenuType menu) {
                                       Archives().FoodTruckMenuPrice().AcquireMenu(menu, false);
                                       asker.RefreshUILockStatus();
                                   }};
    Press(dialog->_btnAcquire);
    EXPECT_TRUE(card.GetNode().IsActiveInHierarchy());
    EXPECT_FALSE(dialog->_rootLocked->IsActiveSelf());
}

TEST_F(PriceTest, AStoreCardHintsAtItsSliderForEitherPriceTaskAboutItsMenuAlone) {
    constexpr KQMenuType kOther = KQMenuType::Taco_Classic;
    const struct {
        KQTask task;
        KQMenuType menu;
        bool hints;
    } cases[] = {
        {KQTask::Task_SetPriceOfMenuInApp, kMenu, true},
        {KQTask::Task_SetPriceOfMenuInStore, kMenu, true},
        {KQTask::Task_SetPriceOfMenuInApp, kOther, false},
        {KQTask::Task_CookMenu, kMenu, false},
    };
    for (const auto& [task, menu, hints] : cases) {
        // The task has to be in the table before the dialog opens, as the card is expected to hint
        // as soon as it is shown.
        EditTables().TaskInfo._tasks = {
            {.TaskType = task, .TotalCount = 1, .TargetRecipeType = menu}};
        Open();
        RunFrames();
        EXPECT_EQ(GetScenes().Find<KQPfUITutorialDrag>() != nullptr, hints)
            << EnumName(task) << " about " << EnumName(menu);
        Press(dialog->_btnExit);
        RunFor(1);
        EXPECT_FALSE(GetScenes().Find<KQPfUITutorialDrag>()) << "a closed card takes its hint away";
    }
}

TEST_F(PriceTest, ARowHidesItsSpareCardsAndLeadsThroughThePriceTask) {
    EditTables().TaskInfo._tasks = {
        {.TaskType = KQTask::Task_SetPriceOfMenuInApp, .TotalCount = 1, .TargetRecipeType = kMenu}};
    ListView& list = Show([](Node& root) -> auto& {
        ListView& list = kit::AddList(root, kit::at::Center({1456, 688}));
        AddMenuPriceRow(list, "Row");
        return list;
    });
    // The list asks for one row and gets it from its own template, the one named above.
    list.Initialize(1, {Owner::Forever(), [](ListView& rows, int) { return rows.TakeRow(); }});
    auto& row = *list.ShownRow(0)->Get<KQPfUIOrderAppPageManageMenuPriceItemList>();
    row.OnButtonConfirmMenuPrice = {Owner::Forever(), [this](Card&) { log += "confirm;"; }};
    constexpr KQMenuType kOther = KQMenuType::Taco_Classic;
    // Shows row 1 of the four menus. It starts with the fourth of them, so its first card is the
    // task's menu and the cards after it have nothing to show.
    row.ShowMenus({kOther, kOther, kOther, kMenu}, 1);
    Card& card = *row.GetItemAt(0);
    EXPECT_EQ(card.RecipeType(), kMenu);
    EXPECT_FALSE(row.GetItemAt(1)->_pivot->IsActiveSelf());
    RunFrames();
    EXPECT_TRUE(GetScenes().Find<KQPfUITutorialDrag>());

    // Follows the hint from its start to its end. The drag hint then gives way to a tap hint,
    // which goes when the price is confirmed.
    Drag(kit::RectOf(card._tutorialDragFrom).WorldCenter(),
         kit::RectOf(card._tutorialDragTo).WorldCenter(), 0.3f);
    EXPECT_FALSE(GetScenes().Find<KQPfUITutorialDrag>());
    EXPECT_TRUE(GetScenes().Find<KQPfUITutorialTap>());
    Press(card._btnConfirm);
    EXPECT_FALSE(GetScenes().Find<KQPfUITutorialTap>());
    EXPECT_EQ(log, "confirm;");
}

}  // namespace
