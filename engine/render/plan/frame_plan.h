#pragma once

#include "engine/render/plan/daylight.h"
#include "engine/render/plan/scenery.h"

class Walls;

/// Sorts the active renderers into what one view draws. It holds good until the scene next changes.
class FramePlan {
public:
    struct Blended {
        const Renderer* renderer;
        Look look;
        Vec3 position;
        float size = 1;  ///< Below 1 as it nears its draw distance.
    };

    /// `shadows` is null when there are none.
    void Make(const View& view, const Daylight& light, const ShadowReach* shadows);

    const BatchList& Opaque() const { return _opaque; }
    /// In no order yet.
    std::span<const Blended> BlendedItems() const { return _blended; }
    const BatchList& OutlineMasks() const { return _outlineMasks; }
    /// Their normals are smoothed.
    const BatchList& OutlineFills() const { return _outlineFills; }

private:
    void _Add(const Renderer& renderer, const View& view, const Daylight& light,
              const Walls& walls);
    void _AddOutlines(const View& view);
    void _AddOutlineFill(const Renderer& renderer, const Material& material, const View& view);

    Scenery _scenery;
    BatchList _opaque;
    std::vector<Blended> _blended;
    BatchList _outlineMasks;
    BatchList _outlineFills;
};
