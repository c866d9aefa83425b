/*
 * Registers the startup template of the game manager: one root that carries the manager's
 * components, with child nodes as the roots for objects, customers, staff and visitors.
 */
#include "game/store/game_manager.h"

#include "content/models/store/trucks.h"
#include "engine/scene/resources.h"

namespace {

void BuildGameManager(Node& root) {
    root.Add<KQGameManager>();
    // One map holds the floors of all levels, so trucks of different levels can share a scene.
    const TexturePtr& floors = models::TruckFloorLight();
    // One entry for each truck level, all with the same textures. A truck's floor picks its entry
    // by PresetIndex, which is level - 1, so the list must not be shorter than the number of
    // levels.
    root.Add<KQGameManagerLightMap>()._lightMapConfigs.assign(
        truck_plan::kLevelCount,
        {.LightMapTextures = {{.TextureDirection = floors, .TextureColor = floors}}});
    root.Add<KQGameManagerDayAndNight>();
    root.Add<KQGameManagerOrder>();
    root.Add<KQGameManagerStock>()._rootInteractableObject = root.AddChild("Objects");
    root.Add<KQGameManagerCustomer>()._rootCustomer = root.AddChild("Customers");
    root.Add<KQGameManagerStaff>()._rootStaff = root.AddChild("Staff");
    root.Add<KQGameManagerNPC>()._rootNPC = root.AddChild("Visitors");
}

const ContentModule kGameManager([](Resources& resources) {
    resources.AddTemplate("Startup/40_GameManager", BuildGameManager);
});

}  // namespace
