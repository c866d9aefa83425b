#pragma once

#include "engine/mesh/mesh.h"
#include "engine/render/active_component.h"
#include "engine/render/material.h"

/// While it is enabled, draws a rim around the opaque renderers at and under its node. Adding an
/// OutlineMask and an OutlineFill material to a renderer does the same for that renderer.
class ObjectOutline : public ActiveComponent<ObjectOutline> {
public:
    void SetColor(Color color) { _fill->SetColor(property::kOutlineColor, color); }
    Color GetColor() const { return _fill->GetColor(property::kOutlineColor); }
    /// In pixels on a screen 1080 high.
    void SetWidth(float width) { _fill->SetFloat(property::kOutlineWidth, width); }

    const Material& Mask() const { return *_mask; }
    const Material& Fill() const { return *_fill; }

private:
    /// One that shows through whatever is in front.
    static MaterialPtr _MakeMaterial(Shading shading);

    MaterialPtr _mask = _MakeMaterial(Shading::OutlineMask);
    MaterialPtr _fill = _MakeMaterial(Shading::OutlineFill);
};

/// For each vertex, the normalised sum of the normals of all vertices at exactly its position; zero
/// where they cancel. Pushed out along these, a mesh with hard edges stays closed.
std::vector<Vec3> SmoothedNormals(std::span<const Vertex> vertices);
