#pragma once

#include "engine/navigation/nav_mesh_data.h"
#include "game/flow/framework/level_map_base.h"
#include "game/flow/levels/level_data.h"

class ControllerGame;

/// The store's level. The day's task reaches the HUD through it.
class KQLevelMapMyGame : public KQLevelMapBase {
public:
    struct _KQNavMeshData {
        NavMeshData navMeshData;
        Vec3 navMeshDataOffset{0};
    };

    // Set by the template.
    /// With any entry, these are all that is walkable when the level is enabled, and nothing is
    /// once it is disabled.
    std::vector<_KQNavMeshData> _navMeshData;
    bool _overrideLight = false;
    Vec3 _directionalLightAngle{60, -40, 60};
    bool IsDifficultLevel = false;

    // Set by the controller.
    KQJSONLevelData LevelData;
    void SetController(ControllerGame& controller);

    ControllerGame* gameController() const { return _controller; }
    bool DoesOverrideAngle() const { return _overrideLight; }
    Vec3 GetDirectionalLightAngle() const { return _directionalLightAngle; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void _ProcessLevelSuccess() override;
    void _ProcessLevelFail() override;

private:
    Ref<ControllerGame> _controller;
};
