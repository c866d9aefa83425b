/*
 * Registers exhibits of the garage: each page of its phone in an early and a late state of the
 * game, and a board with offers. A page exhibit first changes the archives if it is a late one,
 * then loads the garage scene and switches the phone to the page after a delay. The board needs no
 * garage scene and instantiates its cards directly. The order matters throughout: game state
 * first, then the screen that reads it.
 */
#include "content/screens/garage/garage_app.h"
#include "content/screens/garage/offers.h"
#include "content/templates/effects/staging.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "game/archive/archive_manager.h"
#include "game/core/managers.h"
#include "game/garage/garage_menu_app.h"
#include "game/garage/pages/branch_offers.h"
#include "game/tables/static_data.h"
#include "game/ui/tutorial/tutorial_base.h"

namespace {

using namespace staging;
using enum KQTabMenuItemType;

// Seconds of rest added once a screen has opened.
constexpr float kSettled = 1;

/// Late in the game: a second branch, four trucks of which two wait in the garage, and a crowd
/// of staff, some of whom wait for work.
void Prosper() {
    Archives().Items().SetMoney(98765.5f);
    Archives().Items().SetEnergy(12345);
    ArchiveGlobalItems& owned = Archives().GlobalItems();
    owned.AddRetainedBranch(KQCityType::City2, false);
    Archives().CurrentBranchData()->GlobalData().SetCurrentBranchSectionLevel(2, false);
    // Three trucks are added, and just Burger1 is given a site below, so Taco1 and HotDog2 are
    // left waiting.
    for (const KQFoodTruckType truck :
         {KQFoodTruckType::FoodTruck_Burger1, KQFoodTruckType::FoodTruck_Taco1,
          KQFoodTruckType::FoodTruck_HotDog2})
        owned.AddRetainedFoodTruckType(truck, false);
    // Comes after the truck has been added to the owned ones. The 1 is the site's index, counted
    // from 0, so this is the second site.
    owned.AssignFoodTruck(owned.CurrentBranch(), 1, KQFoodTruckType::FoodTruck_Burger1, false);
    ArchiveGlobalStaff& staff = Archives().Staff();
    // Each hire takes the next staff ID, so a type can be hired more than once and still give
    // separate people, as happens further down.
    for (const KQStaffType type : DescriptorElement::Staff_GetAllFoodTruckCrewTypes())
        staff.HireStaffPermanantly(Archives().ID().GetNextStaffID(), type, true, false);
    for (const KQStaffType type : DescriptorElement::Staff_GetAllBusserTypes())
        staff.HireStaffTemporarily(Archives().ID().GetNextStaffID(), type, true, false, false);
    // Two who wait for work.
    staff.HireStaffPermanantly(Archives().ID().GetNextStaffID(), KQStaffType::FoodTruckCrew_2,
                               false, false);
    // This hire and the one before pass false where the loops above pass true; that is what leaves
    // the two without work.
    staff.HireStaffTemporarily(Archives().ID().GetNextStaffID(), KQStaffType::Busser2, false, false,
                               false);
    for (const KQWorkSpeedType type : DescriptorElement::GetAllWorkSpeedTypes()) {
        const int highest = Tables().WorkingSpeed.GetMaxUpgradeLevelOf(type);
        // Moving speed goes to its highest level and the others to half, rounded down: a highest
        // of 5 gives 2. The speed page thus shows a finished upgrade next to ones that can go on.
        Archives().WorkSpeed().SetWorkSpeedLevel(
            type, type == KQWorkSpeedType::MovingSpeed ? highest : highest / 2, false);
    }
}

/// Seconds that the garage takes to open its phone, and a page to slide in.
constexpr float kGarageSeconds = 2.5f;

/// The garage, with its phone open on that page.
void OpenInGarage(KQTabMenuItemType mainTab, KQTabMenuItemType subTab) {
    // Counted before the scene loads, so that the garage starts with this introduction already
    // behind it.
    TryToCountTutorial(TutorialID::InitialIntroductionOnTapTaskScreen);
    GetScenes().Load("scene_garage");
    // The page is chosen after the wait, and the app is looked up only then, because it belongs to
    // the scene being loaded. If there is no app by that time, nothing happens. The tabs are
    // captured by value, as this function has long returned when the delay ends.
    Hub().InvokeDelayFunction(kGarageSeconds,
                              {&Hub(), [mainTab, subTab] {
                                   if (auto* app = GetScenes().Find<KQPfUIGarageMenuApp>())
                                       app->SetActiveTabMenu(mainTab, subTab);
                               }});
}

void AddGarageExhibit(Resources& resources, std::string name, std::function<void()> prepare) {
    // The exhibit's time covers the wait in OpenInGarage and the rest after it: 2.5 + 1 = 3.5
    // seconds. A shorter time could end before the page is open. The node passed to the
    // preparation is not used, since the garage brings its own scene.
    AddExhibit(resources, std::move(name),
               {.prepare = [prepare](Node&) { prepare(); },
                .seconds = kGarageSeconds + kSettled,
                .needsGame = true});
}

// One page of the phone: the tab at the top level, and the tab within it.
struct PageExhibit {
    std::string_view name;
    KQTabMenuItemType mainTab;
    KQTabMenuItemType subTab;
};

constexpr PageExhibit kPages[] = {
    {"Sites", Garage_Main_BranchManagement, Garage_Main_BranchManagement_AssignFoodTruck},
    {"BranchBussers", Garage_Main_BranchManagement, Garage_Main_BranchManagement_AssignBusser},
    {"Growth", Garage_Main_BranchManagement, Garage_Main_BranchManagement_Expansion},
    {"Crew", Garage_Main_CrewManagement, Garage_Main_CrewManagement_Crew},
    {"Bussers", Garage_Main_CrewManagement, Garage_Main_CrewManagement_Busser},
    {"Speed", Garage_Main_CrewManagement, Garage_Main_CrewManagement_WorkingSpeed},
};

/// A branch and a truck that can be bought, and a branch that is still locked.
void ShowOffers() {
    using namespace kit;
    using namespace garage_app;
    // A template made on the spot from a name and a builder, with a canvas of its own.
    Instantiate(
        {"Offers", [](Node& root) {
             AddCanvas(root, order::kPhone);
             Node& row = AddEvenRow(root, at::Fill(kMargin), 40);
             AddBranchOffer(row, at::Size({600, 900})).SetBranchType(KQCityType::City2, true);
             AddFoodTruckOffer(row, at::Size({600, 900}))
                 .SetFoodTruckType(KQFoodTruckType::FoodTruck_Taco1, true);
             AddBranchOffer(row, at::Size({600, 900})).SetBranchType(KQCityType::City3, true);
         }});
}

// Gives every page two names, such as GarageApp/Sites and GarageApp/SitesLate, so the six pages
// make twelve exhibits. A line added to kPages gets both without further code.
const ContentModule kExhibits([](Resources& resources) {
    for (const PageExhibit& page : kPages) {
        // The page is captured by value, and its name refers to a string literal, so the stored
        // function doesn't depend on the loop variable.
        AddGarageExhibit(resources, fmt::format("GarageApp/{}", page.name),
                         [page] { OpenInGarage(page.mainTab, page.subTab); });
        AddGarageExhibit(resources, fmt::format("GarageApp/{}Late", page.name), [page] {
            // Must run before the garage is opened, so that the scene finds the richer archives.
            Prosper();
            OpenInGarage(page.mainTab, page.subTab);
        });
    }
    AddAction(resources, "GarageApp/Offers", "Garage/Boards", kSettled, [] {
        // Set before the offers are given their types, because whether a branch counts as locked
        // may depend on the level.
        Archives().Status().BusinessLevel_SetCurrentLevel(20, false);
        ShowOffers();
    });
});

}  // namespace
