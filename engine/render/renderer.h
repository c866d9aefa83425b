#pragma once

#include "engine/mesh/mesh.h"
#include "engine/render/active_component.h"
#include "engine/render/material.h"
#include "engine/render/view.h"

/// Base of all that is drawn in the world. `SetEnabled(false)` hides it. It costs nothing in a
/// frame that is not drawn.
class Renderer : public ActiveComponent<Renderer> {
public:
    /// Each draws the whole shape, in order; null ones are skipped.
    std::vector<MaterialPtr> materials{Material::Default()};
    bool castsShadow = true;
    /// Metres from the eye beyond which it is left out; over the last two it shrinks away, so that
    /// it never pops into view. Merged scenery is always drawn.
    float drawDistance = kInfinity;
    /// Metres across the ground from its node within which an eye sees nothing of it, as it would
    /// fill the view from there: a person whom the player has come right up against. 0 for none;
    /// its shadow stays.
    float hiddenNearerThan = 0;
    /// Where that is measured from instead, straight from the eye, such as the middle of a head,
    /// which the pose moves: it must lie within the renderer's bounds. Null for its own node.
    Ref<Node> hiddenAround;
    /// Among blended things, a higher one is drawn over a lower one whatever their distance.
    int sortingOrder = 0;
    /// Into `Environment::lightMaps`; one that is not there means none.
    int lightMapIndex = -1;
    Vec4 lightMapScaleOffset{1, 1, 0, 0};

    /// The first material; null when there is none.
    MaterialPtr SharedMaterial() const { return materials.empty() ? nullptr : materials.front(); }
    /// Replaces the first material.
    void SetMaterial(MaterialPtr material);
    /// The first material, after making it a copy that no other renderer has.
    Material& OwnMaterial();

    /// Empty when there is nothing to draw.
    virtual Bounds WorldBounds() const = 0;
    /// Adds its triangles as they now stand in the world; `out.bounds` is left alone.
    virtual void AppendTriangles(const View& view, Mesh& out) const = 0;
    /// The mesh of a renderer that only moves it with its node; such can be drawn many at a time.
    virtual const MeshPtr* RigidMesh() const { return nullptr; }
    /// Brings whatever its pose moves up to date, as before its triangles are read.
    virtual void Pose() const {}
    /// Whether an eye there sees nothing of it, by `hiddenNearerThan`. Only one whose bounds come
    /// that near is posed to tell.
    bool IsHiddenFrom(Vec3 eye) const;
    /// A texture that takes the place of the material's.
    virtual TexturePtr OwnTexture() const { return nullptr; }
    /// Whether it may be merged with others; see MeshRenderer.
    virtual bool IsStatic() const { return false; }

protected:
    /// Adds a rectangle that spans `right` and `up` either way from its centre.
    static void AppendQuad(Mesh& out, Vec3 center, Vec3 right, Vec3 up, Color color,
                           Rect uv = {{0, 0}, {1, 1}});
    /// Unlit, alpha-blended and double-sided; shared by all who start with it.
    static const MaterialPtr& FlatMaterial();

private:
    friend class ShadowPlanner;

    std::weak_ptr<Material> _ownMaterial;
    size_t _shadowFingerprint = 0;
    int _framesAtRest = 0;
};
