#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

/// Draws a sprite, unlit, centred in its node's xy plane. It reads rightly from the -z side.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() { SetMaterial(FlatMaterial()); }

    SpritePtr sprite;
    Color color;
    /// The sprite keeps its proportions and fits into this many metres.
    Vec2 size{1, 1};
    /// A billboard: it is drawn facing the camera, however its node is turned.
    bool facesCamera = false;

    Bounds WorldBounds() const override;
    void AppendTriangles(const View& view, Mesh& out) const override;
    TexturePtr OwnTexture() const override { return sprite ? sprite->texture : nullptr; }

private:
    /// In the world.
    Vec2 _HalfSize() const;
};

/// Turns its node as the main camera is turned, so that all that is under it faces the screen.
class Billboard : public Component {
public:
    bool staysUpright = false;  ///< Turns about the vertical only.

private:
    void OnLateUpdate() override;
};
