/*
 * Registers exhibits that show the stations and the ingredient storage at work inside real trucks,
 * which is why they need a running game. AddTruck enters the machines in the archive and creates
 * the truck, AddStation picks a station in it and mans it, and Make plays the taps that cook a
 * dish. The number of seconds given to an exhibit decides which moment of the cooking is seen. The
 * builders run later than the registration, so they capture menu and kind by value.
 */
#include "content/models/store/truck_plan.h"
#include "engine/camera/camera_brain.h"
#include "engine/render/camera.h"
#include "engine/render/exhibit.h"
#include "game/archive/archive_manager.h"
#include "game/core/object_pool.h"
#include "game/kitchen/machines/grill.h"
#include "game/kitchen/machines/machine.h"
#include "game/kitchen/machines/prep_tray.h"
#include "game/kitchen/storage/ingredient_storage.h"
#include "game/people/staff_base.h"
#include "game/store/food_truck.h"
#include "game/tables/static_data.h"

// The stations at work, in their trucks.

namespace {

using enum KQCookingStatus;

constexpr int kUnitsInTray = 6;
constexpr int kInFront = 100;

// The number of the truck's kind is taken as the number of its type, so the two enums have to
// agree there. The archive must already hold a record for that type, as the result is used
// unchecked.
KQPfFoodTruckBase& AddTruck(Node& root, KQMenuKind kind) {
    const KQFoodTruckType type{ToInt(FoodTruckKindForMenu(kind))};
    ArchiveFoodTruckWrapper& records = *Archives().FoodTruckDataOf(type);
    // The machines are entered before the truck is created: CreateFoodTruck is told the type and
    // the parent, but not which machines to set up.
    for (const KQType facility : Tables().FoodTruck.GetAllFoodTruckFacilities(type))
        if (IsInteractableKindMachine(facility))
            records.StockMachine().AddEmptyMachine(facility, true, false);
    return *Pool().CreateFoodTruck(type, &root);
}

// Fills a tray with units of its own ingredient, in the cooking state it accepts. A unit goes into
// the archive only if the machine really made one, which keeps the two in step: if four of the six
// tries succeed, four are recorded.
void Stock(KQPfMachineBase& station, const KQPfPrepTrayBase& tray) {
    const KQType type = station.InteractableType();
    const KQCookingStatus status = tray.AcceptableCookingStatus();
    for (int i = 0; i < kUnitsInTray; ++i)
        if (station.ParentFoodTruckRef()->Machine_CreateNewIngredientInMachine(type, status,
                                                                               tray.StockType()))
            station.FoodTruck_GetFoodTruckArchiveData()->StockMachine().PushIngredient(
                type, status, tray.StockType(), 1, false);
}

/// A station that is seen through its own camera, with an unseen chef at it.
KQPfMachineBase& AddStation(Node& root, KQMenuKind kind) {
    // Taking the first station relies on the truck having at least one for this kind of menu,
    // which the machines entered by AddTruck are there to provide.
    KQPfMachineBase& station = *AddTruck(root, kind).Machine_GetAllForMenuKind(kind, false).front();
    station.SetPossibleMenu(GetAllMenuTypesFor(kind));
    station.GetVirtualCameraForPlayer()->SetPriority(kInFront);
    // The chef's node is switched off before the component is added, so the station counts as
    // occupied while no figure is seen.
    Node& chef = root.AddChild("Chef");
    chef.SetActive(false);
    station.Occupy(&chef.Add<KQPfNPCStaffBase>());
    return station;
}

// Plays one dish from start to finish in a single call, with no time passing between the taps. The
// order matters: trays are stocked before they are tapped, and the menu is chosen before its
// ingredients go on. The menu has to be of the station's own kind, as AddStation allows no others.
void Make(KQPfMachineBase& station, KQMenuType menu) {
    const auto tap = [&](KQCookingStatus status, KQType ingredient) {
        station.Simulate_TapObject(KQType::PreparationTray, status, ingredient);
    };
    for (const auto* tray : station.GetNode().GetAllInChildren<KQPfPrepTrayBase>())
        Stock(station, *tray);
    for (const KQPfPrepTrayBase* tray : station.PrepTray_GetAvailableTrayToCook(false))
        tap(Raw, tray->StockType());
    station.Simulate_TapObject(KQType::Grill_FryerInSideStation, 0);
    station.Simulate_TapMenuToChoose(menu);
    // One tap is made for each entry, in the order of the table, so an ingredient listed twice is
    // tapped twice.
    for (const KQDataTypeIngredientType& unit : Tables().MenuInfo.Util_GetIngredientsFor(menu))
        tap(unit.CookingStatus, unit.IngredientType);
}

// Replaces what the camera looks at but not what it follows, so the eye keeps its place while the
// narrow lens closes in on a point 0.1 m above the desk. The station's model must have a node
// named "Desk".
void ZoomInOnDesk(KQPfMachineBase& station) {
    FreeLookCamera& rig = *station.GetVirtualCameraForPlayer();
    rig.lookAt = station.GetNode().FindDescendant("Desk")->AddChild("Dish", {{0, 0.1f, 0}});
    rig.lens.fieldOfView = 13;
}

void ShowStorage(Node& root, KQMenuKind kind) {
    KQPfStorageIngredients& storage = *AddTruck(root, kind)._storageIngredients;
    for (KQPfStorageIngredientsStorage* bin : storage._storages) {
        bin->SetTotalIngredientCapacity(12, false);
        // Steps of 5 modulo 13 give neighbouring bins very different amounts from 0 to the
        // capacity of 12. Bins 0 to 5 get 0, 5, 10, 2, 7 and 12, and no amount comes back before
        // bin 13.
        bin->SetIngredientWithoutEffect(bin->StorageIndex * 5 % 13, true);
    }
}

// The camera made here has no view of its own. Its brain takes the picture from the virtual
// cameras, among which AddStation has raised the station's to kInFront.
Exhibit StationExhibit(std::function<void(Node&)> prepare, float seconds) {
    const auto addCamera = [](Node& root) {
        Node& camera = root.AddChild("Camera");
        camera.Add<Camera>();
        camera.Add<CameraBrain>();
    };
    return {
        .build = addCamera, .prepare = std::move(prepare), .seconds = seconds, .needsGame = true};
}

const ContentModule kKitchenExhibits([](Resources& resources) {
    for (const KQMenuType menu : KQInteractableType::GetAllMenuTypes()) {
        if (IsMenuTypeDrink(menu))
            continue;
        const auto make = [menu](Node& root) {
            KQPfMachineBase& station = AddStation(root, MenuKindOf(menu));
            Make(station, menu);
            ZoomInOnDesk(station);
        };
        // Just before the wrapper is judged, or the side leaves for the shelf.
        AddExhibit(resources, fmt::format("Cooking/Menus/{}", EnumName(menu)),
                   StationExhibit(make, IsMenuTypeMain(menu) ? 0.8f : 0.7f));
    }
    using enum KQMenuKind;
    // The first menu of each kind stands for the rest, and its nine seconds leave time for the
    // dish to be finished. Sides stop after that one, while mains also get an untouched station
    // and the storage. The names join kind and suffix, as in "Cooking/HotDogDone".
    for (const KQMenuKind kind : {HotDog, HotDogSide, Taco, TacoSide, Burger, BurgerSide}) {
        const KQMenuType menu = GetAllMenuTypesFor(kind).front();
        const auto name = [&](auto what) {
            return fmt::format("Cooking/{}{}", EnumName(kind), what);
        };
        AddExhibit(resources, name("Done"),
                   StationExhibit([=](Node& root) { Make(AddStation(root, kind), menu); }, 9));
        if (IsMenuTypeSide(menu))
            continue;
        AddExhibit(resources, name("Empty"),
                   StationExhibit([=](Node& root) { AddStation(root, kind); }, 0.1f));
        AddExhibit(resources, name("Storage"),
                   {.build = [](Node&) {},
                    .prepare = [=](Node& root) { ShowStorage(root, kind); },
                    .view = Viewpoint{{truck_plan::kAisleMiddle, 1.55f, 0.9f},
                                      {truck_plan::kAisleMiddle, 1.2f, truck_plan::kAisleFront}},
                    .seconds = 0.1f,
                    .needsGame = true});
    }
});

}  // namespace
