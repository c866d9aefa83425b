#pragma once

#include "game/garage/pages/truck_recipe_list.h"
#include "game/order_app/recipe_item.h"

// The recipe cards of the store's phone serve the garage's too.
using KQPfUIManagingAppLicenseItemListItem = KQPfUIOrderAppPageManageRecipeItem;
using KQPfUIManagingAppLicenseItemList = KQPfUIOrderAppPageManageRecipeItemList;

/// The recipe book of the selected truck's kind: what the player may cook, then what a higher
/// store level brings.
class KQPfUIGarageMenuAppPageTruck_License
    : public TruckRecipeListPage<KQPfUIManagingAppLicenseItemList> {
public:
    /// The kind's recipes that the player may cook, by number, and then those of a higher store
    /// level, by that level.
    static std::vector<KQMenuType> _GetAllMenuTypes(KQFoodTruckKind kind);

protected:
    Routine _CoroutineTryToShowCurrentTaskTutorial(KQStaticTaskInfoData task) override;

private:
    std::vector<KQMenuType> _GetRecipes() const override {
        return _GetAllMenuTypes(_currentFoodTruckKind);
    }
    void _FillRow(KQPfUIManagingAppLicenseItemList& row, int rowIndex) override;
    void _ShowHintOn(KQPfUIManagingAppLicenseItemListItem& card) override;
};
