/*
 * Registers gallery exhibits of the garage scene: an upgraded fleet, two dialogs about starting
 * the day, and the branch page. Each one first writes the wanted state into the archive and only
 * then calls ShowGarageOn, so that the garage loads with that state in place. The dialogs are
 * passed as the step to run after the phone has opened, which puts them on top of it.
 */
#include "content/screens/garage/garage_exhibit.h"
#include "game/archive/archive_manager.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/object_pool.h"
#include "game/dialogs/garage/start_selling.h"

namespace {

using namespace garage_exhibit;
using enum KQTabMenuItemType;
using KQCityType::City1;
using KQCityType::City2;

/// Two branches, and a second truck that waits in the garage for a site.
void GrowTheBusiness() {
    ArchiveGlobalItems& items = Archives().GlobalItems();
    items.AddRetainedBranch(City2, false);
    // City1 is grown to section level 2 here, while City2 is only added.
    Archives().BranchDataOf(City1)->GlobalData().SetCurrentBranchSectionLevel(2, false);
    for (const KQFoodTruckType truck :
         {KQFoodTruckType::FoodTruck_Taco1, KQFoodTruckType::FoodTruck_Burger1}) {
        // The truck is added before its records are filled with the first machine and storage.
        items.AddRetainedFoodTruckType(truck, false);
        Archives().FoodTruckDataOf(truck)->Util_TryToProvideInitialMachineAndStorage(false);
    }
    // Only the taco truck gets a site. The burger truck is left without one, which is what
    // ShowStartAnyway reports.
    items.AssignFoodTruck(City2, 0, KQFoodTruckType::FoodTruck_Taco1, false);
}

void ShowStartAnyway() {
    auto& dialog =
        *Pool().PopupObject<KQPfUIDialogQueryStartAnyway>(PoolId::KQPfUIDialogQueryStartAnyway);
    // The reasons are added before the dialog is shown, and they match what GrowTheBusiness leaves
    // behind: a burger truck without a site and a taco truck for which no crew was hired. Each
    // names the tab and sub tab that deal with it.
    dialog.AddCanStartReason(KQCanStartSellingReasonType::UnassignedTruck, City1,
                             KQFoodTruckType::FoodTruck_Burger1, Garage_Main_BranchManagement,
                             Garage_Main_BranchManagement_AssignFoodTruck);
    dialog.AddCanStartReason(KQCanStartSellingReasonType::NoCrewTruck, KQCityType::None,
                             KQFoodTruckType::FoodTruck_Taco1, Garage_Main_CrewManagement,
                             Garage_Main_CrewManagement_Crew);
    // The answer is dropped, as the exhibit only has to show the dialog.
    dialog.ShowDialogBox(false, {Owner::Forever(), [](bool) {}});
}

void ShowChooseBranch() {
    // The cities are passed by hand, so this list has to be kept in step with the branches of
    // GrowTheBusiness.
    Pool()
        .PopupObject<KQPfUIChooseBranchToWork>(PoolId::KQPfUIChooseBranchToWork)
        ->ShowDialogBox({City1, City2}, false, {Owner::Forever(), [](KQCityType) {}});
}

/// Every truck, on three grown branches.
void OwnEverything() {
    ArchiveGlobalItems& items = Archives().GlobalItems();
    for (const KQCityType city : DescriptorElement::GetAllCityTypes()) {
        items.AddRetainedBranch(city, false);
        // A city without branch records is skipped here and keeps its section level.
        if (ArchiveBranchWrapper* branch = Archives().BranchDataOf(city))
            branch->GlobalData().SetCurrentBranchSectionLevel(3, false);
    }
    for (const KQFoodTruckType truck : KQInteractableType::GetAllFoodTruckTypes()) {
        items.AddRetainedFoodTruckType(truck, false);
        Archives().FoodTruckDataOf(truck)->Util_TryToProvideInitialMachineAndStorage(false);
        // Runs in a second loop, after the branches have been added and grown, so that the default
        // locations have their branches.
        items.Util_TryToAssignFoodTruckAtDefaultLocation(truck, false);
    }
}

// Nothing refers to this object by name: constructing it hands over the function that adds the
// exhibits.
const ContentModule kExhibits([](Resources& resources) {
    AddGarageExhibit(resources, "GarageScene/EveryTruck", [] {
        OwnEverything();
        ShowGarageOn(Garage_Main_TruckManagement, Garage_Main_TruckManagement_Upgrade);
    });
    AddGarageExhibit(resources, "GarageScene/StartAnyway", [] {
        GrowTheBusiness();
        ShowGarageOn(Garage_Main_StockUp, None, ShowStartAnyway);
    });
    AddGarageExhibit(resources, "GarageScene/ChooseBranch", [] {
        GrowTheBusiness();
        ShowGarageOn(Garage_Main_StockUp, None, ShowChooseBranch);
    });
    AddGarageExhibit(resources, "GarageScene/Boards", [] {
        GrowTheBusiness();
        ShowGarageOn(Garage_Main_BranchManagement);
    });
});

}  // namespace
