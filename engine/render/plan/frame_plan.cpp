/*
 * Splits what one view draws into opaque batches, blended items and the two lists for outlines.
 * Each renderer is taken once for each of its materials: static opaque ones are only noted for
 * merging, and the others are tested for size, view and walls and then sent to one list. The
 * merged scenery can be added only after all renderers have been noted, and the opaque list is
 * sorted once it is complete.
 */
#include "engine/render/plan/frame_plan.h"

#include "engine/render/object_outline.h"
#include "engine/render/plan/walls.h"

namespace {

/// What is fewer pixels across is not drawn.
constexpr float kSmallestSeen = 2.5f;
/// Metres inside its draw distance over which a thing grows to its full size, so that coming
/// nearer never makes it pop into view.
constexpr float kGrowingDistance = 2;

/// Of its full size at that distance from the eye: 1 well within its draw distance, 0 beyond it.
float SizeAt(const Renderer& renderer, float distance) {
    // With a draw distance of 50, a thing is full size up to 48 m, half at 49 and gone at 50.
    return Clamp01((renderer.drawDistance - distance) / kGrowingDistance);
}

bool IsSeen(const Bounds& box, const View& view) {
    return view.frustum.Sees(box) &&
           Length(box.Size()) * view.PixelsPerMetre(box.Center()) >= kSmallestSeen;
}

// RigidMesh can give null, so IsStatic is tested first; the dereference relies on static renderers
// having one.
bool CanMerge(const Renderer& renderer, const Material& material) {
    return renderer.IsStatic() && *renderer.RigidMesh() && material.blending == Blending::Opaque &&
           (material.shading == Shading::Lit || material.shading == Shading::Unlit);
}

}  // namespace

void FramePlan::Make(const View& view, const Daylight& light, const ShadowReach* shadows) {
    _opaque.Clear();
    _blended.clear();
    _outlineMasks.Clear();
    _outlineFills.Clear();

    const Walls walls(view);
    for (const Renderer* renderer : Renderer::AllActive())
        _Add(*renderer, view, light, walls);
    _scenery.AddDraws(view, light, shadows, _opaque);
    _opaque.SortByDistance();
    _AddOutlines(view);
}

void FramePlan::_Add(const Renderer& renderer, const View& view, const Daylight& light,
                     const Walls& walls) {
    if (!view.forShadows && renderer.IsHiddenFrom(view.eye))
        return;
    for (const MaterialPtr& material : renderer.materials) {
        if (!material)
            continue;
        Look look = Look::Of(renderer, *material);
        if (CanMerge(renderer, *material)) {
            // Noted before the tests for distance and view: leaving out what is off screen would
            // change the group's fingerprint and force a new merge whenever the camera turns. The
            // look has no rooms yet, as Scenery sets them for each selection.
            _scenery.Note(renderer, look);
            continue;
        }

        const Bounds box = renderer.WorldBounds();
        look.rooms = material->shading == Shading::Unlit ? 0 : light.RoomsReaching(box);
        const float distance = Distance(view.eye, box.Center());
        const float size = SizeAt(renderer, distance);
        if (size <= 0 || !IsSeen(box, view) || walls.Hide(box))
            continue;
        // Both outline shadings are tested before the blending, so such a material does not reach
        // the blended items.
        if (material->shading == Shading::OutlineMask)
            _outlineMasks.Add(renderer, look, view);
        else if (material->shading == Shading::OutlineFill)
            _AddOutlineFill(renderer, *material, view);
        else if (material->blending != Blending::Opaque)
            _blended.push_back({&renderer, look, box.Center(), size});
        else if (material->doubleSided || material->shading == Shading::Filled)
            _opaque.Add(renderer, look, view, distance, size);
        else
            _opaque.AddOneSided(renderer, look, view, EyeOf(view), distance, size);
    }
}

void FramePlan::_AddOutlines(const View& view) {
    for (const ObjectOutline* outline : ObjectOutline::AllActive()) {
        for (const Renderer* renderer : outline->GetNode().GetAllInChildren<Renderer>()) {
            const MaterialPtr own = renderer->SharedMaterial();
            if (!renderer->IsActiveAndEnabled() || !own || own->blending != Blending::Opaque ||
                !IsSeen(renderer->WorldBounds(), view))
                continue;
            _outlineMasks.Add(*renderer, {&outline->Mask()}, view);
            _AddOutlineFill(*renderer, outline->Fill(), view);
        }
    }
}

void FramePlan::_AddOutlineFill(const Renderer& renderer, const Material& material,
                                const View& view) {
    const std::span<Batch* const> fills = _outlineFills.Batches();
    const bool continues = !fills.empty() && fills.back()->look.material == &material;
    // Only the last batch is compared, so fills share a batch when their material follows itself:
    // A, A, B, A makes three.
    Mesh& mesh = (continues ? *fills.back() : _outlineFills.AddInWorldSpace({&material})).loose;

    const size_t first = mesh.vertices.size();
    renderer.AppendTriangles(view, mesh);
    const std::span<Vertex> added = std::span(mesh.vertices).subspan(first);
    // Smooths only the vertices just added, so that objects sharing a batch do not bend each
    // other's normals.
    const std::vector<Vec3> normals = SmoothedNormals(added);
    for (size_t i = 0; i < added.size(); ++i)
        added[i].normal = normals[i];
}
