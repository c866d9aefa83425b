#pragma once

#include "game/store/light_maps.h"
#include "game/store/managers/sub_manager.h"

/// Installs the scene's light maps: the branch's own, followed by those of one truck level.
class KQGameManagerLightMap : public KQGameManagerBase {
public:
    // Set by the template.
    std::vector<KQLightmapConfig> _lightMapConfigs;  ///< Entry p is for upgrade level p + 1.

    /// A branch calls this when it is made. The set is installed at once, and comes first in every
    /// list that follows.
    void SetCommonInFront(KQLightmapConfig common);
    /// Installs the common set and the preset's, if there is one, and points the truck at them.
    /// False, with nothing changed, without an applier, for an empty preset, or with no map at all.
    bool ApplyLightMap(int presetIndex, KQFoodTruckLightmapApplier* lightMapApplier);

private:
    static bool _ApplyLightMapInTheScene(const KQLightmapConfig& configDataCommonInFront,
                                         const KQLightmapConfig* configData);

    KQLightmapConfig _lightMapConfigCommonInFront;
};
