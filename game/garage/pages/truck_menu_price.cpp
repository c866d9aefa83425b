/*
 * Lists the recipes acquired for the truck's kind with their prices, and saves a price when its
 * card is confirmed. The card does the saving and may refuse; effects, the app's listener and the
 * task report follow just on success, and the card is redrawn last.
 */
#include "game/garage/pages/truck_menu_price.h"

#include "game/archive/archive_manager.h"
#include "game/core/events.h"
#include "game/core/managers.h"
#include "game/tables/terms.h"

std::vector<KQMenuType> KQPfUIGarageMenuAppPageTruck_MenuPrice::_GetRecipes() const {
    return Archives().Util_GetAllAcquiredMenus(_currentFoodTruckKind);
}

void KQPfUIGarageMenuAppPageTruck_MenuPrice::_FillRow(Row& row, int rowIndex) {
    row.OnButtonConfirmMenuPrice = {this,
                                    &KQPfUIGarageMenuAppPageTruck_MenuPrice::_OnButtonConfirm};
    row.ShowMenus(Recipes(), rowIndex);
}

void KQPfUIGarageMenuAppPageTruck_MenuPrice::_ShowHintOn(Card& card) {
    constexpr float kHintDelay = 0.3f;
    card.ShowTurorialGuide(kHintDelay);
}

void KQPfUIGarageMenuAppPageTruck_MenuPrice::_OnButtonConfirm(Card& card) {
    const KQMenuType recipe = card.RecipeType();
    const float price = card.CurrentPrice();
    if (recipe == kNoMenu || price <= 0)
        return;
    // Read before the save, so the effect shows the cost as it stood when the player confirmed.
    const int energy = card.CurrentEnergyPrice();
    // A refused save ends here: the player is told that energy is short, and neither the listener
    // nor the task hears of a price.
    if (!card.TryToSavePrice()) {
        _TellNotEnoughEnergy();
        return;
    }
    if (energy > 0)
        Events().Broadcast(events::kEnergyEarningEffect, -energy);
    if (_evt_garageApp)
        _evt_garageApp->OnApp_Truck_MenuPrice_Changed(recipe, price);
    _ReportTask(KQTask::Task_SetPriceOfMenuInApp, {.recipe = recipe});
    card.RefreshUI();
    card.ResetForConfirmButton();
    Hub().Util_Effect_ShowUpgradedInUGUI(card.GetCenterPosition(), true, false);
}

Routine KQPfUIGarageMenuAppPageTruck_MenuPrice::_CoroutineTryToShowCurrentTaskTutorial(
    KQStaticTaskInfoData task) {
    co_await NextFrame();
    if (task.TaskType == KQTask::Task_SetPriceOfMenuInApp)
        _PointAt(task.TargetRecipeType);
}
