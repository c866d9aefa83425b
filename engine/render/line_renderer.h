#pragma once

#include "engine/render/renderer.h"

/// Draws a ribbon through points, unlit unless given another material. The texture's u runs along
/// it and its v across, so changing the material's texture offset in x makes it flow.
class LineRenderer : public Renderer {
public:
    LineRenderer() { SetMaterial(FlatMaterial()); }

    /// In the world, wherever the node is. Fewer than two draw nothing.
    std::vector<Vec3> points;
    float width = 0.2f;
    Color color;
    /// Metres of line for each repeat of the texture.
    float textureLength = 0.4f;
    /// Lies flat, like paint on the ground, instead of turning to face the camera.
    bool liesFlat = true;

    Bounds WorldBounds() const override;
    void AppendTriangles(const View& view, Mesh& out) const override;
};
