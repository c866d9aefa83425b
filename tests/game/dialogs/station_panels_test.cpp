/*
 * Checks the kitchen's panels and labels by popping them from the object pool, feeding them data
 * and reading the state of their widgets. Popped objects can come back from an earlier use, so
 * several tests use one twice and look for leftovers such as old rows, an old menu list or a
 * half-finished slide. Taps go to screen positions or buttons, and callbacks record what was
 * heard.
 */
#include "game/catalog/menu_type_list.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/asset_managers.h"
#include "game/core/managers.h"
#include "game/core/object_pool.h"
#include "game/dialogs/kitchen/box_labels.h"
#include "game/dialogs/kitchen/cooking_panels.h"
#include "game/dialogs/kitchen/machine_panels.h"
#include "game/kitchen/machines/machine.h"
#include "game/store/food_truck.h"
#include "tests/game/ui/kit_test.h"

namespace {

using StationPanels = KitTest;
using enum KQMenuType;

/// B, S, K and C are bun, sausage, ketchup and cheese.
std::vector<KQDataTypeIngredientType> Units(std::string_view letters) {
    const std::map<char, KQType> types{{'B', KQType::Ingredient_HotDog_Bun},
                                       {'S', KQType::Ingredient_HotDog_Sausage},
                                       {'K', KQType::Ingredient_HotDog_Ketchup},
                                       {'C', KQType::Ingredient_HotDog_Cheese}};
    std::vector<KQDataTypeIngredientType> units;
    for (char letter : letters)
        units.emplace_back(types.at(letter));
    return units;
}

TEST_F(StationPanels, TheRecipeMarksWhatIsPlaced) {
    struct Case {
        bool ordered;
        std::string_view recipe, placed, marks;
    };
    // In marks, v is a tick, x a cross and - an untouched row. With order, "BK" against "BSSK"
    // ticks the bun and crosses the second row, where a sausage was due. Without order, "KBC"
    // against "BSK" ticks bun and ketchup wherever they came, and the cheese, which the recipe
    // lacks, crosses the sausage row that is still open.
    const Case cases[] = {{true, "BSSK", "BK", "vx--"},
                          {true, "BSK", "", "---"},
                          {false, "BSK", "K", "--v"},
                          {false, "BSK", "KBC", "vxv"},
                          // One of two sausages leaves the second row to do.
                          {false, "BSSK", "S", "-v--"},
                          {false, "BSSK", "SBS", "vvv-"}};
    auto& panel = *Pool().PopupObject<KQPfUICookingMenuRecipe>(PoolId::KQPfUICookingMenuRecipe);
    panel.ShowDialogBox(false);
    // All cases share one panel, so each must also clear the marks of the case before it.
    for (const Case& each : cases) {
        panel.SetAllIngredients(HotDog_Classic, Units(each.recipe), each.ordered);
        panel.UpdateCompleteIngredient(Units(each.placed));
        std::string marks;
        for (const auto* row : panel.GetNode().GetAllInChildren<KQPfUICookingMenuRecipeItem>())
            marks += row->_iconCheck->GetNode().IsActiveSelf() ? 'v'
                     : row->_iconX->GetNode().IsActiveSelf()   ? 'x'
                                                               : '-';
        EXPECT_EQ(marks, each.marks) << each.recipe << " with " << each.placed;
    }
    // The last recipe has four units. Rows left over from the six recipes would add up to 21.
    EXPECT_EQ(panel._parentItem->ChildCount(), 4);
}

TEST_F(StationPanels, ThePickerReportsATappedMenuAndForgetsItsLastList) {
    const auto pop = []() -> auto& {
        return *Pool().PopupObject<KQPfUIChooseMenuToCook>(PoolId::KQPfUIChooseMenuToCook);
    };
    auto& first = pop();
    // Gives the dialog a longer list of another food before it returns to the pool. Its third
    // entry, Taco_Supreme, must have no hand point after the next filling.
    first.SetAllPossibleMenuTypes({Taco_Classic, Taco_Cheese, Taco_Supreme});
    first.DestroySelf();

    auto& picker = pop();
    KQMenuType chosen = None;
    // The None in the middle must neither disturb the title, which names the food of the list, nor
    // keep the entry behind it from being found.
    picker.SetAllPossibleMenuTypes({HotDog_Classic, None, HotDog_Cheese});
    picker.OnButtonClickMenuToCook = {Owner::Forever(), [&](KQMenuType menu) { chosen = menu; }};
    picker.ShowDialogBox(true);
    RunFor(1);
    EXPECT_EQ(picker._textTitle->Text(), "Which Hot Dog will you make?");
    EXPECT_EQ(picker.GetTutorialHandPointFor(Taco_Supreme), nullptr);
    // Tapping where the hand would point proves that the point lies on the button of that menu.
    Tap(picker.GetTutorialHandPointFor(HotDog_Cheese)->Position());
    EXPECT_EQ(chosen, HotDog_Cheese);
}

TEST_F(StationPanels, AnOfferRestsInItsPlaceAfterAnInterruptedSlideAndIsDeafOnItsWayOut) {
    auto* machine = Pool()
                        .CreateFoodTruck(KQFoodTruckType::FoodTruck_HotDog1, nullptr)
                        ->GetNode()
                        .GetInChildren<KQPfMachineBase>(Inactive::Include);
    auto& offer = *Pool().PopupObject<KQPfUIFillTrayByRV>(PoolId::KQPfUIFillTrayByRV);
    // The resting place is read before the first showing, while no slide has moved the pivot.
    const Vec2 rest = offer._pivotMove->AnchoredPosition();
    offer.ShowDialog(machine, nullptr);
    // Stops the slide part way, so the offer goes back to the pool away from its resting place.
    RunFor(0.2f);
    offer.DestroySelf();

    // The rest of the test means something only if the pool returns the interrupted object, since
    // a fresh one would have no slide to recover from.
    ASSERT_EQ(Pool().PopupObject<KQPfUIFillTrayByRV>(PoolId::KQPfUIFillTrayByRV), &offer);
    std::string heard;
    offer.OnButtonFillTrayByRV = {Owner::Forever(), [&] { heard += "fill "; }};
    offer.ShowDialog(machine, {Owner::Forever(), [&] { heard += "exit"; }});
    RunFor(1);
    EXPECT_EQ(offer._pivotMove->AnchoredPosition(), rest);
    TapOn(offer._btnFillTrayByRV);
    offer.HideDialog();
    // This tap falls while the offer is leaving. If it were heard, the text would read "fill fill
    // exit".
    TapOn(offer._btnFillTrayByRV);
    RunFor(1);
    EXPECT_EQ(heard, "fill exit");
    EXPECT_TRUE(offer.IsObjectPooled());
}

TEST_F(StationPanels, BoxLabelsCountUnitsAndMeasureDrinks) {
    // Takes the value just after the start marker of the drinks, so the label treats it as a drink
    // without the test naming one.
    const KQType drink{static_cast<int>(KQType::Ingredient_Drink_Begin) + 1};
    auto& aimed =
        *Pool().PopupObject<KQPfUIContainerBoxContents>(PoolId::KQPfUIContainerBoxContents);
    aimed.SetItemContents(KQType::Ingredient_HotDog_Bun, 12);
    EXPECT_EQ(aimed._textItemCount->Text(), "Quantity: 12");
    aimed.SetItemContents(drink, 7);
    // Seven units shown as 2.1 L means 0.3 L for each unit.
    EXPECT_EQ(aimed._textItemCount->Text(), "Volume: 2.1 L");

    auto& held =
        *Pool().PopupObject<KQPfUIContainerBoxItemCount>(PoolId::KQPfUIContainerBoxItemCount);
    held.SetContentCount(KQType::Ingredient_HotDog_Bun, 3);
    EXPECT_EQ(held._textContents->Text(), "Bun: 3 left");
    // The same label goes from three buns to none, so both the name and the picture of the bun
    // have to be replaced.
    held.SetContentCount(KQType::Ingredient_HotDog_Bun, 0);
    EXPECT_EQ(held._textContents->Text(), "Empty box");
    // The box's own picture: the bun's would say that a bun is left.
    EXPECT_EQ(held._imgIcon->GetSprite(), Hub().Sprites->IconEmptyContainerBox);
    EXPECT_TRUE(held._imgIcon->GetNode().IsActiveSelf());
}

}  // namespace
