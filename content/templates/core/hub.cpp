/*
 * Builds the root node that holds the game's managers and fills the `Managers` hub through which
 * they are reached. `BuildHub` adds the hub first, then each manager through a helper or directly,
 * and stores it in a hub field. The helpers configure their manager before they return it, so that
 * the hub gets it with its file names, colours, curves or clips in place. `kHub` registers the
 * whole as a startup template, along with a small piece of level data.
 */
#include "content/sounds/sounds.h"
#include "content/templates/core/hub_icons.h"
#include "engine/scene/resources.h"
#include "engine/sdk/main_thread_dispatcher.h"
#include "game/archive/archive_manager.h"
#include "game/core/asset_managers.h"
#include "game/core/audio_manager.h"
#include "game/core/define.h"
#include "game/core/haptic_manager.h"
#include "game/core/managers.h"
#include "game/core/object_pool.h"
#include "game/flow/levels/level_data_asset_manager.h"
#include "game/flow/levels/level_manager.h"
#include "game/services/publisher/ad_provider.h"

namespace {

LevelManager& AddLevels(Node& root) {
    auto& levels = root.Add<LevelManager>();
    levels.InitializeFileName(LevelManager::Type::MainPlay,
                              {
                                  .ArchiveNameOrder = Define::FileNameArchiveVirtualLevelOrder,
                                  .ArchiveNameStatus = Define::FileNameArchiveVirtualLevelStatus,
                                  .LevelFolderName = Define::LevelFileFolderName,
                                  .LevelBonusFolderName = Define::LevelBonusFolderName,
                                  .LevelFileNamePrefix = Define::LevelFileFileName,
                              });
    return levels;
}

MaterialManager& AddMaterials(Node& root) {
    // Makes a tinted see-through material: at an opacity of 0.7, alpha blending lets 30% of what
    // lies behind show through.
    const auto ghost = [](uint32_t rgb) {
        return Material::Make(Shading::Lit, Color::Hex(rgb, 0.7f), Blending::Alpha);
    };
    auto& materials = root.Add<MaterialManager>();
    materials.SkyboxMap1 = Material::Make(Shading::Sky);
    materials.OverlayMaterial = Material::Make(Shading::Unlit, Color::White(), Blending::Alpha);
    // `DepthTest::Always` lets the overlay draw even where nearer geometry has already been drawn.
    // Material properties are set as floats, hence the cast.
    materials.OverlayMaterial->SetFloat(property::kZTest, float(DepthTest::Always));
    materials.FurnitureInstallable1 = {ghost(0x7dff8a)};
    materials.FurnitureNotInstallable1 = {ghost(0xff5a4d)};
    return materials;
}

ColorManager& AddColors(Node& root) {
    auto& colors = root.Add<ColorManager>();
    colors._menuFrameInMenuItemHotDog = Color::Hex(0xe5483c);
    colors._menuFrameInMenuItemTaco = Color::Hex(0x1fa99c);
    colors._menuFrameInMenuItemBurger = Color::Hex(0x2f4b8f);
    // The colours have no names, just their place in the list, so reordering them changes which
    // one goes with which position.
    colors._colorFinishStep = {Color::Hex(0xe5483c), Color::Hex(0xf59a23), Color::Hex(0xffd23f),
                               Color::Hex(0x5cc24a), Color::Hex(0x3a9be8)};
    return colors;
}

AnimationCurveManager& AddCurves(Node& root) {
    auto& curves = root.Add<AnimationCurveManager>();
    // The curves differ in their argument alone, from 0.08 for the pizza oven to 0.25 for the
    // tray.
    curves._placePatternCommon = Curve::Arc(0.12f);
    curves._placeStockInPrepTray = Curve::Arc(0.2f);
    curves._placeStockInGrill = Curve::Arc(0.16f);
    curves._placeStockInPizzaOven = Curve::Arc(0.08f);
    curves._placeMenuOrBagOnTray = Curve::Arc(0.25f);
    return curves;
}

AudioManager& AddAudio(Node& root) {
    auto& audio = root.Add<AudioManager>();
    // The audio manager gets a child node of its own for its sound sources, which keeps them apart
    // from the managers on the root.
    audio._soundSouceObject = root.AddChild("Sounds");
    sounds::AssignClips(audio);
    return audio;
}

// The managers start in this order: the sound options come from the archive.
void BuildHub(Node& root) {
    auto& hub = root.Add<Managers>();

    hub.Level = AddLevels(root);
    hub.LevelDataAsset = root.Add<LevelDataAssetManager>();
    hub.Archive = root.Add<ArchiveManager>();

    hub.Materials = AddMaterials(root);
    hub.Sprites = root.Add<SpriteManager>();
    // Needs the sprite manager from the line above, since it writes straight into its fields.
    AssignIcons(*hub.Sprites);
    hub.Colors = AddColors(root);
    hub.Prefabs = root.Add<PrefabManager>();
    hub.AnimCurves = AddCurves(root);

    // The dispatcher has no field in the hub; it is just a component of the root.
    root.Add<MainThreadDispatcher>();
    hub.AD = root.Add<ADManagerPNR>();
    hub.Audio = AddAudio(root);
    hub.Haptic = root.Add<HapticManager>();
    hub.ObjectPool = root.Add<ObjectPoolManager>();
}

// Nothing calls this constant by name: constructing it is what hands over the function that
// registers the content.
const ContentModule kHub([](Resources& resources) {
    // By name this sorts after "Startup/20_Tables", which loads the data tables.
    resources.AddTemplate("Startup/30_Managers", BuildHub);
    resources.Add<std::string>("LevelAssetData/LevelAsset_1",
                               [] { return R"({"LevelDifficulty": 2})"; });
});

}  // namespace
