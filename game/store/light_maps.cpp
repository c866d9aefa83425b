/*
 * Gives renderers their place in the scene's light maps for a chosen preset. The scene's list is
 * filled from a config, and a setter holds, by preset, an index into that list with a scale and
 * offset. The appliers walk the nodes and have the setters hand these values over, so the indices
 * fit only while the list keeps its order.
 */
#include "game/store/light_maps.h"

#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"

// The test for an empty list is needed because all_of is true of one.
bool KQLightmapConfig::IsValid() const {
    return !LightMapTextures.empty() &&
           std::ranges::all_of(LightMapTextures, &KQLightMapTexture::IsComplete);
}

const KQLightMapSetter::KQLightMapSettingInfoItem* KQLightMapSetter::_ItemOf(
    int presetIndex) const {
    const KQLightMapSettingInfoItem* last = nullptr;
    for (const KQLightMapSettingInfoItem& item : _lightMapData)
        if (item.PresetIndex == presetIndex)
            last = &item;
    return last;
}

int KQLightMapSetter::GetLightMapIndex(int presetIndex) const {
    const auto* item = _ItemOf(presetIndex);
    return item ? item->LightMapIndex : -1;
}

Vec4 KQLightMapSetter::GetLightMapScaleOffset(int presetIndex) const {
    const auto* item = _ItemOf(presetIndex);
    return item ? item->LightMapScaleOffset : Vec4{0};
}

// A preset without an item still writes -1 and zero, which takes away what an earlier preset had
// set.
void KQLightMapSetter::Apply(int presetIndex) const {
    if (auto* renderer = GetNode().Get<Renderer>()) {
        renderer->lightMapIndex = GetLightMapIndex(presetIndex);
        renderer->lightMapScaleOffset = GetLightMapScaleOffset(presetIndex);
    }
}

bool KQLightmapApplier::ApplyLightMapInRenderer(int presetIndex) {
    bool hasRenderer = false;
    for (const Renderer* renderer : GetNode().GetAllInChildren<Renderer>(Inactive::Include)) {
        const Node& node = renderer->GetNode();
        if (!node.IsActiveSelf())
            continue;
        hasRenderer = true;
        if (const auto* setter = node.Get<KQLightMapSetter>())
            setter->Apply(presetIndex);
    }
    return hasRenderer;
}

void KQLightmapApplier::_ApplyLightMapInScene(const KQLightmapConfig& config) {
    if (config.LightMapTextures.empty())
        return;
    std::vector<LightMap>& maps = Environment::Current().lightMaps;
    maps.clear();
    // A blank entry holds its place: if the second of three pairs is incomplete, the third still
    // has index 2.
    for (const auto& pair : config.LightMapTextures) {
        maps.push_back(pair.IsComplete() ? LightMap{pair.TextureColor, pair.TextureDirection}
                                         : LightMap{});
    }
}

bool KQFoodTruckLightmapApplier::ApplyLightMapInRenderer(int presetIndex) {
    if (!GetNode().IsActiveInHierarchy())
        return false;
    const auto setters = GetNode().GetAllInChildren<KQLightMapSetter>();
    for (const KQLightMapSetter* setter : setters) {
        setter->Apply(presetIndex);
        auto* renderer = setter->GetNode().Get<MeshRenderer>();
        // Reads the index that Apply has just written, so a preset without an item leaves isStatic
        // as it was.
        if (renderer && renderer->lightMapIndex >= 0)
            renderer->isStatic = true;
    }
    return !setters.empty();
}
