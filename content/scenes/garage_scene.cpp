#include "content/models/garage/garage.h"
#include "content/models/store/trucks.h"
#include "content/screens/kit/kit.h"
#include "engine/render/add_model.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/scene/resources.h"
#include "game/archive/archive_manager.h"
#include "game/core/money.h"
#include "game/flow/scene_manager.h"
#include "game/garage/departure.h"
#include "game/tables/locale_handler.h"

using namespace kit;

namespace {

void AddHall(Node& scene) {
    Node& eye = scene.AddChild("Camera", {garage_plan::kTruckView.eye});
    eye.LookAt(garage_plan::kTruckView.target);
    eye.Add<Camera>().fieldOfView = garage_plan::kTruckView.fieldOfView;

    Node& light = scene.AddChild("Daylight", {.rotation = Euler(garage_plan::kSunAngles)});
    light.Add<Sun>();
    light.Add<Environment>().lightMaps = {{.color = models::GarageFloorLight()}};
    SetLightMapIndex(PieceOf(AddScenery(scene, "Garage", models::Garage()), "Floor"), 0);

    constexpr auto kTruck = KQFoodTruckType::FoodTruck_HotDog1;
    Node& truck = scene.AddChild("Truck", garage_plan::kTruck.GetPose());
    AddModel(truck, "Front", models::TruckFront(kTruck));
    AddScenery(truck, "Body", models::TruckBody(kTruck, 1));
    AddScenery(truck, "End", models::TruckRearEnd(kTruck));
}

void AddScreen(Node& scene) {
    Node& screen = AddSafeArea(AddCanvas(scene.AddChild("Screen"), order::kHud));
    AddLabel(AddPlate(screen, at::TopLeft({300, 96}, {kMargin, kMargin})), at::Fill(), style::kHud,
             Localized("TextGarageDayFormat", Archives().DayAndNight().GetCurrentDay()));
    AddAmount(AddPlate(screen, at::TopRight({380, 96}, {kMargin, kMargin})), at::Fill(24, 12),
              emoji::kMoney, style::kHud,
              AfxGlobal::PriceToString(Archives().Items().Money(), false, true, true));
    auto& start = AddButton(screen, at::Bottom({520, 130}, {0, 2 * kMargin}),
                            {.title = Term("GarageTask_StartSelling")});
    start.OnClick(&start, [] { DepartFor(Archives().GlobalItems().CurrentBranch()); });
}

const ContentModule kGarageScene([](Resources& resources) {
    resources.AddScene(std::string(KQSceneManager::kGarage), [](Node& scene) {
        AddHall(scene);
        AddScreen(scene);
    });
});

}  // namespace
