#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"

/// A set of baked light maps.
struct KQLightmapConfig {
    struct KQLightMapTexture {
        TexturePtr TextureDirection;
        TexturePtr TextureColor;

        bool IsComplete() const { return TextureDirection && TextureColor; }
    };

    std::vector<KQLightMapTexture> LightMapTextures;

    /// It has a pair, and no pair lacks a texture.
    bool IsValid() const;
};

/// Says which light map the renderer on its node takes under each preset.
class KQLightMapSetter : public Component {
public:
    struct KQLightMapSettingInfoItem {
        int PresetIndex = 0;
        int LightMapIndex = -1;  ///< In the scene's list, where the common set comes first.
        Vec4 LightMapScaleOffset{1, 1, 0, 0};
    };

    // Set by the template. Of two items for one preset the later holds.
    std::vector<KQLightMapSettingInfoItem> _lightMapData;

    /// -1 and zero for a preset that it has no item for.
    int GetLightMapIndex(int presetIndex) const;
    Vec4 GetLightMapScaleOffset(int presetIndex) const;
    /// Hands both to the renderer, if there is one.
    void Apply(int presetIndex) const;

private:
    const KQLightMapSettingInfoItem* _ItemOf(int presetIndex) const;
};

/// Points the renderers at and under its node at the light maps of a preset.
class KQLightmapApplier : public Component {
public:
    /// Reaches each renderer whose own node is switched on; false when there is none.
    virtual bool ApplyLightMapInRenderer(int presetIndex);
    /// Makes this set the scene's whole list, unless it is empty. A pair that lacks a texture
    /// leaves its entry blank.
    static void _ApplyLightMapInScene(const KQLightmapConfig& config);
};

/// The same for a truck, which stands still all day: what gets a light map becomes scenery.
class KQFoodTruckLightmapApplier : public KQLightmapApplier {
public:
    /// Reaches only the setters that are active in the hierarchy; false when there is none.
    bool ApplyLightMapInRenderer(int presetIndex) override;
};
