/*
 * Joins the common light maps and those of a chosen preset into one list, common first, and
 * replaces the current environment's list with it in one step that both public methods share.
 */
#include "game/store/managers/light_map_manager.h"

#include "engine/core/containers.h"
#include "engine/render/lighting.h"

namespace {

void Append(std::vector<LightMap>& maps, const KQLightmapConfig& config) {
    for (const auto& pair : config.LightMapTextures)
        maps.push_back({.color = pair.TextureColor, .direction = pair.TextureDirection});
}

}  // namespace

void KQGameManagerLightMap::SetCommonInFront(KQLightmapConfig common) {
    _lightMapConfigCommonInFront = std::move(common);
    // Without a preset, a common set that has maps pushes an earlier preset's maps out until
    // ApplyLightMap runs again.
    _ApplyLightMapInTheScene(_lightMapConfigCommonInFront, nullptr);
}

bool KQGameManagerLightMap::ApplyLightMap(int presetIndex,
                                          KQFoodTruckLightmapApplier* lightMapApplier) {
    const KQLightmapConfig* preset =
        IsValidIndex(_lightMapConfigs, presetIndex) ? &_lightMapConfigs[presetIndex] : nullptr;
    // The applier runs only after the scene's list was replaced. An index out of range installs
    // the common maps alone, yet still reaches the applier.
    return lightMapApplier && _ApplyLightMapInTheScene(_lightMapConfigCommonInFront, preset) &&
           lightMapApplier->ApplyLightMapInRenderer(presetIndex);
}

bool KQGameManagerLightMap::_ApplyLightMapInTheScene(
    const KQLightmapConfig& configDataCommonInFront, const KQLightmapConfig* configData) {
    if (configData && configData->LightMapTextures.empty())
        return false;
    std::vector<LightMap> maps;
    Append(maps, configDataCommonInFront);
    if (configData)
        Append(maps, *configData);
    if (maps.empty())
        return false;
    Environment::Current().lightMaps = std::move(maps);
    return true;
}
