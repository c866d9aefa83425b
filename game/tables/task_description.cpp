/*
 * Builds the sentence for a guided task from a localized text and the task's targets.
 * DescriptionOfTask picks the text and tests its placeholders, which decide between FillOne and
 * FillTwo. The switch in each then chooses, by the kind of task, which targets go in.
 */
#include "game/tables/task_description.h"

#include "game/tables/locale_handler.h"
#include "game/tables/task_info.h"

namespace {

using Locale = KQLocaleHandler;

std::string FillOne(const std::string& text, const KQStaticTaskInfoData& task) {
    using enum KQTask;
    switch (task.TaskType) {
    case Task_Ingredient_PickUp:
    case Task_Ingredient_PlaceOnMachine:
    case Task_PlaceStockOnShelf:
    case Task_PlaceBranchFurniture:
    case Task_OrderInventory:
    case Task_EnterMachineToCook:
    case Task_GrillIngredient: return FormatText(text, Locale::NameOf(task.TargetInteractableType));
    case Task_CheckoutCustomer:
        // A checkout task without a menu has no name to put in, so its text returns as it is. With
        // a menu it falls through to the cases that fill in the menu's name.
        if (task.TargetRecipeType == kNoMenu)
            return text;
        [[fallthrough]];
    case Task_SetPriceOfMenuInApp:
    case Task_SetPriceOfMenuInStore:
    case Task_AcquireLicence:
    case Task_PreparePizza:
    case Task_CookMenu: return FormatText(text, Locale::NameOf(task.TargetRecipeType));
    case Task_UpgradeStoreLevel: return FormatText(text, task.TargetInt);
    case Task_HireStaff: return FormatText(text, Locale::StaffRoleOf(task.TargetStaffType));
    case GarageTask_BuyNewFoodTruck:
        return FormatText(text, Locale::NameOfFoodTruck(task.TargetFoodTruckType));
    case GarageTask_BuyNewBranch:
        return FormatText(text, Locale::NameOfBranch(task.TargetBranchType));
    default: return text;
    }
}

std::string FillTwo(const std::string& text, const KQStaticTaskInfoData& task) {
    // These three names are fetched before the kind is known, so the lookups also run for targets
    // left at None.
    const std::string truck = Locale::NameOfFoodTruck(task.TargetFoodTruckType);
    const std::string branch = Locale::NameOfBranch(task.TargetBranchType);
    const std::string object = Locale::NameOf(task.TargetInteractableType);
    using enum KQTask;
    switch (task.TaskType) {
    case Task_EnterMachineToCook:
        // The recipe is the first argument and the machine the second. When the text has room for
        // only one, FillOne gives it the machine.
        return FormatText(text, Locale::NameOf(task.TargetRecipeType), object);
    case GarageTask_UpgradeIngredientStorage:
    case GarageTask_UpgradeFoodTruck: return FormatText(text, truck, task.TargetInt);
    case GarageTask_InstallFacilityInTruck: return FormatText(text, truck, object);
    case GarageTask_UpgradeBranch: return FormatText(text, branch, task.TargetInt);
    case GarageTask_AssignTruckToBranch: return FormatText(text, branch, truck);
    case GarageTask_UpgradeWorkSpeed:
        return FormatText(text, Locale::NameOfWorkSpeedType(task.TargetWorkSpeedType),
                          task.TargetInt);
    // A kind without a case here gets its single argument from FillOne, or none if that has no
    // case for it either.
    default: return FillOne(text, task);
    }
}

}  // namespace

std::string KQTaskType::DescriptionOfTask(const KQStaticTaskInfoData* task) {
    if (!task)
        return "";
    // The override is a term to be localized, not finished text, so it may hold placeholders and
    // is filled by the same rules as the kind's own sentence.
    const std::string text = task->OverrideDescription.empty()
                                 ? Locale::DescriptionOfTask(task->TaskType)
                                 : Localized(task->OverrideDescription);
    if (!HasPlaceholders(text))
        return text;
    return HasPlaceholders(text, 2) ? FillTwo(text, *task) : FillOne(text, *task);
}
